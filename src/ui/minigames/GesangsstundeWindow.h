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

    // Head 1..5, from left to right.
    PictureBox* head(int number) const { return numbered(heads, number); }

    std::array<PictureBox*, GesangsstundeRules::kHeads> heads{};
    LedCounter* roundCounter = nullptr;

  protected:
    void shownOrActivated() override { startLesson(); }

  private:
    void startLesson();
    void pressHead(int head);
    void strikeHead(int head);
    void showState();

    GesangsstundeRules rules_;
    std::array<QPixmap, 2> frames_;  // 0 the head under the raised hammer, 1 struck
};

std::unique_ptr<FieldWindow> makeGesangsstundeWindow(Services& services, QWidget* parent);

}  // namespace zw
