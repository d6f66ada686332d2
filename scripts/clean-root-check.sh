#!/usr/bin/env bash
# Proves both ways of installing on a Debian 12 system that holds nothing but
# its base system (mmdebstrap, variant minbase, with this machine's apt
# sources), each in a fresh root of its own:
#   1. the committed tree (git archive HEAD) and ./run.sh, as the README says;
#   2. the Debian package, built from the same tree and checked by lintian,
#      installed with apt-get (without recommended packages) and started as
#      rollwheel.
# Each time the program must show its windows on an Xvfb started here, draw
# the start-up picture on Setting and end with status 0 on Exit.  Needs root
# (mmdebstrap, chroot, mounts) and the network that apt uses; installs the
# clean-root packages of scripts/install-deps.sh that are missing.
# Usage: scripts/clean-root-check.sh
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$repo/scripts/common.sh"
"$repo/scripts/install-deps.sh" clean-root
session="$repo/scripts/chroot_session.py"
# Installing the build tools and building, on a busy machine.
run_timeout=2400
package_timeout=1200

work="$(mktemp -d /var/tmp/rollwheel-clean-root.XXXXXX)"
mounts=()

# Ends what still runs inside the roots, unmounts, and removes the roots only
# when nothing is mounted below them any more.
cleanup() {
  local status=$? pid mount i
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    case "$(readlink "/proc/$pid/root" 2>/dev/null)" in
      "$work"/*) kill -KILL "$pid" 2>/dev/null || true ;;
    esac
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
  done
  if grep -q " $work/" /proc/self/mounts; then
    echo "clean-root: still mounted below $work; left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The apt sources this machine is configured with.
read_apt_sources

# A fresh base system with what a chroot needs to run programs and apt.
make_root() {
  local root="$1"
  log "building the base system in $root"
  mmdebstrap --quiet --variant=minbase --mode=root bookworm "$root" "${apt_sources[@]}"
  mount -t proc proc "$root/proc"
  mounts+=("$root/proc")
  cp --dereference /etc/resolv.conf "$root/etc/resolv.conf"
}

# Runs COMMAND in ROOT through the session and prints its log's end.
check_in_root() {
  local root="$1" timeout="$2" command="$3" log_file="$work/$(basename "$1").log" status=0
  python3 "$session" "$root" "$log_file" "$timeout" "$command" || status=$?
  log "last lines of what ran in $(basename "$root")"
  tail -n 25 "$log_file" || true
  return "$status"
}

# Bash reads a script as it runs; a function is read whole before it starts,
# so editing this file during a run cannot change the run.
main() {
  log "the committed tree"
  mkdir "$work/src"
  git -C "$repo" archive HEAD | tar -x -C "$work/src"

  make_root "$work/run-root"
  mkdir "$work/run-root/root/rollwheel"
  git -C "$repo" archive HEAD | tar -x -C "$work/run-root/root/rollwheel"
  log "./run.sh in the first root"
  check_in_root "$work/run-root" "$run_timeout" 'cd /root/rollwheel && exec ./run.sh'

  # The same sources and compiler as in the roots; a warning fails the build.
  log "building the Debian package"
  (cd "$work/src" && cmake --preset run -DROLLWHEEL_WERROR=ON >/dev/null &&
     cmake --build --preset run >/dev/null &&
     cpack --preset deb >/dev/null)
  local package
  package="$(ls "$work"/src/build/run/rollwheel_*.deb)"
  dpkg-deb --field "$package" Package Version Architecture Depends Installed-Size
  ls -l "$package"
  log "lintian"
  lintian --fail-on error,warning --display-info --pedantic "$package"

  make_root "$work/package-root"
  cp "$package" "$work/package-root/root/"
  log "apt-get install ./$(basename "$package") and rollwheel in the second root"
  check_in_root "$work/package-root" "$package_timeout" \
    "cd /root && apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
     --no-install-recommends ./$(basename "$package") && exec rollwheel"

  log "both ways work on a clean root"
}

main "$@"
exit
