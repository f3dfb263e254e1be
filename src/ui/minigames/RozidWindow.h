// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/RozidRules.h"
#include "ui/kit/LedCounter.h"
#include "ui/kit/PictureBox.h"

#include <QTimer>

#include <array>
#include <memory>

namespace zw {

// Rozid: the piece of rubbish on the metal wall, the four bins on the floor below it and the
// hit and miss counters beside them.
class RozidWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    RozidWindow(Services& services, QWidget* parent);

    RozidRules& rules() { return rules_; }

    // The accessible name of bin 1..4.
    static QString binName(int bin);

    // Controls by their layout names; m[0] is m1.
    PictureBox* Image1 = nullptr;
    std::array<PictureBox*, RozidRules::kKinds> m{};
    LedCounter* ltreffer = nullptr;
    LedCounter* ldaneben = nullptr;
    QTimer* Timer1 = nullptr;

  private:
    void m1MouseDown(int bin);
    void m1MouseUp(int bin);
    void m1Click(int bin);
    void Timer1Timer();
    void showState();
    void ShowTrash();

    WindowTimer timer_;
    RozidRules rules_;
    std::array<std::array<QPixmap, 2>, RozidRules::kKinds> lids_;  // closed, lifted
    QString pieceShown_;
};

std::unique_ptr<QDialog> makeRozidWindow(Services& services, QWidget* parent);

}  // namespace zw
