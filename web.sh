#!/usr/bin/env bash
# Sets up, builds and serves the game's web page: build/web/site, on
# localhost. `./web.sh --build` only builds. `--port N` serves on N.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
build_only=false
port=8080
while (($#)); do
  case "$1" in
    --build) build_only=true ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "usage: ./web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs="${JOBS:-$(nproc)}"  # JOBS=N builds with N jobs
scripts/setup.sh --web
# The dictionaries, sounds and pictures come from the native release build.
cmake --preset release >/dev/null
cmake --build --preset release --target septet_assets -j "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web --target septet_site -j "$jobs"
echo "web: the site is build/web/site"
$build_only && exit 0
echo "web: play at http://localhost:$port/ (Ctrl-C stops)"
exec python3 - "$port" build/web/site <<'PY'
import functools, http.server, sys
port, folder = int(sys.argv[1]), sys.argv[2]
class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream"}
http.server.ThreadingHTTPServer(("localhost", port), functools.partial(Site, directory=folder)).serve_forever()
PY
