#!/usr/bin/env bash
# A data folder of an older build holds a Spanish dictionary without
# spellings and without a version (made by older_dictionary):
#  - the game replaces it with the shipped one when the language opens,
#    shows the found words spelled (DÍA, TENÍA), and keeps every bit of
#    progress (found words, score, coins, the daily puzzle's words);
#  - the next start finds it up to date and leaves the file alone;
#  - a game killed while it replaces the dictionary leaves either the older
#    one or the shipped one whole, never a broken file, and the next start
#    plays. The kill comes 0 to 150 ms after the replacement starts;
#    the loop goes on until MIN_MID kills found the replacement's temporary
#    file in the folder (killed halfway) and fails when MAX_KILLS were not
#    enough: a loop that never kills halfway measures nothing.
#
# Usage: dictionary_upgrade.sh SEPTET OLDER_DICTIONARY ASSETS WORK [MIN_MID [MAX_KILLS [SEED]]]
set -u
septet=$1 older=$2 assets=$3 work=$4 min_mid=${5:-5} max_kills=${6:-60}
RANDOM=${7:-$$}
rm -rf "$work"
mkdir -p "$work"
data=$work/data
version=$(cat "$assets/ES.version.txt") || { echo "no ES.version.txt in $assets"; exit 1; }
"$older" "$work/older.rar" es día tenía tendía casa || exit 1

fail() {
  echo "FAIL $*"
  exit 1
}

# A player's progress, as an older build stored it, then the board of the
# found words.
progress=(
  "pref set IDIOMA string es"
  "pref set DELETE_DBB_17 int 1"
  "pref set gameMode int 1"
  "pref set randomNivell_es string IADENT"
  "pref set wordsNivell_es_IADENT string DIA,TENIA,TENDIA"
  "pref set wordsPlayer_es_IADENT string DIA, TENIA"
  "pref set game_coins int 140"
  "pref set dailyWords_es_2026-12-30 string CASA"
  "pref set dailyScore_es_2026-12-30 int 1"
)
readback=(
  "pref get wordsPlayer_es_IADENT string"
  "pref get game_coins int"
  "pref get dailyWords_es_2026-12-30 string"
  "pref get dailyScore_es_2026-12-30 int"
)
board=("open LetraGameScene" "text Canvas/PanelWords/Content/TextWords")
expected_board=$'Canvas/PanelWords/Content/TextWords\t\\n3 letras: DÍA\\n5 letras: TENÍA'
expected_progress=$'wordsPlayer_es_IADENT\tDIA, TENIA\ngame_coins\t140\ndailyWords_es_2026-12-30\tCASA\ndailyScore_es_2026-12-30\t1'

play() {  # play OUT ERR STEP...
  local out=$1 err=$2
  shift 2
  printf '%s\n' "$@" | "$septet" --data-dir "$data" --script - >"$out" 2>"$err"
}
temporary_files() { find "$data" -maxdepth 1 -name '.ES.rar.tmp*' | wc -l; }

# The upgrade.
mkdir -p "$data"
cp "$work/older.rar" "$data/ES.rar"
play "$work/first.out" "$work/first.err" "${progress[@]}" "${board[@]}" "${readback[@]}" || fail "the first start failed"
[ "$(cat "$work/first.out")" = "$expected_board"$'\n'"$expected_progress" ] ||
  fail "the first start showed:"$'\n'"$(cat "$work/first.out")"
grep -q "Dictionary ES.rar of another build (version none), installing version $version" "$work/first.err" ||
  fail "the first start did not say it replaced the dictionary"
cmp -s "$data/ES.rar" "$work/older.rar" && fail "the older dictionary is still in place"
cp "$data/ES.rar" "$work/shipped.rar"
echo "replaced on start, words shown spelled, progress kept"

# The next start: nothing to do.
before=$(stat -c '%i %Y %s' "$data/ES.rar")
play "$work/second.out" "$work/second.err" "${board[@]}" "${readback[@]}" || fail "the second start failed"
[ "$(cat "$work/second.out")" = "$expected_board"$'\n'"$expected_progress" ] ||
  fail "the second start showed:"$'\n'"$(cat "$work/second.out")"
grep -q "of another build" "$work/second.err" && fail "the second start replaced an up-to-date dictionary"
[ "$(stat -c '%i %Y %s' "$data/ES.rar")" = "$before" ] || fail "the second start wrote the dictionary"
echo "an up-to-date dictionary is left alone"

# Kills during the replacement.
mid=0 older_kept=0 shipped_whole=0
for ((kill = 1; kill <= max_kills && mid < min_mid; kill++)); do
  cp "$work/older.rar" "$data/ES.rar"
  printf '%s\n' "${board[@]}" "wait 3600" >"$work/long.script"
  : >"$work/kill.err"
  "$septet" --data-dir "$data" --script "$work/long.script" >"$work/kill.out" 2>>"$work/kill.err" &
  pid=$!
  # The replacement has begun once the game says so.
  for ((tries = 0; tries < 6000; tries++)); do
    grep -q "installing version" "$work/kill.err" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.01
  done
  grep -q "installing version" "$work/kill.err" || { kill -KILL $pid 2>/dev/null; fail "kill $kill: the replacement never began"; }
  # Unpacking the Spanish dictionary takes about 110 ms in the sanitizer build.
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", (r % 150) / 1000 }')"
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
  [ "$(temporary_files)" -gt 0 ] && mid=$((mid + 1))
  if cmp -s "$data/ES.rar" "$work/older.rar"; then
    older_kept=$((older_kept + 1))
  elif cmp -s "$data/ES.rar" "$work/shipped.rar"; then
    shipped_whole=$((shipped_whole + 1))
  else
    fail "kill $kill: ES.rar is neither the older dictionary nor the shipped one"
  fi
  play "$work/next.out" "$work/next.err" "${board[@]}" "${readback[@]}" || fail "kill $kill: the next start failed"
  [ "$(cat "$work/next.out")" = "$expected_board"$'\n'"$expected_progress" ] ||
    fail "kill $kill: the next start showed:"$'\n'"$(cat "$work/next.out")"
  cmp -s "$data/ES.rar" "$work/shipped.rar" || fail "kill $kill: the next start left another dictionary"
  [ "$(temporary_files)" -eq 0 ] || fail "kill $kill: the next start left a temporary file"
done
kills=$((kill - 1))
echo "$kills kills: $mid halfway through the replacement; $older_kept left the older dictionary, $shipped_whole the shipped one"
[ "$mid" -ge "$min_mid" ] || fail "fewer than $min_mid of $max_kills kills came halfway through the replacement"
echo "every kill left a whole dictionary, and the next start played"
