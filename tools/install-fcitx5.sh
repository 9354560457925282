#!/bin/sh
# Installs the Talvorn input methods for fcitx5 for one user, without root.
#
#   tools/install-fcitx5.sh [PREFIX]     (default ~/.local)
#
# Builds what is installed (the native build folder, build/linux), installs the keyboard
# and the fcitx5 addon under PREFIX and says what the session needs for fcitx5 to find
# them. Building needs the packages that tools/install-deps.sh installs (once, as root).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.local}
case $prefix in /*) ;; *) prefix=$(pwd)/$prefix ;; esac
build=$repo/build/linux

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$repo" && cmake --preset linux >/dev/null)
fi
cmake --build "$build" -j 4 --target talvorn-fcitx5 talvorn-fcitx5-files TalvornIndic
for component in keyboard fcitx5; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

cat <<END
Installed the Talvorn input methods for fcitx5 under $prefix.

The addon file names its library by its full path ($prefix/lib/fcitx5/talvorn.so),
so fcitx5 needs no FCITX_ADDON_DIRS (which would replace its own folder of addons).
END
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
if [ "$prefix/share" = "$data_home" ]; then
    cat <<END
fcitx5 reads the addon and input method files from $prefix/share/fcitx5 by itself.
END
else
    cat <<END
fcitx5 reads the addon and input method files from the folders of XDG_DATA_DIRS,
which must name $prefix/share beside the system's folders. Add this line to
~/.profile (or to your desktop's environment settings):

    export XDG_DATA_DIRS="$prefix/share:\${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

and log out and in again.
END
fi
cat <<END

Restart fcitx5 (fcitx5 -r, or log out and in again), then add your language, for
example "Hindi (Talvorn)", in fcitx5's configuration (fcitx5-configtool, or on
KDE Plasma: System Settings, Input Method, Add Input Method; untick "Only Show
Current Language" to see every language).
END
