#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user of an installed copy gets: the build installed into a temporary prefix holds
# exactly the game's files in their places, its desktop entry, AppStream data and icon theme
# pass their validators, and a read-only copy of it, started from its desktop entry by a user
# who does not own it, comes up to the board under Xvfb with its icon and keeps that user's
# highscore in the user's own data folder.
# Usage: tst_install.sh <build folder> <application id>
set -euo pipefail
build=$(realpath "$1")
app_id=$2
source "$(dirname "$0")/../support/shell.sh"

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
    [ -n "$game" ] && kill "$game" 2>/dev/null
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

# Every library the program opens by name is installed under that very name: a mini-game whose
# library the asset build forgot, or spelt in another case, would only fail once it is played.
opened=$(grep -rhoE '"[A-Za-z0-9_]+\.(dll|DLL|rcc)"' "$(dirname "$0")/../../src" | tr -d '"' | sort -u)
[ -n "$opened" ] || fail "found no library names in the program's sources"
for name in $opened; do
    [ -f "$prefix/share/zwiebeltanz/$name" ] || fail "the program opens $name, which is not installed"
done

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

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
        fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    # The whole tree: the metadata, the desktop entry it launches and the icon it finds.
    appstreamcli validate-tree --no-net --no-color "$root" || fail "appstreamcli validate-tree"
fi

# ---------------------------------------------------------------- a start as another user
copy=$scratch/copy
cp -a "$prefix" "$copy"
chmod -R a-w "$copy"
find "$copy" -printf '%p %s %T@\n' | sort >"$scratch/copy-before"
home=$scratch/home
runtime=$scratch/runtime
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || skip "there is no user nobody to start the game as"
    chown nobody: "$home" "$runtime"
    run_as=(runuser -u nobody --)
else
    echo "note: not root, so the read-only copy belongs to the user who starts it"
fi

start_xvfb "$scratch"
xvfb=$xvfb_pid

# Started as the desktop's menu would: by the entry's command, found on the path.
exec_line=$(sed -n 's/^Exec=//p' "$copy/share/applications/$app_id.desktop")
"${run_as[@]}" env -i HOME="$home" PATH="$copy/bin:/usr/bin:/bin" DISPLAY="$display" \
    XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy sh -c "exec $exec_line" \
    >"$scratch/game.log" 2>&1 &
game=$!

board=
for _ in $(seq 300); do
    board=$(DISPLAY=$display xdotool search --onlyvisible --name '^Zwiebeltanz! V1\.0$' 2>/dev/null | head -n 1) || true
    [ -n "$board" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before the board showed: $(cat "$scratch/game.log")"
    sleep 0.1
done
[ -n "$board" ] || fail "the board did not show within 30 seconds: $(cat "$scratch/game.log")"

# What the window manager and the task bar see: the game's icon in its sizes. It comes right
# after the board's first frame, so it may follow the window by a moment.
icons=
for _ in $(seq 50); do
    icons=$(DISPLAY=$display xprop -len 2000000 -id "$board" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ') || true
    [ -n "$icons" ] && break
    sleep 0.1
done
for size in 16 32 48; do
    [[ $icons == *"Icon ($size x $size)"* ]] || fail "the board has no ${size}px icon: $icons"
done

scores=$home/.local/share/Zwiebeltanz/Highscore.zwh
for _ in $(seq 50); do
    [ -f "$scores" ] && break
    sleep 0.1
done
[ -f "$scores" ] || fail "no highscore file in the user's data folder: $(ls -laR "$home")"
[ "$(stat -c %s "$scores")" -eq 1300 ] || fail "the highscore file has $(stat -c %s "$scores") bytes"
[ "$(stat -c %U "$scores")" = "$(stat -c %U "$home")" ] ||
    fail "the highscore file belongs to $(stat -c %U "$scores"), not to the player"
find "$copy" -printf '%p %s %T@\n' | sort | diff -u "$scratch/copy-before" - ||
    fail "the game changed its read-only copy"
grep -q . "$scratch/game.log" && echo "the game said: $(cat "$scratch/game.log")"

echo "installed ${#expected[@]} files; the game started from its entry as $(stat -c %U "$home")" \
    "and keeps its highscore in $scores"
