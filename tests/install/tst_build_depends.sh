#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package is built in a clean system from what debian/control names, a developer's
# build from what tools/install-deps.sh installs. Every package the installer brings for
# building must be a Build-Depends as well, or the package build breaks where no developer's
# build did.
# Usage: tst_build_depends.sh <source folder>
set -euo pipefail
source "$(dirname "$0")/../support/shell.sh"
src=$1

# The installer's first list, what building and playing need, without its comments.
installed=$(sed -n '/^packages=(/,/^)/p' "$src/tools/install-deps.sh" | sed '1d; $d; s/#.*//' |
    tr -s ' \t' '\n' | grep . | sort -u)
# The names of debian/control's Build-Depends, without versions, alternatives' brackets or
# build profiles.
declared=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$src/debian/control" | sed '$d; s/^Build-Depends://' |
    tr ',|' '\n\n' | sed 's/[[(<].*//; s/:any//' | tr -d ' \t' | grep . | sort -u)
[ -n "$installed" ] || fail "found no packages in tools/install-deps.sh"
[ -n "$declared" ] || fail "found no Build-Depends in debian/control"

missing=()
for p in $installed; do
    case $p in
        build-essential) continue ;;        # assumed by every Debian package build
        qt6-translations-l10n) continue ;;  # only read when the game runs: a Recommends
        pkg-config) p=pkgconf ;;            # the same program; Debian names pkgconf
    esac
    grep -qx "$p" <<<"$declared" || missing+=("$p")
done
((${#missing[@]} == 0)) ||
    fail "tools/install-deps.sh installs ${missing[*]} for building, which debian/control's Build-Depends lacks"
echo "the $(wc -l <<<"$installed") packages of the installer's build list are Build-Depends"
