#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Talvorn
# need, if any is missing. Runs apt-get update once, and only when needed.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config python3
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine64 wine xvfb xdotool x11-utils
    unicode-data zip unzip libchm-bin imagemagick nsis libicu-dev
    clang clang-format libclang-rt-14-dev
    libibus-1.0-dev ibus ibus-gtk3 libgtk-3-dev dbus-daemon dbus-x11 fonts-noto-core
    wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 lld
    nodejs chromium firefox-esr
    libfcitx5core-dev libfcitx5utils-dev libfcitx5config-dev fcitx5 fcitx5-frontend-gtk3
    fcitx5-frontend-qt5 python3-pyqt5 python3-dbus python3-gi dbus-bin
    x11-xkb-utils libqt5gui5
)
if [ "$#" -gt 0 ]; then packages+=("$@"); fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -eq 0 ]; then exit 0; fi

echo "Installing: ${missing[*]}"
sudo_prefix=()
if [ "$(id -u)" -ne 0 ]; then sudo_prefix=(sudo); fi
"${sudo_prefix[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
