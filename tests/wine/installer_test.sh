#!/bin/sh
# End-to-end test of the per-user installer (dist/TalvornIME-setup.exe) under Wine, in a fresh
# prefix on a private Xvfb display.
#
#   tests/wine/installer_test.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs what it needs when it is missing, builds the Windows preset into the build folder
# when the installer is missing, then runs the test with a time limit. Screenshots of the
# installer's pages go to BUILD_FOLDER/screenshots. Exits non-zero on any failure.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/windows}
case $build in /*) ;; *) build=$repo/$build ;; esac

missing=""
command -v wine >/dev/null 2>&1 || missing="$missing wine wine64"
command -v Xvfb >/dev/null 2>&1 || missing="$missing xvfb"
command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
command -v import >/dev/null 2>&1 || missing="$missing imagemagick"
command -v makensis >/dev/null 2>&1 || missing="$missing nsis"
# The test compiles its window inspector with the cross compiler.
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

setup=$build/dist/TalvornIME-setup.exe
if [ ! -f "$setup" ]; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        (cd "$repo" && cmake --preset windows -B "$build")
    fi
    cmake --build "$build"
fi
for file in "$setup" "$build/bin/edit_app.exe" "$build/bin/probe.exe"; do
    if [ ! -e "$file" ]; then
        echo "missing $file: build with cmake --preset windows first"
        echo "0 passed, 1 failed"
        exit 1
    fi
done

# The test ends every process it starts; at the time limit it gets SIGTERM, which still
# closes its Wine session; a hung clean-up is killed 30 s later.
status=0
timeout --kill-after=30 240 python3 -B "$repo/tests/wine/installer_e2e.py" "$setup" \
    "$build/bin" "$build/screenshots" || status=$?
[ "$status" -ne 124 ] || echo "the test took longer than 240 s"
exit "$status"
