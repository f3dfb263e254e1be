// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/RidozazoviRules.h"
#include "ui/kit/FrameAnimation.h"
#include "ui/kit/LedCounter.h"

#include <array>
#include <memory>

namespace zw {

// Ridozazovi's Rache: twelve marbled blobs in four columns and three rows on red wood, the
// rules and the clock on the right.
class RidozazoviWindow : public MiniGameDialog, private GameAnimations {
    Q_OBJECT
  public:
    RidozazoviWindow(Services& services, QWidget* parent);

    RidozazoviRules& rules() { return rules_; }

    // Blob 1..12, row by row from the top left.
    FrameAnimation* blob(int number) const { return numbered(blobs, number); }

    std::array<FrameAnimation*, RidozazoviRules::kBlobs> blobs{};
    LedCounter* secondsCounter = nullptr;  // the clock: the seconds left
    QTimer* clockTimer = nullptr;          // beats while the clock runs

  protected:
    // The blobs start once, at the first of showing and activation.
    void shownOrActivated() override;

  private:
    void toggleBlob(int number);
    void tick();
    void showState();

    // The blobs as the rules command them; a stopped one says so to a screen reader.
    void run(int number) override;
    void stop(int number) override;
    int frame(int number) const override { return blob(number)->currentFrame(); }
    void showFrame(int number, int frame) override { blob(number)->showFrame(frame); }

    WindowTimer timer_;
    RidozazoviRules rules_;
};

std::unique_ptr<FieldWindow> makeRidozazoviWindow(Services& services, QWidget* parent);

}  // namespace zw
