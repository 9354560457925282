#!/bin/sh
# End-to-end tests of the fcitx5 input methods: installs the native build into a test
# prefix, then types into a GTK 3 window and a Qt 5 window on a private X display, through
# a private D-Bus session and an fcitx5 that reads the test prefix's addon beside its own.
#
#   tests/fcitx5/run.sh [BUILD_FOLDER]     (default build/linux)
#
# Installs what it needs when it is missing, brings the build up to date, and exits
# non-zero on any failure. Screenshots are left in BUILD_FOLDER/fcitx5-screenshots.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/linux}
case $build in /*) ;; *) build=$repo/$build ;; esac

"$repo/tools/install-deps.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$repo" && cmake --preset linux -B "$build" >/dev/null)
fi
cmake --build "$build" -j 4 --target talvorn-fcitx5 talvorn-fcitx5-files talvorn \
    talvorn_ibus_test_window TalvornIndic

prefix=$(mktemp -d "${TMPDIR:-/tmp}/talvorn-fcitx5-prefix-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
# Only what fcitx5 uses: the keyboard, its files, and the addon.
for component in keyboard fcitx5; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

# The session bus speaks on standard error; what it says is no news. Debian's python3 has
# PyQt5 and the D-Bus bindings.
status=0
timeout 300 dbus-run-session -- /usr/bin/python3 -B "$repo/tests/fcitx5/fcitx5_e2e.py" \
    "$prefix" "$build/bin" "$build/fcitx5-screenshots" 2>"$prefix/stderr.log" || status=$?
grep -v -e '^dbus-daemon\[' "$prefix/stderr.log" >&2 || true
[ "$status" -eq 0 ] || echo "the fcitx5 tests failed (exit status $status)"
exit "$status"
