#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board's counters as a screen reader does: over the AT-SPI bus, from the real
program on a private X server and a private session bus. Exits 77 (skipped) when the
accessibility packages are missing."""

import importlib.util
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + display


def find(node, name, depth=0):
    if node is None or depth > 40:
        return None
    if node.name == name:
        return node
    for i in range(node.childCount):
        hit = find(node.getChildAtIndex(i), name, depth + 1)
        if hit is not None:
            return hit
    return None


def read_counters(pyatspi, program, names):
    """{name: (value, text)} as the bus reports them; waits up to 20 s for the program."""
    deadline = time.monotonic() + 20
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != program:
                continue
            found = {n: find(app, n) for n in names}
            if all(found.values()):
                return {n: (node.queryValue().currentValue,
                            node.queryText().getText(0, -1)) for n, node in found.items()}
        if time.monotonic() > deadline:
            sys.exit("the counters %s did not appear on the accessibility bus" % names)
        time.sleep(0.2)


def run_in_session(board):
    import pyatspi  # connects to the session's accessibility bus

    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
    program = subprocess.Popen([board], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               text=True)
    failures = []
    try:
        def expect(step, wanted):
            got = read_counters(pyatspi, os.path.basename(board), list(wanted))
            for name, value in wanted.items():
                if got[name] != (float(value), str(value)):
                    failures.append("%s: %s reads %s, wanted %s" % (step, name, got[name], value))

        if program.stdout.readline().strip() != "ready":
            sys.exit("the board did not start")
        expect("start", {"Punkte Änne": 1200, "Punkte Bert": -300, "Klamotten Änne": 6,
                         "Klamotten Bert": 0})
        program.stdin.write("next\n")
        program.stdin.flush()
        if program.stdout.readline().strip() != "ready":
            sys.exit("the board did not move on")
        expect("after a change", {"Punkte Änne": 1700, "Klamotten Änne": 5})
    finally:
        program.kill()
        program.wait()
        server.kill()
        server.wait()
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


def main():
    board = sys.argv[1]
    if os.environ.get("ZW_ATSPI_SESSION") == "1":
        run_in_session(board)
    for tool in ("dbus-run-session", "Xvfb"):
        if shutil.which(tool) is None:
            skip(tool + " is missing")
    if not os.path.exists(LAUNCHER):
        skip("at-spi2-core is missing")
    if importlib.util.find_spec("pyatspi") is None:
        skip("python3-pyatspi is missing")
    env = dict(os.environ, ZW_ATSPI_SESSION="1")
    # A session bus of our own: the accessibility bus it starts sees this program alone.
    sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable, __file__, board],
                             env=env))


if __name__ == "__main__":
    main()
