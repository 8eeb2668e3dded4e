#!/usr/bin/env bash
# Builds the web preset (emscripten) and runs its tests under node: the
# core's unit tests that need no threads, child processes or standard
# error, the scripted end-to-end runs and the command-line transcripts.
# The dictionaries, sounds and pictures come from the release build's
# staged assets, which this builds first. Then the game's page
# (build/web/site) is played in headless Chromium (tests/web/run.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh --web
jobs="$(nproc)"
cmake --preset release >/dev/null
# The whole release build: the page's test compares its pictures with the
# native renderer's (build/release/app/septet), which must be this tree's.
cmake --build --preset release -j "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
# The page in headless Chromium, where it is installed.
if [ -x /usr/bin/chromium ]; then
  tests/web/run.sh
fi
