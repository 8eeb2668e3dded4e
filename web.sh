#!/usr/bin/env bash
# Sets up, builds and serves the game's web page: build/web/site, on
# localhost, as a static host would: the brotli or gzip copy of a file to
# a browser that takes it, validators, and no caching without asking.
#   ./web.sh --build     only builds
#   ./web.sh --port N    serves on port N (default 8080)
#   ./web.sh --phone     serves over https on this machine's addresses, for
#                        a phone on the same network (docs/web.md: the
#                        phone trusts build/web/phone/septet-local-ca.crt once)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
build_only=false
phone=false
port=8080
while (($#)); do
  case "$1" in
    --build) build_only=true ;;
    --phone) phone=true ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "usage: ./web.sh [--build] [--phone] [--port N]" >&2; exit 2 ;;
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

host=localhost
certificate=""
if $phone; then
  # A certificate authority of this machine's own, made once, and a
  # certificate for its addresses signed by it (made again when they
  # change): service workers and the tab lock need a secure page.
  folder=build/web/phone
  mkdir -p "$folder"
  addresses="$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -E '^[0-9.]+$' || true)"
  [ -n "$addresses" ] || { echo "web: this machine has no IPv4 address for a phone to reach" >&2; exit 1; }
  names="DNS:localhost,IP:127.0.0.1$(printf ',IP:%s' $addresses)"
  if [ ! -s "$folder/septet-local-ca.crt" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj "/CN=Septet local test CA" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
      -keyout "$folder/septet-local-ca.key" -out "$folder/septet-local-ca.crt" 2>/dev/null
  fi
  if [ ! -s "$folder/server.pem" ] || [ "$(cat "$folder/names" 2>/dev/null)" != "$names" ]; then
    openssl req -newkey rsa:2048 -nodes -subj "/CN=Septet on this machine" \
      -keyout "$folder/server.key" -out "$folder/server.csr" 2>/dev/null
    printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth\n' "$names" > "$folder/server.ext"
    openssl x509 -req -in "$folder/server.csr" -CA "$folder/septet-local-ca.crt" -CAkey "$folder/septet-local-ca.key" \
      -CAcreateserial -days 397 -extfile "$folder/server.ext" -out "$folder/server.crt" 2>/dev/null
    cat "$folder/server.crt" "$folder/server.key" > "$folder/server.pem"
    echo "$names" > "$folder/names"
  fi
  certificate="$folder/server.pem"
  host=0.0.0.0
  echo "web: on the phone, trust $folder/septet-local-ca.crt once (docs/web.md), then play at:"
  for address in $addresses; do echo "       https://$address:$port/"; done
  echo "web: Ctrl-C stops"
else
  echo "web: play at http://localhost:$port/ (Ctrl-C stops)"
fi
exec python3 - "$host" "$port" build/web/site "$certificate" <<'PY'
import email.utils, http.server, os, ssl, sys
host, port, folder, certificate = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
types = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".data": "application/octet-stream", ".zip": "application/zip",
         ".woff2": "font/woff2", ".png": "image/png", ".json": "application/json"}

class Site(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *arguments, **options):
        super().__init__(*arguments, directory=folder, **options)

    # The compressed copy beside the file when the browser takes it, with
    # the file's own type; every answer is revalidated (304 when unchanged).
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        served, encoding = path, None
        for kind, suffix in (("br", ".br"), ("gzip", ".gz")):
            if kind in accepted and os.path.isfile(path + suffix):
                served, encoding = path + suffix, kind
                break
        stat = os.stat(served)
        tag = '"%x-%x%s"' % (stat.st_size, int(stat.st_mtime * 1000), "-" + encoding if encoding else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        body = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", types.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        return body

server = http.server.ThreadingHTTPServer((host, port), Site)
if certificate:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate)
    server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
PY
