#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (openbox on Xvfb), the help window and a dialog open centred by
# their frames over the board, and once the player has moved a dialog, it stays there, also
# after it was minimised. A window without decorations is where a screen reader is told it is.
# A box of the start, before the board is shown, stands in the middle of the screen.
# Usage: tst_dialog_placement.sh <the game's folder> <the frameless_place program>
set -euo pipefail
game_dir=$(realpath "$1")
frameless_place=$2
source "$(dirname "$0")/../../support/shell.sh"
[ -f "$game_dir/Zwiebeltanz.rcc" ] || skip "this build has no pictures (ZW_BUILD_ASSETS=OFF)"
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh --test)"
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A copy of the game's folder, so its highscore file lands there and not in the build.
mkdir "$scratch/game"
cp -l "$game_dir"/zwiebeltanz "$game_dir"/*.DLL "$game_dir"/*.dll "$game_dir"/*.rcc \
    "$scratch/game/" 2>/dev/null || cp "$game_dir"/zwiebeltanz "$game_dir"/*.DLL \
    "$game_dir"/*.dll "$game_dir"/*.rcc "$scratch/game/"

start_xvfb "$scratch"
pids+=("$xvfb_pid")
export DISPLAY=$display
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch SDL_AUDIODRIVER=dummy

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# window_with <name>: the id of the visible window with that exact caption, waited for.
window_with() {
    local id=
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window \"$1\" appeared"
    echo "$id"
}
# frame_extents <id>: the widths of the frame's left, right, top and bottom edges. A window
# that openbox has not framed yet has no such property ("_NET_FRAME_EXTENTS:  not found."):
# that is waited for, not read as numbers.
frame_extents() {
    local line
    for _ in $(seq 50); do
        line=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || true
        if [[ $line =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]]; then
            echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
            return
        fi
        sleep 0.1
    done
    fail "openbox gave window $1 no frame within 5 s (xprop said: ${line:-nothing})"
}
# frame <id>: the window's frame as "left top width height".
frame() {
    local x y w h l r t b extents
    extents=$(frame_extents "$1")
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF} /Width/ {print "w=" $NF} /Height/ {print "h=" $NF}')"
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# settled <id>: waits until the window's frame stops moving.
settled() {
    local last= now
    for _ in $(seq 30); do
        now=$(frame "$1")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.2
    done
}

# centred_on <id> <area "left top width height"> <what> [pixels]: fails unless the window's
# frame is centred on the area, to within a pixel of rounding or the pixels given.
centred_on() {
    local wx wy ww wh ax ay aw ah slack=$((2 * ${4:-1}))
    read -r wx wy ww wh <<<"$(frame "$1")"
    read -r ax ay aw ah <<<"$2"
    # Twice the centres, to stay in whole numbers.
    local off_x=$(((wx * 2 + ww) - (ax * 2 + aw))) off_y=$(((wy * 2 + wh) - (ay * 2 + ah)))
    ((off_x >= -slack && off_x <= slack && off_y >= -slack && off_y <= slack)) ||
        fail "the frame $wx,$wy ${ww}x$wh of $3 is not centred on $ax,$ay ${aw}x$ah"
}

# A start profile that is missing: its box comes while the board is built and not yet placed.
# It once stood at the screen's upper left. Placed before openbox frames it, it may stand half
# a title bar off the middle.
printf '[Profile]\nPreload=1\nFilename=%s/fehlt.zwp\n' "$scratch" >"$scratch/game/Settings.ini"
"$scratch/game/zwiebeltanz" >"$scratch/start.log" 2>&1 &
starting=$!
pids+=($starting)
box=$(window_with 'Fehler')
settled "$box"
read -r _ _ screen_w screen_h <<<"$(xwininfo -root | awk '/Width/ {w=$NF} /Height/ {h=$NF} END {print 0, 0, w, h}')"
centred_on "$box" "0 0 $screen_w $screen_h" "the start's box" 16
kill "$starting"
wait "$starting" 2>/dev/null || true
rm "$scratch/game/Settings.ini"

"$scratch/game/zwiebeltanz" >"$scratch/game.log" 2>&1 &
pids+=($!)
board=$(window_with 'Zwiebeltanz! V1\.0')
# The credits open at the board's first activation; their "Schließen" ends them.
info=$(window_with 'Programminfo')
settled "$info"
xdotool mousemove --window "$info" 239 471 click 1
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Programminfo$' >/dev/null 2>&1 || break
    sleep 0.1
done
# The help window, larger than the board, opens centred on it where the screen has room,
# and with its title bar on the screen where it has not.
xdotool windowmove "$board" 150 90
settled "$board"
xdotool windowactivate --sync "$board" key F1
help=$(window_with 'Zwiebeltanz – Hilfe')
settled "$help"
# Before it is mapped, its frame is taken to be the board's; openbox gives a window that can be
# resized a grip a few pixels high along its bottom besides.
centred_on "$help" "$(frame "$board")" "the help window" 4
xdotool windowclose "$help" 2>/dev/null || xdotool key --window "$help" alt+F4
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Zwiebeltanz – Hilfe$' >/dev/null 2>&1 || break
    sleep 0.1
done

# Off the screen's centre, so a dialog centred over the board is told from one on the screen.
xdotool windowmove "$board" 10 10
settled "$board"

xdotool windowactivate --sync "$board" key alt+s
sleep 0.3
xdotool key n
dialog=$(window_with 'Neues Spiel')
settled "$dialog"
centred_on "$dialog" "$(frame "$board")" "the dialog"

xdotool windowmove "$dialog" 40 60
settled "$dialog"
moved=$(frame "$dialog")
xdotool windowminimize "$dialog"
sleep 0.5
xdotool windowactivate "$dialog" 2>/dev/null || xdotool windowmap "$dialog"
settled "$dialog"
[ "$(frame "$dialog")" = "$moved" ] ||
    fail "the dialog went from $moved to $(frame "$dialog") when it came back"
"$frameless_place" || fail "a window without decorations is not where Qt takes it to be"
echo "the start's box opened centred on the screen; the help window and the dialog opened centred by their frames on the board; the dialog stayed where it was moved"
