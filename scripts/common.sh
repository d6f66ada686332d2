# shellcheck shell=bash
# What the check scripts share; sourced (bash).

# Where what is slow to make is kept between runs, outside the work tree
# (Qt for Windows, the libraries for the browser, the other CPUs' sysroots),
# each named by its inputs.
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

# The cache folder NAME-KEY, KEY made fit for a file name.
cache_folder() { echo "$rollwheel_cache/$1-${2//[^A-Za-z0-9.+_-]/_}"; }

# Begins a build of the cache folder NAME-KEY, which is made whole or not at
# all; ARGUMENT is the script's first.  Sets prefix to the folder, and
# prints it and exits when only its name is asked for (--key) or it is
# there already.  Else makes the build folder beside it (work, removed on
# exit, with apt's lists of Debian's sources: source_lists) and sends what
# the build says to the error output, which callers log, keeping the
# standard output for the prefix alone (finish_cached_build).
begin_cached_build() {
  local name=$1 key=$2 argument=${3:-}
  prefix=$(cache_folder "$name" "$key")
  if [ "$argument" = --key ] || [ -d "$prefix" ]; then
    echo "$prefix"
    exit 0
  fi
  exec {prefix_output}>&1 1>&2
  mkdir -p "$rollwheel_cache"
  work=$(mktemp -d "$rollwheel_cache/$name-build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  source_lists "$work"
}

# Ends the build begun with begin_cached_build: moves ROOT, the finished
# folder, to the prefix, logs the build's CPU time and prints the prefix.
finish_cached_build() {
  mv "$1" "$prefix"
  log "built $prefix"
  # User and system of what this shell ran (times in a pipeline would
  # report the pipeline's subshell instead).
  times >"$work/times"
  sed -n '2s/^/== CPU time of the build (user, system): /p' "$work/times"
  echo "$prefix" >&"$prefix_output"
}

# The version of the source package the installed package NAME is built from.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Debian's source packages, fetched with apt from the suites this machine
# installs from (it has no deb-src entries of its own) and unpacked in the
# build folder WORK given to source_lists, which must come first.
source_lists() {
  source_work=$1
  local apt_work=$1/apt file
  mkdir -p "$apt_work/lists/partial" "$apt_work/cache/archives/partial" "$apt_work/parts"
  read_apt_sources
  for file in "${apt_sources[@]}"; do
    case $file in
      *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_work/parts/${file##*/}" ;;
      *) sed -n 's/^deb\s/deb-src /p' "$file" ;;
    esac
  done >"$apt_work/sources.list"
  apt_options=(-o "Dir::Etc::sourcelist=$apt_work/sources.list" -o "Dir::Etc::sourceparts=$apt_work/parts"
               -o "Dir::State::Lists=$apt_work/lists" -o "Dir::Cache=$apt_work/cache"
               -o "APT::Sandbox::User=$(id -un)")
}

# Downloads Debian's source package NAME=VERSION into the cache (kept, for
# when only the compiler or the options change); prints its folder.
download_source() {
  local name=$1 version=$2 download=$rollwheel_cache/sources/${1}_${2//:/%}
  if [ ! -d "$download" ]; then
    if [ ! -e "$source_work/apt/lists/lock" ]; then
      log "reading the source indexes" >&2
      apt-get -qq "${apt_options[@]}" update
    fi
    rm -rf "$download.partial"
    mkdir -p "$download.partial"
    (cd "$download.partial" && apt-get -qq "${apt_options[@]}" source --download-only "$name=$version" >&2)
    mv "$download.partial" "$download"
  fi
  echo "$download"
}

# The source package NAME=VERSION with Debian's patches applied, unpacked in
# the build folder; prints the folder.
unpack_source() {
  local name=$1 version=$2 download
  download=$(download_source "$name" "$version")
  mkdir -p "$source_work/src"
  dpkg-source --no-check -x "$download"/*.dsc "$source_work/src/$name" >&2
  echo "$source_work/src/$name"
}

# Runs, in the build folder's build-NAME, the configure command that follows
# (a configure script with its options), then make and make install with
# $jobs jobs; on a failure shows the ends of the logs and exits.
autotools_build() {
  local name=$1 build=$source_work/build-$1
  shift
  mkdir -p "$build"
  (cd "$build" && "$@" >"$source_work/$name-configure.log" &&
    make -j"$jobs" >"$source_work/$name-make.log" && make install >/dev/null) \
    || { tail -n 30 "$source_work/$name-configure.log" "$source_work/$name-make.log" >&2; exit 1; }
}

# The licences and copyright notices of the source packages NAME=VERSION
# that follow ROOT (Debian's summary of each, and the licence texts of Qt,
# GMP and MPFR), and the exact source packages, in ROOT/licenses.
gather_notices() {
  local root=$1 package name version download
  shift
  mkdir -p "$root/licenses"
  : >"$root/licenses/SOURCES.txt"
  for package; do
    name=${package%%=*} version=${package#*=}
    download=$(download_source "$name" "$version")
    mkdir -p "$root/licenses/$name"
    tar -xf "$download"/*.debian.tar.xz -C "$root/licenses/$name" --strip-components=1 \
      debian/copyright
    case $name in
      qt6-base) tar -xf "$download"/*.orig.tar.* -C "$root/licenses/$name" --strip-components=1 \
               --wildcards '*/LICENSES/*' ;;
      gmp | mpfr4) tar -xf "$download"/*.orig.tar.* -C "$root/licenses/$name" --strip-components=1 \
                     --wildcards --no-wildcards-match-slash '*/COPYING*' ;;
    esac
    echo "$name $version" >>"$root/licenses/SOURCES.txt"
  done
}

# GMP's and MPFR's sources (unpacked) cut to their libraries: not their
# tests, tuning or manuals.  Debian's GMP source has no manual (doc/), which
# its configure script still names.
gmp_library_only() {
  sed -i 's/^SUBDIRS = .*/SUBDIRS = mpn mpz mpq mpf printf scanf rand/' "$1/Makefile.in"
  mkdir -p "$1/doc"
  printf 'all install:\n' >"$1/doc/Makefile.in"
}
mpfr_library_only() { sed -i 's/^SUBDIRS = .*/SUBDIRS = src/' "$1/Makefile.in"; }

# The C files of giflib's library (its makefile builds Unix shared libraries
# only, so each build compiles these itself).
giflib_sources=(dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize)
