#!/usr/bin/env bash
# A save left with its last changes still in the write-ahead log and no
# shared-memory file (a game killed, then the folder made read-only, as a
# read-only mount or a restored backup has it), opened by a user who cannot
# write there: the game reads every value as it stands, the log's too, and
# does not start as a new game.
#
# Usage: read_only_log.sh SEPTET WORK
set -u
septet=$1 work=$2
skip() { echo "read_only_log: skipped: $*"; exit 77; }
fail() { echo "read_only_log: $*"; exit 1; }
# Runs a step as a user who is not root: this one, or nobody when the test
# runs as root.
as_player() {
  if [ "$(id -u)" -ne 0 ]; then "$@"; else setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 && getent group nogroup >/dev/null ||
    skip "running as root without setpriv or the user nobody: no user who cannot write the folder"
fi

rm -rf "$work"
mkdir -p -m 755 "$work"
mkdir -m 700 "$work/data"
data=$work/data

# The first start's and the day's grants are made first: the coins read
# later are the player's alone.
printf 'open MainScene\n' >"$work/grants.script"
for _ in 1 2; do "$septet" --data-dir "$data" --script "$work/grants.script" >/dev/null 2>&1 || fail "the game did not start"; done
{
  echo "pref set IDIOMA string en"
  echo "pref set game_coins int 1234"
  for i in $(seq 20); do echo "pref set k$i string value $i"; done
} >"$work/fill.script"
"$septet" --data-dir "$data" --script "$work/fill.script" >/dev/null 2>&1 || fail "the store was not filled"

# Two later changes reach the log only: the game is killed before it can
# fold the log into the file.
mkfifo "$work/steps"
"$septet" --data-dir "$data" --script - <"$work/steps" >"$work/killed.out" 2>/dev/null &
pid=$!
exec 3>"$work/steps"
printf 'pref set k7 string changed in the log\npref set late string only in the log\npref get late string\n' >&3
for _ in $(seq 1200); do
  grep -q $'^late\tonly in the log$' "$work/killed.out" && break
  sleep 0.05
done
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exec 3>&-
grep -q $'^late\tonly in the log$' "$work/killed.out" || fail "the change before the kill was not made"
[ -s "$data/prefs.sqlite-wal" ] || fail "no write-ahead log was left: $(ls "$data")"
rm -f "$data/prefs.sqlite-shm"
log_before=$(cksum <"$data/prefs.sqlite-wal")

if [ "$(id -u)" -eq 0 ]; then chown -R nobody:nogroup "$data"; fi
chmod 400 "$data"/*
chmod 500 "$data"
as_player test -w "$data" && fail "the player can still write the folder"

printf 'open MainScene\npref get game_coins int\npref get k3 string\npref get k7 string\npref get late string\n' >"$work/start.script"
as_player "$septet" --data-dir "$data" --script "$work/start.script" >"$work/out" 2>"$work/err" ||
  fail "the start failed: $(head -c 400 "$work/err")"
for line in $'game_coins\t1234' $'k3\tvalue 3' $'k7\tchanged in the log' $'late\tonly in the log'; do
  grep -qxF "$line" "$work/out" || fail "not read as it stands: expected \"$line\"; got: $(grep -v '^[A-Z]' "$work/out" | head -c 400)"
done
[ -e "$data/prefs.sqlite-shm" ] && fail "a shared-memory file was made in the read-only folder"
[ "$(cksum <"$data/prefs.sqlite-wal")" = "$log_before" ] || fail "the write-ahead log was changed"
chmod 700 "$data"
echo "read_only_log: every value read as it stands, the log's too, by $(as_player id -un)"
