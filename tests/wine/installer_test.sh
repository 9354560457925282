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
# The test compiles its window inspector with the cross compiler.
WINE_TEST_TOOLS="import makensis cross"
. "$(dirname "$0")/prepare.sh"

wine_prepare "${1:-}" dist/TalvornIME-setup.exe bin/edit_app.exe bin/probe.exe

wine_run_limited 240 python3 -B "$repo/tests/wine/installer_e2e.py" \
    "$build/dist/TalvornIME-setup.exe" "$build/bin" "$build/screenshots"
