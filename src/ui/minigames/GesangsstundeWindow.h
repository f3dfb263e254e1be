// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/GesangsstundeRules.h"
#include "ui/kit/LedCounter.h"
#include "ui/kit/PictureBox.h"

#include <array>
#include <memory>

namespace zw {

// Olga's Gesangsstunde: five singing heads in a row under the blackboard with the rules, the
// round counter in the bottom right corner.
class GesangsstundeWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    GesangsstundeWindow(Services& services, QWidget* parent);

    GesangsstundeRules& rules() { return rules_; }

    // Controls by their layout names; e[0] is e1.
    std::array<PictureBox*, GesangsstundeRules::kHeads> e{};
    LedCounter* lrunde = nullptr;

  protected:
    void shownOrActivated() override { FormActivate(); }

  private:
    void FormActivate();
    void e1MouseDown(int head);
    void e1Click(int head);
    void showState();

    GesangsstundeRules rules_;
    std::array<QPixmap, 2> frames_;  // 0 the head under the raised hammer, 1 struck
};

std::unique_ptr<QDialog> makeGesangsstundeWindow(Services& services, QWidget* parent);

}  // namespace zw
