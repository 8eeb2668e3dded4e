#!/usr/bin/env bash
# Words outside a board's list are bonus words on every kind of board:
# the Spanish daily puzzle of 2027-01-04, predefined level 1 and a random
# level. On each, ten bonus words and five of the list's words leave the
# counter at 5 / N, the board not complete, the rank that of the five
# words' points, and the ten bonus words apart under their own heading.
# All the list's words complete the board; on the daily board as many
# words outside its list as it lists never do. Boards, lists and words come
# from the game's own commands.
#
# Usage: bonus_words.sh SEPTET WORK
set -u
septet=$1 work=$2
strings=$(dirname "$0")/../../assets/string.txt
rm -rf "$work"
mkdir -p "$work"
export LC_ALL=C.UTF-8
fail() { echo "bonus_words: $*" >&2; exit 1; }
run() { "$septet" --data-dir "$work/data" "$@" 2>>"$work/stderr.txt" || fail "septet $*: status $?"; }

# Words as a player types them on a Spanish board, whose keys carry no
# accents (Ñ is a letter of its own).
typed() { sed 'y/ÁÉÍÓÚÜ/AEIOUU/' "$@"; }

# The Spanish text of a tag.
text_of() { awk -F'\t' -v tag="$1" '$1 == tag { print $2 }' "$strings"; }

# The points of a word on a board: 1, 2, its length from five on, 10 more
# for a pangram.
points() {
  local n distinct
  n=$(printf '%s' "$1" | wc -m)
  distinct=$(printf '%s' "$1" | grep -o . | sort -u | wc -l)
  if [ "$n" -le 3 ]; then echo 1; elif [ "$n" -eq 4 ]; then echo 2;
  elif [ "$distinct" -eq 7 ]; then echo $((n + 10)); else echo "$n"; fi
}
sum_points() { local t=0 w; while read -r w; do t=$((t + $(points "$w"))); done <"$1"; echo $t; }

# The rank of `points` on a board of `max` points.
rank_of() {
  local points=$1 max=$2 rank=0 r=0 p
  for p in 0 2 5 8 15 25 40 50 70 100; do
    [ "$points" -ge $(((max * p + 99) / 100)) ] && rank=$r
    r=$((r + 1))
  done
  echo $rank
}

# Plays `words` on a board opened by `opening` and prints what it shows.
play() {
  local name=$1 opening=$2 words=$3
  {
    echo "pref set IDIOMA string es"
    echo "clock set 2027-01-04T09:00"
    cat "$opening"
    while read -r w; do echo "word $w"; echo "wait 1.6"; done <"$words"
    echo "text Canvas/TextCounter"
    echo "active Canvas/ButtonComplet"
    echo "interactable Canvas/Board/Letter0"
    echo "text Canvas/PanelWords/Content/TextWords"
    echo "text Canvas/RankBar/TextRank"
  } >"$work/$name.script"
  run --script "$work/$name.script" >"$work/$name.out"
}
shown() { awk -F'\t' -v p="$2" '$1 == p { print $2 }' "$work/$1.out"; }

