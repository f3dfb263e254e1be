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

    // Controls by their layout names; a[0] is a1.
    std::array<FrameAnimation*, RidozazoviRules::kAnimations> a{};
    LedCounter* ltime = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    // The blobs start once, at the first of showing and activation.
    void shownOrActivated() override;

  private:
    void a1Click(int tag);
    void Timer1Timer();
    void showState();

    // The animations as the rules command them; a stopped one says so to a screen reader.
    void run(int k) override;
    void stop(int k) override;
    int frame(int k) const override { return a.at(std::size_t(k - 1))->currentFrame(); }
    void showFrame(int k, int frame) override { a.at(std::size_t(k - 1))->showFrame(frame); }

    WindowTimer timer_;
    RidozazoviRules rules_;
};

std::unique_ptr<QDialog> makeRidozazoviWindow(Services& services, QWidget* parent);

}  // namespace zw
