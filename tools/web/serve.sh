#!/usr/bin/env bash
# Serves the browser build on http://127.0.0.1:PORT/ (PORT: first argument, default 8000;
# 0 picks a free one) and prints that address. Ctrl-C stops it.
#   tools/web/serve.sh [PORT] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
port="${1:-8000}"
folder="${2:-build/web/platform/web}"
[ -f "$folder/index.html" ] || { echo "no browser build in $folder (run tools/web/build.sh)" >&2; exit 1; }
exec python3 -u - "$folder" "$port" <<'PY'
import functools, http.server, sys

folder, port = sys.argv[1], int(sys.argv[2])

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".ogg": "audio/ogg", ".m4a": "audio/mp4", ".svg": "image/svg+xml",
                      ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # a rebuilt game shows at the next reload
        super().end_headers()

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"serving the browser game on http://127.0.0.1:{server.server_address[1]}/", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
