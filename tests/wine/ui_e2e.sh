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

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/windows}
case $build in /*) ;; *) build=$repo/$build ;; esac

missing=""
command -v wine >/dev/null 2>&1 || missing="$missing wine wine64"
command -v wineboot >/dev/null 2>&1 || missing="$missing wine wine64"
command -v Xvfb >/dev/null 2>&1 || missing="$missing xvfb"
command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
command -v import >/dev/null 2>&1 || missing="$missing imagemagick"
# The tests compile their window inspector with the cross compiler.
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 ||
    missing="$missing g++-mingw-w64-x86-64-posix"
command -v python3 >/dev/null 2>&1 || missing="$missing python3"
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
fi

dist=$build/dist/TalvornIME
if [ ! -d "$dist" ]; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        (cd "$repo" && cmake --preset windows -B "$build")
    fi
    cmake --build "$build"
fi
for file in "$dist/TalvornIME.exe" "$dist/TalvornIndic.dll" "$dist/img" "$dist/help" \
    "$build/bin/edit_app.exe" "$build/bin/probe.exe"; do
    if [ ! -e "$file" ]; then
        echo "missing $file: build with cmake --preset windows first"
        echo "0 passed, 1 failed"
        exit 1
    fi
done

# The tests end every process they start (the Wine session kills its programs by id, ends
# its own prefix's wineserver and its display). At the time limit the tests get SIGTERM,
# which still closes the session and prints the count; a hung clean-up is killed 30 s later.
status=0
timeout --kill-after=30 300 python3 "$repo/tests/wine/ui_e2e.py" "$dist" "$build/bin" \
    "$build/screenshots" || status=$?
case $status in
    124) echo "the tests took longer than 300 s" ;;
    137)
        echo "the tests took longer than 300 s and did not end on SIGTERM"
        echo "0 passed, 1 failed"
        ;;
esac
exit "$status"
