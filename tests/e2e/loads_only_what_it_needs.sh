#!/usr/bin/env bash
# Headless and command-line runs never load SDL: the desktop front end is
# a module only a run that draws loads. A screenshot loads it; without the
# module it fails with one line, and the headless runs still work. Likewise
# libcurl (the module septet-net.so) loads only in a run of the game, and
# espeak-ng (septet-speech.so) only once the game speaks.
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

# Fails when the last traced run loaded the library named by the pattern.
not_loaded() {
  grep -q "$2" "$work/libs.txt" && fail "$1 loaded $(grep -m1 "$2" "$work/libs.txt" | sed 's/^ *[0-9]*: *//')"
  return 0
}
loaded() { grep -q "$2" "$work/libs.txt" || fail "$1 did not load $2"; }

headless() {
  local name=$1
  shift
  traced "$@" > "$work/$name.out" 2> "$work/$name.err" || fail "$name failed: $(head -3 "$work/$name.err")"
  not_loaded "$name" 'libSDL2'
  not_loaded "$name" 'septet-desktop'
}

headless version "$septet" --version
for library in libcurl septet-net libespeak-ng septet-speech; do not_loaded version "$library"; done
headless script "$septet" --data-dir "$work/data" --script "$work/menu.script"
grep -qx $'scene\tMainScene' "$work/script.out" || fail "the scripted run printed: $(head -3 "$work/script.out")"
loaded "the scripted run" 'septet-net.so'
not_loaded "the silent scripted run" 'libespeak-ng'
headless words "$septet" --data-dir "$work/data" words check --lang en hello
grep -qx $'hello\tyes' "$work/words.out" || fail "words check printed: $(head -3 "$work/words.out")"
for library in libcurl libespeak-ng; do not_loaded words "$library"; done

# A run that speaks loads the speech module and espeak-ng: with speech on,
# choosing a language starts the speaker in it.
printf '%s\n' 'pref set sonido int 1' 'pref set ads_off int 1' 'open MainScene' 'click Canvas/ButtonLanguage' \
  'click Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground/GridLayout/ButtonFR' > "$work/speaking.script"
headless speaking "$septet" --data-dir "$work/speaking" --script "$work/speaking.script"
loaded "the speaking run" 'septet-speech.so'
loaded "the speaking run" 'libespeak-ng'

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
