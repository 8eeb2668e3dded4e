#!/usr/bin/env bash
# Headless and command-line runs never load SDL: the desktop front end is
# a module only a run that draws loads. A screenshot loads it; without the
# module it fails with one line, and the headless runs still work.
#
# Usage: loads_only_what_it_needs.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "loads_only_what_it_needs: $*"; exit 1; }

printf 'open MainScene\nscene\n' > "$work/menu.script"

# Runs "$@" with the dynamic loader's library trace in $work/libs.txt.
traced() { LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/trace" "$@"; local status=$?; cat "$work"/trace.* > "$work/libs.txt"; rm -f "$work"/trace.*; return $status; }

headless() {
  local name=$1
  shift
  traced "$@" > "$work/$name.out" 2> "$work/$name.err" || fail "$name failed: $(head -3 "$work/$name.err")"
  grep -q 'libSDL2' "$work/libs.txt" && fail "$name loaded SDL: $(grep -m1 'libSDL2' "$work/libs.txt")"
  grep -q 'septet-desktop' "$work/libs.txt" && fail "$name loaded the desktop front end"
  return 0
}

headless version "$septet" --version
headless script "$septet" --data-dir "$work/data" --script "$work/menu.script"
grep -qx $'scene\tMainScene' "$work/script.out" || fail "the scripted run printed: $(head -3 "$work/script.out")"
headless words "$septet" --data-dir "$work/data" words check --lang en hello
grep -qx $'hello\tyes' "$work/words.out" || fail "words check printed: $(head -3 "$work/words.out")"

# A screenshot draws, so it loads the module and SDL.
traced "$septet" --data-dir "$work/data" --script "$work/menu.script" --screenshot "$work/menu.png" > /dev/null 2> "$work/shot.err" ||
  fail "the screenshot failed: $(head -3 "$work/shot.err")"
grep -q 'septet-desktop.so' "$work/libs.txt" || fail "the screenshot did not load the desktop front end"
[ -s "$work/menu.png" ] || fail "the screenshot wrote no picture"

# A binary without its module: headless runs work, a screenshot says why not.
mkdir -p "$work/alone"
cp "$septet" "$work/alone/septet"
"$work/alone/septet" --data-dir "$work/data" --script "$work/menu.script" > /dev/null 2>&1 ||
  fail "the scripted run needs the module"
"$work/alone/septet" --data-dir "$work/data" --script "$work/menu.script" --screenshot "$work/alone.png" \
  > /dev/null 2> "$work/alone.err"
status=$?
[ "$status" -eq 1 ] || fail "without the module the screenshot exited with $status, not 1"
grep -q '^septet: the desktop front end septet-desktop.so is not installed' "$work/alone.err" ||
  fail "without the module the screenshot said: $(head -3 "$work/alone.err")"
[ ! -e "$work/alone.png" ] || fail "without the module a picture was written"
echo "loads_only_what_it_needs: ok"
