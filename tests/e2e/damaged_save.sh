#!/usr/bin/env bash
# A save whose key index is damaged: the next start recovers every value
# from the table, keeps the damaged file aside and tells the player how
# many values came back; a second damage keeps a second copy.
#
# Usage: damaged_save.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p -m 700 "$work/data"
fail() { echo "damaged_save: $*"; exit 1; }

{
  echo "pref set IDIOMA string en"
  for i in $(seq 40); do echo "pref set k$i string value $i"; done
} >"$work/fill.script"
printf 'open MainScene\ntext SaveNotice/Panel/Text\npref get k7 string\npref get k40 string\n' >"$work/start.script"

for round in 1 2; do
  "$septet" --data-dir "$work/data" --script "$work/fill.script" >/dev/null 2>&1 || fail "the store was not filled"
  # A fresh store of 41 short values: its schema, its table and its key
  # index take a page each. The third page's header is broken.
  [ "$(od -An -tx1 -j 8192 -N1 "$work/data/prefs.sqlite" | tr -d ' ')" = 0a ] || fail "the third page is no index page"
  printf '\377\377\377' | dd of="$work/data/prefs.sqlite" bs=1 seek=8193 conv=notrunc status=none
  "$septet" --data-dir "$work/data" --script "$work/start.script" >"$work/out" 2>"$work/err" || fail "the start failed"
  # The first time the 41 values filled in; the second also those the
  # first start stored.
  told=$(grep $'^SaveNotice/Panel/Text\t' "$work/out" | cut -f2)
  count=$(sed -n 's/^Your saved game was damaged: \([0-9]*\) values were recovered. A copy of the damaged file is kept.$/\1/p' <<<"$told")
  { [ -n "$count" ] && [ "$count" -ge 41 ] && { [ $round = 2 ] || [ "$count" = 41 ]; }; } ||
    fail "round $round: the player was told: $told"
  grep -qx $'k7\tvalue 7' "$work/out" && grep -qx $'k40\tvalue 40' "$work/out" || fail "round $round: values lost"
done
[ -s "$work/data/prefs.sqlite.corrupt" ] && [ -s "$work/data/prefs.sqlite.corrupt-2" ] ||
  fail "each damaged file is not kept: $(ls "$work/data")"
echo "damaged_save: every value recovered twice, both damaged copies kept"
