// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "rules/state/Clock.h"
#include "rules/state/GameState.h"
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

    void SpeedButton1Click();  // "Würfeln"
    void id1Click(int tag);    // die 1..4
    void SpeedButton2Click();  // "Nächste Runde" / "Und Tschüss..."

    int Einsen() const;   // dice showing 1
    int Sechsen() const;  // sixes in the grid
    void Berechnen();     // every one on the dice takes a six out of the grid

    // The sixes needed to win; a requirement below 1 would let an empty grid "win" 0 points,
    // which is neither a win nor a loss, so at least one six is always needed.
    int requiredSixes() const;

    // 1..6, or 0 when the die shows nothing.
    int die(int tag) const { return dice_.at(std::size_t(tag - 1)); }
    bool moved(int tag) const { return moved_.at(std::size_t(tag - 1)); }
    bool cell(int row, int column) const {
        return grid_.at(std::size_t(row - 1)).at(std::size_t(column - 1));
    }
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
    bool& gridCell(int row, int column) {
        return grid_.at(std::size_t(row - 1)).at(std::size_t(column - 1));
    }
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
