// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "GameTimer.h"
#include "rules/state/Clock.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Numbered.h"
#include "rules/state/Random.h"

#include <QString>

#include <array>
#include <functional>

namespace zw {

// Rozid, field 6: a piece of rubbish is shown above four bins, and the player clicks the bin
// it belongs into before the timer shows the next one. RozidHits right bins win, RozidMisses
// wrong bins or pieces left alone lose; the timer gets 100 ms faster every fifth tick.
class RozidRules {
  public:
    // Kind 1..4 is also the Tag of its bin: waste paper, organic waste, packaging, residual waste.
    static constexpr int kKinds = 4;
    static constexpr int kPiecesPerKind = 10;
    static constexpr int kStartInterval = 1500;
    static constexpr int kSpeedUp = 100;
    static constexpr int kTicksPerSpeedUp = 5;
    // 1500 - 9 * 100: as fast as the requirements dialog's largest values (30 hits, 20 misses,
    // 49 ticks at the most) ever make it. Requirements from a profile file beyond those go on
    // at this pace: a piece stays long enough to be sorted, and the 625 ms freeze after a miss
    // nearly fits between two ticks.
    static constexpr int kIntervalFloor = 600;
    static constexpr int kMissWait = 625;
    static constexpr int kWonClean = 500;
    static constexpr int kWonWithMisses = 300;
    // The most hits and misses a game asks for: as many as its two-digit counters show. A
    // profile may hold any number, and a game that asked for more could never be left.
    static constexpr int kMaxCount = 99;

    // "ap", "bio", "gs", "rm": the picture name prefix of kind 1..4.
    static QString prefix(int kind);
    // What piece number 1..10 of kind 1..4 shows, in German ("Bananenschale").
    static QString pieceName(int kind, int number);

    // Shows the first piece and starts the timer. requirements are read at every comparison.
    RozidRules(const Requirements& requirements, RandomSource& random, Clock& clock,
               GameSounds& sounds, GameTimer& timer);

    // The window repaints from the state through this before every wait.
    void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    // Any mouse button went down on bin 1..4: its lid lifts while the piece can be sorted.
    void pressBin(int bin);
    void releaseBin(int bin);  // and came up again: the lid falls shut
    // A completed click on bin 1..4: the piece goes into it, rightly or wrongly.
    void sortInto(int bin);
    // The timer's beat: the next piece comes, and the one before counts as a miss if it was
    // left alone.
    void showNextPiece();

    int kind() const { return kind_; }
    int number() const { return number_; }
    QString pictureName() const { return prefix(kind_) + QString::number(number_); }
    // The piece on show has had its click, or waits out the freeze after a miss: no bin
    // takes it.
    bool handled() const { return handled_; }
    bool lidLifted(int bin) const { return numbered(lids_, bin); }
    int hits() const { return hits_; }
    int misses() const { return misses_; }
    int missesShown() const { return missesShown_; }  // what the miss counter shows
    int ticks() const { return ticks_; }
    int interval() const { return interval_; }
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }

  private:
    // The requirements as the game plays them: 1 to kMaxCount.
    int hitsToWin() const;
    int missesToLose() const;
    void drawPiece();  // a new piece, of any kind, that does not look like the one before
    void end(int outcome);
    void wait(int ms);
    static bool isBin(int bin) { return bin >= 1 && bin <= kKinds; }

    const Requirements& requirements_;
    RandomSource& random_;
    Clock& clock_;
    GameSounds& sounds_;
    GameTimer& timer_;
    std::function<void()> repaint_;

    int hits_ = 0;
    int misses_ = 0;
    int missesShown_ = 0;
    int ticks_ = 0;
    int kind_ = 0;
    int number_ = 0;
    bool handled_ = false;
    std::array<bool, kKinds> lids_{};
    int interval_ = kStartInterval;
    bool ended_ = false;
    int outcome_ = 0;
};

}  // namespace zw
