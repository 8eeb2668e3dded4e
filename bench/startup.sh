#!/usr/bin/env bash
# Start-up cost of septet's command-line and headless runs, against the
# floor: a program linked only with SQLite, libzip and the C++ library
# (StartupFloor.cpp, built here). Give several binaries to compare them
# (an older build's, the installed one). Needs hyperfine (Debian: hyperfine).
#
# Usage: bench/startup.sh [SEPTET...]   (default build/release/app/septet)
#        RUNS=N (default 200) sets the runs of each command.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build/release/app/septet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

c++ -O2 "$here/StartupFloor.cpp" -o "$work/floor" $(pkg-config --cflags --libs sqlite3 libzip)
printf 'open MainScene\nscene\n' > "$work/menu.script"
commands=(-n floor "$work/floor")
echo "floor: $(ldd "$work/floor" | wc -l) shared libraries"
count=0
for septet in "$@"; do
  count=$((count + 1))
  data=$work/data$count
  "$septet" --data-dir "$data" levels random --lang en > /dev/null  # installs the dictionary once
  echo "$septet: $(ldd "$septet" | wc -l) shared libraries"
  commands+=(-n "$septet --version" "$septet --version"
             -n "$septet levels random --lang en" "$septet --data-dir $data levels random --lang en"
             -n "$septet --script (open the menu)" "$septet --data-dir $data --script $work/menu.script")
done
hyperfine -N --warmup 10 --runs "${RUNS:-200}" "${commands[@]}"
