# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests share: their verdicts (ctest reads exit code 77 as skipped) and a
# private X server. Sourced, not run.

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    # Called inside $(...), the message goes out all the same, and the test itself ends too.
    [ "$BASHPID" = "$$" ] || kill -USR1 "$$"
    exit 1
}
trap 'exit 1' USR1
# Whatever ends a test early says where and why: a command that failed under `set -e` would
# otherwise end it without a word. Commands inside $(...) are left to the command that runs them.
set -o errtrace
trap 'status=$?; [ "$BASHPID" != "$$" ] || echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: \"$BASH_COMMAND\" exited with $status" >&2' ERR

# start_xvfb <scratch folder>: an X server on a display nobody else uses; sets xvfb_pid and
# display (":N").
start_xvfb() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$1/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$1/display" ]; then
        kill "$xvfb_pid" 2>/dev/null
        fail "Xvfb did not start"
    fi
    display=:$(head -n 1 "$1/display")
}
