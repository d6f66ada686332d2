#!/usr/bin/env bash
# Cross-builds, from Debian's own source packages, the libraries the Windows
# program links: Qt's Core, Gui, Widgets and Print Support with the Windows
# platform plugin, the Windows style and the JPEG plugin (qt6-base), giflib
# when the program uses it, and GMP and MPFR for the software extended type.
# Qt is built shared
# with MinGW-w64 against this machine's Qt tools (moc, rcc and uic must be
# the same version, so the sources are those of the installed qt6-base-dev),
# with nothing the program does not use.
#
# The result is kept outside the work tree, in
#   ${ROLLWHEEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rollwheel}/windows-qt-KEY
# where KEY names the source versions, the compiler's version and a hash of
# Qt's options; it is built only when no folder of that key exists, and made
# whole or not at all.  Qt's base alone (the long build) is kept beside it, in
# windows-qtbase-KEY, so that a new version of another library rebuilds only
# the others.  The folder's path is the last line of the output.
#
#   scripts/build-windows-qt.sh        build what is missing, print the prefix
#   scripts/build-windows-qt.sh --key  print the prefix only
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. scripts/common.sh

triplet=x86_64-w64-mingw32
cc=$triplet-gcc-posix
cxx=$triplet-g++-posix
jobs=${ROLLWHEEL_JOBS:-$(nproc)}
# Qt's share of a frame is small (the cost is in the program's own drawing),
# so Qt is built for size, which also builds fastest.
optimisation=-Os

qt_version=$(source_version qt6-base-dev)
# giflib is built when the program's CMake files use it.  Qt SVG is not
# needed: the program writes its SVG drawing itself.
program_uses() { grep -rqsE --include=CMakeLists.txt "$1" CMakeLists.txt */; }
extras=()
if program_uses 'find_package\(GIF\b'; then
  gif_version=$(source_version libgif-dev)
  extras+=("gif$gif_version")
fi
# GMP and MPFR, for the software extended type: MinGW-w64's sinl and cosl
# are the FPU's own instructions, whose results differ from glibc's in the
# last bits, so the Windows program computes in software as on ARM.
gmp_version=$(source_version libgmp-dev)
mpfr_version=$(source_version libmpfr-dev)
extras+=("gmp$gmp_version" "mpfr$mpfr_version")

# Qt's configuration: shared libraries, the bundled third-party code instead
# of the host's, and every module and plugin the program does not use off.
qt_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_optimize_size=ON
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # (Direct2D stays: Gui builds its DirectWrite font database only with it,
  # and the Windows platform plugin uses that database.  Its own platform
  # plugin, a second build of the Windows one, is left out below.)
  -DFEATURE_tabletevent=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_harfbuzz=ON
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF -DFEATURE_androiddeployqt=OFF
  # Gui without what the program never draws or reads (Windows draws text
  # without FreeType).  Widgets keeps all its parts: its sources do not build
  # with some of them left out (the compatibility code needs the menu bar and
  # tool bar, the main window's layout the tab bar when it has dock widgets).
  -DFEATURE_freetype=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_movie=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_graphicsview=OFF
  # Print Support for printing the picture: its printer needs Gui's PDF
  # writer and QPicture; the print preview (graphics view) stays out.
  -DFEATURE_printsupport=ON -DFEATURE_printpreviewwidget=OFF
  # JPEG, for a picture saved under a .jpg name (Qt's own libjpeg).
  -DFEATURE_jpeg=ON
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
)
# The platform plugins that have no feature of their own to switch them off
# and that the program does not load: for no screen, for an offscreen one,
# and Direct2D's (the Windows one built again with another paint engine).
unused_platform_plugins=(minimal offscreen direct2d)
compiler_version=$($cxx -dumpfullversion)
# The options with the toolchain's own files (see write_toolchain).
options_hash=$(printf '%s\n' "$optimisation" "${qt_options[@]}" "${unused_platform_plugins[@]}" |
                 cat - cmake/mingw-w64.cmake cmake/host-tools.cmake | sha256sum | cut -c1-12)
base_key="qt${qt_version}-gcc${compiler_version}-${options_hash}"
base_prefix=$(cache_folder windows-qtbase "$base_key")
key=$base_key
for extra in "${extras[@]}"; do key+="-$extra"; done
begin_cached_build windows-qt "$key" "${1:-}"

