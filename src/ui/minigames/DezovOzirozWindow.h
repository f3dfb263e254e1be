// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/DezovOzirozRules.h"
#include "rules/state/Numbered.h"
#include "ui/kit/CountLabel.h"
#include "ui/kit/PictureBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

namespace zw {

// The Dezov Oziroz window: the grid of sixes at the top left, the four dice on the round
// board, the round and throw counts and the two buttons.
class DezovOzirozWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    DezovOzirozWindow(Services& services, QWidget* parent);

    DezovOzirozRules& rules() { return rules_; }

    // grid[0][0] is row 1, column 1 (object name "p11"); dice[0] is die 1 ("id1").
    std::array<std::array<PictureBox*, DezovOzirozRules::kColumns>, DezovOzirozRules::kRows> grid{};
    std::array<PictureBox*, DezovOzirozRules::kDice> dice{};
    CountLabel* roundCounter = nullptr;     // "Runde", "lr"
    CountLabel* throwCounter = nullptr;     // "Wurf", "lw"
    QPushButton* throwButton = nullptr;     // "Würfeln", "SpeedButton1"
    QPushButton* endRoundButton = nullptr;  // "Nächste Runde", "SpeedButton2"
    // Turns the tumbling dice on while the rolling sound plays.
    QTimer* rollTimer = nullptr;

  private:
    // Dice, rows and columns are numbered from 1, as the player counts them.
    PictureBox*& die(int number) { return numbered(dice, number); }
    PictureBox*& gridCell(int row, int column) { return numbered(numbered(grid, row), column); }
    void throwDice();
    void moveSix(int die);
    void endRound();
    void showState();
    void showDice();

    DezovOzirozRules rules_;
    std::array<QPixmap, 7> faces_;  // faces_[v] shows v pips
    QList<QPixmap> tumbling_;       // frames of a die in mid-roll
    int rollStep_ = 0;
};

std::unique_ptr<FieldWindow> makeDezovOzirozWindow(Services& services, QWidget* parent);

}  // namespace zw
