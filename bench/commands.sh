#!/usr/bin/env bash
# The words and levels commands against the floor of a command that looks a
# word up: a program linked only with SQLite that opens the same installed
# dictionary and looks the word up (LookupFloor.cpp, built here). Needs
# hyperfine (Debian: hyperfine).
#
# Usage: bench/commands.sh [SEPTET]   (default build/release/app/septet)
#        RUNS=N (default 200) sets the runs of each command.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
septet=${1:-$here/../build/release/app/septet}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 "$here/LookupFloor.cpp" -o "$work/floor" $(pkg-config --cflags --libs sqlite3)
data=$work/data
"$septet" --data-dir "$data" words check --lang es casa > /dev/null  # installs the dictionary once
hyperfine -N --warmup 10 --runs "${RUNS:-200}" \
  -n floor "$work/floor $data/ES.rar CASA" \
  -n "words check" "$septet --data-dir $data words check --lang es casa" \
  -n "levels random" "$septet --data-dir $data levels random --lang es"
