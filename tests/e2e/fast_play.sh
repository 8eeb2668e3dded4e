#!/usr/bin/env bash
# Fast play on predefined level 1 of English, its words read from the
# game: four words typed on the keyboard within 0.5 s are all judged at
# once, and two words tapped on the letter keys 100 ms apart are both
# judged once the pauses end.
#
# Usage: fast_play.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "fast_play: $*"
  exit 1
}
level=$("$septet" --data-dir "$work/data" levels show --lang en 1) || fail "no level 1"
IFS=, read -r -a letters <<<"$(sed -n 1p <<<"$level")"
mapfile -t words < <(sed -n '2,5p' <<<"$level")
[ "${#words[@]}" -eq 4 ] || fail "level 1 has fewer than four words"
total=$(($(wc -l <<<"$level") - 1))
board='pref set IDIOMA string en
pref set gameMode int 0
pref set nivell int 0
open LetraGameScene'

# Each word and its Return take two frames, and 4 frames pass between
# words: 0.4 s in all.
{
  echo "$board"
  for word in "${words[@]}"; do
    printf 'type %s\nkey enter\nframes 4\n' "$word"
  done
  echo "text Canvas/TextCounter"
} > "$work/typed.script"
out=$("$septet" --data-dir "$work/typed" --script "$work/typed.script" 2> "$work/typed.err") || fail "typed run failed"
[ "$out" = "$(printf 'Canvas/TextCounter\t4 / %s' "$total")" ] || fail "typed: $out"

# Taps: the letter keys that show the word's letters, then the answer
# button; the second word 6 frames (100 ms) after the first.
taps() {
  local word=$1 i c
  for ((c = 0; c < ${#word}; c++)); do
    for i in "${!letters[@]}"; do
      [ "${letters[$i]}" = "${word:$c:1}" ] && echo "click Canvas/Board/Letter$i" && break
    done
  done
  echo "click Canvas/ButtonAnswer"
}
{
  echo "$board"
  taps "${words[0]}"
  echo "frames 6"
  taps "${words[1]}"
  echo "text Canvas/TextCounter"
  echo "wait 3.1"
  echo "text Canvas/TextCounter"
  echo "text Canvas/WordField/TextWord"
} > "$work/tapped.script"
out=$("$septet" --data-dir "$work/tapped" --script "$work/tapped.script" 2> "$work/tapped.err") || fail "tapped run failed"
expected=$(printf 'Canvas/TextCounter\t1 / %s\nCanvas/TextCounter\t2 / %s\nCanvas/WordField/TextWord\t' "$total" "$total")
[ "$out" = "$expected" ] || fail "tapped: $out"
