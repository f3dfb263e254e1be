#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the game needs.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libsdl2-mixer-dev
    espeak-ng sox
    fonts-liberation fonts-comic-neue fonts-lobster fonts-blankenburg fonts-noto-color-emoji
    xvfb xdotool imagemagick x11-utils
    libxcb-damage0-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
