#!/usr/bin/env bash
# Builds the program for arm64 and armhf with Debian's cross compilers against
# sysroots of Debian's own packages for those CPUs, runs the toolkit-free
# tests under qemu-user, and compares the pictures of the arm64 program, run
# under qemu on a display of this machine, with this machine's program.
# Usage: scripts/cross-check.sh REFERENCE, this machine's program
# (build/default/panel/rollwheel, say).
set -euo pipefail
cd "$(dirname "$0")/.."
reference=${1:?usage: scripts/cross-check.sh PATH/TO/rollwheel built for this machine}
[ -x "$reference" ] || { echo "no program at $reference" >&2; exit 1; }
scripts/install-deps.sh cross

sysroot_packages=libc6,libstdc++6,libmpfr-dev,libgmp-dev,libgtest-dev,qt6-base-dev,qt6-qpa-plugins

# The packages come from this machine's own release and package sources.
. /etc/os-release
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file"; then
    sources+=("$file")
  fi
done

# A sysroot holds the packages unpacked, nothing installed or configured.
make_sysroot() {
  local arch=$1 sysroot=$2
  [ -f "$sysroot/.complete" ] && return
  rm -rf "$sysroot"
  mkdir -p "$(dirname "$sysroot")"
  mmdebstrap --quiet --variant=extract --architectures="$arch" --include="$sysroot_packages" \
             "$VERSION_CODENAME" "$sysroot" "${sources[@]}"
  touch "$sysroot/.complete"
}

for target in arm64:aarch64-linux-gnu armhf:arm-linux-gnueabihf; do
  arch=${target%%:*}
  triplet=${target#*:}
  sysroot=$PWD/build/cross/sysroot-$arch
  make_sysroot "$arch" "$sysroot"
  cmake -S . -B "build/cross/$arch" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$triplet.cmake" -DROLLWHEEL_SYSROOT="$sysroot" \
        -DBUILD_TESTING=ON -DROLLWHEEL_BENCH=OFF >/dev/null
  # What runs there: the core tests, and on arm64 the program as well.
  targets=(core_tests)
  [ "$arch" = arm64 ] && targets+=(rollwheel)
  cmake --build "build/cross/$arch" --target "${targets[@]}"
  # On armhf long double is a double: too short for the oracle of the
  # decimal writer's round-trip test (the writer itself works exactly).
  skip=()
  [ "$arch" = armhf ] && skip=(-E 'DecimalText.WrittenValuesReadBackAsTheRoundedValue')
  ctest --test-dir "build/cross/$arch" --output-on-failure --no-tests=error -L core "${skip[@]}"
done

# The arm64 program through a wrapper of the same name, so that it keeps
# its title; Qt's plugins come from the sysroot.
sysroot=$PWD/build/cross/sysroot-arm64
wrapper_dir=$(mktemp -d)
trap 'rm -rf "$wrapper_dir"' EXIT
cat >"$wrapper_dir/rollwheel" <<WRAPPER
#!/bin/sh
export QT_PLUGIN_PATH=$sysroot/usr/lib/aarch64-linux-gnu/qt6/plugins
exec qemu-aarch64 -L $sysroot $PWD/build/cross/arm64/panel/rollwheel
WRAPPER
chmod +x "$wrapper_dir/rollwheel"
PYTHONPATH=tests/e2e python3 scripts/cross_pictures.py "$reference" "$wrapper_dir/rollwheel"
