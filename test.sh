#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, content and end-to-end) in a
# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer; then the
# web build's tests under node (the browser backend's and the core's unit
# tests, the scripted runs and transcripts); then the engine, library and
# game tests under ThreadSanitizer, and each fuzz target for a fixed number
# of runs from its seeds. The page in headless Chromium is a command of its
# own: scripts/test-web.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh --web
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
# Many tests wait on timers, other processes or the disk: twice as many jobs
# as cores keeps both busy.
ctest --preset ci -j "$(( $(nproc) * 2 ))"
# The web, ThreadSanitizer and fuzz builds take the dictionaries (and the
# web build the sounds and pictures) the first build made.
dictionaries="$PWD/build/ci/assets"
cmake --preset web -DSEPTET_NATIVE_ASSETS="$dictionaries" >/dev/null
cmake --build --preset web -j "$(nproc)"
ctest --preset web -j "$(( $(nproc) * 2 ))"
cmake --preset tsan -DSEPTET_DICTIONARIES_FROM="$dictionaries" >/dev/null
cmake --build --preset tsan -j "$(nproc)"
# A few long shards.
ctest --preset tsan -j "$(( $(nproc) * 2 ))"
cmake --preset fuzz -DSEPTET_DICTIONARIES_FROM="$dictionaries" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz -j "$(nproc)"
