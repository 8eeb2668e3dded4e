#!/usr/bin/env bash
# Starts the message server on a loopback port with the messages file and
# folder of tests/e2e/web, points the game's server addresses at it and
# plays one script with run_script.sh.
#
# Usage: run_web_script.sh SEPTET MESSAGESERVER SCRIPT EXPECTED WORK
set -u
septet=$1 server=$2 script=$3 expected=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
port=$((20000 + RANDOM % 20000))
"$server" "$here/web/messages.json" "$here/web/server" "$port" 127.0.0.1 > "$work/server.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
for _ in $(seq 50); do
  grep -q listening "$work/server.log" && break
  sleep 0.1
done
export SEPTET_MESSAGE_SERVER="http://127.0.0.1:$port/messages"
export SEPTET_IMAGE_SERVER="http://127.0.0.1:$port/images?id="
export SEPTET_MORE_GAMES_SERVER="http://127.0.0.1:$port/moregames"
"$here/run_script.sh" "$septet" "$script" "$expected" "$work/run"
