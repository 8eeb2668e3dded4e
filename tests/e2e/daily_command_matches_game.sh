#!/usr/bin/env bash
# `septet daily show` prints the board the game opens as today's puzzle:
# the same letters in the same order and as many words, for dates across
# the whole range (each run opening one day after another, so earlier days
# were played), in every interface language (one without a game of its
# own plays the board of English), on a fresh data folder, and on one
# whose installed dictionary is stale (an older release's, which the
# game's next start replaces).
#
# Usage: daily_command_matches_game.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "daily_command_matches_game: $*"
  exit 1
}
dates=(2024-01-01 2024-02-29 2025-07-14 2026-03-05 2031-11-30 2099-12-31)

# The languages from the game's own help: all the interface ones, and the
# game ones the daily command takes.
interface=$("$septet" --help | sed -n 's/.*play in language L (\(.*\)) from now on.*/\1/p')
games=$("$septet" daily --help | sed -n 's/^L is one of \([a-z ]*\);.*/\1/p')
[ -n "$interface" ] && [ -n "$games" ] || fail "cannot read the languages from the help texts"

# command_boards LANG DATA: "DATE LETTERS COUNT" a line, from the command.
command_boards() {
  local date out
  for date in "${dates[@]}"; do
    out=$("$septet" --data-dir "$2" daily show --lang "$1" --date "$date") || fail "daily show --lang $1 --date $date failed"
    printf '%s %s %s\n' "$(sed -n 1p <<<"$out")" "$(sed -n 2p <<<"$out")" "$(($(wc -l <<<"$out") - 2))"
  done
}

# game_boards LANG DATA: the same, from a scripted run that opens today's
# puzzle from level selection on each date.
game_boards() {
  local script="$work/$1.script" date i
  {
    echo "pref set IDIOMA string $1"
    for date in "${dates[@]}"; do
      echo "clock set ${date}T09:00"
      echo "open LetraSelectNivell"
      echo "click Canvas/Daily"
      echo "echo date	$date"
      for i in 0 1 2 3 4 5 6; do echo "text Canvas/Board/Letter$i"; done
      echo "text Canvas/TextCounter"
    done
  } >"$script"
  "$septet" --data-dir "$2" --no-ads --script "$script" 2>"$work/$1.err" >"$work/$1.out" ||
    fail "the scripted run in $1 failed: $(tail -3 "$work/$1.err")"
  awk -F'\t' '$1 == "date" { if (d) print d, l, n; d = $2; l = ""; n = "" }
              $1 ~ /\/Letter[0-6]$/ { l = l (l == "" ? "" : ",") $2 }
              $1 ~ /TextCounter$/ { split($2, parts, " / "); n = parts[2] }
              END { if (d) print d, l, n }' "$work/$1.out"
}

compare() {
  diff -u <(printf '%s\n' "$2") <(printf '%s\n' "$3") || fail "$1: the game's boards differ from the command's"
  [ "$(wc -l <<<"$2")" = "${#dates[@]}" ] || fail "$1: not one board a date"
}

# Each language on its own data folders, all at once.
for lang in $games; do
  command_boards "$lang" "$work/command-$lang" >"$work/command-$lang.txt" &
done
for lang in $interface; do
  game_boards "$lang" "$work/game-$lang" >"$work/game-$lang.txt" &
done
for job in $(jobs -p); do wait "$job" || fail "a run failed (see above)"; done
declare -A expected
for lang in $games; do
  expected[$lang]=$(cat "$work/command-$lang.txt")
done
for lang in $interface; do
  played=$lang
  [[ " $games " == *" $lang "* ]] || played=en
  compare "$lang" "${expected[$played]}" "$(cat "$work/game-$lang.txt")"
done

# A stale dictionary: another file installed as the English one (other
# words, as an older release's would hold), and no reset of this release
# yet; the command reads the board the game will play.
# plant_stale DATA: the Dutch dictionary installed as the English one.
plant_stale() {
  "$septet" --data-dir "$1" words check --lang nl HUIS >/dev/null || fail "cannot install the Dutch dictionary"
  cp "$1/NL.rar" "$1/EN.rar" || fail "cannot plant the stale dictionary"
}
plant_stale "$work/stale-command"
compare "en, stale dictionary, command" "${expected[en]}" "$(command_boards en "$work/stale-command")"
plant_stale "$work/stale-game"
compare "en, stale dictionary, game" "${expected[en]}" "$(game_boards en "$work/stale-game")"
# A TMPDIR that names no folder is no failure.
compare "en, TMPDIR missing, command" "${expected[en]}" \
  "$(TMPDIR="$work/no-such-folder" command_boards en "$work/stale-command")"
