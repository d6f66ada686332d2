#!/usr/bin/env bash
# Makes the installer of the program folder with Debian's NSIS.
# Usage: make-installer.sh SETUP.exe FOLDER ICON VERSION VENDOR
set -euo pipefail
output=$1 folder=$2 icon=$3 version=$4 vendor=$5
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the uninstaller removes: each file installed, then each folder,
# deepest first.
(
  cd "$folder"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$work/files.nsh"
makensis -V2 -NOCD -DVERSION="$version" -DFOLDER="$folder" -DICON="$icon" -DVENDOR="$vendor" \
  -DOUTFILE="$work/$(basename "$output")" -DFILE_LIST="$work/files.nsh" "$here/rollwheel.nsi"
mv "$work/$(basename "$output")" "$output"
