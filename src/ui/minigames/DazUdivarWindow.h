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

    PictureBox* bat = nullptr;          // "Image2"
    LedCounter* hitCounter = nullptr;   // "Treffer", "lt"
    LedCounter* missCounter = nullptr;  // "Vergeigt", "lv"
    QTimer* batTimer = nullptr;         // shows and hides the bat, "Timer1"

  protected:
    bool event(QEvent* event) override;

  private:
    void pressBat();
    void hitBat();
    void tick();
    void showState();

    WindowTimer timer_;
    DazUdivarRules rules_;
};

std::unique_ptr<FieldWindow> makeDazUdivarWindow(Services& services, QWidget* parent);

}  // namespace zw
