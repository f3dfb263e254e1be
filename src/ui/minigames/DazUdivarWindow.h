// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/DazUdivarRules.h"
#include "ui/kit/LedCounter.h"
#include "ui/kit/PictureBox.h"

#include <memory>

namespace zw {

// Daz-Udivar: the bat on two metal panels, the hit and miss counters between them.
class DazUdivarWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    DazUdivarWindow(Services& services, QWidget* parent);

    DazUdivarRules& rules() { return rules_; }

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
    DazUdivarRules rules_;
};

std::unique_ptr<QDialog> makeDazUdivarWindow(Services& services, QWidget* parent);

}  // namespace zw
