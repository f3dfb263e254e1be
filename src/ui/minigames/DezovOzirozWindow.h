// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/DezovOzirozRules.h"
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

    // Controls by their layout names; p[0][0] is p11, id[0] is id1.
    std::array<std::array<PictureBox*, DezovOzirozRules::kColumns>, DezovOzirozRules::kRows> p{};
    std::array<PictureBox*, DezovOzirozRules::kDice> id{};
    CountLabel* lr = nullptr;  // the round and the throw, as counters
    CountLabel* lw = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    // Turns the tumbling dice on while the rolling sound plays.
    QTimer* rollTimer = nullptr;

  private:
    void SpeedButton1Click();
    void id1Click(int tag);
    void SpeedButton2Click();
    void showState();
    void showDice();

    DezovOzirozRules rules_;
    std::array<QPixmap, 7> faces_;  // faces_[v] shows v pips
    QList<QPixmap> tumbling_;       // frames of a die in mid-roll
    int rollStep_ = 0;
};

std::unique_ptr<QDialog> makeDezovOzirozWindow(Services& services, QWidget* parent);

}  // namespace zw
