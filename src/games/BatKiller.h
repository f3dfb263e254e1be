// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatKillerRules.h"
#include "MiniGameDialog.h"
#include "media/LedCounter.h"
#include "media/PictureBox.h"

#include <memory>

namespace zw {

// Daz-Udivar: the bat on two metal panels, the hit and miss counters between them.
class TForm4 : public MiniGameDialog {
    Q_OBJECT
  public:
    TForm4(Services& services, QWidget* parent);

    BatKillerRules& rules() { return rules_; }

    // Controls by their layout names.
    PictureBox* Image2 = nullptr;
    LedCounter* lt = nullptr;
    LedCounter* lv = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    bool event(QEvent* event) override;

  private:
    void Image2MouseDown();
    void Image2Click();
    void Timer1Timer();
    void showState();

    WindowTimer timer_;
    BatKillerRules rules_;
};

std::unique_ptr<QDialog> makeBatKiller(Services& services, QWidget* parent);

}  // namespace zw
