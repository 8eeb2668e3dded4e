#!/usr/bin/env bash
# The game's page in headless Chromium (Debian's /usr/bin/chromium, driven
# by playwright-core from npm): builds nothing, tests build/web/site (make
# it with ./web.sh --build). An argument runs only the cases whose names
# hold it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
if [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --silent
fi
exec node page-test.js "$@"
