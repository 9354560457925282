#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, from the committed seeds
# (tests/fuzz/seeds/<target>) and what earlier runs found (BUILD/corpus/<target>, where new
# inputs go). An input that crashes a target, breaks one of its invariants, leaks or hangs is
# kept as BUILD/crashes/<target>/crash-<sha1> (or leak-, timeout-, oom-) and fails the run;
# BUILD/bin/<target> BUILD/crashes/<target>/<file> replays it.
#
#   tests/fuzz/run.sh [BUILD_FOLDER]     (default build/fuzz)
#   FUZZ_SECONDS=n                       seconds per target (default 30); as many targets run
#                                        at once as there are cores
set -uo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/fuzz}
case $build in /*) ;; *) build=$repo/$build ;; esac
seconds=${FUZZ_SECONDS:-30}
targets=(plugin_exports_fuzz plugin_settings_fuzz host_settings_fuzz shortcut_key_fuzz
    update_response_fuzz program_languages_fuzz)

# Runs one target; its log is BUILD/<target>.log, its exit status BUILD/<target>.status.
fuzz_one() {
    local target=$1
    mkdir -p "$build/corpus/$target" "$build/crashes/$target"
    local start
    start=$(date +%s)
    "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" \
        "$repo/tests/fuzz/seeds/$target" >"$build/$target.log" 2>&1
    echo "$? $(($(date +%s) - start))" >"$build/$target.status"
}

# As many targets at once as there are cores: each still fuzzes for its own time.
cores=$(nproc)
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do wait -n; done
    fuzz_one "$target" &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    crashes=$build/crashes/$target
    log=$build/$target.log
    read -r status took <"$build/$target.status"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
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
