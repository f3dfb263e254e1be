// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/board/BoardScreen.h"
#include "rules/state/Services.h"

#include <QDialog>

#include <memory>

namespace zw {

// Every window that the board opens for a field or a step of the round is made here, so a new
// mini-game takes a field's place by changing that field's entry.
using WindowFactory = std::unique_ptr<QDialog> (*)(Services&, QWidget* parent);

// The window of field 1..8 of the bottle; every field has one.
WindowFactory fieldWindow(int field);
// The name of the mini-game on field 1..7; empty for the event card and any other number.
QString gameName(int field);
// The round's other windows (not the new-game dialog, which the board makes itself).
WindowFactory modalWindow(ModalWindow window);
// The drop-out window for a slot.
std::unique_ptr<QDialog> makeDropOutWindow(Services& services, int slot, QWidget* parent);

}  // namespace zw
