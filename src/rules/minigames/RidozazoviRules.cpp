// SPDX-License-Identifier: GPL-3.0-or-later
#include "RidozazoviRules.h"

#include <algorithm>

namespace zw {

RidozazoviRules::RidozazoviRules(const Requirements& requirements, RandomSource& random,
                                 Clock& clock, GameSounds& sounds, GameTimer& timer,
                                 GameAnimations& animations)
    : requirements_(requirements),
      random_(random),
      clock_(clock),
      sounds_(sounds),
      timer_(timer),
      animations_(animations) {
    stopFrames_.fill(kRunning);
}

void RidozazoviRules::start() {
    if (!startPending_) return;
    sounds_.play(QStringLiteral("D_Blubbern"), true);
    if (busy_) busy_(true);
    startPending_ = false;
    for (int blob = 1; blob <= kBlobs; ++blob) {
        numbered(stopFrames_, blob) = kRunning;
        animations_.run(blob);
        // A fresh pause after each start puts the twelve out of step with each other.
        clock_.pause(random_.Random(4) * 100);
    }
    if (busy_) busy_(false);
    playing_ = true;
    nextSecond_ = clock_.now() + kSecondMs;
    timer_.start(kTickMs);
    // A profile file may hold any number. Below one second the clock would start at or past
    // its end and a win would be worth 500 or less: the least clock is one second.
    secondsLeft_ = std::clamp<std::int32_t>(requirements_.TimeLimit, 1, kMaxSeconds);
}

void RidozazoviRules::toggleBlob(int blob) {
    if (!playing_ || blob < 1 || blob > kBlobs) return;
    int& stopFrame = numbered(stopFrames_, blob);
    if (stopFrame != kRunning) {
        // Runs on from where it stood; setting one running can never win.
        stopFrame = kRunning;
        animations_.run(blob);
        return;
    }
    stopFrame = animations_.frame(blob);
    animations_.stop(blob);
    animations_.showFrame(blob, stopFrame);
    if (blobsInLine() == kBlobs) end(secondsLeft_ * kPointsPerSecond + kWinBase);
}

void RidozazoviRules::tick() {
    if (!playing_ || clock_.now() < nextSecond_) return;
    --secondsLeft_;
    if (secondsLeft_ <= 0) {
        end(kGameLost);
        return;
    }
    // Counted from this tick, not from the deadline: a second may run one tick long.
    nextSecond_ = clock_.now() + kSecondMs;
}

int RidozazoviRules::blobsInLine() const {
    const int first = stopFrame(1);
    if (first == kRunning) return 0;
    return int(std::count(stopFrames_.begin(), stopFrames_.end(), first));
}

void RidozazoviRules::end(int outcome) {
    playing_ = false;
    ended_ = true;
    outcome_ = outcome;
    timer_.stop();
    // The bubbling loop would play on after the window.
    if (sounds_.on()) sounds_.stop();
}

}  // namespace zw
