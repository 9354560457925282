#!/bin/sh
# End-to-end tests of the IBus input methods: installs the native build into a test
# prefix, then types into a GTK 3 window and a Qt 5 window (tests/linux/qt_test_window.py)
# on a private X display, through a private D-Bus session and an ibus-daemon that reads
# the test prefix's component file beside the system's.
#
#   tests/ibus/run.sh [BUILD_FOLDER]     (default build/linux)
#
# Installs what it needs when it is missing, brings the build up to date, and exits
# non-zero on any failure. Screenshots are left in BUILD_FOLDER/ibus-screenshots.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/linux}
case $build in /*) ;; *) build=$repo/$build ;; esac

"$repo/tools/install-deps.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$repo" && cmake --preset linux -B "$build" >/dev/null)
fi
cmake --build "$build" -j 4 --target ibus-engine-talvorn talvorn-ibus-component talvorn \
    talvorn_ibus_test_window talvorn_ibus_test_panel TalvornIndic

prefix=$(mktemp -d "${TMPDIR:-/tmp}/talvorn-ibus-prefix-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# The session bus and the IBus portal it tries to start speak on standard error; what
# they say is no news.
status=0
timeout 300 dbus-run-session -- python3 -B "$repo/tests/ibus/ibus_e2e.py" "$prefix" "$build/bin" \
    "$build/ibus-screenshots" 2>"$prefix/stderr.log" || status=$?
grep -v -e '^dbus-daemon\[' -e 'Not connected to the ibus bus' "$prefix/stderr.log" >&2 || true
[ "$status" -eq 0 ] || echo "the IBus tests failed (exit status $status)"
exit "$status"
