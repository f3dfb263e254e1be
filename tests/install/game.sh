# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests of an installed game share: a player who does not own the installed files,
# the game started from its desktop entry as the menu would start it, and what that player and
# the desktop then see. Sourced after tests/support/shell.sh, not run.

# player_setup <scratch folder>: a home and a runtime folder for the player; run by root, the
# player is "nobody". Sets home, runtime and run_as (the command prefix that runs as the player).
player_setup() {
    home=$1/home
    runtime=$1/runtime
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    run_as=()
    if [ "$(id -u)" -eq 0 ]; then
        id nobody >/dev/null 2>&1 || skip "there is no user nobody to start the game as"
        chown nobody: "$home" "$runtime"
        run_as=(runuser -u nobody --)
    else
        echo "note: not root, so the installed files belong to the user who starts the game"
    fi
}

# start_from_entry <desktop file> <program folder> <log> [VAR=value...]: starts the entry's
# command as the player on $display, found on a path that begins with the program folder, in an
# environment as bare as a desktop session's (no XDG_DATA_HOME unless given). Sets game (its id).
start_from_entry() {
    local entry=$1 bin=$2 log=$3
    shift 3
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [ -n "$exec_line" ] || fail "$entry has no Exec line"
    "${run_as[@]}" env -i HOME="$home" PATH="$bin:/usr/bin:/bin" DISPLAY="$display" \
        XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy "$@" sh -c "exec $exec_line" \
        >"$log" 2>&1 &
    game=$!
}

# stop_game: ends the game started last, if it still runs.
stop_game() {
    if [ -n "${game:-}" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        game=
    fi
}

# wait_for_window <name pattern> <seconds> <log>: sets window to the first visible window of
# that name; fails when the game ends first or the time runs out.
wait_for_window() {
    local pattern=$1 seconds=$2 log=$3
    window=
    for _ in $(seq $((seconds * 10))); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before '$pattern' showed: $(cat "$log")"
        sleep 0.1
    done
    fail "'$pattern' did not show within $seconds seconds: $(cat "$log")"
}

# check_board_window <board window> <desktop file>: what the window manager and the task bar
# see of the board: the game's icon in its sizes (it comes right after the board's first frame,
# so it may follow the window by a moment), and the window class that the desktop entry names,
# by which a desktop finds the entry of a game started from a terminal.
check_board_window() {
    local board=$1 entry=$2 icons= class wanted
    for _ in $(seq 50); do
        icons=$(DISPLAY=$display xprop -len 2000000 -id "$board" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ') || true
        [ -n "$icons" ] && break
        sleep 0.1
    done
    for size in 16 32 48; do
        [[ $icons == *"Icon ($size x $size)"* ]] || fail "the board has no ${size}px icon: $icons"
    done
    # WM_CLASS(STRING) = "instance", "class"
    class=$(DISPLAY=$display xprop -id "$board" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ -n "$wanted" ] || fail "$entry names no StartupWMClass"
    [ "$class" = "$wanted" ] || fail "the board's window class is '$class', the entry names '$wanted'"
}

# wait_for_highscore <file>: the file appears within five seconds, belongs to the player and
# is a highscore table (five records of 260 bytes).
wait_for_highscore() {
    local scores=$1
    for _ in $(seq 50); do
        [ -f "$scores" ] && break
        sleep 0.1
    done
    [ -f "$scores" ] || fail "no highscore file $scores: $(ls -laR "$home")"
    [ "$(stat -c %s "$scores")" -eq 1300 ] || fail "the highscore file has $(stat -c %s "$scores") bytes"
    [ "$(stat -c %U "$scores")" = "$(stat -c %U "$home")" ] ||
        fail "the highscore file belongs to $(stat -c %U "$scores"), not to the player"
}

# validate_desktop_files <root>: the desktop entry and the AppStream data under <root>/usr pass
# their validators, the latter as a whole tree (the metadata, the desktop entry it launches and
# the icon it finds).
validate_desktop_files() {
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$1"/usr/share/applications/*.desktop || fail "desktop-file-validate"
    fi
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate-tree --pedantic --no-net --no-color "$1" >"$1.appstream.log" 2>&1 || {
            cat "$1.appstream.log"
            fail "appstreamcli validate-tree"
        }
        if grep -E '^[EWIP]: ' "$1.appstream.log"; then fail "appstreamcli validate-tree --pedantic"; fi
    fi
}

# check_libraries_named <data folder>: every library the program opens by name is installed
# under that very name: a mini-game whose library the asset build forgot, or spelt in another
# case, would only fail once it is played.
check_libraries_named() {
    local data=$1 opened name
    opened=$(grep -rhoE '"[A-Za-z0-9_@]+\.(dll|DLL|rcc)"' "$(dirname "${BASH_SOURCE[0]}")/../../src" | tr -d '"' | sort -u)
    [ -n "$opened" ] || fail "found no library names in the program's sources"
    for name in $opened; do
        [ -f "$data/$name" ] || fail "the program opens $name, which is not installed in $data"
    done
}

# start_openbox: a window manager on $display, as a desktop has one: it activates the board,
# whose first activation opens the credits. Sets openbox (its id).
start_openbox() {
    DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
    openbox=$!
    for _ in $(seq 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# loudest_after <raw sound> <byte offset>: the loudest sample of a 16-bit recording after the
# offset, 0 to 32768.
loudest_after() {
    python3 - "$1" "$2" <<'PY'
import array, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]) // 4 * 4)
    samples = array.array("h", f.read())
print(max((abs(s) for s in samples), default=0))
PY
}
