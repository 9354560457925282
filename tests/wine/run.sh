#!/bin/sh
# End-to-end tests of TalvornIME and TalvornIndic under Wine on a private Xvfb display.
#
#   tests/wine/run.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs Wine, Xvfb and xdotool when they are missing, brings the Windows cross build up to
# date when the cross compiler is there, then runs the tests; exits non-zero on any failure.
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

if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        (cd "$repo" && cmake --preset windows -B "$build")
    fi
    cmake --build "$build"
fi
for file in dist/TalvornIME/TalvornIME.exe dist/TalvornIME/TalvornIndic.dll bin/edit_app.exe \
    bin/probe.exe; do
    if [ ! -f "$build/$file" ]; then
        echo "missing $build/$file: build with cmake --preset windows first"
        echo "0 passed, 1 failed"
        exit 1
    fi
done

exec timeout 900 python3 -B "$repo/tests/wine/e2e.py" "$build/dist/TalvornIME" "$build/bin"
