#!/usr/bin/env bash
# The time a tap takes in the game's window: from the release of the
# pointer to the frame that shows what it did (the screen it opens
# included), as the game reports it with SEPTET_MEASURE set. Each run starts
# the game on a virtual display (Xvfb), taps Play (the first tap of the
# process: level selection and its daily boards), goes back, taps the sound
# switch (the floor: one frame's work), and again. Prints, per case (es and
# en with the dictionary installed, es on a fresh data folder), the median
# Play tap, the median sound-switch tap and their ratio.
# Needs xvfb-run and xdotool (Debian: xvfb, xdotool).
#
# Usage: bench/tap.sh [SEPTET]   (default build/release/app/septet)
#        RUNS=N (default 15) sets the game starts of each case.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual-display.sh"
runs=${RUNS:-15}

# The first start's questions answered, the daily gift taken, nothing installed.
cat > "$work/setup.script" <<'SCRIPT'
pref set isFirtstTimeAutomatic int 1
pref set automaticSignIN int 0
open MainScene
SCRIPT

# One start of the game in data folder $1: prints "play MS" and "sound MS"
# lines, the first Play tap marked "first".
session() {
  local data=$1 log=$work/log
  SEPTET_MEASURE=1 "$septet" --data-dir "$data" --no-ads --size 540x960 2> "$log" &
  local pid=$!
  for _ in $(seq 100); do grep -q "first frame" "$log" && break; sleep 0.05; done
  local window
  window=$(xdotool search --sync --pid "$pid" | head -1)
  xdotool windowfocus --sync "$window" 2> /dev/null || true
  sleep 0.3
  for _ in 1 2 3; do
    xdotool mousemove --window "$window" 270 520 click 1; sleep 0.5   # Play
    xdotool key Escape; sleep 0.4                                     # back to the menu
    xdotool mousemove --window "$window" 135 50 click 1; sleep 0.3    # the sound switch
  done
  kill "$pid"; wait "$pid" 2> /dev/null || true
  grep "tap answered in" "$log" | awk '{ print (NR % 2 == 1 ? (NR == 1 ? "first" : "play") : "sound"), $5 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

report() {
  local name=$1 file=$2
  local first sound later
  first=$(awk '$1 == "first" { print $2 }' "$file" | median)
  later=$(awk '$1 == "play" { print $2 }' "$file" | median)
  sound=$(awk '$1 == "sound" { print $2 }' "$file" | median)
  printf '%-22s first Play tap %7.1f ms  later Play taps %6.1f ms  sound switch (floor) %5.1f ms  ratio %5.1fx  (%d starts)\n' \
    "$name" "$first" "$later" "$sound" "$(echo "$first / $sound" | bc -l)" "$runs"
}

for lang in es en; do
  data=$work/$lang
  "$septet" --data-dir "$data" --no-ads --lang "$lang" --script "$work/setup.script" > /dev/null 2>&1
  "$septet" --data-dir "$data" words check casa > /dev/null 2>&1 || true   # installs the dictionary
  : > "$work/$lang.taps"
  for _ in $(seq "$runs"); do session "$data" >> "$work/$lang.taps"; done
  report "$lang" "$work/$lang.taps"
done
: > "$work/fresh.taps"
for run in $(seq "$runs"); do
  data=$work/fresh$run
  "$septet" --data-dir "$data" --no-ads --lang es --script "$work/setup.script" > /dev/null 2>&1
  session "$data" >> "$work/fresh.taps"
done
report "es, fresh data folder" "$work/fresh.taps"
