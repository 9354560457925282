#!/usr/bin/env bash
# Checks that every C++ file is laid out as .clang-format says, then builds Talvorn every way
# it ships and runs every test:
#   1. native build: unit tests of the engine, rule sets, command line, host core
#   2. AddressSanitizer and UndefinedBehaviorSanitizer build: the same tests
#   3. libFuzzer targets (clang): each runs FUZZ_SECONDS (30) from its seeds; a crashing
#      input is kept in build/fuzz/crashes/<target>
#   4. Windows cross build: the distribution folder, zip and installer, exports and imports
#   5. end-to-end tests under Wine on a virtual display: typing, clicks and inline completion,
#      Backspace granularity, the hook watchdog, the update check, the settings dialog and
#      keyboard window, the installer
#   6. the IBus input methods typed into GTK and Qt windows on a virtual display, and whether the
#      generated files are current
# Installs what it needs on a fresh Debian 12 machine. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh || exit 1

jobs=$(nproc)
stages_passed=0
stages_failed=0
stage() {
    local name=$1
    shift
    echo
    echo "=== $name"
    if "$@"; then
        stages_passed=$((stages_passed + 1))
    else
        stages_failed=$((stages_failed + 1))
        echo "=== FAILED: $name"
    fi
}

native() {
    cmake --preset linux >/dev/null && cmake --build --preset linux -j "$jobs" &&
        ctest --preset linux -j "$jobs"
}
sanitized() {
    cmake --preset linux-asan >/dev/null && cmake --build --preset linux-asan -j "$jobs" &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset linux-asan -j "$jobs"
}
fuzzing() {
    cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$jobs" &&
        tests/fuzz/run.sh build/fuzz
}
windows() {
    cmake --preset windows >/dev/null && cmake --build --preset windows -j "$jobs" &&
        tests/windows/check_binaries.sh build/windows
}

stage "C++ files follow .clang-format" tools/check-format.sh
stage "native build and unit tests" native
stage "sanitizer build and unit tests" sanitized
stage "fuzz targets" fuzzing
stage "Windows cross build and distribution" windows
stage "end-to-end tests under Wine" tests/wine/run.sh build/windows
stage "update check under Wine" env UPDATE_PROBE=build/windows/bin/talvorn_update_probe.exe \
    tests/wine/update_check_test.sh
stage "text around the typing and the hook watchdog under Wine" tests/wine/text_safety.sh build/windows
stage "settings dialog and keyboard window under Wine" tests/wine/ui_e2e.sh build/windows
stage "installer under Wine" tests/wine/installer_test.sh build/windows
stage "IBus input methods in GTK and Qt windows" tests/ibus/run.sh build/linux
stage "generated pictures, icons and help are current" tools/assets/generate.sh --check

echo
echo "stages: $stages_passed passed, $stages_failed failed"
[ "$stages_failed" -eq 0 ]
