#!/usr/bin/env bash
# Runs every test program of a build folder the way ctest knows them (same programs, same
# working folders), but each as a few processes that share its tests out (gtest's shards)
# instead of one process a test: under the sanitizers a process start costs more than most
# tests, and this runs the same tests in a fifth of the processor time.
#   tools/run-test-programs.sh BUILD_FOLDER [SHARDS]     (default: the number of cores)
# Prints each failing shard's output and a closing count; exits non-zero on any failure.
set -uo pipefail
build=$1
shards=${2:-$(nproc)}
programs=$(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
seen = {}
for test in json.load(sys.stdin)["tests"]:
    folder = [p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"]
    seen.setdefault(test["command"][0], folder[0] if folder else ".")
for program, folder in seen.items():
    print(program + "\t" + folder)
') || exit 1
[ -n "$programs" ] || { echo "no test programs in $build"; exit 1; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
index=0
while IFS=$'\t' read -r program folder; do
    for ((shard = 0; shard < shards; shard++)); do
        (cd "$folder" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard "$program" \
            >"$logs/$index.$shard.log" 2>&1
        echo $? >"$logs/$index.$shard.status") &
    done
    echo "$program" >"$logs/$index.name"
    index=$((index + 1))
done <<<"$programs"
wait

passed=0
failed=0
for name in "$logs"/*.name; do
    program=$(cat "$name")
    base=${name%.name}
    for status in "$base".*.status; do
        log=${status%.status}.log
        count=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log")
        if [ "$(cat "$status")" -eq 0 ]; then
            passed=$((passed + ${count:-0}))
        else
            failed=$((failed + 1))
            echo "=== $program, shard ${status##*/}:"
            cat "$log"
        fi
    done
done
echo "test programs: $passed tests passed, $failed shards failed"
[ "$failed" -eq 0 ]
