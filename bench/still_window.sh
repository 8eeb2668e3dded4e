#!/usr/bin/env bash
# The game window left alone under a virtual display: how often the main
# thread wakes on a still menu, and when the interstitial's close button
# shows after a click on Play with no input after it (screenshots of the
# card before and after). Needs Xvfb, xdotool, xwd and netpbm.
#
# Usage: bench/still_window.sh SEPTET OUT_DIR
set -eu
septet=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display SEPTET_SIM_ADS=consent=not-required
# The sign-in question answered and the day's coins paid beforehand.
printf 'pref set IDIOMA string en\nopen MainScene\nclick DialogSignIn/ImageBackground/Buttons/ButtonNo\nwait 5\n' |
  "$septet" --data-dir "$out/data" --script - >/dev/null 2>&1
sleep 1
"$septet" --data-dir "$out/data" --size 540x960 >/dev/null 2>&1 &
game=$!
sleep 4
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/task/$game/status"; }
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$1"; }
a=$(wakeups); sleep 10; b=$(wakeups)
echo "still menu: $(((b - a) / 10)) wake-ups/s of the main thread ($((b - a)) in 10 s)"
# Play, in the middle of the 540x960 window.
read -r x y < <(xdotool search --name . getwindowgeometry | awk '/Position/ { split($2, p, ","); print p[1] + 270, p[2] + 520 }')
xdotool mousemove "$x" "$y" click 1
start=$(date +%s.%N)
sleep 2.6; shot "$out/interstitial-2.6s.png"
sleep 0.5; shot "$out/interstitial-3.1s.png"
echo "screenshots $(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }') s after the click in $out"
a=$(wakeups); sleep 5; b=$(wakeups)
echo "card with its close button, still: $(((b - a) / 5)) wake-ups/s"
