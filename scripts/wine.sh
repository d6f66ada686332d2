#!/bin/sh
# Wine for 64-bit Windows programs: Debian 12 has no wine64 command on the
# path.  The one place that names it; everything else runs Wine through
# this script.
#
# Usage: scripts/wine.sh PROGRAM [ARGUMENT...]
exec /usr/lib/wine/wine64 "$@"
