# Shared by the scripts in this folder: installs missing Debian packages and builds presets.
# Progress goes to standard error, so that standard output stays the command's own.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Real documents and their checker are no part of the project; what needs them is skipped without them.
shared=$root/../shared
corpus=${QV_CORPUS:-$shared/corpus}

linux_packages=(g++ cmake ninja-build pkg-config libexpat1-dev zlib1g-dev libpng-dev libicu-dev nettle-dev
  libfontconfig-dev libfreetype-dev)
test_packages=(libgtest-dev libgmock-dev tzdata)
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest dpkg-dev wine wine64)

export WINEPREFIX=$root/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='

say() { echo "== $*" >&2; }

# A script that takes -h or --help as its first argument shows the comment at its head, which says what it does.
offer_help() {
  [[ ${1-} == -h || ${1-} == --help ]] || return 0
  sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
  exit 0
}

# Runs a command and shows what it printed only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}

# A folder on a file system of 64 KiB of its own, in QV_SMALL_DISK until the script ends, for the tests that fill
# a disk.
provide_small_disk() {
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  export QV_SMALL_DISK=$root/build/small-disk
  mkdir -p "$QV_SMALL_DISK"
  "${as_root[@]}" mount -t tmpfs -o size=64k,mode=1777 qvdocx-small-disk "$QV_SMALL_DISK" </dev/null
  at_exit "${as_root[*]} umount '$QV_SMALL_DISK'"
}

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  say "Installing ${missing[*]}"
  # A source that cannot be reached need not be one that these packages come from.
  quietly "${as_root[@]}" apt-get update </dev/null || true
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    say "Building $preset"
    quietly cmake -S "$root" --preset "$preset" </dev/null
  fi
  quietly cmake --build "$root/build/$preset" --target "${@:-all}" </dev/null
}

# at_exit COMMAND: runs the command when the script ends, after those given before it.
exit_commands=()
at_exit() {
  exit_commands+=("$1")
  trap 'for command in "${exit_commands[@]}"; do eval "$command"; done' EXIT
}

# Keeps Wine's server alive between programs, until the script ends.
start_wine() {
  mkdir -p "$WINEPREFIX"
  at_exit 'wineserver -k 2>/dev/null || true'
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wineboot </dev/null >/dev/null 2>&1
}
