#!/usr/bin/env bash
# The game's page in headless Chromium (Debian's /usr/bin/chromium, driven
# by playwright-core from npm): the tab guard's and the service worker's
# checks over small sites of their own, then the game's built page,
# build/web/site (make it with ./web.sh --build), with taps and then as a
# screen reader plays it. This builds nothing. An argument runs only the
# page's cases whose names hold it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
if [ ! -d node_modules/playwright-core ]; then
  command -v npm >/dev/null || { echo "tests/web: npm is missing (Debian: apt-get install npm)" >&2; exit 2; }
  npm ci --no-audit --no-fund --silent
fi
[ -x "${SEPTET_CHROMIUM:-/usr/bin/chromium}" ] ||
  { echo "tests/web: no Chromium at ${SEPTET_CHROMIUM:-/usr/bin/chromium} (Debian: apt-get install chromium)" >&2; exit 2; }
failed=0
if (($# == 0)); then
  for check in tab-guard.test.mjs service-worker.test.mjs; do
    node "$check" || { echo "tests/web: $check failed" >&2; failed=1; }
  done
fi
node page-test.js "$@" || failed=$?
# The page played through the accessibility tree only (reader-test.js).
node reader-test.js "$@" || failed=1
exit "$failed"
