#!/usr/bin/env bash
# The browser version: the WebAssembly engine against every typed-screen table
# row of tests/indic, then talvorn.js and the page typed with real key events in
# Debian's chromium and firefox-esr, headless, compared with `talvorn type`.
# Everything is served from a port of its own on 127.0.0.1; no browser is
# downloaded. Screenshots of the page go to build/web/screenshots.
#   tests/web/run.sh [NATIVE_BUILD_DIR]     (default build/linux)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/linux}
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4

tools/install-deps.sh
command -v npm >/dev/null || tools/install-deps.sh npm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "--- native command line and table dump"
[ -f "$native/build.ninja" ] || cmake --preset linux >/dev/null
cmake --build "$native" -j "$jobs" --target talvorn talvorn_screen_case_dump >/dev/null
echo "--- the page (WebAssembly engine, talvorn.js, pictures and help)"
web/build.sh "$work/site" >/dev/null

echo "--- typed-screen tables through the WebAssembly engine"
TALVORN_SCREEN_CASES="$work/cases.jsonl" "$native/bin/talvorn_screen_case_dump" >/dev/null
node tests/web/wasm_screen_cases.mjs "$work/cases.jsonl" "$work/site/talvorn.js" "$work/site/talvorn.wasm"

echo "--- chromium and firefox-esr"
if [ ! -d tests/web/node_modules/puppeteer-core ] ||
    [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
PUPPETEER_SKIP_DOWNLOAD=1 node tests/web/browser_test.mjs "$work/site" "$PWD/$native/bin/talvorn" \
    build/web/screenshots
