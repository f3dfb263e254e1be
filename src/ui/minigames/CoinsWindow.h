// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/CoinsRules.h"
#include "rules/state/Numbered.h"
#include "ui/kit/CountLabel.h"
#include "ui/kit/PictureBox.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <memory>

namespace zw {

// The Coins window: twelve coins on a round table, the column of turned coins on the right,
// the running sum and "Ende".
class CoinsWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    CoinsWindow(Services& services, QWidget* parent);

    CoinsRules& rules() { return rules_; }

    // coins[0] is coin 1 (object name "c1"), turnedCoins[0] the top slot of the column ("z1").
    std::array<PictureBox*, CoinsRules::kCoins> coins{};
    std::array<PictureBox*, CoinsRules::kSlots> turnedCoins{};
    CountLabel* sumCounter = nullptr;  // "psumme"
    QPushButton* endButton = nullptr;  // "Ende", "SpeedButton1"

  private:
    // Coins and slots are numbered from 1, as the player counts them.
    PictureBox*& coin(int number) { return numbered(coins, number); }
    PictureBox*& turnedCoin(int slot) { return numbered(turnedCoins, slot); }
    void turnCoin(int coin);
    void stop();
    void showState();
    void closeIfDone();

    CoinsRules rules_;
    std::array<QPixmap, 10> faces_;  // faces_[v] shows the value v
};

std::unique_ptr<FieldWindow> makeCoinsWindow(Services& services, QWidget* parent);

}  // namespace zw
