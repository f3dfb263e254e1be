#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the AppStream screenshots of this folder from the game itself: the new-game dialog
# with four names, the board once the game has begun, and Rudizezs Corner from the practice
# menu. The game runs under Xvfb with openbox, as on a desktop, at twice its size
# (QT_SCALE_FACTOR=2, with its pictures painted at twice the size), so that each shot of the
# window and its frame is about 1400 pixels wide, as large as software centres show them.
#
#   desktop/screenshots/take.sh [game folder] [scale]     (default: build/bin, 2)
#
# The shots are written over the ones here; look at them before committing them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game_dir=$(realpath "${1:-$here/../../build/bin}")
scale=${2:-2}
source "$here/../../tests/support/shell.sh"
source "$here/../../tests/install/game.sh"
[ -f "$game_dir/Zwiebeltanz.rcc" ] || fail "$game_dir holds no built game"
for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps.sh --test)"
done

scratch=$(mktemp -d)
xvfb= openbox= game=
cleanup() {
    stop_game
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# A copy of the game's folder with a highscore and settings of its own.
mkdir "$scratch/game"
cp "$game_dir"/zwiebeltanz "$game_dir"/*.DLL "$game_dir"/*.dll "$game_dir"/*.rcc "$scratch/game/"

Xvfb -displayfd 3 -nolisten tcp -screen 0 "$((1024 * scale))x$((768 * scale))x24" \
    3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display=:$(head -n 1 "$scratch/display")
export DISPLAY=$display
mkdir -m 700 "$scratch/runtime"
start_openbox

# shot <file> [window]: the board with its frame, and the window over it with its frame, as a
# player sees them on the screen.
shot() {
    local id frame geometry=
    for id in "$board" "${2:-$board}"; do
        frame=$(xwininfo -tree -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        geometry+=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $NF}
            /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} /Height/ {h = $NF}
            END {print x, y, x + w, y + h}')$'\n'
    done
    geometry=$(awk 'NF == 4 { if (!n++) {l = $1; t = $2; r = $3; b = $4}
            if ($1 < l) l = $1; if ($2 < t) t = $2; if ($3 > r) r = $3; if ($4 > b) b = $4 }
        END {print r - l "x" b - t "+" l "+" t}' <<<"$geometry")
    import -window root -crop "$geometry" +repage "$scratch/shot.png"
    # Without the alpha channel and the time stamps, so that the file only changes with the picture.
    convert "$scratch/shot.png" -alpha off -define png:exclude-chunks=date,time "$1"
    echo "$1: $(identify -format '%wx%h' "$1")"
}

# start_game: a fresh start, up to the board once the credits are closed and Olga has spoken.
start_game() {
    rm -f "$scratch/game/Highscore.zwh" "$scratch/game/Settings.ini"
    XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=$scale \
        "$scratch/game/zwiebeltanz" >"$log" 2>&1 &
    game=$!
    wait_for_window '^Zwiebeltanz! V1\.0$' 30 "$log"
    board=$window
    wait_for_window '^Programminfo$' 20 "$log"
    sleep 1
    xdotool mousemove --window "$window" "$((239 * scale))" "$((471 * scale))" click 1
    sleep 3
}
log=$scratch/game.log

# Rudizezs Corner, the last game of the practice menu, which is open outside a game only.
start_game
xdotool windowactivate --sync "$board" key alt+b
sleep 0.5
xdotool key Up Return
wait_for_window "^Rudizez's Corner\$" 10 "$log"
sleep 2
shot "$here/rudizez.png" "$window"
stop_game

# A new game of four: the dialog's focus starts on the first box; each name follows its box.
start_game
xdotool windowactivate --sync "$board" key alt+s n
wait_for_window '^Neues Spiel$' 10 "$log"
sleep 1
for name in Anne Bert Carla Dieter; do
    xdotool key Tab ctrl+a type "$name"
    xdotool key Tab
done
sleep 0.5
shot "$here/newgame.png"
xdotool key Return
sleep 3
shot "$here/board.png"
