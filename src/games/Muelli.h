// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "MuelliRules.h"
#include "media/LedCounter.h"
#include "media/PictureBox.h"

#include <QTimer>

#include <array>
#include <memory>

namespace zw {

// Rozid: the piece of rubbish on the metal wall, the four bins on the floor below it and the
// hit and miss counters beside them.
class TForm10 : public MiniGameDialog {
    Q_OBJECT
  public:
    TForm10(Services& services, QWidget* parent);

    MuelliRules& rules() { return rules_; }

    // The accessible name of bin 1..4.
    static QString binName(int bin);

    // Controls by their layout names; m[0] is m1.
    PictureBox* Image1 = nullptr;
    std::array<PictureBox*, MuelliRules::kKinds> m{};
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
    MuelliRules rules_;
    std::array<std::array<QPixmap, 2>, MuelliRules::kKinds> lids_;  // closed, lifted
    QString pieceShown_;
};

std::unique_ptr<QDialog> makeMuelli(Services& services, QWidget* parent);

}  // namespace zw
