#!/usr/bin/env bash
# The whole game by keyboard alone: from the menu through every dialog it
# opens and the daily coins, level selection, a board played to its finish
# screen from the keys, the finish screen's share, leaderboard and
# achievements, back to the quit question, and a new language whose
# dictionary is fetched behind its notice, printing the focused control at
# each step. The level's words are read from the game.
#
# Usage: keyboard_only.sh SEPTET EXPECTED WORK
set -u
septet=$1 expected=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
mapfile -t words < <("$septet" --data-dir "$work/levels" levels show --lang en 3 | tail -n +2)
[ "${#words[@]}" -gt 2 ] || { echo "keyboard_only: no words for English level 3"; exit 1; }
tabs() { for _ in $(seq "$1"); do printf 'key tab\nfocus\n'; done; }
answer() { printf 'type %s\nkey enter\nwait 1.6\n' "$1"; }
{
  cat <<'EOF'
pref set IDIOMA string en
clock set 2025-12-20T09:00
open MainScene
echo --- the first start: the sign-in question over the consent question
focus
key tab
focus
key tab
key enter
focus
key enter
echo --- the menu starts on Play; the daily coins show over it and leave the focus there
focus
frames 2
text CanvasToastDailyCoins/Toast/TextToast
focus
echo --- Tab goes round the menu's controls and back
EOF
  tabs 8
  cat <<'EOF'
key shift+tab
focus
echo --- the side menu, and About in it
key shift+tab
key shift+tab
key shift+tab
focus
key enter
wait 0.5
focus
key tab
focus
key shift+tab
key shift+tab
focus
key enter
focus
echo --- About closed with the back key: the menu, folding since About was chosen, is not open any more
key escape
focus
# The side menu folds away in about a second.
wait 1
echo --- the language dialog
key shift+tab
key shift+tab
key shift+tab
focus
key enter
focus
key tab
focus
key escape
focus
echo --- the statistics
key tab
key tab
key tab
key tab
key tab
focus
key enter
focus
key escape
focus
echo --- a video for coins
key tab
focus
key enter
focus
wait 6
focus
key enter
focus
echo --- the sign-in button
key tab
key tab
key tab
focus
key enter
focus
key escape
focus
echo --- level selection, after the ad the play button asked for
key shift+tab
key shift+tab
focus
key enter
wait 3
focus
key enter
scene
focus
key down
focus
key down
focus
key right
focus
key down
focus
key down
focus
key down
focus
key up
focus
echo --- level 3: the board leaves the keys to the letters until Tab
key down
focus
key enter
scene
echo --- the card on how to play over the first board, closed with the back key
focus
key escape
focus
EOF
  answer "${words[0]}"
  echo "text Canvas/TextCounter"
  echo "focus"
  tabs 15
  cat <<'EOF'
echo --- the hint grid, from its button
key tab
key tab
key tab
key tab
focus
key enter
focus
key tab
focus
key escape
focus
echo --- typing leaves the focus: Enter answers the word again
EOF
  answer "${words[1]}"
  echo "focus"
  echo "text Canvas/TextCounter"
  for word in "${words[@]:2}"; do answer "$word"; done
  cat <<'EOF'
text Canvas/TextCounter
echo --- the completed level: Tab reaches the finish button
EOF
  tabs 11
  cat <<'EOF'
key enter
scene
echo --- the finish screen starts on the next level
focus
EOF
  tabs 6
  cat <<'EOF'
echo --- share: the text is copied, a toast says so, the focus stays
key enter
text CanvasToast/Toast/TextToast
focus
echo --- the leaderboard asks to sign in first, then opens, and closes with the back key
key tab
focus
key enter
focus
key tab
focus
key enter
focus
key enter
frames 2
focus
key escape
focus
echo --- the achievements
key tab
focus
key enter
frames 2
focus
key escape
focus
echo --- back to level selection, the menu and the quit question
key escape
scene
focus
key escape
scene
focus
key escape
focus
key tab
focus
key escape
focus
scene
echo --- a new language: its dictionary is fetched when first needed, behind a notice
fetcher frames=3,fail=2
key tab
key enter
key tab
key tab
key tab
focus
key enter
key escape
focus
key tab
key tab
key tab
focus
key enter
focus
frames 3
text DictionaryNotice/Panel/Dialog/Text
key tab
focus
echo --- the back key closes the failed notice; tried again, its own button fetches once more
key escape
active DictionaryNotice/Panel
focus
key enter
frames 3
key tab
focus
key enter
frames 3
scene
focus
EOF
} >"$work/keyboard_only.script"
"$septet" --data-dir "$work/data" --script "$work/keyboard_only.script" >"$work/actual.txt" 2>"$work/stderr.txt" ||
  echo "exit $?" >>"$work/actual.txt"
if ! diff -u "$expected" "$work/actual.txt"; then
  echo "--- standard error:"
  tail -20 "$work/stderr.txt"
  exit 1
fi
