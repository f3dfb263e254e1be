# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that read the program over the AT-SPI bus share, as a screen reader reads it:
a private X server and a private session bus, the program started on them, and the walk
through its tree. A test exits 77 (skipped) when the accessibility packages are missing."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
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


def find_all(node, name, role=None, depth=0):
    """Every node of that name (and role) below node, in the order a screen reader walks them."""
    if node is None or depth > 40:
        return []
    hits = [node] if node.name == name and role in (None, node.getRole()) else []
    for i in range(node.childCount):
        hits += find_all(node.getChildAtIndex(i), name, role, depth + 1)
    return hits


def find(node, name, role=None):
    hits = find_all(node, name, role)
    return hits[0] if hits else None


def wait_for(pyatspi, program, names, timeout=20):
    """{name: node} of the program's nodes of those names; waits until all of them are there."""
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != program:
                continue
            found = {n: find(app, n) for n in names}
            if all(found.values()):
                return found
        if time.monotonic() > deadline:
            sys.exit("%s did not appear on the accessibility bus" % names)
        time.sleep(0.2)


def act(node, action_name):
    """Does the node's action of that name ("press", "toggle") as a screen reader does it;
    False when the node has no such action."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if action_name not in names:
        return False
    action.doAction(names.index(action_name))
    return True


def serve(seconds):
    """Lets the bus deliver its events to the listeners for that long."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


class Heard:
    """read(event) of the events of one kind over the bus. A program asks the bus for the
    listeners as it starts and learns of later ones only after a while: made before the
    program starts, it hears every event from the program's first."""

    def __init__(self, pyatspi, kind, read):
        self.pyatspi, self.kind, self.read = pyatspi, kind, read
        self.events = []
        pyatspi.Registry.registerEventListener(self.listen, kind)

    def listen(self, event):
        self.events.append(self.read(event))

    def during(self, deed, quiet=1.5):
        """What is heard while deed() runs and for quiet seconds after it, in order."""
        self.events = []
        deed()
        serve(quiet)
        return self.events

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self.listen, self.kind)


def settled(read, wanted, timeout=5):
    """read() once it returns wanted, or what it returns when timeout seconds have passed: a
    change may take a moment to arrive over the bus."""
    deadline = time.monotonic() + timeout
    while True:
        got = read()
        if got == wanted or time.monotonic() > deadline:
            return got
        time.sleep(0.2)


def program_tree(pyatspi, program):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == program:
            return app
    return None


class Program:
    """The program on its own X server, with accessibility on. It prints "ready" whenever it
    has taken a step; step() sends it a line to take the next one."""

    def __init__(self, path):
        self.name = os.path.basename(path)
        self.server, display = start_x_server()
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen([path], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.wait_ready("did not start")

    def wait_ready(self, failure):
        if self.process.stdout.readline().strip() != "ready":
            sys.exit("%s %s" % (self.name, failure))

    def step(self):
        self.process.stdin.write("next\n")
        self.process.stdin.flush()
        self.wait_ready("did not move on")

    def close(self):
        self.process.kill()
        self.process.wait()
        self.server.kill()
        self.server.wait()


class Reading:
    """One reading of the program: the program started (see Program) and what the reading
    found wrong. Its with-block closes the program again however the reading ends."""

    def __init__(self, path):
        import pyatspi  # connects to the session's accessibility bus

        # Listening from before the program starts: see Heard.
        self.names = Heard(
            pyatspi, "object:property-change:accessible-name",
            lambda event: event.any_data if isinstance(event.any_data, str) else event.source.name)
        self.program = Program(path)
        self.failures = []

    def names_announced(self, deed, quiet=1.5):
        """The names that name-change events carry over the bus, in order, while deed() runs
        and for quiet seconds after it: what a screen reader is told to read out again."""
        return self.names.during(deed, quiet)

    def expect(self, what, got, wanted):
        if got != wanted:
            self.failures.append("%s reads %r, wanted %r" % (what, got, wanted))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.program.close()
        self.names.close()


def value_and_text(node):
    """A count as a screen reader gets it: the value and the text the bus reports."""
    return (node.queryValue().currentValue, node.queryText().getText(0, -1))


def placement_faults(pyatspi, node):
    """What is wrong with where a count's characters are, as a screen reader's review finds
    them: each character has a place of its own on the screen, inside the count's, left of the
    next; a point in it gives back its offset; a line or a word is the count whole."""
    text = node.queryText()
    digits = text.getText(0, -1)
    whole = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    faults = []

    def fault(what):
        faults.append("%s (%r): %s" % (node.name, digits, what))

    if text.characterCount != len(digits) or not digits:
        fault("%d characters" % text.characterCount)
    right_of_last = None
    for i in range(len(digits)):
        x, y, w, h = text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
        if w <= 0 or h <= 0:
            fault("character %d has no extents" % i)
            continue
        if x < whole.x or y < whole.y or x + w > whole.x + whole.width or \
                y + h > whole.y + whole.height:
            fault("character %d at %s lies outside %s" % (i, (x, y, w, h), tuple(whole)))
        if right_of_last is not None and x < right_of_last:
            fault("character %d at x %d is not right of the one before" % (i, x))
        right_of_last = x + w
        at = text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        if at != i:
            fault("the middle of character %d gives offset %d" % (i, at))
    for boundary in (pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_WORD_START):
        got = tuple(text.getTextAtOffset(0, boundary))
        if got != (digits, 0, len(digits)):
            fault("boundary %s reads %r" % (boundary, got))
    return faults


def count(window, name):
    """value_and_text of the count of that name in window; None when window has none."""
    node = find(window, name)
    return None if node is None else value_and_text(node)


def run(session_main):
    """The test's main: runs session_main(program path) inside a session bus of its own."""
    program = sys.argv[1]
    if os.environ.get("ZW_ATSPI_SESSION") == "1":
        failures = session_main(program)
        for failure in failures:
            print("FAIL: " + failure)
        sys.exit(1 if failures else 0)
    for tool in ("dbus-run-session", "Xvfb"):
        if shutil.which(tool) is None:
            skip(tool + " is missing")
    if not os.path.exists(LAUNCHER):
        skip("at-spi2-core is missing")
    if importlib.util.find_spec("pyatspi") is None:
        skip("python3-pyatspi is missing")
    # A session bus of our own: the accessibility bus it starts sees this program alone. The
    # bus launcher puts its socket in the runtime folder (or the user's cache when there is
    # none), so a runtime folder of our own keeps tests that run at the same time apart.
    with tempfile.TemporaryDirectory(prefix="zw-atspi-") as runtime:
        env = dict(os.environ, ZW_ATSPI_SESSION="1", XDG_RUNTIME_DIR=runtime)
        code = subprocess.call(["dbus-run-session", "--", sys.executable, sys.argv[0], program],
                               env=env)
    sys.exit(code)
