// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // Controls by their layout names; bs[0] is bs1.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QPushButton*, kSlots> bs{};

  private:
    void bs1Click(int tag);

    GameState& state_;
};

}  // namespace zw
