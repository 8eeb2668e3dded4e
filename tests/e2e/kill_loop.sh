#!/usr/bin/env bash
# Kills a playing session with SIGKILL at random moments and checks, after
# every kill, what a new start finds in the data folder. A session plays
# English level 1, today's daily puzzle, or a random draw, and buys hints
# along the way; the words it types are the game's own (`septet levels
# show`, `septet daily show`), and their points the game's verdicts
# (`septet words judge`).
#  - every word the game had accepted is stored, once;
#  - a level's score is the sum of its stored words' points;
#  - the start grant is paid exactly when its flag is set (250 coins or 0),
#    the day's grant of 10 at most once, paid or stored as owed, and each
#    hint took its 20 coins whole;
#  - the folder opens (a killed game leaves no lock behind).
# The folder starts again fresh once the level is complete, so first starts
# are killed too. A session is killed after a random number of its answers
# and a random moment more, so that the kills spread over the level
# whatever the machine's speed. The loop kills at least KILLS times and
# goes on until MIN_ACCEPTED words were accepted in all; it fails when
# MAX_KILLS kills were not enough: a loop that accepts nothing measures
# nothing.
#
# Usage: kill_loop.sh SEPTET WORK KILLS MAX_KILLS [MIN_ACCEPTED [SEED]]
set -u
septet=$1 work=$2 kills=$3 max_kills=$4 min_accepted=${5:-100}
RANDOM=${6:-$$}
[ "$max_kills" -ge "$kills" ] || { echo "MAX_KILLS ($max_kills) is below KILLS ($kills)"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
data=$work/data
day=2025-11-18

fail() {
  echo "kill $kill: $*"
  echo "--- the killed run printed:"
  cat "$work/play.out"
  exit 1
}

# A board's letters, its key (the required letter, then the others sorted)
# and its words, from the game.
"$septet" levels show --lang en --data-dir "$work/tools" 1 >"$work/level.txt" || { echo "levels show failed"; exit 1; }
"$septet" daily show --lang en --date $day --data-dir "$work/tools" >"$work/daily.txt" || { echo "daily show failed"; exit 1; }
level_board=$(head -1 "$work/level.txt")
mapfile -t level_words < <(tail -n +2 "$work/level.txt" | tr '[:upper:]' '[:lower:]')
daily_board=$(sed -n 2p "$work/daily.txt")
mapfile -t daily_words < <(tail -n +3 "$work/daily.txt" | tr '[:upper:]' '[:lower:]')
key_of() {
  local first=${1%%,*} rest
  rest=$(tr ',' '\n' <<<"${1#*,}" | LC_ALL=C sort | tr -d '\n')
  echo "$first$rest"
}
level_key=$(key_of "$level_board")
[ ${#level_words[@]} -ge 10 ] && [ ${#daily_words[@]} -ge 10 ] || { echo "too few words to play"; exit 1; }

# The points of each word, as the game judges it on its board.
declare -A points
for word in "${level_words[@]}"; do
  points[L$word]=$("$septet" words judge --lang en --data-dir "$work/tools" --board "$level_board" "$word" | cut -d' ' -f2)
done
for word in "${daily_words[@]}"; do
  points[D$word]=$("$septet" words judge --lang en --data-dir "$work/tools" --board "$daily_board" "$word" | cut -d' ' -f2)
done

# The words of a stored list, one a line.
split() { tr -s ', ' '\n\n' <<<"$1" | grep -v '^$'; }
# Checks a stored list against the points stored with it.
check_list() {
  local what=$1 prefix=$2 stored=$3 score=$4 expected=0 word
  [ "$(split "$stored" | sort | uniq -d)" = "" ] || fail "$what: a word is stored twice: $stored"
  while read -r word; do
    [ -n "${points[$prefix$word]:-}" ] || fail "$what: a stored word is not on the board: $word"
    expected=$((expected + points[$prefix$word]))
  done < <(split "$stored" | tr '[:upper:]' '[:lower:]')
  [ "${score:-0}" -eq "$expected" ] || fail "$what: score $score for the words $stored (worth $expected)"
}

accepted_total=0 fresh_starts=0 sessions_level=0 sessions_daily=0 sessions_random=0 hints=0
before_level=0 before_daily=0
for ((kill = 1; kill <= max_kills && (kill <= kills || accepted_total < min_accepted); kill++)); do
  if [ ! -d "$data" ]; then fresh_starts=$((fresh_starts + 1)); fi
  roll=$((RANDOM % 10))
  if [ $roll -lt 6 ]; then kind=level; elif [ $roll -lt 8 ]; then kind=daily; else kind=random; fi
  {
    echo "clock set ${day}T09:00"
    echo "pref set IDIOMA string en"
    echo "open MainScene"
    echo "click Canvas/ButtonPlay"
    case $kind in
      level) echo "click Canvas/Levels/Content/Level0"; words=("${level_words[@]}") ;;
      daily) echo "click Canvas/Daily"; words=("${daily_words[@]}") ;;
      random) echo "click Canvas/RandomLevel/ButtonNew"; words=() ;;
    esac
    echo "frames 1"
    echo "echo board"
    for word in $(printf '%s\n' "${words[@]}" | shuf --random-source=<(yes $RANDOM)); do
      # Now and then a hint, whose coins go before its word shows.
      if [ $((RANDOM % 6)) -eq 0 ]; then
        echo "click Canvas/ButtonHelp"
        echo "echo hint"
        echo "wait 2"
        echo "click Canvas/ButtonDeleteAll"
      fi
      echo "type $word"
      echo "key enter"
      echo "text Canvas/TextCounter"
      echo "wait 1.5"
    done
    echo "wait 3600"
  } >"$work/play.script"
  : >"$work/play.out"  # no earlier session's lines are counted
  "$septet" --data-dir "$data" --script "$work/play.script" >"$work/play.out" 2>"$work/play.err" &
  pid=$!
  # The kill lands after a random number of the session's steps seen done
  # (the board shown, then each answer; none: in the start-up), then up to
  # 0.3 s on, within the next word or its writes. Counted in steps, not
  # seconds from the start, the kills spread over the whole level however
  # slow a loaded machine makes it (a whole level with its hints takes
  # about 1.1 s in the sanitizer build when the machine is idle, many times
  # that on two busy cores).
  steps=$((RANDOM % (${#words[@]} + 2)))
  for ((tries = 0; tries < 1200; tries++)); do
    [ "$(grep -cE $'^(board|Canvas/TextCounter\t)' "$work/play.out")" -ge "$steps" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", (20 + r % 280) / 1000 }')"
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
  eval "sessions_$kind=\$((sessions_$kind + 1))"
  hints=$((hints + $(grep -c '^hint$' "$work/play.out")))

  # What the killed run saw accepted: the counter after each answer grew.
  seen=$(grep -c $'^Canvas/TextCounter\t' "$work/play.out")
  last=$(grep $'^Canvas/TextCounter\t' "$work/play.out" | tail -1 | cut -f2 | cut -d' ' -f1)

  printf '%s\n' "clock set ${day}T09:00" "pref get wordsPlayer_en_$level_key string" "pref get score_en_0 int" \
    "pref get dailyWords_en_$day string" "pref get dailyScore_en_$day int" "pref get game_coins int" \
    "pref get firts_time_coins_1 int" "pref get dailyCoinsOwed int" |
    "$septet" --data-dir "$data" --script - >"$work/check.out" 2>"$work/check.err"
  rc=$?
  [ $rc -eq 0 ] || fail "the next start failed with status $rc: $(tail -3 "$work/check.err")"
  value() { grep "^$1"$'\t' "$work/check.out" | cut -f2; }
  stored_level=$(value "wordsPlayer_en_$level_key")
  stored_daily=$(value "dailyWords_en_$day")
  coins=$(value game_coins) flag=$(value firts_time_coins_1) owed=$(value dailyCoinsOwed)
  check_list "level 1" L "$stored_level" "$(value score_en_0)"
  check_list "the daily puzzle" D "$stored_daily" "$(value "dailyScore_en_$day")"
  found_level=$(split "$stored_level" | wc -l)
  found_daily=$(split "$stored_daily" | wc -l)

  # The counter shows the number of words found: every one it showed is stored.
  case $kind in
    level) found=$found_level before=$before_level ;;
    daily) found=$found_daily before=$before_daily ;;
    random) found=0 before=0 ;;
  esac
  if [ "$seen" -gt 0 ] && [ $kind != random ]; then
    [ "${last:-0}" -le "$found" ] || fail "the game showed $last words found, the folder holds $found"
    accepted_total=$((accepted_total + last - before))
  fi
  if [ "$flag" = 1 ]; then
    # The day's grant is paid, or stored as owed with the coins paid so
    # far; each hint took 20.
    total=$((coins + ${owed:-0}))
    { [ $(((250 - total) % 20)) -eq 0 ] || [ $(((260 - total) % 20)) -eq 0 ]; } && [ $total -le 260 ] && [ $total -ge 0 ] ||
      fail "the grant is marked paid but the wallet holds $coins coins and $owed owed"
  else
    [ "${coins:-0}" = 0 ] || fail "the grant is not marked paid but the wallet holds $coins coins"
  fi
  before_level=$found_level before_daily=$found_daily
  if [ "$found_level" -eq "${#level_words[@]}" ] || [ "$found_daily" -eq "${#daily_words[@]}" ]; then
    rm -rf "$data"
    before_level=0 before_daily=0
  fi
done
kills=$((kill - 1))
echo "$kills kills ($fresh_starts on a fresh folder; $sessions_level on level 1, $sessions_daily on the daily" \
  "puzzle, $sessions_random on a random draw; $hints hints bought), $accepted_total words accepted"
[ "$accepted_total" -ge "$min_accepted" ] || {
  echo "FAIL fewer than $min_accepted words were accepted in $max_kills kills"
  exit 1
}
echo "none lost, every score and grant whole"
