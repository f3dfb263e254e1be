#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user of an installed copy gets: the build installed into a temporary prefix holds
# exactly the game's files in their places, its desktop entry, AppStream data and icon theme
# pass their validators, and a read-only copy of it, started from its desktop entry by a user
# who does not own it, comes up to the board under Xvfb with its icon and window class and
# keeps that user's highscore in the user's own data folder. The uninstall script the install
# left removes exactly the installed files again, also from a prefix the tree was moved to.
# Usage: tst_install.sh <build folder> <application id>
set -euo pipefail
build=$(realpath "$1")
app_id=$2
source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/game.sh"

[ -f "$build/bin/Zwiebeltanz.rcc" ] ||
    skip "this build has no pictures and sounds (ZW_BUILD_ASSETS=OFF), so it installs no game"
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh --test)"
done

scratch=$(mktemp -d)
chmod 755 "$scratch"
xvfb=
game=
# Every install rewrites the build's list of installed files, which a player's own install
# left there to uninstall by; it is put back afterwards.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$scratch/player_manifest.txt"
cleanup() {
    if [ -f "$scratch/player_manifest.txt" ]; then
        cp -p "$scratch/player_manifest.txt" "$manifest"
    else
        rm -f "$manifest"
    fi
    stop_game
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    chmod -R u+w "$scratch" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# ---------------------------------------------------------------- the installed files
root=$scratch/root
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"

# The build's program folder holds the game and nothing else: no benchmark, no test program.
# A game started there has left its player's files beside it; they are not installed.
libraries=()
for f in "$build"/bin/*; do
    name=$(basename "$f")
    case "$name" in
        zwiebeltanz | Highscore.zwh | Settings.ini) ;;  # the program and a player's files
        *.DLL | *.dll | *.rcc) libraries+=("$name") ;;
        *) fail "the game's folder holds $name, which is not part of the game" ;;
    esac
done
((${#libraries[@]} > 10)) || fail "only ${#libraries[@]} resource libraries were built"

expected=(
    bin/zwiebeltanz
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/man/man6/zwiebeltanz.6.gz
    share/man/de/man6/zwiebeltanz.6.gz
    share/zwiebeltanz/uninstall.sh
    share/doc/zwiebeltanz/copyright
    share/doc/zwiebeltanz/LICENSES.md
    share/doc/zwiebeltanz/changelog.gz
    share/icons/hicolor/scalable/apps/$app_id.svg
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for name in "${libraries[@]}"; do expected+=("share/zwiebeltanz/$name"); done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the expected ones (- expected, + installed)"

check_libraries_named "$prefix/share/zwiebeltanz"

for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [ "$(file -b "$icon" | cut -d, -f2 | tr -d ' ')" = "${size}x$size" ] ||
        fail "$icon is not ${size}x$size: $(file -b "$icon")"
done
# The scalable icon shows what the painted one shows.
if command -v rsvg-convert >/dev/null && command -v compare >/dev/null; then
    rsvg-convert "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" -o "$scratch/svg.png"
    # compare says by its exit code whether the pictures differ at all; the measure is the point.
    difference=$( (compare -metric RMSE "$scratch/svg.png" \
        "$prefix/share/icons/hicolor/256x256/apps/$app_id.png" null: 2>&1 || true) |
        sed 's/.*(\(.*\))/\1/')
    awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' ||
        fail "the scalable icon differs from the painted one (RMSE $difference)"
else
    echo "note: rsvg-convert or ImageMagick missing, the scalable icon is not compared"
fi

validate_desktop_files "$root"

# ---------------------------------------------------------------- a start as another user
copy=$scratch/copy
cp -a "$prefix" "$copy"
chmod -R a-w "$copy"
find "$copy" -printf '%p %s %T@\n' | sort >"$scratch/copy-before"
player_setup "$scratch"

start_xvfb "$scratch"
xvfb=$xvfb_pid

# Started as the desktop's menu would: by the entry's command, found on the path.
start_from_entry "$copy/share/applications/$app_id.desktop" "$copy/bin" "$scratch/game.log"
wait_for_window '^Zwiebeltanz! V1\.0$' 30 "$scratch/game.log"
check_board_window "$window" "$copy/share/applications/$app_id.desktop"
scores=$home/.local/share/Zwiebeltanz/Highscore.zwh
wait_for_highscore "$scores"
find "$copy" -printf '%p %s %T@\n' | sort | diff -u "$scratch/copy-before" - ||
    fail "the game changed its read-only copy"
stop_game
grep -q . "$scratch/game.log" && echo "the game said: $(cat "$scratch/game.log")"

# ---------------------------------------------------------------- uninstalling
# The script removes every installed file and the game's own folders, and leaves what else
# lies in the prefix: another program's files beside the game's, and the shared folders. It
# works from where the tree was moved to.
chmod -R u+w "$copy"
moved=$scratch/moved
mv "$copy" "$moved"
mkdir -p "$moved/share/icons/hicolor/48x48/apps"
touch "$moved/bin/other" "$moved/share/applications/other.desktop" \
    "$moved/share/icons/hicolor/48x48/apps/other.png"
"$moved/share/zwiebeltanz/uninstall.sh" >"$scratch/uninstall.log" ||
    fail "uninstall.sh failed: $(cat "$scratch/uninstall.log")"
left=$(cd "$moved" && find . ! -type d | sed 's|^\./||' | sort | tr '\n' ' ')
[ "$left" = "bin/other share/applications/other.desktop share/icons/hicolor/48x48/apps/other.png " ] ||
    fail "after uninstall.sh the prefix holds: $left"
for dir in share/zwiebeltanz share/doc/zwiebeltanz share/icons/hicolor/scalable \
    share/icons/hicolor/16x16; do
    [ ! -e "$moved/$dir" ] || fail "uninstall.sh left $dir"
done
for dir in bin share/applications share/metainfo share/man/man6; do
    [ -d "$moved/$dir" ] || fail "uninstall.sh removed the shared folder $dir"
done

echo "installed ${#expected[@]} files; the game started from its entry as $(stat -c %U "$home")" \
    "and keeps its highscore in $scores; uninstall.sh removed them again"
