// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "rules/state/Clock.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Numbered.h"
#include "rules/state/Random.h"

#include <array>
#include <functional>

namespace zw {

// Coins, field 2: twenty-one with twelve face-down coins. Turning coins adds their values;
// exactly 21 wins best, above 21 loses, seven coins below 21 win, and "Ende" wins from 17 up.
class CoinsRules {
  public:
    static constexpr int kCoins = 12;
    static constexpr int kSlots = 7;     // the seventh coin always ends the game
    static constexpr int kMaxValue = 9;  // a coin is worth 1 to 9
    static constexpr int kTwentyOne = 500;
    static constexpr int kSevenCoins = 250;
    static constexpr int kStopped = 100;
    static constexpr int kWinWait = 1000;  // length of "C_21"
    static constexpr int kLoseWait = 920;  // length of "C_Zuviel"

    // Draws the twelve values, coin 1 first.
    CoinsRules(RandomSource& random, Clock& clock, GameSounds& sounds);

    // The window repaints from the state through this before the closing wait, so the last
    // coin and sum are on screen while the end sound plays.
    void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    // Turns coin 1..12 face up; a coin already turned, or one after the end, counts nothing.
    void turnCoin(int coin);
    // "Ende": the player stops and keeps the sum.
    void stop();

    int value(int coin) const { return numbered(values_, coin); }
    bool isTurned(int coin) const { return numbered(turnedCoin_, coin); }
    // The value in slot 1..7 of the column of turned coins; 0 while it is empty.
    int slotValue(int slot) const { return numbered(slots_, slot); }
    int sum() const { return sum_; }
    int turned() const { return turned_; }
    bool playing() const { return playing_; }
    int outcome() const { return outcome_; }
    // The outcome is decided and its sound has had its time: the window closes now.
    bool done() const { return done_; }

  private:
    // Coins and slots are numbered from 1, as the player counts them.
    void end(int outcome);

    Clock& clock_;
    GameSounds& sounds_;
    std::function<void()> repaint_;
    std::array<int, kCoins> values_{};
    std::array<bool, kCoins> turnedCoin_{};
    std::array<int, kSlots> slots_{};
    int sum_ = 0;
    int turned_ = 0;
    bool playing_ = true;
    int outcome_ = 0;
    bool done_ = false;
};

}  // namespace zw
