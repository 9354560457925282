#!/bin/sh
# Tests under Wine of the text around the typing (clicks, focus, inline completion, what one
# Backspace deletes) and of the hook watchdog, on a private Xvfb display.
#
#   tests/wine/text_safety.sh [BUILD_FOLDER]     (default build/windows)
#
# Installs what it needs when it is missing; builds the Windows preset when the distribution
# folder is missing. Exits non-zero on any failure.
set -eu
. "$(dirname "$0")/prepare.sh"

wine_prepare "${1:-}" dist/TalvornIME dist/TalvornIME/TalvornIME.exe \
    dist/TalvornIME/TalvornIndic.dll bin/edit_app.exe bin/probe.exe

wine_run_limited 300 python3 -B "$repo/tests/wine/text_safety.py" "$build/dist/TalvornIME" \
    "$build/bin"
