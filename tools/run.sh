#!/usr/bin/env bash
# Builds the Windows distribution folder and starts TalvornIME in it under Wine.
#   tools/run.sh            build, then start
#   tools/run.sh --no-build start what is already built
#
# With a display, TalvornIME starts on it: type into any Wine program (for
# example `wine notepad`); F9 toggles the language, Ctrl+Q ends TalvornIME.
#
# Without a display it shows the keyboard at work: on a virtual display, with
# a Wine prefix of its own, it opens Wine's notepad beside TalvornIME, types a
# Hindi and a Tamil sentence with real key presses (F9 switches from one to
# the other), prints what notepad holds beside what `talvorn type` gives for
# the same keys, and saves a screenshot. Both keep running until Ctrl+C, which
# ends everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."
# The demonstration's notepad needs a font with Devanagari and Tamil.
tools/install-deps.sh fonts-freefont-ttf

if [ "${1:-}" != "--no-build" ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)"
    if [ -z "${DISPLAY:-}" ]; then
        cmake --preset linux >/dev/null
        cmake --build --preset linux --target talvorn -j "$(nproc)"
    fi
fi
dist=build/windows/dist/TalvornIME
export WINEDEBUG=${WINEDEBUG:--all}
if [ -n "${DISPLAY:-}" ]; then
    echo "Starting $dist/TalvornIME.exe"
    exec wine "$dist/TalvornIME.exe"
fi

# The demonstration: Hindi is current and Tamil the last language, so F9
# switches to Tamil.
hindi_keys='namaste, meraa naam raam hai|'
tamil_keys='vaNakkam, eppadi irukkiRIrkaL?'
talvorn=build/linux/bin/talvorn
probe=build/windows/bin/probe.exe
screenshot=build/windows/screenshots/run.png

work=$(mktemp -d /tmp/talvorn-run.XXXXXX)
started=()
xvfb=""
end_everything() {
    trap - EXIT INT TERM
    echo
    echo "Ending TalvornIME, notepad and the virtual display"
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap end_everything EXIT
trap 'exit 130' INT TERM

# Polls a command (up to $1 tenths of a second) until it succeeds.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_for 100 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export WINEPREFIX=$work/prefix
# No Mono or Gecko installer dialogs, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
echo "Virtual display $DISPLAY; preparing a Wine prefix in $WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Without a window manager, X focus (xdotool windowfocus) activates a window.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /t REG_SZ /d N /f >/dev/null 2>&1
# Notepad writes in FreeSerif, which has both scripts. Wine's text layout
# draws Devanagari and Tamil in the fonts Windows has for them (Mangal,
# Latha); FreeSerif stands in for those too.
wine reg add 'HKCU\Software\Microsoft\Notepad' /v lfFaceName /d FreeSerif /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Microsoft\Notepad' /v iPointSize /t REG_DWORD /d 160 /f >/dev/null 2>&1
for face in Mangal Latha; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v $face /d FreeSerif /f >/dev/null 2>&1
done

cp -r "$dist" "$work/TalvornIME"
printf '%s\r\n' "CurrentSelectedKeyboard=Talvorn Indic" "CurrentSelectedLanguage=Hindi" \
    "LastSelectedKeyboard=Talvorn Indic" "LastSelectedLanguage=Tamil" "HideKeyboard=1" \
    "CheckForUpdate=0" >"$work/TalvornIME/talvornimeconfig.ini"
wine "$work/TalvornIME/TalvornIME.exe" >/dev/null 2>&1 &
started+=($!)
wait_for 300 wine "$probe" icon || { echo "TalvornIME did not start"; exit 1; }
echo "TalvornIME runs, its icon in Wine's tray"

wine notepad >/dev/null 2>&1 &
started+=($!)
notepad_window() { xdotool search --onlyvisible --class notepad | head -n 1; }
notepad_shown() { [ -n "$(notepad_window)" ]; }
wait_for 300 notepad_shown || { echo "notepad did not open"; exit 1; }
# Beside Wine's tray (top left), where TalvornIME's icon and balloon are.
xdotool windowmove --sync "$(notepad_window)" 260 60 windowsize --sync "$(notepad_window)" 900 500
xdotool windowfocus --sync "$(notepad_window)"

echo "Typing into notepad: the Hindi keys, Return, F9 (to Tamil), the Tamil keys"
xdotool type --delay 80 "$hindi_keys"
xdotool key --delay 80 Return F9
xdotool type --delay 80 "$tamil_keys"

hindi=$($talvorn type --language Hindi "$hindi_keys")
tamil=$($talvorn type --language Tamil "$tamil_keys")
notepad_text() { wine "$probe" edit Notepad 2>/dev/null | tr -d '\r'; }
notepad_done() { [ "$(notepad_text)" = "$hindi"$'\n'"$tamil" ]; }
wait_for 30 notepad_done || true
held=$(notepad_text)

show() {
    echo
    echo "$1"
    echo "  keys:                $2"
    echo "  notepad holds:       $3"
    echo "  talvorn type gives:  $4"
}
show Hindi "$hindi_keys" "$(sed -n 1p <<<"$held")" "$hindi"
show Tamil "$tamil_keys" "$(sed -n '2,$p' <<<"$held")" "$tamil"
echo
if notepad_done; then echo "Notepad holds what talvorn type gives."; else echo "They differ."; fi

mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo
echo "Screenshot: $screenshot"
echo "TalvornIME and notepad keep running on $DISPLAY (look with DISPLAY=$DISPLAY import"
echo "-window root FILE.png). Press Ctrl+C to end them."
while kill -0 "$xvfb" 2>/dev/null; do sleep 1; done
