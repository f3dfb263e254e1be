// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "GameTimer.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Random.h"

#include <QPoint>
#include <QSize>

#include <cstdint>

namespace zw {

// Daz-Udivar, field 1: a bat shows up for one tick of the timer at a random place; hit it
// DazUdivarHits times before it has escaped DazUdivarMisses times. Every fifth return of a bat in
// the program run makes the timer 50 ms faster.
class DazUdivarRules {
  public:
    static constexpr int kStartInterval = 750;
    static constexpr int kSpeedUp = 50;
    static constexpr int kAppearancesPerSpeedUp = 5;
    // 750 - 13 * 50: the last step of the regular pace, so the floor cuts no step short. A bat
    // shown for a tenth of a second can still be hit, and the tick stays far above the time
    // a tick, its repaint and a sound start take.
    static constexpr int kIntervalFloor = 100;
    static constexpr int kWonClean = 500;
    static constexpr int kWonWithMisses = 300;
    // The most hits and misses a game asks for: as many as its two-digit counters show. A
    // profile may hold any number, and a game that asked for more could never be left.
    static constexpr int kMaxCount = 99;
    static constexpr QSize kBatSize{70, 70};

    // Places the first bat and starts the timer. requirements are read at every comparison;
    // appearances is the program-wide count of returns.
    DazUdivarRules(const Requirements& requirements, std::int32_t& appearances,
                   RandomSource& random, GameSounds& sounds, GameTimer& timer);

    // The window became active: a bat still in play says hello.
    void greet();
    // The left button went down on the bat: when this bat goes, it counts as no miss, even if
    // the button comes up beside it.
    void pressBat();
    // A click on the bat: a hit if it is on screen.
    void hitBat();
    // The timer's beat: a bat on screen escapes, or a new one shows up.
    void tick();

    bool batVisible() const { return visible_; }
    QPoint batPosition() const { return position_; }
    bool batPressed() const { return pressed_; }
    int hits() const { return hits_; }
    int misses() const { return misses_; }
    int interval() const { return interval_; }
    // The game is decided: the window writes the outcome and closes.
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }

  private:
    // The requirements as the game plays them: 1 to kMaxCount.
    int hitsToWin() const;
    int missesToLose() const;
    void placeBat();
    void end(int outcome);

    const Requirements& requirements_;
    std::int32_t& appearances_;
    RandomSource& random_;
    GameSounds& sounds_;
    GameTimer& timer_;
    QPoint position_;
    bool visible_ = false;
    bool pressed_ = false;
    int hits_ = 0;
    int misses_ = 0;
    int interval_ = kStartInterval;
    bool ended_ = false;
    int outcome_ = 0;
};

}  // namespace zw
