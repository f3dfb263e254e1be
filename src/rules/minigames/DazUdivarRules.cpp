// SPDX-License-Identifier: GPL-3.0-or-later
#include "DazUdivarRules.h"

#include <algorithm>

namespace zw {

namespace {
// The two columns keep the whole bat on the left or the right metal panel of the background;
// the strip between them, where the counters stand, never holds a bat.
constexpr int kLeftColumn = 49;
constexpr int kRightColumn = 371;
constexpr int kColumnWidth = 150;
constexpr int kTop = 41;
constexpr int kTopRange = 330;
}  // namespace

DazUdivarRules::DazUdivarRules(const Requirements& requirements, std::int32_t& appearances,
                               RandomSource& random, GameSounds& sounds, GameTimer& timer)
    : requirements_(requirements),
      appearances_(appearances),
      random_(random),
      sounds_(sounds),
      timer_(timer) {
    placeBat();
    timer_.start(interval_);
}

void DazUdivarRules::placeBat() {
    const int column = random_.Random(2) == 0 ? kLeftColumn : kRightColumn;
    const int left = column + random_.Random(kColumnWidth);
    const int top = kTop + random_.Random(kTopRange);
    position_ = QPoint(left, top);
    visible_ = true;
}

void DazUdivarRules::greet() {
    if (!ended_) sounds_.play(QStringLiteral("Bat_Hallo"));
}

void DazUdivarRules::pressBat() {
    if (visible_ && !ended_) pressed_ = true;
}

void DazUdivarRules::hitBat() {
    // Only a bat on screen can be hit; assistive technology can press a hidden one.
    if (!visible_ || ended_) return;
    ++hits_;
    visible_ = false;
    timer_.stop();
    sounds_.play(QStringLiteral("Bat_Hit"));
    if (hits_ >= hitsToWin()) {
        end(misses_ == 0 ? kWonClean : kWonWithMisses);
        return;
    }
    // A fresh interval: the bat stays away for a whole one, however near the next tick was.
    timer_.start(interval_);
}

void DazUdivarRules::tick() {
    if (ended_) return;
    if (visible_) {
        sounds_.play(QStringLiteral("Bat_Verpennt"));
        visible_ = false;
        if (pressed_) return;  // the button went down on it: not escaped, only missed the click
        ++misses_;
        if (misses_ >= missesToLose()) end(kGameLost);
        return;
    }
    sounds_.play(QStringLiteral("Bat_Hallo"));
    pressed_ = false;
    placeBat();
    ++appearances_;
    if (appearances_ % kAppearancesPerSpeedUp == 0) {
        const int faster = std::max(interval_ - kSpeedUp, kIntervalFloor);
        if (faster != interval_) {
            interval_ = faster;
            timer_.start(interval_);
        }
    }
}

void DazUdivarRules::end(int outcome) {
    ended_ = true;
    outcome_ = outcome;
    timer_.stop();
}

int DazUdivarRules::hitsToWin() const {
    return std::min(atLeastOne(requirements_.DazUdivarHits), kMaxCount);
}

int DazUdivarRules::missesToLose() const {
    return std::min(atLeastOne(requirements_.DazUdivarMisses), kMaxCount);
}

}  // namespace zw
