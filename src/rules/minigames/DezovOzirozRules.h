// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "rules/state/Clock.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Numbered.h"
#include "rules/state/Random.h"

#include <QString>

#include <array>
#include <functional>

namespace zw {

// Dezov Oziroz, field 4: three rounds of up to three throws with four dice. Sixes are moved
// into the round's row of the grid; every one left on the dice when a round ends costs a six.
// After the third round enough sixes win 100 points each.
class DezovOzirozRules {
  public:
    static constexpr int kDice = 4;
    static constexpr int kRows = 3;     // one per round
    static constexpr int kColumns = 4;  // one per die
    static constexpr int kThrows = 3;
    static constexpr int kPointsPerSix = 100;
    static constexpr int kRollWait = 1410;  // length of "FW_Wuerfeln"

    // requirements.Sixes is read when the third round ends.
    DezovOzirozRules(RandomSource& random, Clock& clock, GameSounds& sounds,
                     const Requirements& requirements);

    // The window repaints from the state through this before the wait of a throw, so the
    // dice stand cleared while they roll.
    void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    // "Würfeln": the dice not moved this round are thrown, after the rolling sound.
    void throwDice();
    // A click on die 1..4: a six moves into the round's row of the grid, anything else stays.
    void moveSix(int die);
    // "Nächste Runde" / "Und Tschüss...": the ones left on the dice are paid for, and the next
    // round begins or, after the third, the game is decided.
    void endRound();

    int ones() const;   // dice showing 1
    int sixes() const;  // sixes in the grid

    // The sixes needed to win; a requirement below 1 would let an empty grid "win" 0 points,
    // which is neither a win nor a loss, so at least one six is always needed.
    int requiredSixes() const;

    // 1..6, or 0 when die 1..4 shows nothing.
    int die(int number) const { return numbered(dice_, number); }
    bool moved(int number) const { return numbered(moved_, number); }
    // Row 1..3 (the round), column 1..4.
    bool cell(int row, int column) const { return numbered(numbered(grid_, row), column); }
    int round() const { return round_; }
    int throws() const { return throws_; }
    bool busy() const { return busy_; }
    int outcome() const { return outcome_; }
    bool done() const { return done_; }

    // What the window shows besides dice and grid.
    int shownRound() const { return round_; }
    int shownThrows() const { return shownThrows_; }
    bool throwEnabled() const { return throwEnabled_; }
    bool endRoundEnabled() const { return endRoundEnabled_; }
    QString endRoundCaption() const;

  private:
    // Dice, rows and columns are numbered from 1, as the player counts them.
    bool& gridCell(int row, int column) { return numbered(numbered(grid_, row), column); }
    // Every one on the dice takes a six out of the grid.
    void payForOnes();
    bool removeRightmost(int row);

    RandomSource& random_;
    Clock& clock_;
    GameSounds& sounds_;
    const Requirements& requirements_;
    std::function<void()> repaint_;

    std::array<int, kDice> dice_{};
    std::array<bool, kDice> moved_{};
    std::array<std::array<bool, kColumns>, kRows> grid_{};
    int round_ = 1;
    int throws_ = 0;
    int shownThrows_ = 1;  // the label starts with "1" before the first throw
    bool busy_ = false;
    bool throwEnabled_ = true;
    bool endRoundEnabled_ = false;
    int outcome_ = 0;
    bool done_ = false;
};

}  // namespace zw
