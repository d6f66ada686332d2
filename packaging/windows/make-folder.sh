#!/usr/bin/env bash
# Makes the folder a Windows user runs the program from: rollwheel.exe, the
# Qt plugins it loads, every DLL these need that Windows itself lacks, all
# stripped, the licences, and Qt's own catalogues of its dialogs' texts in
# translations\, where Qt looks for them beside the program.  The folder is
# made whole or not at all.
#
# Usage: make-folder.sh FOLDER PROGRAM.exe QT_PREFIX NOTICE_FILE... [-- QT_CATALOGUE.qm...]
set -euo pipefail
folder=$1 program=$2 qt=$3
shift 3
notices=() catalogues=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  notices+=("$1")
  shift
done
[ $# -gt 0 ] && shift
catalogues=("$@")
triplet=x86_64-w64-mingw32

# Where the DLLs come from, in the order they are looked for.
mapfile -t search < <("$(dirname "$0")/../../scripts/windows-dll-folders.sh" "$qt")
[ ${#search[@]} -gt 0 ]
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

work=$(mktemp -d "$folder.partial.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
for plugin in "${plugins[@]}"; do
  mkdir -p "$work/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$work/$plugin"
done

# The DLLs the PE files import, followed to the end; a name found in none of
# the folders is one of Windows' own.
pending=("$work/$(basename "$program")" "${plugins[@]/#/$work/}")
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r name; do
    [ -e "$work/$name" ] && continue
    for directory in "${search[@]}"; do
      if [ -f "$directory/$name" ]; then
        cp "$directory/$name" "$work/$name"
        pending+=("$work/$name")
        break
      fi
    done
  done < <("$triplet-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
find "$work" -name '*.dll' -o -name '*.exe' | xargs "$triplet-strip" --strip-unneeded

mkdir -p "$work/licenses"
cp "${notices[@]}" "$work/"
if [ ${#catalogues[@]} -gt 0 ]; then
  mkdir -p "$work/translations"
  cp "${catalogues[@]}" "$work/translations/"
fi
cp -r "$qt/licenses/." "$work/licenses/"

rm -rf "$folder"
mv "$work" "$folder"
