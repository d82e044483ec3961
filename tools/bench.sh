#!/usr/bin/env bash
# The benchmarks' figures: builds the native preset's benchmark programs (the headless
# preset's where there is no desktop build) and runs each for real, with repetitions.
#   tools/bench.sh [extra Google Benchmark options, e.g. --benchmark_filter=Walkthrough]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=headless
[ -f platform/sdl/CMakeLists.txt ] && preset=native
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${ESCAPE_BUILD_JOBS:-$(nproc)}" --target runtime_bench game_bench >/dev/null
for bench in runtime_bench game_bench; do
    echo "== $bench"
    "build/$preset/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
