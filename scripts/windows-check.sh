#!/usr/bin/env bash
# Builds the program for Windows x64 (MinGW-w64, against the Qt that
# scripts/build-windows-qt.sh builds from Debian's sources), its zip and its
# installer, and proves them under Wine on Xvfb, in a fresh Wine prefix:
#   - the core tests pass;
#   - the program from the unpacked zip shows both windows with their
#     captions, draws Setting's picture and a roll's frames bit for bit as
#     this machine's program does, shows every fault's box with its text,
#     and ends with code 0 on Exit (its Windows exit code: scripts/wine.py);
#     its save and record dialogs write what the typed name and the chosen
#     type say, or refuse with the box;
#   - the installer installs silently, the installed program draws the same
#     picture, and the silent uninstaller leaves no file and no registry
#     entry of it behind.
# Usage: scripts/windows-check.sh REFERENCE, this machine's program
# (build/default/panel/rollwheel, say).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
reference=$(reference_program "$@")
scripts/install-deps.sh windows

log "Qt for Windows"
qt=$(scripts/build-windows-qt.sh | tail -n 1)
log "the program, its core tests, zip and installer"
cmake --preset windows -DROLLWHEEL_WINDOWS_QT="$qt" >/dev/null
cmake --build --preset windows --target core_tests exit_code_launcher windows_zip windows_installer
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip=$PWD/build/windows/rollwheel-$version-windows-x64.zip
setup=$PWD/build/windows/rollwheel-$version-setup.exe

work=$(mktemp -d)
# Without Wine's .NET and HTML installers, and without its menu builder,
# which would mirror the Start-menu entry into this machine's own menus and
# note that in the registry.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
log "a fresh Wine prefix"
scripts/wine.sh wineboot --init
wineserver -w

log "core tests under Wine"
# The test programs find MinGW's runtime DLLs and the libraries built with
# Qt (MPFR, GMP, giflib) through Wine's PATH; the program in the zip has its
# own beside it.
mapfile -t runtime < <(scripts/windows-dll-folders.sh "$qt")
[ ${#runtime[@]} -gt 0 ]
WINEPATH=$(printf 'Z:%s;' "${runtime[@]//\//\\}") \
  ctest --test-dir build/windows -L core --output-on-failure --no-tests=error

# A command named like the program that starts the Windows program EXE
# under Wine, for the end-to-end harness (in a folder named by TAG); prints
# its path: start_command EXE TAG
start_command() {
  local folder=$work/start-$2
  mkdir -p "$folder"
  python3 scripts/wine.py "$1" "$folder"
}

log "the start command ends with the Windows program's exit code"
python3 tests/e2e/test_wine_exit_code.py

log "the program from the zip: windows, pictures, fault boxes, Exit"
mkdir -p "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
unpacked=$(start_command "$work/unpacked/rollwheel-$version-windows-x64/rollwheel.exe" zip)
touch "$work/before-the-program"
python3 scripts/cross_pictures.py "$reference" "$unpacked"
python3 tests/e2e/test_startup.py "$unpacked" -k test_exit_ends_the_program_with_code_0
ROLLWHEEL_FAULT_ROWS=separate python3 tests/e2e/test_fault_table.py "$unpacked"
# The program wrote nothing: not in its folder, not in the Wine prefix (but
# for Wine's own passing files and its registry, written on the way out).
written=$(find "$work/unpacked" "$WINEPREFIX/drive_c" -newer "$work/before-the-program" \
            -not -path '*/Temp' -not -path '*/Temp/*' -not -path '*/windows/temp*' -print)
if [ -n "$written" ]; then
  echo "the program from the zip wrote files:" >&2
  echo "$written" >&2
  exit 1
fi
python3 scripts/windows_install_check.py "$reference" "$setup"
# The save and record dialogs: the typed ending, the chosen type, the box.
# After the installer's check: Qt's file dialog keeps its last folder in the
# registry, which that check reads for entries naming the program.
# Wine has no printer: Print says so in the box.
ROLLWHEEL_NO_PRINTER=1 python3 tests/e2e/test_save_dialog.py "$unpacked"
