#!/bin/sh
# Tests under Wine of the text around the typing (clicks, focus, inline completion, what one
# Backspace deletes) and of the hook watchdog, on a private Xvfb display.
#
#   tests/wine/text_safety.sh [BUILD_FOLDER]     (default build/windows)
#
# Needs what tests/wine/run.sh needs (it installs it); builds the Windows preset when the
# distribution folder is missing. Exits non-zero on any failure.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/windows}
case $build in /*) ;; *) build=$repo/$build ;; esac

missing=""
command -v wine >/dev/null 2>&1 || missing="$missing wine wine64"
command -v wineboot >/dev/null 2>&1 || missing="$missing wine wine64"
command -v Xvfb >/dev/null 2>&1 || missing="$missing xvfb"
command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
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
for file in "$dist/TalvornIME.exe" "$dist/TalvornIndic.dll" "$build/bin/edit_app.exe" \
    "$build/bin/probe.exe"; do
    if [ ! -e "$file" ]; then
        echo "missing $file: build with cmake --preset windows first"
        echo "0 passed, 1 failed"
        exit 1
    fi
done

status=0
timeout --kill-after=30 300 python3 -B "$repo/tests/wine/text_safety.py" "$dist" "$build/bin" ||
    status=$?
[ "$status" -eq 124 ] && echo "the tests took longer than 300 s"
exit "$status"
