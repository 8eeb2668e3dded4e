#!/usr/bin/env bash
# How many shared libraries each kind of run of septet loads: the objects
# ldd lists for the binary, then, for each run, the libraries whose
# initializers the dynamic loader calls (LD_DEBUG=libs), the modules
# septet-net.so and septet-speech.so bring in among them.
#
# Usage: bench/libraries.sh [SEPTET]   (default build/release/app/septet)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
septet=$(realpath "${1:-$here/../build/release/app/septet}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the count of libraries initialized by "$@", and the modules.
count() {
  local name=$1
  shift
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/trace" "$@" > /dev/null 2>&1 || true
  cat "$work"/trace.* > "$work/libs.txt"
  rm -f "$work"/trace.*
  local modules
  modules=$(grep -o 'septet-[a-z]*\.so' "$work/libs.txt" | sort -u | tr '\n' ' ')
  printf '%-34s %3d initialized  %s\n' "$name" "$(grep -c 'calling init:' "$work/libs.txt")" "${modules:+modules: $modules}"
}

echo "ldd lists $(ldd "$septet" | wc -l) objects for $septet"
printf 'open MainScene\nscene\n' > "$work/menu.script"
printf '%s\n' 'pref set sonido int 1' 'pref set ads_off int 1' 'open MainScene' 'click Canvas/ButtonLanguage' \
  'click Canvas/Dialogs/DialogChangeLanguage/Body/ImageBackground/GridLayout/ButtonFR' > "$work/speaking.script"
"$septet" --data-dir "$work/data" levels random --lang en > /dev/null 2>&1  # installs the dictionary once
count "septet --version" "$septet" --version
count "septet words check --lang en hello" "$septet" --data-dir "$work/data" words check --lang en hello
count "septet levels list --lang en" "$septet" --data-dir "$work/data" levels list --lang en
count "septet daily show --lang en" "$septet" --data-dir "$work/data" daily show --lang en
count "a script opening the menu" "$septet" --data-dir "$work/data" --script "$work/menu.script"
count "a script that speaks" "$septet" --data-dir "$work/speaking" --script "$work/speaking.script"
count "a screenshot of the menu" "$septet" --data-dir "$work/data" --script "$work/menu.script" --screenshot "$work/menu.png"
