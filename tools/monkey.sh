#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random play: builds the game with AddressSanitizer and UndefinedBehaviorSanitizer, starts it
# under Xvfb and sends random clicks, keys and menu choices to whatever window it shows on
# top, restarting it whenever it ends. On the board it asks for new games and spins the bottle,
# so that the rounds come up; a window outside the rounds (help, menu windows, file dialogs,
# message boxes) is left after a few actions with Escape, its close button or Return. Reports
# starts, actions, crashes, sanitizer reports, hangs (a window that does not answer a ping for
# 10 s) and the actions each kind of window had. Not part of CI.
#
#   tools/monkey.sh [minutes] [--display N] [--seed S]      (default: 5 minutes)
#
# Everything it finds is kept in build-monkey/findings/: the sanitizer report, the last
# actions before it and, for a hang, the stacks of the frozen program.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
root=$PWD
minutes=5
display=
seed=$RANDOM
while (($#)); do
    case $1 in
        --display) display=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        *) minutes=$1; shift ;;
    esac
done
RANDOM=$seed
jobs=$(nproc)

# Only the monkey needs these: the X library for its ping and close, the debugger for a hang's stacks.
tools/install-deps.sh --test libx11-dev gdb

# The libraries come from the normal build; the program from the sanitizer build.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target zwassets
[ -f build-sanitize/CMakeCache.txt ] ||
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON \
        -DZW_BUILD_ASSETS=OFF
cmake --build build-sanitize -j "$jobs" --target zwiebeltanz

work=$root/build-monkey
game=$work/game
findings=$work/findings
rm -rf "$work"
mkdir -p "$game" "$findings" "$work/logs"
cc -O2 -o "$work/xwm" tools/monkey/xwm.c -lX11
# A folder of its own, so that the highscore and settings it writes stay out of the builds.
cp build-sanitize/bin/zwiebeltanz "$game/"
find build/bin -maxdepth 1 -type f \( -iname '*.dll' -o -name '*.rcc' \) -exec cp {} "$game/" \;

# The file dialogs reach every folder, and their context menu deletes files. Run by root, the
# game plays as "nobody", who may write only its own folder, its home and its logs.
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
as_player=()
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    chown -R nobody:"$(id -gn nobody)" "$game" "$home" "$work/logs"
    as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi

if [ -z "$display" ]; then
    for n in $(seq 45 99); do
        [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=$n; break; }
    done
fi
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display"
pid=
cleanup() {
    if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

starts=0 actions=0 crashes=0 reports=0 hangs=0 normal_ends=0
keys=(Return Escape space Tab Up Down Left Right F1 F2 a n j 1 2 3 BackSpace)
menus=(alt+s alt+o alt+b alt+h)
actions_log=
# What the monkey knows of the window on top: how many actions it has had and how many more it
# gets before the monkey tries to leave it. A game runs once "Neues Spiel" was answered or a
# round window came up; until then the board asks for a new game more often.
last_top= on_top=0 patience=0 game_on=0 what=

start_game() {
    starts=$((starts + 1))
    actions_log=$work/logs/start-$starts.actions
    : >"$actions_log"
    game_on=0
    ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$work/logs/asan-$starts" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/logs/ubsan-$starts" \
        SDL_AUDIODRIVER=dummy HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        "${as_player[@]}" "$game/zwiebeltanz" >"$work/logs/start-$starts.out" 2>&1 &
    pid=$!
}

# The game's visible windows, bottom to top.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# The kind of a window, by its title. Menus and tooltips are told apart before: they bear the
# program's name, as the plain message boxes do.
window_class() {
    case $1 in
        "Zwiebeltanz! V1.0") echo board ;;
        "Neues Spiel") echo new-game ;;
        "Daz-Udivar" | "Coins" | "Ridozazovi's Rache" | "Dezov Oziroz" | "Olga's Gesangsstunde" | \
            "Rozid" | "Rudizez's Corner") echo mini-game ;;
        "Ereigniskarte") echo event-card ;;
        "Mitspieler auswählen" | "Endergebnis" | "Merket auf!" | "Aus und vorbei" | \
            "Der Sieger steht fest!") echo round ;;
        "") echo round ;;  # the outcome of a round: a picture that closes by itself
        "Highscore" | "Programminfo" | "Präferenzen" | "Anforderungen") echo menu-window ;;
        "Zwiebeltanz – Hilfe") echo help ;;
        "Spielstand laden" | "Spielstand speichern" | "Profil laden" | "Öffnen" | "Speichern" | \
            "Speichern unter" | "Open" | "Save" | "Save As") echo file-dialog ;;
        "Zwiebeltanz" | "Information" | "Fehler" | "Bestätigen" | "Warnung") echo message-box ;;
        *) echo other ;;
    esac
}

