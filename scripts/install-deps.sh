#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" for building and
# running the program, "test" for every test and benchmark too.
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
              fonts-urw-base35)
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
               xvfb xdotool xclip imagemagick x11-utils wmctrl openbox python3 dbus at-spi2-core
               stress-ng)

packages=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then
  packages+=("${test_packages[@]}")
fi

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
