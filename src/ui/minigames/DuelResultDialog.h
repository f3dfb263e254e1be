// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/GameOutcome.h"
#include "rules/state/Services.h"
#include "ui/kit/WindowKit.h"

#include <QLabel>
#include <QPushButton>

namespace zw {

// "Endergebnis": both players of Rudizez's Corner (the current player and the partner) with
// their verdicts, after the duel of a regular game. It changes nothing; "OK" closes it.
class DuelResultDialog : public GameDialog {
    Q_OBJECT
  public:
    DuelResultDialog(Services& services, const GameOutcome& duel, QWidget* parent);

    // The verdict for one player's side of the duel.
    static QString verdict(GameOutcome::Kind side);

    // The current player's name and verdict, then the partner's.
    QLabel* playerName = nullptr;
    QLabel* playerVerdict = nullptr;
    QLabel* partnerName = nullptr;
    QLabel* partnerVerdict = nullptr;
    QPushButton* okButton = nullptr;
};

}  // namespace zw
