#!/bin/sh
# Regenerates what ships beside the program from the engine's rule tables:
#   dist-data/tables/*.txt       the language tables (what each key types)
#   dist-data/help-source/*      the help pages and the help compiler's project
#   dist-data/img/*.gif          the keyboard pictures
#   dist-data/help/*.chm         the compiled help
#   indic/res/icons/*.ico, host/res/TalvornIME-107.ico and -138.ico
# With --check it only rebuilds the tables and help pages in memory and fails
# if the committed ones differ (pictures, icons and the compiled help are drawn
# from those files, so they are current when the tables are).
#
# BUILD_DIR (default build/assets) is the CMake build folder it uses.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build/assets}
DIST="$ROOT/dist-data"
ASSETS="$ROOT/tools/assets"
PYTHON=/usr/bin/python3

build_generator() {
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake --preset linux -S "$ROOT" -B "$BUILD_DIR" >/dev/null
    fi
    cmake --build "$BUILD_DIR" --target talvorn_assets >/dev/null
}

# Installs the Debian packages that drawing and compiling need, if missing.
install_packages() {
    missing=""
    for package in fonts-noto-core fonts-dejavu-core python3-gi gir1.2-pango-1.0 \
        python3-gi-cairo python3-pil fp-utils libchm-bin; do
        dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "generate.sh: installing$missing"
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y $missing >/dev/null; then
        apt-get update >/dev/null
        DEBIAN_FRONTEND=noninteractive apt-get install -y $missing >/dev/null
    fi
}

compile_help() {
    project="$BUILD_DIR/help-project"
    rm -rf "$project"
    mkdir -p "$project" "$DIST/help"
    cp "$DIST"/help-source/* "$project/"
    cp "$DIST"/img/talvornindic-*.gif "$project/"
    (cd "$project" && chmcmd --no-html-scan TalvornIndicHelp.hhp >chmcmd.log 2>&1) || {
        cat "$project/chmcmd.log" >&2
        exit 1
    }
    compiled="$project/TalvornIME-TalvornIndicHelp.chm"
    committed="$DIST/help/TalvornIME-TalvornIndicHelp.chm"
    # The compiler stamps the time into the file: keep the committed copy when
    # nothing inside it changed.
    if [ -f "$committed" ]; then
        extract_chmLib "$compiled" "$project/new" >/dev/null
        extract_chmLib "$committed" "$project/old" >/dev/null
        diff -rq --exclude='#SYSTEM' "$project/new" "$project/old" >/dev/null && return 0
    fi
    cp "$compiled" "$committed"
}

build_generator
if [ "${1:-}" = "--check" ]; then
    exec "$BUILD_DIR/bin/talvorn_assets" check "$DIST"
fi

install_packages
"$BUILD_DIR/bin/talvorn_assets" write "$DIST"
preview="$BUILD_DIR/preview"
cd "$ASSETS"
"$PYTHON" render_pictures.py "$DIST/tables" "$DIST/img" "$preview"
"$PYTHON" render_icons.py "$DIST/tables" "$ROOT/indic/res/icons" "$ROOT/host/res" "$preview"
compile_help
echo "generate.sh: assets written; PNG previews in $preview"
