#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the three windows of Rudizez's Corner as a screen reader does, over the AT-SPI bus:
each window by its caption, the partner buttons by the players' names and whether they can be
pressed, the 24 matches as buttons named by their places, the nine glasses as pictures, the
glass counts by their values, whose move it is, the verdicts; then, after four matches are taken, the count that
went up and the glass that has gone. Exits 77 (skipped) when the accessibility packages are
missing."""

from atspi_harness import Reading, count, find, find_all, program_tree, run, wait_for

PARTNER = "Mitspieler auswählen"
DUEL = "Rudizez's Corner"
RESULT = "Endergebnis"
LOST = "Zu viel getrunken wie? Also Klamotten abgeben!"
WON = "Gut gemacht! Dafür gibt's 400 Punkte."


def check_duel(path):
    import pyatspi  # connects to the session's accessibility bus

    reading = Reading(path)
    program, failures, expect = reading.program, reading.failures, reading.expect

    def showing(window, name):
        # A match or glass that is gone may leave the tree or stay in it unseen.
        node = find(window, name)
        return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)

    with reading:
        found = wait_for(pyatspi, program.name,
                         [PARTNER, DUEL, RESULT, "Streichholz h21", "Glas 9", "Gläser von Bert"])
        for caption in (PARTNER, DUEL, RESULT):
            expect(caption + " role", found[caption].getRole(), pyatspi.ROLE_DIALOG)

        # The partner buttons carry the names; only the others still in the game can be chosen.
        for name, enabled in (("Anna", False), ("Bert", True), ("Cleo", True), ("Dora", False)):
            node = find(found[PARTNER], name, pyatspi.ROLE_PUSH_BUTTON)
            if node is None:
                failures.append("no partner button " + name)
                continue
            expect(name + " can be chosen", node.getState().contains(pyatspi.STATE_ENABLED),
                   enabled)

        duel = found[DUEL]
        places = ["h%d%d" % (r, c) for r in range(1, 5) for c in range(1, 4)]
        places += ["v%d%d" % (r, c) for r in range(1, 4) for c in range(1, 5)]
        missing = [p for p in places
                   if len(find_all(duel, "Streichholz " + p, pyatspi.ROLE_PUSH_BUTTON)) != 1]
        expect("matches not read as one button each", missing, [])
        glasses = [k for k in range(1, 10) if find(duel, "Glas %d" % k, pyatspi.ROLE_IMAGE) is None]
        expect("glasses not read as pictures", glasses, [])
        expect("Gläser von Anna", count(duel, "Gläser von Anna"), (0.0, "0"))
        # Whose move it is, in the name a review reads.
        expect("the panels' names", [(n.name, n.description) for n in find_all(
            duel, "Anna, am Zug", pyatspi.ROLE_LABEL) + find_all(duel, "Bert", pyatspi.ROLE_LABEL)],
            [("Anna, am Zug", "am Zug"), ("Bert", "")])
        expect("Gläser von Bert", count(duel, "Gläser von Bert"), (0.0, "0"))

        result = found[RESULT]
        expect("verdicts", [n.name for n in find_all(result, "Anna", pyatspi.ROLE_LABEL)
                            + find_all(result, LOST, pyatspi.ROLE_LABEL)
                            + find_all(result, "Bert", pyatspi.ROLE_LABEL)
                            + find_all(result, WON, pyatspi.ROLE_LABEL)],
               ["Anna", LOST, "Bert", WON])
        expect("OK", find(result, "OK", pyatspi.ROLE_PUSH_BUTTON) is not None, True)

        # Anna, Bert, Anna, Bert: Bert takes the last match round glass 1 and drinks it.
        program.step()
        duel = find(program_tree(pyatspi, program.name), DUEL, pyatspi.ROLE_DIALOG)
        expect("Gläser von Bert after glass 1", count(duel, "Gläser von Bert"), (1.0, "1"))
        expect("Gläser von Anna after glass 1", count(duel, "Gläser von Anna"), (0.0, "0"))
        expect("Glas 1 after it was drunk", showing(duel, "Glas 1"), False)
        expect("Streichholz h11 after it was taken", showing(duel, "Streichholz h11"), False)
        expect("Glas 2", showing(duel, "Glas 2"), True)
    return failures


if __name__ == "__main__":
    run(check_duel)
