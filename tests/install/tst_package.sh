#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a packager and a player get them.
#
#   tst_package.sh <folder>     the packages that tools/package.sh left in the folder: their
#                               fields, contents, size, lintian's verdict and the program's
#                               hardening; then they are unpacked into a scratch root and the
#                               game is started from there
#   tst_package.sh --installed  the game as this system has it installed (after apt install,
#                               or as an autopkgtest)
#
# The game is started from its desktop entry as a player who does not own it, under Xvfb with
# a window manager: the board shows with the window class its entry names, the player's
# highscore is made in ~/.local/share/Zwiebeltanz (in $XDG_DATA_HOME/Zwiebeltanz when that is
# set), and the credits' music and then Olga's greeting sound, recorded by SDL's disk driver.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/shell.sh"
source "$here/game.sh"

usage() { echo "usage: $0 <folder with the .debs> | --installed" >&2; exit 2; }
[ $# -eq 1 ] || usage
for tool in Xvfb openbox xdotool xprop python3; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh --test)"
done

scratch=$(mktemp -d)
chmod 755 "$scratch"
xvfb= openbox= game=
cleanup() {
    stop_game
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    chmod -R u+w "$scratch" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# ---------------------------------------------------------------- the packages
if [ "$1" = --installed ]; then
    root=
    dpkg-query -W -f='${Status}' zwiebeltanz 2>/dev/null | grep -q "ok installed" ||
        fail "zwiebeltanz is not installed"
else
    debs=$(cd "$1" && pwd)
    for tool in lintian hardening-check dpkg-deb readelf; do
        command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh --package)"
    done
    version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
    arch=$(dpkg --print-architecture)
    program=$debs/zwiebeltanz_${version}_$arch.deb
    data=$debs/zwiebeltanz-data_${version}_all.deb
    dbgsym=$debs/zwiebeltanz-dbgsym_${version}_$arch.deb
    for deb in "$program" "$data" "$dbgsym"; do
        [ -f "$deb" ] || fail "$deb was not built"
    done

    # The data is one package for every architecture, and the program needs exactly its own
    # version of it. Qt's German texts are only recommended.
    [ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "zwiebeltanz-data is not Architecture: all"
    depends=$(dpkg-deb -f "$program" Depends)
    [[ ", $depends," == *", zwiebeltanz-data (= $version),"* ]] ||
        fail "zwiebeltanz does not depend on zwiebeltanz-data (= $version): $depends"
    [[ $depends != *qt6-translations-l10n* ]] || fail "qt6-translations-l10n is a Depends: $depends"
    [[ $(dpkg-deb -f "$program" Recommends) == *qt6-translations-l10n* ]] ||
        fail "zwiebeltanz does not recommend qt6-translations-l10n"
    # Every dependency can be had on this system's archive.
    apt-get install -s -qq "$program" "$data" >"$scratch/apt.log" 2>&1 ||
        fail "the packages' dependencies cannot be met: $(cat "$scratch/apt.log")"

    for deb in "$program" "$data" "$dbgsym"; do
        dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/$(basename "$deb").files"
    done
    grep '^\./usr/share/games/' "$scratch/$(basename "$program").files" &&
        fail "the program package holds data (above)"
    grep -v -E '^\./(|usr/|usr/share/|usr/share/games/.*|usr/share/doc/.*)$' \
        "$scratch/$(basename "$data").files" &&
        fail "zwiebeltanz-data holds files outside /usr/share/games and its documentation (above)"

    # What a player downloads, the program and its data, within 20 MB; the debugging
    # information, which Debian keeps in an archive of its own, is counted beside it. Judged at
    # the end, so that everything else is checked as well.
    installed=$(cat "$program" "$data" | wc -c)
    echo "sizes in bytes: $(stat -c '%n %s,' "$program" "$data" "$dbgsym" | sed "s|$debs/||" | tr '\n' ' ')" \
        "program and data $installed, with the debugging information $((installed + $(stat -c %s "$dbgsym")))"

    # lintian on everything the build made (the .changes names it), with every tag shown.
    targets=("$program" "$data" "$dbgsym")
    changes=$debs/zwiebeltanz_${version}_$arch.changes
    [ -f "$changes" ] && targets=("$changes")
    lintian -E --pedantic --display-info --tag-display-limit 0 "${targets[@]}" \
        >"$scratch/lintian.log" 2>&1 || true
    if grep -E '^[A-Z]: ' "$scratch/lintian.log"; then
        fail "lintian has something to say (above)"
    fi

    root=$scratch/root
    for deb in "$program" "$data"; do dpkg-deb -x "$deb" "$root"; done
    chmod -R a-w "$root"
    binary=$root/usr/games/zwiebeltanz

    # Built with Debian's hardening flags, stripped, and its debugging information in the
    # dbgsym package under the program's build id.
    # Control-flow protection cannot be had on Debian 12: its C library's start files carry no
    # such mark, so no program there has it (hardening-check says "no" for ls as well).
    hardening-check --nocfprotection "$binary" >"$scratch/hardening.log" 2>&1 || {
        cat "$scratch/hardening.log"
        fail "hardening-check finds a protection missing"
    }
    cat "$scratch/hardening.log"
    readelf -S -W "$binary" | grep -q -E ' \.(comment|debug_info|symtab) ' &&
        fail "the program is not stripped: $(readelf -S -W "$binary" | grep -E ' \.(comment|debug_[a-z]+|symtab) ')"
    build_id=$(readelf -n "$binary" | sed -n 's/.*Build ID: //p')
    [ -n "$build_id" ] || fail "the program has no build id"
    grep -q "^\./usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug$" \
        "$scratch/$(basename "$dbgsym").files" ||
        fail "zwiebeltanz-dbgsym has no debugging information for build id $build_id"

    # The program sees its data and the library names it opens.
    check_libraries_named "$root/usr/share/games/zwiebeltanz"
    validate_desktop_files "$root"
fi

# ---------------------------------------------------------------- a player's start
usr=$root/usr
entry=$(ls "$usr"/share/applications/de.zwiebeltanz.*.desktop)
player_setup "$scratch"
start_xvfb "$scratch"
xvfb=$xvfb_pid
start_openbox

sound=$home/sound.raw
start_from_entry "$entry" "$usr/games" "$scratch/game.log" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$sound"
wait_for_window '^Zwiebeltanz! V1\.0$' 30 "$scratch/game.log"
check_board_window "$window" "$entry"
wait_for_highscore "$home/.local/share/Zwiebeltanz/Highscore.zwh"

# The credits open at the board's first activation with their music; "Schließen" stops it, and
# Olga greets the players.
wait_for_window '^Programminfo$' 20 "$scratch/game.log"
info=$window
loud=0
for _ in $(seq 100); do
    [ -f "$sound" ] && loud=$(loudest_after "$sound" 0)
    ((loud >= 1000)) && break
    sleep 0.1
done
((loud >= 1000)) || fail "the credits' music did not sound (loudest sample $loud)"
sleep 1
DISPLAY=$display xdotool mousemove --window "$info" 239 471 click 1
sleep 0.5
closed_at=$(stat -c %s "$sound")
loud=0
for _ in $(seq 100); do
    loud=$(loudest_after "$sound" "$closed_at")
    ((loud >= 1000)) && break
    sleep 0.1
done
((loud >= 1000)) || fail "Olga's greeting did not sound after the credits closed (loudest sample $loud)"
# No message box came up (a library that did not open shows one).
windows=$(DISPLAY=$display xdotool search --onlyvisible --name . 2>/dev/null |
    while read -r id; do DISPLAY=$display xdotool getwindowname "$id"; done)
[ "$windows" = "Zwiebeltanz! V1.0" ] || fail "besides the board, the game shows: $windows"
stop_game

# A player who keeps data elsewhere has the game's files there.
start_from_entry "$entry" "$usr/games" "$scratch/game2.log" XDG_DATA_HOME="$home/data"
wait_for_highscore "$home/data/Zwiebeltanz/Highscore.zwh"
stop_game

if [ -n "${installed:-}" ] && ((installed > 20000000)); then
    fail "the program and its data take $installed bytes, more than 20 MB"
fi
echo "the game${root:+ unpacked into a scratch root} started from its entry as" \
    "$(stat -c %U "$home"), showed its board, kept the player's files in the data folder and sounded"
