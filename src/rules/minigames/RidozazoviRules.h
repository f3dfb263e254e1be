// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameAnimations.h"
#include "GameSounds.h"
#include "GameTimer.h"
#include "rules/state/Clock.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Numbered.h"
#include "rules/state/Random.h"

#include <array>
#include <functional>

namespace zw {

// Ridozazovi's Rache, field 3: twelve blobs loop through the same fifteen frames out of step.
// Stop all twelve on one and the same frame before the clock runs out; a click on a stopped
// one sets it running again. Each blob is an animation of GameAnimations, numbered 1..12.
class RidozazoviRules {
  public:
    static constexpr int kBlobs = 12;
    static constexpr int kFrameMs = 150;
    static constexpr int kTickMs = 100;
    static constexpr int kSecondMs = 1000;
    static constexpr int kWinBase = 500;
    static constexpr int kPointsPerSecond = 3;
    static constexpr int kRunning = -1;  // the stop frame of a blob that runs
    // The longest clock: what its three digits show. A profile may hold any number, and a clock
    // of 2147483647 seconds would keep the player in the window until he wins.
    static constexpr int kMaxSeconds = 999;

    // requirements.TimeLimit is read once, at the end of the start-up.
    RidozazoviRules(const Requirements& requirements, RandomSource& random, Clock& clock,
                    GameSounds& sounds, GameTimer& timer, GameAnimations& animations);

    // The start-up shows the busy pointer through this while it puts the animations out of
    // step.
    void setBusy(std::function<void(bool)> busy) { busy_ = std::move(busy); }

    // Sets the blobs running out of step and starts the clock; only the first call does.
    void start();
    // A click on blob 1..12: a running one stops on the frame it shows, a stopped one runs on.
    void toggleBlob(int blob);
    // The window's timer beat: takes a second off the clock once one has gone by.
    void tick();

    // The number of blobs standing on the frame blob 1 stands on; 0 while blob 1 runs.
    int blobsInLine() const;

    // The frame blob 1..12 was stopped on, or kRunning.
    int stopFrame(int blob) const { return numbered(stopFrames_, blob); }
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
    std::array<int, kBlobs> stopFrames_;  // all kRunning at first
    bool startPending_ = true;
    bool playing_ = false;
    int secondsLeft_ = 0;
    qint64 nextSecond_ = 0;
    bool ended_ = false;
    int outcome_ = 0;
};

}  // namespace zw
