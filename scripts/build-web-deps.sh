#!/usr/bin/env bash
# Builds, from Debian's own source packages, the C libraries the browser
# build links, as static WebAssembly libraries with emscripten: GMP and MPFR
# for the software extended type (long double is binary128 in wasm), and
# giflib for the recording.  Emscripten's own ports would be downloaded.
#
# The result is kept outside the work tree, in
#   ${ROLLWHEEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rollwheel}/web-deps-KEY
# (include/, lib/, and licenses/ with the libraries' notices and source
# packages), where KEY names the source versions, emscripten's and
# its clang's versions and a hash of this script and common.sh; it is built
# only when no folder of that key exists, and made whole or not at all.  The
# folder's path is the last line of the output.
#
#   scripts/build-web-deps.sh        build it when missing, print the prefix
#   scripts/build-web-deps.sh --key  print the prefix only
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. scripts/common.sh

jobs=${ROLLWHEEL_JOBS:-$(nproc)}
# emcc's JavaScript optimiser, run when it links (configure does), needs
# acorn, which Debian installs in its own module folder.
export NODE_PATH=/usr/share/nodejs
# MPFR is the larger part of a frame's cost in wasm.
optimisation=-O2

gmp_version=$(source_version libgmp-dev)
mpfr_version=$(source_version libmpfr-dev)
gif_version=$(source_version libgif-dev)
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
clang_version=$(emcc -v 2>&1 | sed -n 's/^.*clang version \([^ ]*\).*$/\1/p')
script_hash=$(cat scripts/build-web-deps.sh scripts/common.sh | sha256sum | cut -c1-12)
key="gmp$gmp_version-mpfr$mpfr_version-gif$gif_version-emscripten$emscripten_version"
key+="-clang$clang_version-$script_hash"
begin_cached_build web-deps "$key" "${1:-}"
root=$work/staging
mkdir -p "$root/include" "$root/lib"

# GMP in portable C (no CPU of its own to write assembly for), then MPFR on
# it; static libraries, as wasm has no shared ones.
build_gmp_mpfr() {
  local gmp mpfr
  log "gmp $gmp_version, mpfr4 $mpfr_version"
  gmp=$(unpack_source gmp "$gmp_version")
  gmp_library_only "$gmp"
  autotools_build gmp emconfigure "$gmp/configure" --host=none --disable-assembly \
    --disable-shared --prefix="$root" CFLAGS="$optimisation" CC_FOR_BUILD=gcc
  mpfr=$(unpack_source mpfr4 "$mpfr_version")
  mpfr_library_only "$mpfr"
  autotools_build mpfr emconfigure "$mpfr/configure" --host=none --disable-shared \
    --prefix="$root" --with-gmp="$root" CFLAGS="$optimisation"
}

# giflib's library compiled into a static archive.
build_giflib() {
  local source file objects=()
  log "giflib $gif_version"
  source=$(unpack_source giflib "$gif_version")
  for file in "${giflib_sources[@]}"; do
    emcc $optimisation -Wall -c "$source/$file.c" -I"$source" -o "$work/$file.o"
    objects+=("$work/$file.o")
  done
  emar rcs "$root/lib/libgif.a" "${objects[@]}"
  cp "$source/gif_lib.h" "$root/include/"
}

# Both downloads first (apt's lists are shared), then the two builds side by
# side: GMP's and MPFR's configure scripts run one compiler at a time.
download_source gmp "$gmp_version" >/dev/null
download_source mpfr4 "$mpfr_version" >/dev/null
download_source giflib "$gif_version" >/dev/null
build_giflib &
giflib_job=$!
build_gmp_mpfr
wait $giflib_job
rm -rf "$root/share" "$root/lib"/*.la "$root/lib/pkgconfig"
gather_notices "$root" gmp="$gmp_version" mpfr4="$mpfr_version" giflib="$gif_version"
finish_cached_build "$root"
