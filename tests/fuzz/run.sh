#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, from the committed seeds
# (tests/fuzz/seeds/<target>) and what earlier runs found (BUILD/corpus/<target>, where new
# inputs go). An input that crashes a target, breaks one of its invariants, leaks or hangs is
# kept as BUILD/crashes/<target>/crash-<sha1> (or leak-, timeout-, oom-) and fails the run;
# BUILD/bin/<target> BUILD/crashes/<target>/<file> replays it.
#
#   tests/fuzz/run.sh [BUILD_FOLDER]     (default build/fuzz)
#   FUZZ_SECONDS=n                       seconds per target (default 30)
set -uo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/fuzz}
case $build in /*) ;; *) build=$repo/$build ;; esac
seconds=${FUZZ_SECONDS:-30}
targets=(plugin_exports_fuzz plugin_settings_fuzz host_settings_fuzz shortcut_key_fuzz
    update_response_fuzz)

passed=0
failed=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    crashes=$build/crashes/$target
    log=$build/$target.log
    mkdir -p "$corpus" "$crashes"
    start=$(date +%s)
    "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" \
        "$repo/tests/fuzz/seeds/$target" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    took=$(($(date +%s) - start))
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "ok   $target: ${runs:-?} inputs in $took s, corpus $(ls "$corpus" | wc -l)"
    else
        failed=$((failed + 1))
        echo "FAIL $target (exit $status after $took s); kept in $crashes:"
        ls -t "$crashes" | head -3 | sed 's/^/       /'
        grep -E "invariant broken|ERROR|SUMMARY|#[0-9]+ in " "$log" | head -20
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
