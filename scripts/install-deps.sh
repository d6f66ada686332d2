#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" for building and
# running the program, "test" for every test and benchmark too, "cross" for
# the builds for other CPUs and their tests.
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
              fonts-urw-base35)
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
               xvfb xdotool xclip imagemagick x11-utils wmctrl openbox python3 libmpfr-dev)

# Only x86 has the x87 extended format; elsewhere the program computes in
# software, on MPFR.
case "$(dpkg --print-architecture)" in
  amd64 | i386) ;;
  *) run_packages+=(libmpfr-dev) ;;
esac

# For building and running the program on arm64 and armhf (scripts/cross-check.sh).
cross_packages=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user mmdebstrap
                "${test_packages[@]}")

packages=("${run_packages[@]}")
case "${1:-run}" in
  test) packages+=("${test_packages[@]}") ;;
  cross) packages+=("${cross_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
