#!/usr/bin/env bash
# Start-up of two or more builds side by side, their runs interleaved (one
# run of each build in turn, so that a busy moment of the machine falls on
# all of them alike): a command that opens an installed dictionary and
# looks a word up, a random draw, and a game board opened by a script.
# Each build installs the dictionaries once, in a data folder of its own,
# before the runs. Prints the median and the 90th percentile of each, in ms.
#
# Usage: bench/interleaved_start.sh SEPTET SEPTET...   RUNS=N (default 100)
set -eu
[ $# -ge 1 ] || { echo "usage: bench/interleaved_start.sh SEPTET SEPTET..." >&2; exit 2; }
runs=${RUNS:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'pref set IDIOMA string es\nopen LetraGameScene\nscene\n' > "$work/board.script"
names=("words check --lang es casa" "levels random --lang es" "--script (a board)")
run() {  # run BUILD_INDEX SEPTET COMMAND_INDEX
  local data=$work/data$1
  case $3 in
    0) "$2" --data-dir "$data" words check --lang es casa ;;
    1) "$2" --data-dir "$data" levels random --lang es ;;
    2) "$2" --data-dir "$data" --script "$work/board.script" ;;
  esac >/dev/null 2>&1
}
builds=("$@")
for i in "${!builds[@]}"; do
  run "$i" "${builds[$i]}" 2 || { echo "${builds[$i]} failed to open a board" >&2; exit 1; }
  run "$i" "${builds[$i]}" 1
done
for ((r = 0; r < runs; r++)); do
  for c in 0 1 2; do
    for i in "${!builds[@]}"; do
      start=$(date +%s%N)
      run "$i" "${builds[$i]}" "$c"
      echo "$i $c $(( ($(date +%s%N) - start) / 1000 ))" >> "$work/times"
    done
  done
done
for c in 0 1 2; do
  for i in "${!builds[@]}"; do
    awk -v i="$i" -v c="$c" '$1 == i && $2 == c { print $3 }' "$work/times" | sort -n |
      awk -v name="${names[$c]}" -v build="${builds[$i]}" '{ t[NR] = $1 } END {
        printf "%-28s %-50s median %6.1f ms  p90 %6.1f ms  (%d runs)\n", name, build, t[int((NR + 1) / 2)] / 1000,
               t[int(NR * 0.9)] / 1000, NR }'
  done
done
