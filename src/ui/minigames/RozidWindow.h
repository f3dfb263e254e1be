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
    // Bin 1..4, from left to right: blue, brown, yellow, green.
    PictureBox* bin(int number) const { return numbered(bins, number); }

    PictureBox* piecePicture = nullptr;  // the piece of rubbish to sort
    std::array<PictureBox*, RozidRules::kKinds> bins{};
    LedCounter* hitCounter = nullptr;
    LedCounter* missCounter = nullptr;
    QTimer* pieceTimer = nullptr;  // brings the next piece

  private:
    void pressBin(int bin);
    void releaseBin(int bin);
    void sortInto(int bin);
    void showNextPiece();
    void showState();
    void showPiece();

    WindowTimer timer_;
    RozidRules rules_;
    std::array<std::array<QPixmap, 2>, RozidRules::kKinds> lids_;  // closed, lifted
    QString pieceShown_;
};

std::unique_ptr<FieldWindow> makeRozidWindow(Services& services, QWidget* parent);

}  // namespace zw
