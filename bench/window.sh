#!/usr/bin/env bash
# The game's window under a virtual display (Xvfb), with the default
# renderer and with SDL's software one: the time from the start to the
# first frame (median of RUNS starts, as the game reports it with
# SEPTET_MEASURE set), the CPU it uses left alone on the menu and on a
# board (user + system time from /proc/PID/stat over 10 s; the board is
# reached with the keys Enter, Enter, Enter: Play, today's puzzle, the
# how-to-play card's OK) and its peak resident memory (VmHWM) there.
# Needs xvfb-run and xdotool (Debian: xvfb, xdotool).
#
# Usage: bench/window.sh [SEPTET]   (default build/release/app/septet)
#        RUNS=N (default 5) sets the starts of each renderer.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual-display.sh"
runs=${RUNS:-5}
ticks=$(getconf CLK_TCK)

# The sign-in question answered and the day's coins paid beforehand.
prepare() {
  rm -rf "$1"
  printf 'pref set IDIOMA string en\nopen MainScene\nclick DialogSignIn/ImageBackground/Buttons/ButtonNo\nwait 5\n' |
    "$septet" --data-dir "$1" --no-ads --script - > /dev/null 2>&1
}
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The share of one core the process used over 10 s.
idle() {
  local a b
  a=$(cpu "$1"); sleep 10; b=$(cpu "$1")
  echo "$a $b $ticks" | awk '{ printf "%.1f %%", 100 * ($2 - $1) / $3 / 10 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure() {
  local name=$1 data=$work/data log=$work/log pid window
  : > "$work/starts"
  for _ in $(seq "$runs"); do
    prepare "$data"
    SEPTET_MEASURE=1 "$septet" --data-dir "$data" --no-ads --size 540x960 2> "$log" &
    pid=$!
    for _ in $(seq 200); do grep -q "first frame" "$log" && break; sleep 0.05; done
    awk '/first frame after/ { print $5 }' "$log" >> "$work/starts"
    kill "$pid"; wait "$pid" 2> /dev/null || true
  done
  prepare "$data"
  "$septet" --data-dir "$data" --no-ads --size 540x960 2> "$log" &
  pid=$!
  window=$(xdotool search --sync --pid "$pid" | head -1)
  xdotool windowfocus --sync "$window" 2> /dev/null || true
  sleep 3
  local menu board
  menu=$(idle "$pid")
  for _ in 1 2 3; do xdotool key --window "$window" Return; sleep 1; done
  sleep 2
  board=$(idle "$pid")
  local memory
  memory=$(awk '/^VmHWM/ { printf "%d MB", $2 / 1024 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2> /dev/null || true
  printf '%-22s first frame %s ms (median of %d)  CPU idle: menu %s, board %s  peak memory %s\n' \
    "$name" "$(median < "$work/starts")" "$runs" "$menu" "$board" "$memory"
}

measure "default renderer"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 measure "software renderer"