# The board's list in $work/NAME.list and its letters in $letters: the
# check of one board.
check_board() {
  local name=$1 opening=$2 ranked=$3 total bonus_line rank_name
  # Each word as typed and as the panel spells it, sorted as typed.
  typed "$work/$name.list" | paste - "$work/$name.list" >"$work/$name.listpairs"
  run words board --lang es "$letters" >"$work/$name.display"
  typed "$work/$name.display" | paste - "$work/$name.display" | sort -u -t$'\t' -k1,1 >"$work/$name.pairs"
  awk -F'\t' 'NR == FNR { listed[$1]; next } !($1 in listed)' "$work/$name.listpairs" "$work/$name.pairs" \
    >"$work/$name.bonus"
  [ "$(wc -l <"$work/$name.bonus")" -ge 10 ] || fail "$name: fewer than ten words outside the list"
  total=$(wc -l <"$work/$name.list")
  head -10 "$work/$name.bonus" >"$work/$name.ten"
  head -5 "$work/$name.listpairs" >"$work/$name.five"
  # Bonus words first, then the list's: the split is no matter of order.
  cut -f1 "$work/$name.ten" "$work/$name.five" >"$work/$name.words"
  play "$name" "$opening" "$work/$name.words"
  [ "$(shown "$name" Canvas/TextCounter)" = "5 / $total" ] ||
    fail "$name: the counter reads \"$(shown "$name" Canvas/TextCounter)\", not 5 / $total"
  [ "$(shown "$name" Canvas/ButtonComplet)" = false ] || fail "$name: the board is complete"
  [ "$(shown "$name" Canvas/Board/Letter0)" = true ] || fail "$name: the letter keys are locked"
  bonus_line="\\n\\n$(text_of bonus_words | sed 's/{n}/10/'): $(cut -f2 "$work/$name.ten" | tr '\n' ' ' | sed 's/ $//')"
  case "$(shown "$name" Canvas/PanelWords/Content/TextWords)" in
    *"$bonus_line") ;;
    *) fail "$name: the panel \"$(shown "$name" Canvas/PanelWords/Content/TextWords)\" does not end in \"$bonus_line\"" ;;
  esac
  # The words above the bonus heading: the five of the list, no more.
  shown "$name" Canvas/PanelWords/Content/TextWords | awk '{ sub(/\\n\\n.*/, ""); gsub(/\\n[^:]*: /, " "); print }' |
    tr ' ' '\n' | grep . | sort >"$work/$name.panel"
  cut -f2 "$work/$name.five" | sort | cmp -s - "$work/$name.panel" ||
    fail "$name: the list's words in the panel are $(tr '\n' ' ' <"$work/$name.panel"), not those of $work/$name.five"
  if [ "$ranked" = ranked ]; then
    cut -f1 "$work/$name.five" >"$work/$name.fivetyped"
    cut -f1 "$work/$name.listpairs" >"$work/$name.listtyped"
    rank_name=$(text_of "rank_$(rank_of "$(sum_points "$work/$name.fivetyped")" "$(sum_points "$work/$name.listtyped")")")
    [ "$(shown "$name" Canvas/RankBar/TextRank)" = "$rank_name" ] ||
      fail "$name: the rank is \"$(shown "$name" Canvas/RankBar/TextRank)\", not $rank_name"
  fi
  # The rest of the list, on the same board, completes it.
  tail -n +6 "$work/$name.listpairs" | cut -f1 >"$work/$name.rest"
  play "$name.every" "$opening" "$work/$name.rest"
  [ "$(shown "$name.every" Canvas/TextCounter)" = "$total / $total" ] ||
    fail "$name: every word found reads $(shown "$name.every" Canvas/TextCounter)"
  [ "$(shown "$name.every" Canvas/ButtonComplet)" = true ] || fail "$name: every listed word found is not complete"
}

# The daily puzzle.
run daily show --lang es --date 2027-01-04 >"$work/daily.txt"
letters=$(sed -n 2p "$work/daily.txt")
tail -n +3 "$work/daily.txt" >"$work/daily.list"
printf 'pref set gameMode int 2\npref set dailyDate string 2027-01-04\nopen LetraGameScene\n' >"$work/daily.open"
check_board daily "$work/daily.open" ranked

# As many words outside the daily list as it has words, and none of it:
# nothing is complete.
rm -rf "$work/data"
head -n "$(wc -l <"$work/daily.list")" "$work/daily.bonus" | cut -f1 >"$work/daily.many"
play daily.bonus "$work/daily.open" "$work/daily.many"
[ "$(shown daily.bonus Canvas/TextCounter)" = "0 / $(wc -l <"$work/daily.list")" ] ||
  fail "daily: $(wc -l <"$work/daily.many") bonus words read $(shown daily.bonus Canvas/TextCounter)"
[ "$(shown daily.bonus Canvas/ButtonComplet)" = false ] || fail "daily: bonus words alone complete the board"
[ "$(shown daily.bonus Canvas/RankBar/TextRank)" = "$(text_of rank_0)" ] || fail "daily: bonus words alone moved the rank"

# Predefined level 1.
rm -rf "$work/data"
run levels show --lang es 1 >"$work/level.txt"
letters=$(head -1 "$work/level.txt")
tail -n +2 "$work/level.txt" >"$work/level.list"
printf 'pref set gameMode int 0\npref set nivell int 0\nopen LetraGameScene\n' >"$work/level.open"
check_board level "$work/level.open" unranked

# A random level, drawn as the current one.
rm -rf "$work/data"
run levels random --lang es >"$work/random.txt"
letters=$(head -1 "$work/random.txt" | grep -o . | paste -sd,)
tail -n +2 "$work/random.txt" >"$work/random.list"
printf 'pref set gameMode int 1\nopen LetraGameScene\n' >"$work/random.open"
check_board random "$work/random.open" ranked

echo "bonus_words: ok"
