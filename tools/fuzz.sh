#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: builds the fuzz targets (preset fuzz: clang-14 with libFuzzer,
# AddressSanitizer and UBSan) and runs each for SECONDS (default 60), starting from its seed
# corpus in tests/fuzz/corpus/<target>/ and from what earlier runs found (kept in
# build/fuzz/corpus/<target>/). Ends with one line per target: time, runs, corpus size and
# the result. A crash leaves its input in build/fuzz/findings/<target>/; add it to the seed
# corpus when the fault is mended, so that every build replays it. Skips with a message
# when clang-14's libFuzzer is not installed (Debian: clang-14, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-6}

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
if ! command -v clang++-14 >/dev/null 2>&1 ||
   ! clang++-14 -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
    echo "fuzzing skipped: clang-14 with libFuzzer is not installed (packages clang-14, libclang-rt-14-dev)"
    exit 0
fi

rm -f build/fuzz/summary.txt  # an earlier run's, which ./test would otherwise show
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

status=0
summary=()
inputs=()
while read -r name program seeds dict; do
    [ -n "$name" ] || continue
    found=build/fuzz/corpus/$name
    findings=build/fuzz/findings/$name
    mkdir -p "$found" "$findings"
    log=build/fuzz/$name.log
    args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1
          -artifact_prefix="$findings/")
    [ -n "${dict:-}" ] && args+=(-dict="$dict")
    echo "== fuzzing $name for ${seconds}s"
    touch "$probe/started"
    if "$program" "${args[@]}" "$found" "$seeds" >"$log" 2>&1; then
        result="no faults"
    else
        result="FAULT: see $log and $findings/"
        grep -E "ERROR|SUMMARY|runtime error" "$log" | head -5 || true
        status=1
        # What this run found, written out in full: a machine's build folder may not outlive it.
        while IFS= read -r input; do
            inputs+=("-- $name: $input ($(wc -c < "$input") bytes, base64)" "$(base64 -w 100 "$input" | head -40)")
        done < <(find "$findings" -type f -newer "$probe/started")
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    size=$(find "$found" "$seeds" -type f | wc -l)
    summary+=("$(printf '%-14s %5ss %10s runs %6s inputs   %s' "$name" "$seconds" "${runs:-?}" "$size" "$result")")
done < build/fuzz/fuzz-targets.txt

printf '%s\n' "${summary[@]}" "${inputs[@]}" | tee build/fuzz/summary.txt
exit $status
