#!/usr/bin/env bash
# The command-line tools print their results only: the game's log lines go
# to commands.log in the data folder, and to standard error with --verbose.
#
# Usage: quiet_commands.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "quiet_commands: $*"; exit 1; }

"$septet" --data-dir "$work/quiet" words check --lang en hello > "$work/out.txt" 2> "$work/err.txt" || fail "words check failed"
[ -s "$work/out.txt" ] || fail "words check printed nothing"
[ ! -s "$work/err.txt" ] || fail "standard error is not empty: $(head -3 "$work/err.txt")"
grep -q '^\[info\] ' "$work/quiet/commands.log" || fail "commands.log holds no log line"

"$septet" --data-dir "$work/verbose" --verbose words check --lang en hello > "$work/out2.txt" 2> "$work/err2.txt" ||
  fail "words check --verbose failed"
cmp -s "$work/out.txt" "$work/out2.txt" || fail "--verbose changed the output"
grep -q '^\[info\] ' "$work/err2.txt" || fail "--verbose wrote no log line to standard error"
[ ! -e "$work/verbose/commands.log" ] || fail "--verbose still wrote commands.log"
echo "quiet_commands: ok"
