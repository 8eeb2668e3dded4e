#!/usr/bin/env bash
# Plays one script on a fresh data folder and compares standard output
# with the expected text. A script may hold several runs separated by a
# line "--- restart ---": each is a new process on the same data folder.
# A run that ends with a non-zero status adds the line "exit N".
#
# Usage: run_script.sh [--runner COMMAND] SEPTET SCRIPT EXPECTED WORK
# COMMAND runs the binary, split into words: e.g. "node --no-experimental-fetch"
# for the web build's septet.js.
set -u
runner=()
if [ "${1-}" = --runner ]; then
  read -r -a runner <<<"$2"
  shift 2
fi
septet=$1 script=$2 expected=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
awk -v dir="$work" 'BEGIN { n = 1; out = dir "/run1.script"; printf "" > out }
     /^--- restart ---$/ { n++; out = dir "/run" n ".script"; printf "" > out; next }
     { print > out }' "$script"
: > "$work/actual.txt"
for run in $(ls "$work"/run*.script | sort -V); do
  "${runner[@]}" "$septet" --data-dir "$work/data" --script "$run" >> "$work/actual.txt" 2>> "$work/stderr.txt"
  rc=$?
  [ "$rc" -eq 0 ] || echo "exit $rc" >> "$work/actual.txt"
done
if ! diff -u "$expected" "$work/actual.txt"; then
  echo "--- standard error of the runs:"
  cat "$work/stderr.txt"
  exit 1
fi
