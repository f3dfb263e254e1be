#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board's counters with where their digits stand, whose turn it is and who sits out
(in the players' names, which a review reads) as a screen reader does: over the AT-SPI
bus, from the real program on a private X server and a private session bus. Exits 77 (skipped)
when the accessibility packages are missing."""

from atspi_harness import (Reading, find, placement_faults, program_tree, run,
                           settled, value_and_text, wait_for)

BOARD = "Zwiebeltanz! V1.0"


def read_counters(pyatspi, program, names):
    """{name: (value, text)} as the bus reports them; waits up to 20 s for the program."""
    found = wait_for(pyatspi, program, names)
    return {n: value_and_text(node) for n, node in found.items()}


def check_counters(board):
    import pyatspi  # connects to the session's accessibility bus

    reading = Reading(board)
    program, failures = reading.program, reading.failures
    with reading:
        def expect(step, wanted):
            got = read_counters(pyatspi, program.name, list(wanted))
            for name, value in wanted.items():
                if got[name] != (float(value), str(value)):
                    failures.append("%s: %s reads %s, wanted %s" % (step, name, got[name], value))

        def expect_turn(step, wanted, turn):
            """{name: description} of the players' names, and the board's description: a
            review reads the names, the board's description is read when it comes back."""
            def read():
                board = find(program_tree(pyatspi, program.name), BOARD)
                nodes = {name: find(board, name, pyatspi.ROLE_LABEL) for name in wanted}
                return ({name: node and node.description for name, node in nodes.items()},
                        board.description)
            got = settled(read, (wanted, turn))
            if got != (wanted, turn):
                failures.append("%s: the names read %r, wanted %r" % (step, got, (wanted, turn)))

        expect("start", {"Punkte Änne": 1200, "Punkte Bert": -300, "Klamotten Änne": 6,
                         "Klamotten Bert": 0})
        for node in wait_for(pyatspi, program.name, ["Punkte Änne", "Punkte Bert",
                                                     "Klamotten Änne"]).values():
            failures.extend(placement_faults(pyatspi, node))
        expect_turn("start", {"Änne, am Zug": "am Zug", "Bert": "",
                              "Spieler 3, spielt nicht mit": "spielt nicht mit"},
                    "Änne ist am Zug")
        # Only the two names whose state changed are read out again.
        heard = reading.names_announced(program.step)
        heard = sorted(n for n in heard if n.startswith(("Änne", "Bert", "Spieler")))
        if heard != ["Bert, am Zug", "Änne"]:
            failures.append("passing the turn announced %r" % heard)
        expect("after a change", {"Punkte Änne": 1700, "Klamotten Änne": 5})
        expect_turn("after the turn passed",
                    {"Änne": "", "Bert, am Zug": "am Zug",
                     "Spieler 3, spielt nicht mit": "spielt nicht mit"}, "Bert ist am Zug")
    return failures


if __name__ == "__main__":
    run(check_counters)
