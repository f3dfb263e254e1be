// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/WindowKit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace zw {

// "Neues Spiel": tick the slots that take part and name their players.
class NewGameDialog : public GameDialog {
    Q_OBJECT
  public:
    using Confirm = std::function<void(const std::array<bool, 4>&, const std::array<QString, 4>&)>;
    // confirm runs for "Los geht's"; "Doch nicht..." leaves the game state as it is.
    NewGameDialog(QWidget* parent, Confirm confirm);

    // How many slots are ticked to take part.
    int playersTakingPart() const;
    // "Los geht's" can be pressed while two players or more take part.
    void updateStartButton();
    // "Los geht's": hands the ticks and names to confirm and closes.
    void startGame();
    // "Doch nicht...": closes without a change.
    void cancel();

    // Slot n (1 to 4) at index n - 1: whether it takes part, and its player's name.
    QCheckBox* takesPart[4];
    QLineEdit* playerName[4];
    QPushButton* startButton;
    QPushButton* cancelButton;

  private:
    Confirm confirm_;
};

}  // namespace zw
