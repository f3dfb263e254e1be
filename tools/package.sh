#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a clean copy of this source tree, as Debian's own tools do
# (dpkg-buildpackage and debhelper, with debian/ as the recipe), and puts them into OUTDIR:
#   zwiebeltanz       the program, the menu entry, icons, AppStream data, manual pages
#   zwiebeltanz-data  the pictures, music, sound effects and speech (Architecture: all)
#   zwiebeltanz-dbgsym the program's debugging information
# with the source package (.dsc and .tar.xz) and the .buildinfo and .changes files beside them.
#
#   tools/package.sh [--check] [--test] OUTDIR
#     --check  runs the test suite inside the package build as well (it is left out by
#              default: tools/check.sh runs it on the same sources)
#     --test   afterwards checks the packages and starts the packaged game
#              (tests/install/tst_package.sh)
#
# Every file date in the packages is clamped to SOURCE_DATE_EPOCH; unset, it is the date of
# the last commit, so two builds of one commit give the same packages, byte for byte.
# ZW_HOMEPAGE_URL and ZW_SCREENSHOT_BASE_URL, when set, go into the AppStream data.
set -euo pipefail

check=false
test=false
out=
for arg in "$@"; do
    case $arg in
        --check) check=true ;;
        --test) test=true ;;
        -*) echo "usage: $0 [--check] [--test] OUTDIR" >&2; exit 2 ;;
        *) out=$arg ;;
    esac
done
[ -n "$out" ] || { echo "usage: $0 [--check] [--test] OUTDIR" >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

deps=(--package)
$test && deps+=(--test)
"$root/tools/install-deps.sh" "${deps[@]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# debian/control is the list of what the build needs; whatever it names beyond the
# installer's lists comes from there.
if ! (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get build-dep -y -qq "$root"
fi

name=$(cd "$root" && dpkg-parsechangelog -S Source)
version=$(cd "$root" && dpkg-parsechangelog -S Version)
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

# A clean copy: the files git knows (committed or new, not ignored), or without git everything
# but the build folders. It is built in a folder of OUTDIR, the same for each build into the
# same OUTDIR, so that a compiler cache the caller has set up (CMAKE_CXX_COMPILER_LAUNCHER)
# finds its entries again; the packages do not depend on the folder.
work=$out/.build
rm -rf "$work"
mkdir "$work"
trap 'rm -rf "$work"' EXIT
src=$work/$name-$version
mkdir "$src"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    # Files deleted in the working tree, and earlier packages in an OUTDIR inside it, stay out.
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do
            case "$root/$f" in "$out"/*) continue ;; esac
            if [ -e "$root/$f" ] || [ -L "$root/$f" ]; then printf '%s\0' "$f"; fi
        done |
        tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -
    git -C "$root" diff --quiet HEAD 2>/dev/null ||
        echo "note: the working tree differs from its last commit; the packages hold the working tree"
else
    tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
fi
# The source package keeps its files' dates: one date for all, not the checkout's.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    find "$src" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
fi

options=(nocheck)
$check && options=()
log=$out/${name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).build
echo "building $name $version (SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-from debian/changelog}); log: $log"
start=$SECONDS
if ! (cd "$src" && DEB_BUILD_OPTIONS="${options[*]} ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage --build=full --no-sign -j"$(nproc)") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "the package build failed; the whole log is $log" >&2
    exit 1
fi
echo "built in $((SECONDS - start)) s"

for f in "$work"/*.deb "$work"/*.dsc "$work"/*.tar.* "$work"/*.buildinfo "$work"/*.changes; do
    cp "$f" "$out/"
done
(cd "$out" && ls -l ./*"_$version"_*.deb)
echo "all packages together: $(cat "$work"/*.deb | wc -c) bytes; the program and its data," \
    "without the debugging information: $(cat "$work/${name}_"*.deb "$work/$name-data_"*.deb | wc -c) bytes"

if $test; then
    "$root/tests/install/tst_package.sh" "$out"
fi
