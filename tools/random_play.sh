#!/usr/bin/env bash
# tools/random_play.sh [ACTIONS-PER-ROOM] [SEED]: the long version of random play. Builds the
# game (PRESET=sanitize runs it under AddressSanitizer + UBSan; default: the native preset, or
# headless without the desktop platform), then plays ACTIONS (default 100000) seeded random
# moves from the milestones of every walkthrough script in tests/walkthroughs/ (each room's and
# the whole game's), the scripts side by side (JOBS at once, default 6). Prints per script the
# moves made by place, the slowest answer and the faults; then the totals. Each fault, shrunk, is written to
# build/<preset>/random-play/ as a script that reproduces it
# (random-play --replay FILE [--trace]). Exit status 1 when a fault was found.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
seed=${2:-1}
jobs=${JOBS:-6}
preset=${PRESET:-headless}
[ -z "${PRESET:-}" ] && [ -f platform/sdl/CMakeLists.txt ] && preset=native

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" --target random-play >/dev/null
program=build/$preset/tests/random/random-play
out=build/$preset/random-play
rm -rf "$out"
mkdir -p "$out"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "random play: $actions moves a room, seed $seed, preset $preset"
status=0
ls tests/walkthroughs/*.txt | xargs -P "$jobs" -I{} sh -c \
    'name=$(basename "{}" .txt); "$0" --actions "$1" --seed "$2" --script "{}" --faults "$3" --summary "$3/$name.json" >"$3/$name.log" 2>&1 || echo "$name" >>"$3/failed"' \
    "$program" "$actions" "$seed" "$out" || true
for log in "$out"/*.log; do cat "$log"; done
summaries=("$out"/*.json)
[ -e "${summaries[0]}" ] || { echo "no run finished"; exit 1; }
echo "== all rooms"
"$program" --merge "${summaries[@]}" || status=1
if [ -f "$out/failed" ]; then
    for name in $(cat "$out/failed"); do
        [ -f "$out/$name.json" ] || { echo "FAILED: $name ended without a summary (see $out/$name.log)"; status=1; }
    done
fi
exit $status
