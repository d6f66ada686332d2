# shellcheck shell=bash
# What the check scripts share; sourced (bash).

# Where what is slow to make is kept between runs, outside the work tree
# (Qt for Windows, the other CPUs' sysroots), each named by its inputs.
rollwheel_cache=${ROLLWHEEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rollwheel}

# A line saying what the script does next, with the time.
log() { printf '\n== %s: %s\n' "$(date +%T)" "$*"; }

# Prints, as an absolute path, this machine's program given as the first
# argument: the reference the other builds' pictures are compared with.
reference_program() {
  [ $# -ge 1 ] || { echo "usage: $0 PATH/TO/rollwheel built for this machine" >&2; exit 2; }
  [ -x "$1" ] || { echo "no program at $1" >&2; exit 1; }
  realpath "$1"
}

# Sets the array apt_sources to the apt source files this machine installs
# from (those with an entry), for mmdebstrap.
read_apt_sources() {
  local file
  apt_sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file"; then
      apt_sources+=("$file")
    fi
  done
  [ ${#apt_sources[@]} -gt 0 ] || { echo "no apt sources in /etc/apt" >&2; exit 1; }
}