# A toolchain file for MinGW (the program's compilers: cmake/mingw-w64.cmake)
# that finds libraries and packages in MinGW's folder and in ROOT, the prefix
# being built; prints its path.
write_toolchain() {
  local root=$1
  cat >"$work/toolchain.cmake" <<EOF
include($PWD/cmake/mingw-w64.cmake)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet $root)
include($PWD/cmake/host-tools.cmake)
set(CMAKE_C_FLAGS_RELEASE "$optimisation -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "$optimisation -DNDEBUG")
EOF
  echo "$work/toolchain.cmake"
}

# Configures, builds and installs the CMake project NAME from SOURCE for the
# prefix INSTALL_PREFIX, into the staging folder.
cmake_build() {
  local name=$1 source=$2 install_prefix=$3
  shift 3
  cmake -S "$source" -B "$work/build-$name" --toolchain "$(write_toolchain "$work/staging$install_prefix")" \
    -DCMAKE_INSTALL_PREFIX="$install_prefix" "$@" >"$work/$name-configure.log" \
    || { tail -50 "$work/$name-configure.log" >&2; exit 1; }
  # Going on after a failure names every source that fails at once.
  cmake --build "$work/build-$name" --parallel "$jobs" -- -k 0 >&2
  DESTDIR=$work/staging cmake --install "$work/build-$name" >/dev/null
}

# Qt's base: Core, Gui, Widgets, the Windows platform plugin and style.
build_qtbase() {
  local source
  log "qt6-base $qt_version"
  source=$(unpack_source qt6-base "$qt_version")
  local plugin
  for plugin in "${unused_platform_plugins[@]}"; do
    sed -i "/add_subdirectory($plugin)/d" "$source/src/plugins/platforms/CMakeLists.txt"
  done
  cmake_build qtbase "$source" "$base_prefix" "${qt_options[@]}"
  mv "$work/staging$base_prefix" "$base_prefix"
  rm -rf "$work/staging" "$work/build-qtbase" "$source"
  log "built $base_prefix"
}

# giflib has a makefile for Unix shared libraries only: its library's
# sources compiled into a DLL with its import library, in ROOT.
build_giflib() {
  local root=$1 source file objects=()
  log "giflib $gif_version"
  source=$(unpack_source giflib "$gif_version")
  for file in "${giflib_sources[@]}"; do
    $cc $optimisation -Wall -c "$source/$file.c" -I"$source" -o "$work/$file.o"
    objects+=("$work/$file.o")
  done
  mkdir -p "$root/bin" "$root/lib" "$root/include"
  $cc -shared -o "$root/bin/libgif-7.dll" "${objects[@]}" -Wl,--out-implib,"$root/lib/libgif.dll.a"
  cp "$source/gif_lib.h" "$root/include/"
}

# An autotools project's shared library for MinGW, into ROOT.
mingw_autotools_build() {
  local name=$1 source=$2 root=$3
  shift 3
  autotools_build "$name" "$source/configure" --host=$triplet \
    --build="$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)" \
    --prefix="$root" --enable-shared --disable-static CC="$cc" CFLAGS="-O2" "$@"
}

# GMP and MPFR (its library alone), into ROOT.
build_gmp_mpfr() {
  local root=$1
  log "gmp $gmp_version, mpfr4 $mpfr_version"
  local gmp mpfr
  gmp=$(unpack_source gmp "$gmp_version")
  gmp_library_only "$gmp"
  mingw_autotools_build gmp "$gmp" "$root"
  mpfr=$(unpack_source mpfr4 "$mpfr_version")
  mpfr_library_only "$mpfr"
  mingw_autotools_build mpfr "$mpfr" "$root" --with-gmp="$root"
}

[ -d "$base_prefix" ] || build_qtbase

# What the program uses beyond Qt's base, built into a copy of it.
root=$work/staging$prefix
mkdir -p "$(dirname "$root")"
cp -a "$base_prefix" "$root"
[ -z "${gif_version:-}" ] || build_giflib "$root"
build_gmp_mpfr "$root"
gather_notices "$root" qt6-base="$qt_version" ${gif_version:+giflib="$gif_version"} \
  gmp="$gmp_version" mpfr4="$mpfr_version"
finish_cached_build "$root"
