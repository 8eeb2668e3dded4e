#!/usr/bin/env bash
# The game's page in headless Chromium (Debian's /usr/bin/chromium, driven
# by playwright-core from npm): builds nothing, tests build/web/site (make
# it with ./web.sh --build). An argument runs only the cases whose names
# hold it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
if [ ! -d node_modules/playwright-core ]; then
  command -v npm >/dev/null || { echo "tests/web: npm is missing (Debian: apt-get install npm)" >&2; exit 2; }
  npm ci --no-audit --no-fund --silent
fi
[ -x "${SEPTET_CHROMIUM:-/usr/bin/chromium}" ] ||
  { echo "tests/web: no Chromium at ${SEPTET_CHROMIUM:-/usr/bin/chromium} (Debian: apt-get install chromium)" >&2; exit 2; }
exec node page-test.js "$@"
