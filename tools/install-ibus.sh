#!/bin/sh
# Installs the Talvorn input methods for IBus for one user, without root.
#
#   tools/install-ibus.sh [PREFIX]     (default ~/.local)
#
# Builds what is installed (the native build folder, build/linux), installs it under
# PREFIX and says how to make IBus find it. Building needs the packages that
# tools/install-deps.sh installs (once, as root).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.local}
case $prefix in /*) ;; *) prefix=$(pwd)/$prefix ;; esac
build=$repo/build/linux

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$repo" && cmake --preset linux >/dev/null)
fi
cmake --build "$build" -j 4 --target ibus-engine-talvorn talvorn-ibus-component TalvornIndic
cmake --install "$build" --prefix "$prefix" >/dev/null

component_path="$prefix/share/ibus/component:/usr/share/ibus/component"
cat <<END
Installed the Talvorn input methods under $prefix.

IBus 1.5 reads no per-user component folder, and IBUS_COMPONENT_PATH replaces
its own list of folders, so your session must name both folders. Add this line
to ~/.profile (or to your desktop's environment settings):

    export IBUS_COMPONENT_PATH="$component_path"

then log out and in again (or set it in a terminal and run: ibus restart).
Add your language, for example "Hindi (Talvorn)", in your desktop's input
settings (GNOME: Settings, Keyboard, Input Sources, +, the language, Other).
END
