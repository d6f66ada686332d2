#!/bin/sh
# Starts a Windows program under Wine on this process's display.  A Wine
# server still running (from a start on another display, or from a command
# without one) keeps its desktop process on that display, where the program's
# windows would then go; so it is ended first.
#
# Usage: scripts/wine-start.sh PROGRAM.exe [ARGUMENT...], with WINEPREFIX set
wineserver -k 2>/dev/null
wineserver -w
exec "$(dirname "$0")/wine.sh" "$@"
