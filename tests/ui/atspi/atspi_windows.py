#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the windows of the options and help menus as a screen reader does, over the AT-SPI
bus: each window by its caption, the number fields by their labels with their values, the check
boxes by their labels with their state, the slide on show by what it says; and in the new-game
dialog, "Los geht's" greyed out once the boxes a screen reader unticks leave fewer than two
players; the introduction by what its picture says, and the highscore table one place a line.
Exits 77 (skipped) when the accessibility packages are missing."""

import time

from atspi_harness import Reading, act, find, find_all, program_tree, run, wait_for

SIXES = "Erforderliche Anzahl an Sechsen (4-8):"
TIME = "Verfügbare Zeit (90-180 Sekunden):"
HITS = "Erforderliche Anzahl an Treffern (15-30):"
MISSES = "Maximale Anzahl an Fehlern (10-20):"
FIRST_SLIDE = "Die Zwiebelbande präsentiert"
SECOND_SLIDE = "Zwiebeltanz!"


def named_below(node, depth=0):
    """The names below node, depth first, as a screen reader's review reads them."""
    names = []
    for i in range(node.childCount if depth < 40 else 0):
        child = node.getChildAtIndex(i)
        if child.name:
            names.append(child.name)
        names += named_below(child, depth + 1)
    return names


def check_windows(path):
    import pyatspi  # connects to the session's accessibility bus

    reading = Reading(path)
    program, failures, expect = reading.program, reading.failures, reading.expect

    with reading:
        found = wait_for(pyatspi, program.name,
                         ["Programminfo", "Anforderungen", "Präferenzen", "Zwiebeltanz – Hilfe",
                          SIXES, TIME, "Soundeffekte", "Olga's Kommentare", FIRST_SLIDE])
        for caption, role in (("Programminfo", pyatspi.ROLE_DIALOG),
                              ("Anforderungen", pyatspi.ROLE_DIALOG),
                              ("Präferenzen", pyatspi.ROLE_DIALOG),
                              ("Zwiebeltanz – Hilfe", pyatspi.ROLE_FRAME)):
            expect(caption + " role", found[caption].getRole(), role)

        # Number fields: their label, their value, and for the two games that ask the same
        # questions, the game.
        requirements = found["Anforderungen"]
        for name, values in ((SIXES, [(5, "Dezov Oziroz")]), (TIME, [(100, "Ridozazovi's Rache")]),
                             (HITS, [(16, "Rozid"), (17, "Daz-Udivar")]),
                             (MISSES, [(11, "Rozid"), (12, "Daz-Udivar")])):
            nodes = find_all(requirements, name, pyatspi.ROLE_SPIN_BUTTON)
            expect(name, [(n.queryValue().currentValue, n.description) for n in nodes],
                   [(float(value), game) for value, game in values])

        # Check boxes: their label and whether they are ticked.
        for name, ticked in (("Soundeffekte", False), ("Olga's Kommentare", True),
                             ("Kurzeinführungen", True), ("Profil automatisch laden", False)):
            node = find(found["Präferenzen"], name, pyatspi.ROLE_CHECK_BOX)
            if node is None:
                failures.append("no check box " + name)
                continue
            expect(name + " ticked", node.getState().contains(pyatspi.STATE_CHECKED), ticked)
        expect("Dateiname", find(found["Präferenzen"], "Dateiname", pyatspi.ROLE_TEXT) is not None,
               True)

        # The slide on show says what it says, and only it.
        expect(FIRST_SLIDE + " role", found[FIRST_SLIDE].getRole(), pyatspi.ROLE_IMAGE)
        expect("Schließen", find(found["Programminfo"], "Schließen", pyatspi.ROLE_PUSH_BUTTON)
               is not None, True)
        # What only the pictures say: the introduction's sentence and its game; the places of the
        # highscore table, each one line whole, and their names and points not again.
        intro = find(program_tree(pyatspi, program.name), "Merket auf!", pyatspi.ROLE_DIALOG)
        expect("Merket auf! description", intro and intro.description,
               "Rozid: Gleich werden Ihnen die Regeln dieses Spiels erklärt.")
        highscore = find(program_tree(pyatspi, program.name), "Highscore", pyatspi.ROLE_DIALOG)
        expect("Highscore lines", highscore and named_below(highscore),
               ["1. Jörg, 250 Punkte", "2. Anna, 1 Punkt", "3. leer", "4. leer", "5. leer", "OK"])

        program.step()
        wait_for(pyatspi, program.name, [SECOND_SLIDE])
        tree = program_tree(pyatspi, program.name)
        expect(FIRST_SLIDE + " after the next slide", find(tree, FIRST_SLIDE), None)

        help_text = find(found["Zwiebeltanz – Hilfe"], "Hilfetext")
        if help_text is None:
            failures.append("no Hilfetext in the help")
        else:
            text = help_text.queryText()
            expect("Hilfetext", "So wird gespielt" in text.getText(0, -1), True)

        # Three players unticked the way a screen reader's user unticks them leave one: the
        # game cannot start.
        new_game = find(program_tree(pyatspi, program.name), "Neues Spiel", pyatspi.ROLE_DIALOG)
        start = new_game and find(new_game, "Los geht's", pyatspi.ROLE_PUSH_BUTTON)
        if start is None:
            failures.append("no \"Los geht's\" in Neues Spiel")
            return failures

        def can_start():
            return start.getState().contains(pyatspi.STATE_SENSITIVE)

        expect("Los geht's with four players", can_start(), True)
        for name in ("Spieler 2", "Spieler 3", "Spieler 4"):
            box = find(new_game, name, pyatspi.ROLE_CHECK_BOX)
            if box is None:
                failures.append("no check box " + name)
                continue
            expect(name + " toggled", act(box, "toggle"), True)
        deadline = time.monotonic() + 5
        while can_start() and time.monotonic() < deadline:
            time.sleep(0.2)
        expect("Los geht's with one player", can_start(), False)
    return failures


if __name__ == "__main__":
    run(check_windows)
