#!/usr/bin/env bash
# Installs the Debian packages of the groups named (one apt run for all of
# them) that are missing:
#   run         building and running the program (the default)
#   fuzz        the fuzz stage of test.sh: clang and its libFuzzer runtime
#   test        the tests of this machine's builds (the optimised, soak and
#               sanitizer stages) and the benchmarks
#   bench       test, and the peer that bench/measure.py compares the
#               program with
#   clean-root  scripts/clean-root-check.sh: the committed tree, the fresh
#               roots, the Debian package and the harness that drives the
#               program in them
#   cross       the builds for other CPUs and their tests
#   windows     the Windows build and its tests under Wine
#   web         the browser build and its tests in the browsers
#   all         every stage of test.sh
#
#   scripts/install-deps.sh [GROUP...]
#   scripts/install-deps.sh --list [GROUP...]   the groups' packages, installed or not
set -euo pipefail

# qt6-l10n-tools: lrelease, which compiles the translations into the program;
# python3 writes them into the desktop entry and the metainfo;
# qt6-translations-l10n: Qt's own texts in the program's languages.
run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libgif-dev
              qt6-l10n-tools python3 qt6-translations-l10n fonts-dejavu-core fonts-urw-base35)
# What configuring any build with the tests asks for: GoogleTest, the
# desktop metadata validators and Python (Qt's test library comes with
# qt6-base-dev).
test_build_packages=(libgtest-dev appstream desktop-file-utils python3)
# The fuzz stage builds its target with clang's libFuzzer and sanitizers.
fuzz_packages=(clang libclang-rt-14-dev "${test_build_packages[@]}")
# fonts-noto-core and fonts-noto-cjk: the Arabic, Devanagari, Vietnamese and
# CJK glyphs of the languages' tests and screenshots.
test_packages=(googletest libbenchmark-dev valgrind
               xvfb xdotool xclip imagemagick x11-utils wmctrl openbox
               fonts-noto-core fonts-noto-cjk
               at-spi2-core python3-pyatspi dbus python3-pil
               lintian dpkg-dev mmdebstrap libmpfr-dev
               stress-ng weston xwayland qt6-wayland librsvg2-bin poppler-utils "${test_build_packages[@]}")
# bench/measure.py runs a matplotlib peer of the scene beside the program.
bench_packages=(python3-matplotlib python3-tk)

# Only x86 has the x87 extended format; elsewhere the program computes in
# software, on MPFR.
case "$(dpkg --print-architecture)" in
  amd64 | i386) ;;
  *) run_packages+=(libmpfr-dev) ;;
esac

# scripts/clean-root-check.sh: the committed tree (git archive), the roots
# (mmdebstrap), the Debian package (CPack with dpkg-shlibdeps, lintian) and
# the harness that drives the program on an Xvfb of this machine (xdotool,
# Python).
clean_root_packages=(git mmdebstrap dpkg-dev lintian xvfb xdotool python3)

# For building and running the program on arm64 and armhf (scripts/cross-check.sh).
cross_packages=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user mmdebstrap
                "${test_packages[@]}")

# For building the program for Windows and proving it under Wine
# (scripts/windows-check.sh): the cross compiler, the tools that fetch and
# unpack Debian's sources of Qt, GoogleTest's sources, NSIS and Wine (Qt's
# own catalogues, which the program's folder carries, come with the run
# group).  The -dev packages name the source versions of the libraries built
# for Windows; GMP's build needs m4.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils m4 googletest nsis wine64 wine
                  libgif-dev "${test_packages[@]}")

# For the browser build and its tests (scripts/browser-check.sh): emscripten
# (its recommended packages add daemons), the tools that fetch and unpack
# Debian's sources of GMP, MPFR and giflib (the -dev packages name their
# versions; GMP's build needs m4), GoogleTest's sources, Node, and the
# browsers with their WebDriver servers under Xvfb, lupdate for the tests'
# pseudo-language and the fonts of the scripts the page's languages write
# (Arabic, Devanagari, CJK).  npm comes with some
# builds of Node, which then conflict with Debian's npm.
web_packages=(emscripten binaryen nodejs dpkg-dev xz-utils m4 libgmp-dev libmpfr-dev libgif-dev
              googletest chromium chromium-driver webkit2gtk-driver firefox-esr xvfb python3
              qt6-l10n-tools fonts-noto-core fonts-noto-cjk)
command -v npm >/dev/null || web_packages+=(npm)

list_only=false
if [ "${1:-}" = --list ]; then
  list_only=true
  shift
fi
packages=("${run_packages[@]}")
for group in "${@:-run}"; do
  case "$group" in
    run) ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    clean-root) packages+=("${clean_root_packages[@]}") ;;
    cross) packages+=("${cross_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    all) packages+=("${fuzz_packages[@]}" "${clean_root_packages[@]}" "${cross_packages[@]}"
                    "${windows_packages[@]}" "${web_packages[@]}") ;;
    *) echo "no package group named $group; groups: run fuzz test bench clean-root cross" \
            "windows web all" >&2
       exit 2 ;;
  esac
done

if $list_only; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

# One query for all of them, no helper processes: run.sh calls this on every
# start.
installed=" "
while read -r status package; do
  if [ "$status" = ii ]; then installed+="$package "; fi
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [[ "$installed" == *" $package "* || " ${missing[*]} " == *" $package "* ]] ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
