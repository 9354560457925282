#!/usr/bin/env bash
# Checks that every C++ file is laid out as .clang-format says, then builds Talvorn every way
# it ships and runs every test:
#   - native build: unit tests of the engine, rule sets, command line, host core, Linux front ends
#   - AddressSanitizer and UndefinedBehaviorSanitizer build: the same tests
#   - libFuzzer targets (clang): each runs FUZZ_SECONDS (30) from its seeds; a crashing
#     input is kept in build/fuzz/crashes/<target>
#   - Windows cross build: the distribution folder, zip and installer, exports and imports
#   - end-to-end tests under Wine on virtual displays: typing, clicks and inline completion,
#     Backspace granularity, the hook watchdog, the update check, the settings dialog and
#     keyboard window, the installer
#   - the Linux input methods (IBus and fcitx5) typed into GTK and Qt windows on virtual
#     displays, and whether the generated files are current
#   - the browser version: the WebAssembly engine against the typed-screen tables, and
#     talvorn.js and the page typed into headless chromium and firefox-esr
# Installs what it needs on a fresh Debian 12 machine. Exits non-zero on any failure.
#
# Stages run in three rounds (builds, tests that need only a build, end-to-end tests); the
# stages of a round share nothing and run side by side, each into a log of its own
# (build/test-logs/<stage>.log), printed whole when the round ends.
set -uo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh || exit 1

jobs=$(nproc)
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
stages_passed=0
stages_failed=0
round_stages=()

# stage NAME COMMAND...: starts a stage of the current round in the background.
stage() {
    local name=$1
    shift
    local log="$logs/${#round_stages[@]}.log"
    round_stages+=("$name")
    (
        start=$(date +%s)
        "$@" >"$log" 2>&1
        status=$?
        echo "$status $(($(date +%s) - start))" >"$log.status"
    ) &
}

# end_round: waits for the round's stages and prints each one's log and result in order.
end_round() {
    wait
    local index
    for index in "${!round_stages[@]}"; do
        local name=${round_stages[$index]} log="$logs/$index.log"
        local status seconds
        read -r status seconds <"$log.status"
        echo
        echo "=== $name (${seconds} s)"
        cat "$log"
        if [ "$status" -eq 0 ]; then
            stages_passed=$((stages_passed + 1))
        else
            stages_failed=$((stages_failed + 1))
            echo "=== FAILED: $name"
        fi
        mv "$log" "$logs/$(echo "$name" | tr -c 'A-Za-z0-9\n' '-').log"
        rm -f "$log.status"
    done
    round_stages=()
}

native_build() { cmake --preset linux >/dev/null && cmake --build --preset linux -j "$jobs"; }
native_tests() { ctest --preset linux -j "$jobs"; }
sanitized() {
    cmake --preset linux-asan >/dev/null && cmake --build --preset linux-asan -j "$jobs" &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            tools/run-test-programs.sh build/linux-asan "$jobs"
}
fuzz_build() { cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$jobs"; }
windows() {
    cmake --preset windows >/dev/null && cmake --build --preset windows -j "$jobs" &&
        tests/windows/check_binaries.sh build/windows
}

stage "C++ files follow .clang-format" tools/check-format.sh
stage "native build" native_build
stage "Windows cross build and distribution" windows
stage "fuzz build" fuzz_build
end_round

stage "native unit tests" native_tests
stage "sanitizer build and unit tests" sanitized
stage "fuzz targets" tests/fuzz/run.sh build/fuzz
stage "generated pictures, icons and help are current" env BUILD_DIR=build/linux tools/assets/generate.sh --check
end_round

stage "end-to-end tests under Wine" tests/wine/run.sh build/windows
stage "update check under Wine" env UPDATE_PROBE=build/windows/bin/talvorn_update_probe.exe \
    tests/wine/update_check_test.sh
stage "text around the typing and the hook watchdog under Wine" tests/wine/text_safety.sh build/windows
stage "settings dialog and keyboard window under Wine" tests/wine/ui_e2e.sh build/windows
stage "installer under Wine" tests/wine/installer_test.sh build/windows
stage "IBus input methods in GTK and Qt windows" tests/ibus/run.sh build/linux
stage "fcitx5 input methods in GTK and Qt windows" tests/fcitx5/run.sh build/linux
stage "browser version in chromium and firefox-esr" tests/web/run.sh build/linux
end_round

echo
echo "stages: $stages_passed passed, $stages_failed failed"
[ "$stages_failed" -eq 0 ]
