#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the game needs.
# Usage: tools/install-deps.sh [--test] [--package] [package...]
#        (nothing)   what building and playing need
#        --test      that, and what the tests and the packaging checks need
#        --package   that, and what building the Debian packages (tools/package.sh) and their
#                    checks (tests/install/tst_package.sh) need
#        package...  besides, the tools of one script only (clang for fuzzing, ...)
set -euo pipefail

# Building and playing.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libsdl2-mixer-dev zlib1g-dev libzstd-dev libfontconfig-dev
    espeak-ng sox pngquant
    fonts-liberation fonts-comic-neue fonts-lobster fonts-blankenburg fonts-noto-color-emoji
)
# Tests, benchmarks, screenshots and the checks of the installed files and the .deb.
test_packages=(
    xvfb xdotool imagemagick x11-utils openbox
    libxcb-damage0-dev
    appstream desktop-file-utils librsvg2-bin
    dpkg-dev file
    # The counters read over the desktop's accessibility bus, as a screen reader would.
    python3 python3-pyatspi at-spi2-core dbus-daemon
    # The formatting and the static checks of tools/check.sh.
    clang-format clang-tidy
)
# The Debian packages: debhelper builds them, lintian and devscripts' hardening-check judge them.
package_packages=(
    debhelper dpkg-dev fakeroot lintian devscripts
)

while (($#)); do
    case $1 in
        --test) packages+=("${test_packages[@]}") ;;
        --package) packages+=("${package_packages[@]}") ;;
        *) packages+=("$1") ;;
    esac
    shift
done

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
