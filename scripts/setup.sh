#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev googletest libgtest-dev libgmock-dev libbenchmark-dev tmux coreutils procps
          clang less valgrind)

missing_of() {
  local p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || echo "$p"
  done
}

# The N of the first "Depends: clang-N" line on standard input.
clang_major_in() {
  grep -m1 -oE '^ *Depends: clang-[0-9]+' | grep -oE '[0-9]+$' || true
}

# The sanitizers and libFuzzer of the default clang: the run-time package of the
# clang-N that the clang package depends on, as the installed clang says, else
# as the package lists say. Prints nothing while neither knows.
clang_runtime_package() {
  local major
  major=$(dpkg-query -W -f='Depends: ${Depends}\n' clang 2>/dev/null | clang_major_in) || true
  [ -n "$major" ] || major=$(apt-cache depends clang 2>/dev/null | clang_major_in) || true
  [ -z "$major" ] || echo "libclang-rt-$major-dev"
}

mapfile -t missing < <(missing_of "${packages[@]}")
runtime=$(clang_runtime_package)
[ -z "$runtime" ] || mapfile -t -O ${#missing[@]} missing < <(missing_of "$runtime")
[ ${#missing[@]} -eq 0 ] && [ -n "$runtime" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  if [ -z "$runtime" ]; then
    runtime=$(clang_runtime_package)
    [ -n "$runtime" ] || { echo "The package lists name no clang-N for clang" >&2; exit 1; }
    missing+=("$runtime")
  fi
  echo "Installing: ${missing[*]}"
  apt-get install -y -q "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  if [ -n "$runtime" ]; then
    echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  else
    echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}, then this script again for clang's run time" >&2
  fi
  exit 1
fi
