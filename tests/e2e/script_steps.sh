#!/usr/bin/env bash
# The script steps are listed in `septet --help`, run by the script
# runner and tabled in the README: the three name the same steps.
#
# Usage: script_steps.sh SEPTET README WORK
set -u
septet=$1 readme=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
fail() { echo "script_steps: $*"; exit 1; }

# The first word of each step line of the help, and of each row of the
# README's step table.
"$septet" --help | sed -n '/^Script steps/,/^An input step/p' | grep -E '^  [a-z]' | awk '{print $1}' | sort -u >"$work/help.txt"
sed -n '/^| Step | What it does |$/,/^$/p' "$readme" | grep -E '^\| `' | sed -E 's/^\| `([a-z]+).*/\1/' | sort -u >"$work/readme.txt"
[ -s "$work/help.txt" ] || fail "septet --help lists no script step"
diff "$work/readme.txt" "$work/help.txt" >"$work/diff.txt" || fail "the README's step table and septet --help differ:
$(cat "$work/diff.txt")"

# Each listed step is one the runner knows: alone on a line it is run, or
# refused for what it lacks, never as an unknown step.
while read -r step; do
  printf '%s\n' "$step" | "$septet" --data-dir "$work/data" --script - >/dev/null 2>"$work/err.txt"
  if grep -q "unknown step" "$work/err.txt"; then fail "the runner does not know the step \"$step\""; fi
done <"$work/help.txt"
# And one it does not list is unknown to it.
printf 'hop\n' | "$septet" --data-dir "$work/data" --script - >/dev/null 2>"$work/err.txt"
grep -q 'unknown step "hop"' "$work/err.txt" || fail "an unlisted step was not refused: $(tail -1 "$work/err.txt")"
echo "script_steps: $(wc -l <"$work/help.txt") steps, ok"
