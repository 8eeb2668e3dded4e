#!/usr/bin/env bash
# Kills a playing session with SIGKILL at random moments and checks, after
# every kill, what a new start finds in the data folder:
#  - every word the game had accepted is stored, once;
#  - the level's score is the sum of the stored words' points;
#  - the start grant is paid exactly when its flag is set (250 coins or 0),
#    and the day's grant of 10 at most once, paid or stored as owed;
#  - the folder opens (a killed game leaves no lock behind).
# The folder starts again fresh once the level is complete, so first starts
# are killed too.
#
# Usage: kill_loop.sh SEPTET WORK KILLS [SEED]
set -u
septet=$1 work=$2 kills=$3
RANDOM=${4:-$$}
rm -rf "$work"
mkdir -p "$work"
data=$work/data

# English level 1 as the game has it, and its board key (the required
# letter, then the others in order).
"$septet" --data-dir "$work/levels" levels show --lang en 1 >"$work/level.txt" || { echo "kill_loop: no level 1"; exit 1; }
read -r -a words <<<"$(tail -n +2 "$work/level.txt" | tr 'A-Z\n' 'a-z ')"
letters=$(head -1 "$work/level.txt")
board=${letters%%,*}$(tr -d ',' <<<"${letters#*,}" | grep -o . | LC_ALL=C sort | tr -d '\n')

points() {
  local word=${1^^} n=${#1} distinct
  distinct=$(grep -o . <<<"$word" | sort -u | wc -l)
  local p=$n
  ((n == 3)) && p=1
  ((n == 4)) && p=2
  ((distinct == 7)) && p=$((p + 10))
  echo $p
}

fail() {
  echo "kill $kill: $*"
  echo "--- the killed run printed:"
  cat "$work/play.out"
  exit 1
}

accepted_total=0
fresh_starts=0
for ((kill = 1; kill <= kills; kill++)); do
  if [ ! -d "$data" ]; then fresh_starts=$((fresh_starts + 1)); fi
  {
    echo "pref set IDIOMA string en"
    echo "open MainScene"
    echo "click Canvas/ButtonPlay"
    echo "click Canvas/Levels/Content/Level0"
    echo "frames 1"
    for word in $(printf '%s\n' "${words[@]}" | shuf --random-source=<(yes $RANDOM)); do
      echo "type $word"
      echo "key enter"
      echo "text Canvas/TextCounter"
      echo "wait 1.5"
    done
    echo "wait 3600"
  } >"$work/play.script"
  "$septet" --data-dir "$data" --script "$work/play.script" >"$work/play.out" 2>"$work/play.err" &
  pid=$!
  # Between 0.02 s and 0.8 s: from the start-up to the end of the level (a
  # whole run takes about 0.75 s in the sanitizer build).
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", (20 + r % 780) / 1000 }')"
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null

  # What the killed run saw accepted: the counter after each answer grew.
  seen=$(grep -c $'^Canvas/TextCounter\t' "$work/play.out")
  last=$(grep $'^Canvas/TextCounter\t' "$work/play.out" | tail -1 | cut -f2 | cut -d' ' -f1)

  printf 'pref get wordsPlayer_en_%s string\npref get score_en_0 int\npref get game_coins int\npref get firts_time_coins_1 int\npref get dailyCoinsOwed int\n' \
    "$board" | "$septet" --data-dir "$data" --script - >"$work/check.out" 2>"$work/check.err"
  rc=$?
  [ $rc -eq 0 ] || fail "the next start failed with status $rc: $(tail -3 "$work/check.err")"
  stored=$(grep "^wordsPlayer_en_$board"$'\t' "$work/check.out" | cut -f2)
  score=$(grep $'^score_en_0\t' "$work/check.out" | cut -f2)
  coins=$(grep $'^game_coins\t' "$work/check.out" | cut -f2)
  flag=$(grep $'^firts_time_coins_1\t' "$work/check.out" | cut -f2)
  owed=$(grep $'^dailyCoinsOwed\t' "$work/check.out" | cut -f2)

  IFS=', ' read -r -a found <<<"$stored"
  [ "${#found[@]}" -eq "$(printf '%s\n' "${found[@]}" | sort -u | grep -c .)" ] || fail "a word is stored twice: $stored"
  # The counter shows the number of words found: every one it showed is stored.
  if [ "$seen" -gt 0 ] && [ "${last:-0}" -gt "${#found[@]}" ]; then
    fail "the game showed $last words found, the folder holds ${#found[@]}: $stored"
  fi
  expected=0
  for word in "${found[@]}"; do expected=$((expected + $(points "$word"))); done
  [ "${score:-0}" -eq "$expected" ] || fail "score $score for the words $stored (worth $expected)"
  if [ "$flag" = 1 ]; then
    # The day's grant is paid, or stored as owed with the coins paid so far.
    total=$((coins + ${owed:-0}))
    [ "$total" = 250 ] || [ "$total" = 260 ] || fail "the grant is marked paid but the wallet holds $coins coins and $owed owed"
  else
    [ "${coins:-0}" = 0 ] || fail "the grant is not marked paid but the wallet holds $coins coins"
  fi
  [ "$seen" -gt 0 ] && accepted_total=$((accepted_total + last - ${before:-0}))
  before=${#found[@]}
  if [ "${#found[@]}" -eq "${#words[@]}" ]; then
    rm -rf "$data"
    before=0
  fi
done
echo "$kills kills ($fresh_starts on a fresh folder), $accepted_total words accepted: none lost, every score and grant whole"
