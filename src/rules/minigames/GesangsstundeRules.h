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

// Olga's Gesangsstunde, field 5: Olga plays a sequence of tones on five singing heads, one
// tone longer every round, and the player repeats it by clicking the heads. A sequence of
// SequenceLength tones repeated without a slip wins; the first wrong head loses.
class GesangsstundeRules {
  public:
    static constexpr int kHeads = 5;
    static constexpr int kMaxTones = 30;  // what the sequence holds
    static constexpr int kGreeting = 3800;
    static constexpr int kToneTime = 750;
    static constexpr int kToneGap = 100;
    static constexpr int kNextRoundWait = 200;
    static constexpr int kWon = 400;

    // sounds hold "OLGA05.DLL"; requirements.SequenceLength is read at every comparison.
    GesangsstundeRules(RandomSource& random, Clock& clock, GameSounds& sounds,
                       const Requirements& requirements);

    // The window repaints from the state through this before every wait, so a struck head
    // and the round are on screen while a tone sounds.
    void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    // The lesson starts: the greeting, then the first playback. Only the first call does.
    void startLesson();
    // Any mouse button went down on head 1..5: the hammer comes down on it and stays there
    // until the head sounds.
    void pressHead(int head);
    // A completed click on head 1..5: the head sounds and is judged against the sequence.
    void strikeHead(int head);

    // The number of tones a won lesson asks for: SequenceLength, kept within what the
    // sequence holds. A profile file may hold any number; below 1 the first repeated tone
    // wins, as it would by the comparison alone, and above 30 the thirtieth does, since no
    // thirty-first tone can be stored.
    int requiredLength() const;

    int sequenceLength() const;  // the number of tones Olga has played so far
    int tone(int index) const { return numbered(sequence_, index); }  // 1-based
    // The 1-based index of the tone the player's next click must repeat.
    int position() const { return position_; }
    bool inputEnabled() const { return inputEnabled_; }
    // The hammer strikes head 1..5.
    bool struck(int head) const { return numbered(struck_, head); }
    // The head Olga strikes while she plays the sequence back; 0 between her tones and while
    // the player plays.
    int olgaStrikes() const { return olgaStrikes_; }
    int roundShown() const { return roundShown_; }  // what the round counter shows
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }

  private:
    // Adds one tone to the sequence and plays the whole of it back.
    void playNextRound();
    // Judges the head the player has just struck against the tone at position().
    void judge(int head);
    void wait(int ms);
    void setStruck(int head, bool down) { numbered(struck_, head) = down; }

    RandomSource& random_;
    Clock& clock_;
    GameSounds& sounds_;
    const Requirements& requirements_;
    std::function<void()> repaint_;

    std::array<int, kMaxTones> sequence_;
    std::array<bool, kHeads> struck_{};
    int olgaStrikes_ = 0;
    int position_ = 0;
    int roundShown_ = 0;
    bool inputEnabled_ = false;
    bool started_ = false;
    bool ended_ = false;
    int outcome_ = 0;
};

}  // namespace zw
