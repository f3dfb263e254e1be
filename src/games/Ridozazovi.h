// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "RidozazoviRules.h"
#include "media/FrameAnimation.h"
#include "media/LedCounter.h"

#include <array>
#include <memory>

namespace zw {

// Ridozazovi's Rache: twelve marbled blobs in four columns and three rows on red wood, the
// rules and the clock on the right.
class TForm3 : public MiniGameDialog, private GameAnimations {
    Q_OBJECT
  public:
    TForm3(Services& services, QWidget* parent);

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

std::unique_ptr<QDialog> makeRidozazovi(Services& services, QWidget* parent);

}  // namespace zw
