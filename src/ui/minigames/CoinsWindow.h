// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/CoinsRules.h"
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

    // Controls by their layout names; c[0] is c1.
    std::array<PictureBox*, CoinsRules::kCoins> c{};
    std::array<PictureBox*, CoinsRules::kSlots> z{};
    CountLabel* psumme = nullptr;
    QPushButton* SpeedButton1 = nullptr;

  private:
    void c1Click(int tag);
    void SpeedButton1Click();
    void showState();
    void closeIfDone();

    CoinsRules rules_;
    std::array<QPixmap, 10> faces_;  // faces_[v] shows the value v
};

std::unique_ptr<QDialog> makeCoinsWindow(Services& services, QWidget* parent);

}  // namespace zw
