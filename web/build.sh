#!/usr/bin/env bash
# Builds the browser page into one folder: index.html, its script and style,
# talvorn.js and talvorn.wasm at the root, the keyboard pictures in img/ and
# the help pages in help/ (from dist-data, as the Windows program ships them).
#   web/build.sh OUTPUT_FOLDER
set -euo pipefail
out=${1:?usage: web/build.sh OUTPUT_FOLDER}
cd "$(dirname "$0")/.."
[ -f build/web/build.ninja ] || cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
mkdir -p "$out/img" "$out/help"
cp web/index.html web/page.js web/page.css web/talvorn.js build/web/bin/talvorn.wasm "$out/"
cp dist-data/img/*.gif "$out/img/"
cp dist-data/help-source/*.html dist-data/help-source/style.css "$out/help/"
echo "$out"
