#!/usr/bin/env bash
# The browser version: the WebAssembly engine against every typed-screen table
# row of tests/indic, then the page and talvorn.js typed with real key events in
# Debian's chromium and firefox-esr, headless, compared with `talvorn type`.
#   tests/web/run.sh [NATIVE_BUILD_DIR]     (default build/linux)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/linux}
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4

tools/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "--- native command line and table dump"
[ -f "$native/build.ninja" ] || cmake --preset linux >/dev/null
cmake --build "$native" -j "$jobs" --target talvorn talvorn_screen_case_dump >/dev/null
echo "--- the WebAssembly engine"
[ -f build/web/build.ninja ] || cmake --preset web >/dev/null
cmake --build --preset web >/dev/null

echo "--- typed-screen tables through the WebAssembly engine"
TALVORN_SCREEN_CASES="$work/cases.jsonl" "$native/bin/talvorn_screen_case_dump" >/dev/null
node tests/web/wasm_screen_cases.mjs "$work/cases.jsonl" web/talvorn.js build/web/bin/talvorn.wasm
