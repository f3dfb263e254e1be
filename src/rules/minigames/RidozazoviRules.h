// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameAnimations.h"
#include "GameSounds.h"
#include "GameTimer.h"
#include "rules/state/Clock.h"
#include "rules/state/GameState.h"
#include "rules/state/Random.h"

#include <array>
#include <functional>

namespace zw {

// Ridozazovi's Rache, field 3: twelve blobs loop through the same fifteen frames out of step.
// Stop all twelve on one and the same frame before the clock runs out; a click on a stopped
// one sets it running again.
class RidozazoviRules {
  public:
    static constexpr int kAnimations = 12;
    static constexpr int kFrameMs = 150;
    static constexpr int kTickMs = 100;
    static constexpr int kSecondMs = 1000;
    static constexpr int kWinBase = 500;
    static constexpr int kPointsPerSecond = 3;
    static constexpr int kRunning = -1;  // the stop frame of an animation that runs

    // requirements.TimeLimit is read once, at the end of the start-up.
    RidozazoviRules(const Requirements& requirements, RandomSource& random, Clock& clock,
                    GameSounds& sounds, GameTimer& timer, GameAnimations& animations);

    // The start-up shows the busy pointer through this while it puts the animations out of
    // step.
    void setBusy(std::function<void(bool)> busy) { busy_ = std::move(busy); }

    void FormActivate();  // runs the start-up the first time only
    void a1Click(int k);  // animation 1..12
    void Timer1Timer();

    // The number of animations standing on the frame of a1; 0 while a1 runs.
    int Fit() const;

    // The frame animation k was stopped on, or kRunning.
    int stopFrame(int k) const { return stopFrames_.at(std::size_t(k - 1)); }
    bool startPending() const { return startPending_; }
    bool playing() const { return playing_; }
    int secondsLeft() const { return secondsLeft_; }
    // The game is decided: the window writes the outcome and closes.
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }

  private:
    void end(int outcome);

    const Requirements& requirements_;
    RandomSource& random_;
    Clock& clock_;
    GameSounds& sounds_;
    GameTimer& timer_;
    GameAnimations& animations_;
    std::function<void(bool)> busy_;
    std::array<int, kAnimations> stopFrames_;  // all kRunning at first
    bool startPending_ = true;
    bool playing_ = false;
    int secondsLeft_ = 0;
    qint64 nextSecond_ = 0;
    bool ended_ = false;
    int outcome_ = 0;
};

}  // namespace zw
