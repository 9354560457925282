#!/bin/sh
# End-to-end tests of TalvornIME and TalvornIndic under Wine on a private Xvfb display.
#
#   tests/wine/run.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs Wine, Xvfb and xdotool when they are missing, builds the Windows cross build when
# the distribution folder is missing, then runs the tests; exits non-zero on any failure.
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

if [ ! -f "$build/dist/TalvornIME/TalvornIME.exe" ] || [ ! -f "$build/bin/edit_app.exe" ]; then
    (cd "$repo" && cmake --preset windows -B "$build" && cmake --build "$build")
fi

exec timeout 900 python3 "$repo/tests/wine/e2e.py" "$build/dist/TalvornIME" "$build/bin"
