#!/bin/sh
# End-to-end tests of TalvornIME's windows (settings dialog, keyboard window, help) under Wine
# on a private Xvfb display.
#
#   tests/wine/ui_e2e.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs Wine, Xvfb, xdotool, ImageMagick and the cross compiler when they are missing,
# builds the Windows preset into the build folder when its distribution folder is missing, then
# runs the tests with a time limit. Screenshots go to BUILD_FOLDER/screenshots. Exits non-zero
# on any failure.
set -eu
# The tests compile their window inspector with the cross compiler.
WINE_TEST_TOOLS="import cross"
. "$(dirname "$0")/prepare.sh"

wine_prepare "${1:-}" dist/TalvornIME dist/TalvornIME/TalvornIME.exe \
    dist/TalvornIME/TalvornIndic.dll dist/TalvornIME/img dist/TalvornIME/help bin/edit_app.exe \
    bin/probe.exe

# Clicked keys must type what the command line types for them: the native `talvorn`.
cli=$repo/build/linux/bin/talvorn
if [ ! -x "$cli" ]; then
    (cd "$repo" && cmake --preset linux >/dev/null && cmake --build --preset linux --target talvorn)
fi

# The tests end every process they start (the Wine session kills its programs by id, ends
# its own prefix's wineserver and its display).
wine_run_limited 420 python3 "$repo/tests/wine/ui_e2e.py" "$build/dist/TalvornIME" \
    "$build/bin" "$build/screenshots" "$cli"
