#!/usr/bin/env bash
# Prints, one a line, the folders the Windows program's DLLs come from, in
# the order they are searched: the Qt build QT_PREFIX (with the libraries
# built beside it), then MinGW's runtime (C++ library, GCC's support,
# threads).  Windows' own DLLs are in none of them.
#
# Usage: scripts/windows-dll-folders.sh QT_PREFIX
set -euo pipefail
qt=${1:?usage: scripts/windows-dll-folders.sh QT_PREFIX}
triplet=x86_64-w64-mingw32
printf '%s\n' "$qt/bin" "/usr/lib/gcc/$triplet/$("$triplet-g++-posix" -dumpversion)" \
  "/usr/$triplet/lib"
