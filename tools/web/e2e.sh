#!/usr/bin/env bash
# The browser test: the test build of the page (the game with its test hook and the test
# fixtures, built here next to tools/web/build.sh's page) served on a free localhost port
# and driven in the machine's Chromium through playwright-core, with touch emulation.
# Installs playwright-core into tests/e2e/node_modules when it is missing (npm).
# Arguments go to `node --test`, e.g. --test-name-pattern='memory' runs only that test.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake --preset web >/dev/null
cmake --build --preset web -j "${ESCAPE_BUILD_JOBS:-$(nproc)}" --target escape-web-test
page=build/web/platform/web/test
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || { echo "no chromium on PATH (apt-get install chromium)" >&2; exit 1; }
if [ ! -d tests/e2e/node_modules/playwright-core ]; then
    (cd tests/e2e && npm ci --no-audit --no-fund --loglevel=error)
fi

# The test page, and the game's own page (checked to have no test hook and no fixtures).
logs=$(mktemp -d)
servers=()
trap 'for s in "${servers[@]}"; do kill "$s" 2>/dev/null; wait "$s" 2>/dev/null || true; done; rm -rf "$logs"' EXIT
serve() {  # serve FOLDER NAME: starts a server and sets url_NAME to its address
    local log="$logs/$2"
    tools/web/serve.sh 0 "$1" >"$log" 2>&1 &
    servers+=($!)
    local url=""
    for _ in $(seq 100); do
        url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$log" || true)
        [ -n "$url" ] && break
        kill -0 "${servers[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$url" ] || { echo "the server for $1 did not start:" >&2; cat "$log" >&2; exit 1; }
    printf -v "url_$2" '%s' "$url"
}
serve "$page" test
game_page=build/web/platform/web
[ -f "$game_page/index.html" ] || { echo "no game page in $game_page (run tools/web/build.sh)" >&2; exit 1; }
serve "$game_page" game

# The whole game runs once the shell's "Main" symbol exists; before that the test shows the
# runtime's fixture.
game=0
grep -rqs '"Main"' assets/symbols && game=1

ESCAPE_URL="$url_test" ESCAPE_GAME_PAGE_URL="$url_game" ESCAPE_TEST_PAGE_DIR="$page" ESCAPE_CHROMIUM="$chromium" ESCAPE_GAME="$game" \
    node --test "$@" "$root/tests/e2e/"*.test.mjs
