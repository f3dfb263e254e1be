#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random play: builds the game with AddressSanitizer and UndefinedBehaviorSanitizer, starts it
# under Xvfb and sends random clicks, keys and menu choices to whatever window it shows on
# top, restarting it whenever it ends. Reports starts, actions, crashes, sanitizer reports and
# hangs (a window that does not answer a ping for 10 s). Not part of CI.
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

# Only the monkey needs these: the X library for its ping, the debugger for a hang's stacks.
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
cc -O2 -o "$work/xping" tools/monkey/xping.c -lX11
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

start_game() {
    starts=$((starts + 1))
    actions_log=$work/logs/start-$starts.actions
    : >"$actions_log"
    ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$work/logs/asan-$starts" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/logs/ubsan-$starts" \
        SDL_AUDIODRIVER=dummy HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        "${as_player[@]}" "$game/zwiebeltanz" >"$work/logs/start-$starts.out" 2>&1 &
    pid=$!
}

# The game's visible windows, bottom to top.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

keep() {  # keep what a finding needs: its kind, this start's actions and output
    local kind=$1
    local dir=$findings/$kind-$starts
    mkdir -p "$dir"
    cp "$actions_log" "$work/logs/start-$starts.out" "$dir/" 2>/dev/null || true
    cp "$work"/logs/*san-"$starts".* "$dir/" 2>/dev/null || true
}

act() {
    local ws top
    ws=$(windows)
    [ -n "$ws" ] || return 0
    top=$(tail -1 <<<"$ws")
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$top" 2>/dev/null)" || return 0
    [ "${WIDTH:-0}" -gt 0 ] || return 0
    local x=$((X + RANDOM % WIDTH)) y=$((Y + RANDOM % HEIGHT)) roll=$((RANDOM % 100)) what
    if ((roll < 55)); then
        what="click $x $y"
        xdotool mousemove "$x" "$y" click 1 2>/dev/null || true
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
        # A menu of the board, a few steps down it, and a choice.
        local board menu steps
        board=$(head -1 <<<"$ws")
        eval "$(xdotool getwindowgeometry --shell "$board" 2>/dev/null)" || return 0
        menu=${menus[RANDOM % ${#menus[@]}]}
        steps=$((RANDOM % 9))
        what="menu $menu down $steps Return"
        xdotool mousemove $((X + 20)) $((Y + 40)) key "$menu" 2>/dev/null || true
        sleep 0.1
        for _ in $(seq "$steps"); do xdotool key Down 2>/dev/null || true; done
        xdotool key Return 2>/dev/null || true
    else
        local text=("Anna" "Bert" "Jürgen Groß" "x" "")
        what="type ${text[RANDOM % ${#text[@]}]}"
        xdotool mousemove "$x" "$y" type -- "${what#type }" 2>/dev/null || true
    fi
    actions=$((actions + 1))
    local title
    title=$(xdotool getwindowname "$top" 2>/dev/null || true)
    echo "${title:-?}" >>"$work/windows.txt"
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
            "$work/xping" "$(head -1 <<<"$ws")" 10000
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
echo "  actions per window (by its title):"
sort "$work/windows.txt" 2>/dev/null | uniq -c | sort -rn | sed 's/^/    /'
[ "$((crashes + hangs))" -eq 0 ] || echo "  findings in $findings"
[ "$((crashes + hangs))" -eq 0 ]
