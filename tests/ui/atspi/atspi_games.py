#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Ridozazovi's Rache, the singing lesson, Rozid, Coins and Dezov Oziroz as a screen
reader does, over the AT-SPI bus: each window by its caption, the blobs, heads, bins, coins
and dice as buttons by their German names, the piece of rubbish as a graphic named by what it
shows, and every counter with its value (and where its digits stand), before and after the
games have moved on. A bin, a blob, a coin and the throw are pressed through the bus, as a
screen reader's user would press them; the blob then says that it stands, the coin's turn
announces only the names that changed, and a throw, which leaves the grid as it was, announces
none of the grid's. Exits 77 (skipped) when the accessibility packages are missing."""

import time

from atspi_harness import (Reading, act, count, find, placement_faults,
                           program_tree, run, settled, wait_for)

CAPTIONS = ("Ridozazovi's Rache", "Olga's Gesangsstunde", "Rozid", "Coins", "Dezov Oziroz")
BUTTONS = {
    "Ridozazovi's Rache": ["Gebilde %d" % k for k in range(1, 13)],
    "Olga's Gesangsstunde": ["Kopf %d" % k for k in range(1, 6)],
    "Rozid": ["Tonne blau", "Tonne braun", "Tonne gelb", "Tonne grün"],
    "Coins": ["Münze %d" % k for k in range(1, 13)],
    "Dezov Oziroz": ["Würfeln"] + ["Würfel %d" % k for k in range(1, 5)],
}


def check_games(path):
    import pyatspi  # connects to the session's accessibility bus

    reading = Reading(path)
    program, failures, expect = reading.program, reading.failures, reading.expect

    def expect_counters(step, wanted, timeout=5):
        """The counters as the bus reports them; a counter may take a moment to arrive."""
        deadline = time.monotonic() + timeout
        while True:
            tree = program_tree(pyatspi, program.name)
            got = {name: count(find(tree, caption), name)
                   for caption, name in wanted}
            if all(got[name] == (float(value), str(value))
                   for (_, name), value in wanted.items()) or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        for (caption, name), value in wanted.items():
            expect("%s: %s in %s" % (step, name, caption), got[name], (float(value), str(value)))

    def labels(pyatspi, node, depth=0):
        if node is None or depth > 40:
            return []
        found = [node] if node.getRole() == pyatspi.ROLE_LABEL else []
        for i in range(node.childCount):
            found += labels(pyatspi, node.getChildAtIndex(i), depth + 1)
        return found

    def press(window, name):
        """Presses the button the way a screen reader presses it."""
        node = find(window, name, pyatspi.ROLE_PUSH_BUTTON)
        expect(name + " pressed", node is not None and act(node, "press"), True)

    def expect_descriptions(step, window, wanted):
        """{name: description} of the window's nodes; None for a name that is not there."""
        def read():
            nodes = {name: find(window, name) for name in wanted}
            return {name: node and node.description for name, node in nodes.items()}
        expect(step, settled(read, wanted), wanted)

    with reading:
        found = wait_for(pyatspi, program.name, list(CAPTIONS) + ["Bananenschale"])
        for caption in CAPTIONS:
            expect(caption + " role", found[caption].getRole(), pyatspi.ROLE_DIALOG)
            for name in BUTTONS[caption]:
                expect("%s in %s" % (name, caption),
                       find(found[caption], name, pyatspi.ROLE_PUSH_BUTTON) is not None, True)
        expect("Bananenschale role", found["Bananenschale"].getRole(), pyatspi.ROLE_IMAGE)
        # The rules read in whole words where the layout breaks them with a hyphen.
        for caption, words in ((CAPTIONS[0], "daß alle an einer beliebigen identischen Position"),
                               (CAPTIONS[2], "recyclingfähiges Verpackungsmaterial"),
                               (CAPTIONS[3], "diese Runde bei einer Summe von mindestens 17")):
            expect("%s: rules with %r" % (caption, words),
                   any(words in " ".join(label.name.split())
                       for label in labels(pyatspi, found[caption])), True)
        expect_counters("start", {(CAPTIONS[0], "Zeit"): 120, (CAPTIONS[1], "Runde"): 1,
                                  (CAPTIONS[2], "Treffer"): 0, (CAPTIONS[2], "Vergurkt"): 0})
        for caption, name in ((CAPTIONS[0], "Zeit"), (CAPTIONS[1], "Runde"),
                              (CAPTIONS[2], "Treffer"), (CAPTIONS[3], "Summe")):
            failures.extend(placement_faults(pyatspi, find(found[caption], name)))

        # The banana peel goes into the brown bin, pressed the way a screen reader presses.
        press(found["Rozid"], "Tonne braun")
        expect_counters("a right bin", {(CAPTIONS[2], "Treffer"): 1, (CAPTIONS[2], "Vergurkt"): 0})

        # A blob stopped through the bus stands, and says so in its name, which a review reads;
        # the others run on.
        blobs = found[CAPTIONS[0]]
        press(blobs, "Gebilde 1")
        expect_descriptions("Gebilde 1 stopped", blobs,
                            {"Gebilde 1, steht": "steht", "Gebilde 2": ""})
        press(blobs, "Gebilde 1, steht")
        expect_descriptions("Gebilde 1 running again", blobs, {"Gebilde 1": ""})

        # A turned coin is announced once under its new name, and so is the slot it fills;
        # the slots that stay empty are not read out again.
        heard = reading.names_announced(lambda: press(found["Coins"], "Münze 1"))
        expect("names announced when a coin turns",
               sorted(n for n in heard if n.startswith(("Münze", "Aufgedeckt"))),
               ["Aufgedeckt 1: 3", "Münze 1: 3"])
        # A throw leaves the grid as it was: none of its cells is read out again.
        heard = reading.names_announced(lambda: press(found["Dezov Oziroz"], "Würfeln"))
        expect("grid cells announced after a throw",
               [n for n in heard if n.startswith("Gitter")], [])

        program.step()
        wait_for(pyatspi, program.name, ["Glühbirne"])
        tree = program_tree(pyatspi, program.name)
        expect("Bananenschale after the next piece", find(tree, "Bananenschale"), None)
        expect_counters("after a step", {(CAPTIONS[0], "Zeit"): 119, (CAPTIONS[1], "Runde"): 2,
                                         (CAPTIONS[2], "Treffer"): 1})
    return failures


if __name__ == "__main__":
    run(check_games)
