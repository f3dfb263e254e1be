#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the AT-SPI bus, as a screen reader does, while the event card and the popup of a
lost game open. Neither has a control that takes the keyboard focus, so the window takes it:
a screen reader that skipped the window's activation (it does after its own key command,
the only way to press the bottle without a mouse) hears of the window through that focus,
the card with its words. Exits 77 (skipped) when the accessibility packages are missing."""

from atspi_harness import Heard, Reading, run

CARD_WORDS = "Du zahlst jedem Mitspieler 50 Punkte."


def check_focus(path):
    import pyatspi  # connects to the session's accessibility bus

    def read(event):
        if not event.detail1:
            return None  # what lost it may be gone already, as the card is
        node = event.source
        return (node.getRoleName(), node.name, node.description,
                node.getState().contains(pyatspi.STATE_FOCUSED))

    focus = Heard(pyatspi, "object:state-changed:focused", read)
    reading = Reading(path)
    program, failures, expect = reading.program, reading.failures, reading.expect

    def focused_on_opening(what):
        """(role, name, description, focused now) of what gains the focus as the next window
        opens."""
        gained = [event for event in focus.during(program.step) if event is not None]
        if not gained:
            failures.append("no focus event as %s opens" % what)
        return gained

    with reading:
        expect("focus as the card opens", focused_on_opening("the card"),
               [("dialog", "Ereigniskarte", CARD_WORDS, True)])
        expect("focus as the popup opens", focused_on_opening("the popup"),
               [("dialog", "Verloren", "", True)])
    focus.close()
    return failures


if __name__ == "__main__":
    run(check_focus)
