#!/usr/bin/env bash
# Builds the program for arm64 and armhf with Debian's cross compilers against
# sysroots of Debian's own packages for those CPUs, runs the toolkit-free
# tests under qemu-user, makes the Debian package for each CPU and checks it
# with lintian, and proves each package: unpacked with its dependencies into
# a Debian root of its CPU, the installed program, run under qemu on a display
# of this machine, must show the pictures of this machine's program.
# Usage: scripts/cross-check.sh REFERENCE, this machine's program
# (build/default/panel/rollwheel, say).  Needs root (mmdebstrap, chroot).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. scripts/common.sh
reference=$(reference_program "$@")
scripts/install-deps.sh cross

targets=(arm64:aarch64-linux-gnu armhf:arm-linux-gnueabihf)
# The GNU triplet of a Debian architecture.
triplet_of() {
  local target
  for target in "${targets[@]}"; do
    [ "${target%%:*}" = "$1" ] && echo "${target#*:}"
  done
  return 0
}
# What the build needs from the other CPU, and dpkg-shlibdeps with that
# CPU's objdump to work out the package's dependencies.
sysroot_packages=libc6,libstdc++6,libmpfr-dev,libgmp-dev,libgtest-dev,qt6-base-dev,qt6-qpa-plugins,libgif-dev
native_arch=$(dpkg --print-architecture)

# The packages come from this machine's own release and package sources.
. /etc/os-release
read_apt_sources

# A sysroot is a root of this machine's CPU with the other CPU's packages
# installed beside (multiarch), as Debian cross-builds its own packages:
# their maintainer scripts are shell scripts and run here, and dpkg's
# database knows which package holds each library.  It is kept in the cache,
# named by its packages and by the archive's state as this machine last read
# it (the dates of apt's Release files), so that new package versions make a
# new one; the one it replaces is removed.  Prints its folder.
make_sysroot() {
  local arch=$1 triplet=$2 include key sysroot partial
  include="dpkg-dev,binutils-$triplet,${sysroot_packages//,/:$arch,}:$arch"
  key=$({ echo "$include"; grep -hs '^Date:' /var/lib/apt/lists/*Release; } | sha256sum | cut -c1-12)
  sysroot=$rollwheel_cache/cross-sysroot-$arch-$key
  if [ ! -d "$sysroot" ]; then
    log "a sysroot for $arch" >&2
    mkdir -p "$rollwheel_cache"
    partial=$(mktemp -d "$rollwheel_cache/cross-sysroot-$arch.XXXXXX")
    mmdebstrap --quiet --variant=apt --mode=root --architectures="$native_arch,$arch" \
               --include="$include" "$VERSION_CODENAME" "$partial" "${apt_sources[@]}" >&2
    # Another run may have made the same one meanwhile.
    mv -T "$partial" "$sysroot" 2>/dev/null || rm -rf "$partial"
    find "$rollwheel_cache" -maxdepth 1 -name "cross-sysroot-$arch-*" -not -path "$sysroot" \
         -exec rm -rf {} +
  fi
  echo "$sysroot"
}

# The Debian dependencies of the program's shared libraries, worked out by
# dpkg-shlibdeps in the sysroot from that CPU's packages' symbols files.
library_depends() {
  local arch=$1 program=$2 sysroot=$3 work
  work=$(mktemp -d "$sysroot/tmp/shlibdeps.XXXXXX")
  mkdir -p "$work/debian/rollwheel/DEBIAN" "$work/debian/rollwheel/usr/bin"
  touch "$work/debian/control"
  cp "$program" "$work/debian/rollwheel/usr/bin/"
  chroot "$sysroot" /bin/sh -c "cd /tmp/$(basename "$work") &&
    DEB_HOST_ARCH=$arch dpkg-shlibdeps -O -edebian/rollwheel/usr/bin/$(basename "$program")" |
    sed -n 's/^shlibs:Depends=//p'
  rm -rf "$work"
}

# The package, built as this machine's is, with the dependencies handed in.
make_package() {
  local arch=$1 build=$2 sysroot=$3 depends
  depends=$(library_depends "$arch" "$build/panel/rollwheel" "$sysroot")
  [ -n "$depends" ] || { echo "no library dependencies worked out for $arch" >&2; exit 1; }
  cmake "$build" -DROLLWHEEL_LIBRARY_DEPENDS="$depends" >/dev/null
  (cd "$build" && cpack -G DEB >/dev/null)
  ls "$build"/rollwheel_*_"$arch".deb
}

# Bash reads a script as it runs; a function is read whole before it starts,
# so editing this file during a run cannot change the run.
main() {
  packages=()
  for target in "${targets[@]}"; do
    arch=${target%%:*}
    triplet=${target#*:}
    sysroot=$(make_sysroot "$arch" "$triplet")
    build=build/cross/$arch
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$triplet.cmake" -DROLLWHEEL_SYSROOT="$sysroot" \
          -DBUILD_TESTING=ON -DROLLWHEEL_BENCH=OFF >/dev/null
    # What runs there: the core tests, and the package's program, documents
    # and desktop files (their texts in every language).
    cmake --build "$build" --target core_tests rollwheel rollwheel_compressed_docs rollwheel_desktop_files
    # On armhf long double is a double: too short for the oracle of the
    # decimal writer's round-trip test (the writer itself works exactly).
    skip=()
    [ "$arch" = armhf ] && skip=(-E 'DecimalText.WrittenValuesReadBackAsTheRoundedValue')
    ctest --test-dir "$build" --output-on-failure --no-tests=error -L core "${skip[@]}"
    package=$(make_package "$arch" "$build" "$sysroot")
    packages+=("$package")
  done

  for package in "${packages[@]}"; do
    echo "== $(basename "$package")"
    dpkg-deb --field "$package" Package Version Architecture Depends Installed-Size
    ls -l "$package"
    lintian --fail-on error,warning --display-info --pedantic "$package"
  done

  # Each package unpacked with the packages it depends on, as apt resolves
  # them, into a root of its CPU: without the kernel's support for foreign
  # programs their maintainer scripts cannot run, so nothing is configured;
  # the program needs none of that.  The installed program runs under qemu
  # (named by the triplet's CPU) with the root's libraries and Qt's plugins
  # from the root, through a wrapper of the same name, so that it keeps its
  # title.
  wrappers=$(mktemp -d)
  trap 'rm -rf "$wrappers"' EXIT
  programs=()
  for package in "${packages[@]}"; do
    arch=$(dpkg-deb --field "$package" Architecture)
    root=$PWD/build/cross/installed-$arch
    rm -rf "$root"
    # apt reads the package where it is; the unpacking finds it at the same
    # place in the root.
    mmdebstrap --quiet --variant=extract --mode=root --architectures="$arch" \
               --setup-hook="mkdir -p \"\$1$PWD/${package%/*}\" && cp $package \"\$1$PWD/$package\"" \
               --include="$PWD/$package" "$VERSION_CODENAME" "$root" "${apt_sources[@]}"
    mkdir "$wrappers/$arch"
    triplet=$(triplet_of "$arch")
    printf '#!/bin/sh\nexport QT_PLUGIN_PATH=%s\nexec qemu-%s -L %s %s\n' \
      "$root/usr/lib/$triplet/qt6/plugins" "${triplet%%-*}" "$root" "$root/usr/bin/rollwheel" \
      >"$wrappers/$arch/rollwheel"
    chmod +x "$wrappers/$arch/rollwheel"
    programs+=("$wrappers/$arch/rollwheel")
  done
  python3 scripts/cross_pictures.py "$reference" "${programs[@]}"
}

main "$@"
exit
