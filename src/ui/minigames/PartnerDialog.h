// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/Numbered.h"
#include "rules/state/Services.h"
#include "ui/kit/WindowKit.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <memory>

namespace zw {

// "Mitspieler auswählen": the current player picks the partner for Rudizez's Corner among
// the others still in the game. The window closes only with a choice.
class PartnerDialog : public GameDialog {
    Q_OBJECT
  public:
    PartnerDialog(Services& services, QWidget* parent);

    QLabel* chooserName = nullptr;  // the current player, who chooses
    QLabel* prompt = nullptr;
    // One per player slot, with that player's name; slotButtons[0] is slot 1.
    std::array<QPushButton*, kSlots> slotButtons{};
    QPushButton* slotButton(int slot) const { return numbered(slotButtons, slot); }

  private:
    void choosePartner(int slot);

    GameState& state_;
};

}  // namespace zw
