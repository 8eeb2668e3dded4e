#!/usr/bin/env bash
# Every symbol a module of the game takes from the septet binary is one the
# binary exports: a part of the app library that only a module calls must
# not be left out of the binary by the linker (the window would then fail
# to open with "undefined symbol").
#
# Usage: modules_resolve.sh SEPTET
set -u
septet=$1
dir=$(dirname "$septet")
fail() { echo "modules_resolve: $*"; exit 1; }

nm -D --defined-only "$septet" | awk '{print $NF}' | sort -u > "${TMPDIR:-/tmp}/septet-exports.$$"
trap 'rm -f "${TMPDIR:-/tmp}/septet-exports.$$"' EXIT
checked=0
for module in "$dir"/septet-*.so; do
  [ -e "$module" ] || continue
  checked=$((checked + 1))
  # The game's own C++ symbols (mangled names); the system's libraries
  # provide the rest.
  missing=$(nm -D --undefined-only "$module" | awk '{print $NF}' | grep '^_Z' |
            grep -v -F -x -f "${TMPDIR:-/tmp}/septet-exports.$$" |
            c++filt | grep -v '^std::\|^operator \|^__\|^typeinfo for std::\|^vtable for std::\|^VTT for std::\|__cxxabi\|__gnu_cxx' | head -5)
  [ -z "$missing" ] || fail "$(basename "$module") needs what septet does not export: $missing"
done
[ "$checked" -gt 0 ] || fail "no module beside $septet"
echo "modules_resolve: $checked modules resolve against septet"
