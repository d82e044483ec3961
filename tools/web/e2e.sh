#!/usr/bin/env bash
# The browser test: the built game (tools/web/build.sh) served on a free localhost port and
# driven in the machine's Chromium through playwright-core, with touch emulation.
# Installs playwright-core into tests/e2e/node_modules when it is missing (npm).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

[ -f build/web/platform/web/index.html ] || { echo "no browser build (run tools/web/build.sh)" >&2; exit 1; }
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || { echo "no chromium on PATH (apt-get install chromium)" >&2; exit 1; }
if [ ! -d tests/e2e/node_modules/playwright-core ]; then
    (cd tests/e2e && npm ci --no-audit --no-fund --loglevel=error)
fi

log=$(mktemp)
tools/web/serve.sh 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 100); do
    url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$log" || true)
    [ -n "$url" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
[ -n "$url" ] || { echo "the server did not start:" >&2; cat "$log" >&2; exit 1; }

# The whole game runs once the shell's "Main" symbol exists; before that the test shows the
# runtime's fixture.
game=0
grep -rqs '"Main"' assets/symbols && game=1

ESCAPE_URL="$url" ESCAPE_CHROMIUM="$chromium" ESCAPE_GAME="$game" \
    node --test "$root/tests/e2e/"*.test.mjs
