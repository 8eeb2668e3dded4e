#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/app/septet "$@"
