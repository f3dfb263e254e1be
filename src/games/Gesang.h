// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GesangRules.h"
#include "MiniGameDialog.h"
#include "media/LedCounter.h"
#include "media/PictureBox.h"

#include <array>
#include <memory>

namespace zw {

// Olga's Gesangsstunde: five singing heads in a row under the blackboard with the rules, the
// round counter in the bottom right corner.
class TForm11 : public MiniGameDialog {
    Q_OBJECT
  public:
    TForm11(Services& services, QWidget* parent);

    GesangRules& rules() { return rules_; }

    // Controls by their layout names; e[0] is e1.
    std::array<PictureBox*, GesangRules::kHeads> e{};
    LedCounter* lrunde = nullptr;

  protected:
    void shownOrActivated() override { FormActivate(); }

  private:
    void FormActivate();
    void e1MouseDown(int head);
    void e1Click(int head);
    void showState();

    GesangRules rules_;
    std::array<QPixmap, 2> frames_;  // 0 the head under the raised hammer, 1 struck
};

std::unique_ptr<QDialog> makeGesang(Services& services, QWidget* parent);

}  // namespace zw
