#!/bin/sh
# End-to-end tests of TalvornIME and TalvornIndic under Wine on a private Xvfb display.
#
#   tests/wine/run.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs Wine, Xvfb and xdotool when they are missing, brings the Windows cross build up to
# date when the cross compiler is there, then runs the tests; exits non-zero on any failure.
set -eu
. "$(dirname "$0")/prepare.sh"

wine_prepare "${1:-}" dist/TalvornIME/TalvornIME.exe dist/TalvornIME/TalvornIndic.dll \
    bin/edit_app.exe bin/probe.exe
# The tests always run what the sources make now.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1; then wine_build; fi

exec timeout 900 python3 -B "$repo/tests/wine/e2e.py" "$build/dist/TalvornIME" "$build/bin"
