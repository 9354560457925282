#!/usr/bin/env bash
# Builds the Windows distribution folder and starts TalvornIME in it under
# Wine. Without a display it starts a virtual one (Xvfb :77). Type into any
# Wine program (for example `wine notepad`); F9 toggles the language, Ctrl+Q
# ends TalvornIME.
#   tools/run.sh            build, then start TalvornIME
#   tools/run.sh --no-build start what is already built
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

if [ "${1:-}" != "--no-build" ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)"
fi
dist=build/windows/dist/TalvornIME
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:77
    Xvfb "$DISPLAY" -screen 0 1280x800x24 >/dev/null 2>&1 &
    echo "Started a virtual display $DISPLAY (pid $!)"
    sleep 1
fi
export WINEDEBUG=${WINEDEBUG:--all}
echo "Starting $dist/TalvornIME.exe"
exec wine "$dist/TalvornIME.exe"
