#!/usr/bin/env bash
# The form of `septet levels random`, whose letters vary from draw to draw:
# the identifier is the board's seven letters, the required one first, and
# every word after it is a dictionary word of three letters or more that
# the board forms with its required letter.
#
# Usage: levels_random.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "levels_random: $*"; exit 1; }

# Languages whose letters are single characters (no Catalan L·L or NY).
for lang in en es; do
  "$septet" --data-dir "$work/data" levels random --lang "$lang" >"$work/$lang.txt" 2>"$work/err.txt" ||
    fail "$lang: status $?: $(head -3 "$work/err.txt")"
  [ ! -s "$work/err.txt" ] || fail "$lang: standard error is not empty: $(head -3 "$work/err.txt")"
  id=$(head -1 "$work/$lang.txt")
  letters=$(printf '%s' "$id" | LC_ALL=C.UTF-8 grep -o . | sort -u | tr -d '\n')
  [ "$(printf '%s' "$letters" | LC_ALL=C.UTF-8 wc -m)" -eq 7 ] ||
    fail "$lang: the identifier \"$id\" is not seven different letters"
  first=$(printf '%s' "$id" | LC_ALL=C.UTF-8 grep -o . | head -1)
  tail -n +2 "$work/$lang.txt" >"$work/words.txt"
  [ -s "$work/words.txt" ] || fail "$lang: the draw $id lists no word"
  # The words show as they are spelled (TÍO); the board types them without
  # the accents the dictionary folds (TIO).
  LC_ALL=C.UTF-8 sed 'y/ÁÉÍÓÚÜ/AEIOUU/' "$work/words.txt" >"$work/typed.txt"
  # Each word: three letters or more, of the board only, the required one among them.
  bad=$(LC_ALL=C.UTF-8 grep -v -E "^[$letters]{3,}\$" "$work/typed.txt"; LC_ALL=C.UTF-8 grep -v -F "$first" "$work/typed.txt")
  [ -z "$bad" ] || fail "$lang: words of the draw $id the board cannot form: $(echo $bad | head -c 300)"
  # ... and every one in the dictionary.
  xargs "$septet" --data-dir "$work/data" words check --lang "$lang" <"$work/words.txt" >"$work/check.txt" ||
    fail "$lang: words check failed"
  unknown=$(grep -v $'\tyes$' "$work/check.txt")
  [ -z "$unknown" ] || fail "$lang: words of the draw $id not in the dictionary: $(echo $unknown | head -c 300)"
done
echo "levels_random: ok"
