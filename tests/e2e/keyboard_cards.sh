#!/usr/bin/env bash
# By keyboard alone, what the other keyboard runs leave out: the video for
# coins closed with the back key, the interstitial that keys cannot close
# before its close button shows, level selection's question before new
# letters (kept with the back key, then answered), and the share button of
# today's board; the focused control is printed at each step. A word found
# on the current random level, read from the game, makes the question due.
#
# Usage: keyboard_cards.sh SEPTET EXPECTED WORK
set -u
septet=$1 expected=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
drawn=$("$septet" --data-dir "$work/data" levels random --lang en) || { echo "keyboard_cards: no random level drawn"; exit 1; }
letters=$(sed -n 1p <<<"$drawn") word=$(sed -n 2p <<<"$drawn")
[ -n "$word" ] || { echo "keyboard_cards: no word for the random level $letters"; exit 1; }
tabs() { for _ in $(seq "$1"); do printf 'key tab\nfocus\n'; done; }
{
  printf 'pref set IDIOMA string en\nclock set 2025-12-20T09:00\npref set wordsPlayer_en_%s string %s\nopen MainScene\n' \
    "$letters" "$word"
  cat <<'EOF'
echo --- the sign-in question, which shows by itself, answered by the first Enter
focus
key enter
focus
echo --- the video for coins, closed with the back key before it pays
key shift+tab
focus
key enter
focus
wait 1
key escape
active AdRewarded
focus
text Canvas/Coins/TextCoins
echo --- the interstitial takes no key until its close button shows
key tab
focus
key enter
scene
focus
key escape
active AdInterstitial
key tab
focus
wait 3
focus
key escape
active AdInterstitial
focus
echo --- new letters for the random level: the question, kept with the back key, then answered
key down
key down
key right
focus
key enter
focus
key tab
focus
key escape
active Canvas/ConfirmDraw
focus
text Canvas/RandomLevel/TextPercentatge
key enter
focus
key enter
active Canvas/ConfirmDraw
focus
text Canvas/RandomLevel/TextPercentatge
echo --- today's board from level selection: the card on how to play, then its share button
key left
key up
key up
focus
key enter
scene
focus
key escape
EOF
  tabs 5
  cat <<'EOF'
key enter
text CanvasToast/Toast/TextToast
focus
echo --- back to level selection
key escape
scene
focus
EOF
} >"$work/keyboard_cards.script"
SEPTET_SIM_ADS=consent=not-required "$septet" --data-dir "$work/data" --script "$work/keyboard_cards.script" \
  >"$work/run.txt" 2>"$work/stderr.txt" || echo "exit $?" >>"$work/run.txt"
# The random level's letters are drawn: its count of words is left out.
sed -E 's#^(Canvas/RandomLevel/TextPercentatge	[0-9]+) / [0-9]+$#\1 / N#' "$work/run.txt" >"$work/actual.txt"
if ! diff -u "$expected" "$work/actual.txt"; then
  echo "--- standard error:"
  tail -20 "$work/stderr.txt"
  exit 1
fi
