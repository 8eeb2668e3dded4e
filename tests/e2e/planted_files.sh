#!/usr/bin/env bash
# Something planted at each name the game opens in its data folder: a link
# to another user's file, a FIFO and a folder. For each the game and the
# command-line tools end in time, say which name they could not use and
# why, and write nothing through the link.
#
# Usage: planted_files.sh SEPTET WORK
set -u
septet=$1 work=$2
# Each name, and the runs that open it: the game (a script) and the tools
# (`septet words check`). A run that does not open a name must still end
# and write nothing through it.
cases=(
  "commands.log:tool"
  "prefs.sqlite:game tool"
  "prefs.sqlite-wal:game tool"
  "prefs.sqlite-journal:game tool"
  "game_services.sqlite:game"
  "septet.lock:game"
  "EN.rar:tool"
  "EN.rar-journal:tool"
  # The dictionaries' lock goes on without a word when it cannot be taken.
  "dictionaries.lock:"
)
rm -rf "$work"
mkdir -p "$work"
failures=0

# Another user's store, which a link would lead the game to write into.
printf 'open MainScene\npref set IDIOMA string ca\n' >"$work/other.script"
"$septet" --data-dir "$work/other" --script "$work/other.script" >/dev/null 2>&1
victim=$work/other/prefs.sqlite
[ -s "$victim" ] || { echo "FAIL no victim store was made"; exit 1; }
before=$(sha256sum "$victim" "$victim-wal" 2>/dev/null)

# The game stores values, opens a board and plays a word.
printf 'pref set IDIOMA string en\nopen MainScene\npref get game_coins int\nopen LetraSelectNivell\nclick Canvas/Levels/Content/Level0\ntype wow\nkey enter\nwait 2\n' >"$work/play.script"

for entry in "${cases[@]}"; do
  name=${entry%%:*} opens=" ${entry#*:} "
  for kind in link fifo folder; do
    for run in game tool; do
      # A folder of its own for each run: what one run leaves (a dictionary
      # installed in place of the FIFO) is not the next one's case.
      data=$work/data-$kind-$run-${name//\//_}
      mkdir -p -m 700 "$data"
      case $kind in
        link) ln -s "$victim" "$data/$name"; said="is a link" ;;
        fifo) mkfifo "$data/$name"; said="is a FIFO" ;;
        folder) mkdir "$data/$name"; said="is a folder" ;;
      esac
      if [ $run = game ]; then
        timeout 30 "$septet" --data-dir "$data" --script "$work/play.script" >"$work/out" 2>"$work/err"
      else
        timeout 30 "$septet" words check --lang en --data-dir "$data" house >"$work/out" 2>"$work/err"
      fi
      rc=$?
      [ -f "$data/commands.log" ] && [ ! -L "$data/commands.log" ] && cat "$data/commands.log" >>"$work/err"
      case=$(printf '%-22s %-6s %s' "$name" "$kind" "$run")
      if [ $rc -eq 124 ]; then
        echo "FAIL $case: hung"
        failures=$((failures + 1))
      elif [ $rc -ge 128 ]; then
        echo "FAIL $case: ended by signal $((rc - 128))"
        failures=$((failures + 1))
      elif [ "$before" != "$(sha256sum "$victim" "$victim-wal" 2>/dev/null)" ]; then
        echo "FAIL $case: wrote through the link"
        failures=$((failures + 1))
        before=$(sha256sum "$victim" "$victim-wal" 2>/dev/null)
      elif ! grep -F -- "$name" "$work/err" | grep -q -E -- "$said|not a regular file|it is a link"; then
        if [ "${opens/ $run /}" = "$opens" ]; then
          echo "ok   $case (not opened)"
          continue
        fi
        echo "FAIL $case: no line names $name and says what it is"
        head -c 800 "$work/err"
        echo
        failures=$((failures + 1))
      else
        echo "ok   $case"
      fi
    done
  done
done

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "every planted name refused, nothing written elsewhere, nothing hung"