# How many actions a window of this kind gets before the monkey tries to leave it. The rounds'
# windows end by themselves (a game lost or won, a card read); the others would keep the
# monkey forever, as the help window once did.
patience_of() {
    case $1 in
        board) patience=1000000 ;;
        mini-game | event-card | round) patience=$((150 + RANDOM % 100)) ;;
        new-game) patience=$((1 + RANDOM % 5)) ;;
        menu-window | file-dialog) patience=$((3 + RANDOM % 12)) ;;
        *) patience=$((2 + RANDOM % 7)) ;;
    esac
}

click() { xdotool mousemove "$1" "$2" click 1 2>/dev/null || true; }

menu() {  # a menu of the board, a few steps down it, and a choice
    local board=$1 menu=$2 steps=$3 X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$board" 2>/dev/null)" || return 0
    what="menu $menu down $steps Return"
    xdotool mousemove $((X + 20)) $((Y + 40)) key "$menu" 2>/dev/null || true
    sleep 0.1
    for _ in $(seq "$steps"); do xdotool key Down 2>/dev/null || true; done
    xdotool key Return 2>/dev/null || true
}

any_action() {  # anything a player may do in the window: x y board [round]
    local x=$1 y=$2 roll=$((RANDOM % 100))
    # The rounds' windows are played with the mouse: more clicks there, so that rounds end sooner.
    if [ "${4:-}" = round ] && ((roll < 50)); then roll=0; fi
    if ((roll < 55)); then
        what="click $x $y"
        click "$x" "$y"
    elif ((roll < 60)); then
        what="double click $x $y"
        xdotool mousemove "$x" "$y" click --repeat 2 1 2>/dev/null || true
    elif ((roll < 62)); then
        what="right click $x $y"
        xdotool mousemove "$x" "$y" click 3 2>/dev/null || true
    elif ((roll < 82)); then
        local key=${keys[RANDOM % ${#keys[@]}]}
        what="key $key"
        xdotool mousemove "$x" "$y" key "$key" 2>/dev/null || true
    elif ((roll < 92)); then
        menu "$3" "${menus[RANDOM % ${#menus[@]}]}" $((RANDOM % 9))
    else
        local text=("Anna" "Bert" "Jürgen Groß" "x" "")
        what="type ${text[RANDOM % ${#text[@]}]}"
        xdotool mousemove "$x" "$y" type -- "${what#type }" 2>/dev/null || true
    fi
}

board_action() {  # the bottle starts the rounds: most clicks go there once a game runs
    local board=$1 x=$2 y=$3 roll=$((RANDOM % 100)) new=3
    ((game_on)) || new=25
    if ((roll < new)); then
        menu "$board" alt+s 0  # Spiel, Neu
    elif ((roll < new + 10)); then
        # A menu command that opens a window: the rounds take most of the time, and random
        # menu choices alone seldom came to the file dialogs.
        local commands=("alt+s 2" "alt+s 3" "alt+s 4" "alt+s 5" "alt+o 3" "alt+o 4" "alt+h 0")
        local command=${commands[RANDOM % ${#commands[@]}]}
        menu "$board" "${command% *}" "${command#* }"
    elif ((roll < new + 55)); then
        local X Y WIDTH HEIGHT WINDOW SCREEN
        eval "$(xdotool getwindowgeometry --shell "$board" 2>/dev/null)" || return 0
        # The bottle: 200 x 200 at (120, 208) of the board below the menu bar.
        x=$((X + 130 + RANDOM % 180)) y=$((Y + HEIGHT - 525 + 218 + RANDOM % 180))
        what="click bottle $x $y"
        click "$x" "$y"
    else
        any_action "$x" "$y" "$board"
    fi
}

leave() {  # tries to leave the window on top, one way after the other
    local top=$1 class=$2 step=$((on_top - patience))
    local ways=(Escape close Return)
    if [ "$class" = new-game ]; then ways=(Return Escape close); fi
    if ((step > ${#ways[@]})); then
        # Nothing closed it: it gets more actions, then the ways again.
        patience=$((on_top + 5 + RANDOM % 10))
        what="gives up leaving"
        return
    fi
    local way=${ways[step - 1]}
    case $way in
        close)
            what="close (WM_DELETE_WINDOW)"
            "$work/xwm" close "$top" || true
            ;;
        *)
            what="key $way to leave"
            xdotool key "$way" 2>/dev/null || true
            ;;
    esac
    if [ "$class/$way" = new-game/Return ]; then game_on=1; fi
}

act() {
    local ws top board
    ws=$(windows)
    [ -n "$ws" ] || return 0
    top=$(tail -1 <<<"$ws")
    board=$(head -1 <<<"$ws")
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$top" 2>/dev/null)" || return 0
    [ "${WIDTH:-0}" -gt 0 ] || return 0
    local x=$((X + RANDOM % WIDTH)) y=$((Y + RANDOM % HEIGHT)) title class
    title=$(xdotool getwindowname "$top" 2>/dev/null || true)
    if "$work/xwm" popup "$top"; then
        class=popup
    else
        class=$(window_class "$title")
        # A window manager gives the focus to a window that comes up, and to the one below when
        # it closes; without one, keys would go nowhere until the next click.
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$top" ] ||
            xdotool windowfocus "$top" 2>/dev/null || true
    fi
    if [ "$top" != "$last_top" ]; then
        last_top=$top on_top=0
        patience_of "$class"
    fi
    on_top=$((on_top + 1))
    case $class in
        mini-game | event-card | round) game_on=1 ;;
    esac
    if [ "$title" = "Der Sieger steht fest!" ]; then game_on=0; fi
    if ((on_top > patience)); then
        leave "$top" "$class"
    elif [ "$class" = board ]; then
        board_action "$board" "$x" "$y"
    else
        local round=
        case $class in mini-game | event-card | round) round=round ;; esac
        any_action "$x" "$y" "$board" $round
    fi
    actions=$((actions + 1))
    printf '%s\t%s\n' "$class" "${title:-(no title)}" >>"$work/windows.txt"
    echo "[${title:-?}] $what" >>"$actions_log"
}

echo "Monkey: $minutes minutes on display :$display, seed $seed"
end=$((SECONDS + minutes * 60))
last_ping=$SECONDS
start_game
while ((SECONDS < end)); do
    if ! kill -0 "$pid" 2>/dev/null; then
        set +e
        wait "$pid"
        rc=$?
        set -e
        san=("$work"/logs/*san-"$starts".*)
        found=${#san[@]}
        if ((found > 0)); then
            reports=$((reports + found))
            crashes=$((crashes + 1))
            keep crash
        elif ((rc != 0)); then
            crashes=$((crashes + 1))
            keep exit-$rc
        else
            normal_ends=$((normal_ends + 1))
        fi
        start_game
        sleep 1
        continue
    fi
    act
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
    if ((SECONDS - last_ping >= 3)); then
        last_ping=$SECONDS
        ws=$(windows)
        if [ -n "$ws" ]; then
            set +e
            "$work/xwm" ping "$(head -1 <<<"$ws")" 10000
            answer=$?
            set -e
            if ((answer == 1)) && kill -0 "$pid" 2>/dev/null; then
                hangs=$((hangs + 1))
                keep hang
                gdb -p "$pid" -batch -ex 'thread apply all bt' >"$findings/hang-$starts/stacks.txt" 2>&1 || true
                kill -9 "$pid" 2>/dev/null || true
                wait "$pid" 2>/dev/null || true
                start_game
                sleep 1
            fi
        fi
    fi
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

echo
echo "Monkey figures ($minutes min, seed $seed):"
echo "  starts: $starts (normal ends: $normal_ends)"
echo "  actions: $actions"
echo "  crashes: $crashes"
echo "  sanitizer reports: $reports"
echo "  hangs: $hangs"
table() {  # count, share and name, most first
    sort | uniq -c | sort -rn | awk -v all="$actions" \
        '{ n = $1; sub(/^ *[0-9]+ /, ""); printf "    %6d  %5.1f%%  %s\n", n, 100 * n / all, $0 }'
}
echo "  actions per kind of window:"
cut -f1 "$work/windows.txt" 2>/dev/null | table
echo "  actions per window (by its title):"
cut -f2 "$work/windows.txt" 2>/dev/null | table
[ "$((crashes + hangs))" -eq 0 ] || echo "  findings in $findings"
[ "$((crashes + hangs))" -eq 0 ]
