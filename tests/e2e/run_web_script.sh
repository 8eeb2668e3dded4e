#!/usr/bin/env bash
# Plays one script of tests/e2e/web against two servers on loopback ports:
# the maker's message server (its messages file web/NAME.messages.json, or
# web/messages.json; its folder web/server with the game's icon as the
# picture "picture.png") and the tests' web server. The game's server
# addresses point at the message server; web/NAME.env may set some of
# them, one VARIABLE=PATH a line, to a path of the tests' server instead
# (VARIABLE= leaves it empty; a VALUE not starting with / is set as it is).
# Then run_script.sh plays the script. The
# addresses the game opens go to a stand-in opener; web/NAME.opened, when
# present, lists the ones expected (else none may be opened).
#
# Usage: run_web_script.sh SEPTET MESSAGESERVER TESTSERVER ASSETS SCRIPT EXPECTED WORK
set -u
septet=$1 messageserver=$2 testserver=$3 assets=$4 script=$5 expected=$6 work=$7
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$script" .script)
rm -rf "$work"
mkdir -p "$work"
cp -r "$here/web/server" "$work/server"
mkdir -p "$work/server/images"
cp "$assets/ic_launcher.png" "$work/server/images/picture.png"
messages="$here/web/$name.messages.json"
[ -f "$messages" ] || messages="$here/web/messages.json"

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done' EXIT
"$testserver" "$work/test.port" 2> "$work/test.log" &
pids+=($!)
# Each server takes a free port of its own and says which; a loaded
# machine may take a while to start them, so the wait is long and ends
# as soon as they have.
"$messageserver" "$messages" "$work/server" 0 127.0.0.1 > "$work/server.log" 2>&1 &
pids+=($!)
testport="" port=""
for _ in $(seq 1200); do
  [ -n "$testport" ] || testport=$(cat "$work/test.port" 2>/dev/null)
  [ -n "$port" ] || port=$(sed -n 's/^septet_messageserver: listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")
  [ -n "$testport" ] && [ -n "$port" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  kill -0 "${pids[1]}" 2>/dev/null || break
  sleep 0.05
done
[ -n "$testport" ] || { echo "the tests' server did not start: $(cat "$work/test.log")"; exit 1; }
[ -n "$port" ] || { echo "the message server did not start: $(cat "$work/server.log")"; exit 1; }

export SEPTET_MESSAGE_SERVER="http://127.0.0.1:$port/messages"
export SEPTET_IMAGE_SERVER="http://127.0.0.1:$port/images?id="
export SEPTET_MORE_GAMES_SERVER="http://127.0.0.1:$port/moregames"
if [ -f "$here/web/$name.env" ]; then
  while IFS='=' read -r variable path; do
    [ -n "$variable" ] || continue
    case $path in
      /*) export "$variable=http://127.0.0.1:$testport$path" ;;
      *) export "$variable=$path" ;;
    esac
  done < "$here/web/$name.env"
fi
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s/opened.txt"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
: > "$work/opened.txt"
export PATH="$work/bin:$PATH"
"$here/run_script.sh" "$septet" "$script" "$expected" "$work/run" || exit 1
opened="$here/web/$name.opened"
[ -f "$opened" ] || opened=/dev/null
if ! diff -u "$opened" "$work/opened.txt"; then
  echo "--- the addresses opened differ"
  exit 1
fi
