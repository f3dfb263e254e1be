// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/board/BoardScreen.h"
#include "rules/state/Services.h"
#include "ui/minigames/FieldWindow.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace zw {

// One field of the bottle (1..8, clockwise from the top star): everything the program knows of
// it. Everything that lists the fields reads the one table behind field(): the board's dispatch
// and practice menu, the introductions, the help, the asset check. A new mini-game takes the
// place of a field by changing that field's row.
struct Field {
    FieldWindowFactory makeWindow;
    const char* name;          // the game as the player knows it; empty for the event card
    const char* narration;     // the resource in "Narrations.DLL" that explains it; empty: none
    const char* helpPage;      // its page of the help
    const char* practiceItem;  // the object name of its item in "Üben"; empty: none
};

// Field 1..8.
const Field& field(int number);
// What makes the window of field 1..8.
FieldWindowFactory fieldWindow(int number);
// The name of the mini-game on field 1..7; empty for the event card and any other number.
QString gameName(int field);
// The narration that explains the mini-game of field 1..7; empty for every other number.
QString narrationOf(int field);
// The help page of field 1..8, for instance "coins.html".
QString helpPageOf(int field);

// The other windows the board opens that show only the game state (the new-game dialog, which
// the board makes itself, aside).
using WindowFactory = std::unique_ptr<QDialog> (*)(Services&, QWidget* parent);
WindowFactory modalWindow(ModalWindow window);

}  // namespace zw
