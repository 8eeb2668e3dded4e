#!/usr/bin/env bash
# Hostile script and argument input, and a data folder shared or full: each
# case ends with the expected status and one clear line, never a crash or a
# hang.
#
# Usage: hostile_input.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0

# expect NAME STATUS TEXT -- COMMAND...: runs the command (standard input
# from $work/in) under a time limit and checks its status and that standard
# error holds TEXT in a line of at most 400 bytes.
expect() {
  local name=$1 status=$2 text=$3
  shift 4
  timeout 60 "$@" <"$work/in" >"$work/out" 2>"$work/err"
  local rc=$?
  local line
  line=$(grep -F -- "$text" "$work/err" | head -1)
  if [ $rc -ne "$status" ] || { [ -n "$text" ] && [ -z "$line" ]; } || [ ${#line} -gt 400 ]; then
    echo "FAIL $name: status $rc (wanted $status), wanted a short line with: $text"
    head -c 600 "$work/err"
    echo
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
data=$work/data

printf 'echo a\n\v\n\f\n\r\r\n \t\v\f\r\necho b\n' >"$work/in"
expect "lines of white space only" 0 "" -- "$septet" --data-dir "$data" --script -
[ "$(cat "$work/out")" = $'a\nb' ] || { echo "FAIL the steps around the blank lines did not run"; failures=$((failures + 1)); }

for step in "wait 1e18" "wait 1e17" "wait 3601" "frames 999999999" "frames 216001"; do
  echo "$step" >"$work/in"
  expect "$step" 2 "script line 1: cannot" -- "$septet" --data-dir "$data" --script -
done

head -c 300000 /dev/zero >"$work/in"
expect "a line without end (/dev/zero)" 2 "is longer than 65536 bytes" -- "$septet" --data-dir "$data" --script -

{ printf 'dance'; head -c 10000 /dev/zero | tr '\0' 'x'; printf '\001\033[2J\n'; } >"$work/in"
expect "a long unknown step" 2 'unknown step "dancexxx' -- "$septet" --data-dir "$data" --script -
grep -q $'\033' "$work/err" && { echo "FAIL a control byte reached the error line"; failures=$((failures + 1)); }

: >"$work/in"
expect "a folder as the script" 2 "is a folder, not a file" -- "$septet" --data-dir "$data" --script "$work"
expect "a missing script" 2 "No such file or directory" -- "$septet" --data-dir "$data" --script "$work/none"
# Echoed values are cut and their control bytes escaped: every error line
# stays short and moves no cursor.
: >"$work/in"
long=$(head -c 5000 /dev/zero | tr '\0' x)
expect "a 5,000-letter --lang" 2 'unknown language "xxx' -- "$septet" --lang "$long"
expect "a 5,000-letter --lang of a tool" 2 'unknown language "xxx' -- "$septet" words check --lang "$long" a
board=$(printf 'A,%.0s' $(seq 999))A
expect "a 1,000-letter --board" 2 "(cut, 1999 bytes)" -- "$septet" words judge --lang en --board "$board" word
expect "control bytes in a board" 2 '"\x1b[2J" is not a letter' -- "$septet" words judge --lang en --board "$(printf 'A,B,C,D,E,F,\033[2J')" word
expect "control bytes in a command" 2 'unknown command "wo\x01rd' -- "$septet" "$(printf 'wo\001rd')"
grep -q $'\033' "$work/err" && { echo "FAIL a control byte reached an error line"; failures=$((failures + 1)); }
expect "a 5,000-letter option" 2 "unknown option --xxx" -- "$septet" words check --lang en "--$long"
# A value of control bytes is cut by its escaped length, not its bytes: two
# such values in one line stayed under 400 bytes only then.
{ printf 'word se'; head -c 70 /dev/zero; printf 'GameService\n'; } >"$work/in"
expect "a word of control bytes" 2 'no button shows the letter at "se\x00' -- "$septet" --data-dir "$data" --script -

expect "a script whose read fails (/proc/self/mem)" 2 "cannot read the script: Input/output error" -- \
  "$septet" --data-dir "$data" --script /proc/self/mem
timeout 60 "$septet" --data-dir "$data" --script - </tmp >"$work/out" 2>"$work/err"
rc=$?
if [ $rc -ne 2 ] || ! grep -q "cannot read the script: Is a directory" "$work/err"; then
  echo "FAIL a folder as standard input: status $rc (wanted 2)"
  head -c 600 "$work/err"
  failures=$((failures + 1))
else
  echo "ok   a folder as standard input"
fi

# A second game on a folder in use stops at once; tools that read go on.
mkfifo "$work/hold"
"$septet" --data-dir "$data" --script - <"$work/hold" >"$work/first.out" 2>/dev/null &
first=$!
exec 3>"$work/hold"
printf 'open MainScene\necho ready\n' >&3
# A loaded machine may take long to start it: the wait ends once it holds the folder.
for _ in $(seq 1200); do grep -q ready "$work/first.out" && break; sleep 0.05; done
grep -q ready "$work/first.out" || { echo "FAIL the first game never started"; failures=$((failures + 1)); }
expect "a second game on the same folder" 1 "is in use by another game" -- "$septet" --data-dir "$data" --script -
expect "a tool beside a running game" 0 "" -- "$septet" --data-dir "$data" words check --lang es casa
grep -q $'casa\tyes' "$work/out" || { echo "FAIL the tool did not answer"; failures=$((failures + 1)); }
expect "a level draw beside a running game" 1 "is in use by another game" -- "$septet" --data-dir "$data" levels random --lang en
exec 3>&-
wait $first

# A full disk at start (no file may grow): the stored game is played on,
# with the notice on screen.
printf 'pref set game_coins int 77\npref set IDIOMA string en\n' >"$work/in"
"$septet" --data-dir "$data" --script - <"$work/in" >/dev/null 2>&1
printf 'open MainScene\ntext Canvas/Coins/TextCoins\nactive SaveNotice/Panel\ntext SaveNotice/Panel/Text\n' >"$work/in"
# Its output goes through a pipe, which the limit does not cover.
bash -c 'ulimit -f 0 && exec "$0" "$@"' "$septet" --data-dir "$data" --script - <"$work/in" 2>&1 | cat >"$work/out"
if grep -qx $'Canvas/Coins/TextCoins\t77' "$work/out" && grep -qx $'SaveNotice/Panel\ttrue' "$work/out" &&
  grep -qx $'SaveNotice/Panel/Text\tProgress cannot be saved (disk full or read-only). The game keeps trying.' "$work/out" &&
  grep -q "cannot write .*File too large" "$work/out"; then
  echo "ok   a full disk at start"
else
  echo "FAIL a full disk at start showed:"
  grep -v '^\[info\]' "$work/out"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] || exit 1
