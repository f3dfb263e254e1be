// SPDX-License-Identifier: GPL-3.0-or-later
#include "GesangsstundeRules.h"

#include <algorithm>

namespace zw {

namespace {
constexpr int kEmpty = -1;

QString toneName(int head) {
    return QStringLiteral("waah%1").arg(head);
}
}  // namespace

GesangsstundeRules::GesangsstundeRules(RandomSource& random, Clock& clock, GameSounds& sounds,
                                       const Requirements& requirements)
    : random_(random), clock_(clock), sounds_(sounds), requirements_(requirements) {
    sequence_.fill(kEmpty);
}

int GesangsstundeRules::requiredLength() const {
    return std::min(atLeastOne(requirements_.SequenceLength), kMaxTones);
}

int GesangsstundeRules::sequenceLength() const {
    const auto empty = std::find(sequence_.begin(), sequence_.end(), kEmpty);
    return int(empty - sequence_.begin());
}

void GesangsstundeRules::startLesson() {
    // The window becomes active again after the player has been in another program; the
    // lesson that runs goes on instead of starting a second one on top of it.
    if (started_) return;
    started_ = true;
    sounds_.play(QStringLiteral("Hallo"));
    wait(kGreeting);
    roundShown_ = 1;
    playNextRound();
}

void GesangsstundeRules::playNextRound() {
    inputEnabled_ = false;
    position_ = 1;
    // The last round asks for no more than the sequence holds, so the entry is always free.
    numbered(sequence_, sequenceLength() + 1) = random_.Random(kHeads) + 1;
    for (int index = 1; index <= sequenceLength(); ++index) {
        const int head = tone(index);
        setStruck(head, true);
        olgaStrikes_ = head;
        sounds_.play(toneName(head));
        wait(kToneTime);
        setStruck(head, false);
        olgaStrikes_ = 0;
        wait(kToneGap);
    }
    roundShown_ = sequenceLength();
    inputEnabled_ = true;
    if (repaint_) repaint_();
}

void GesangsstundeRules::pressHead(int head) {
    if (!inputEnabled_ || ended_ || head < 1 || head > kHeads) return;
    setStruck(head, true);
}

void GesangsstundeRules::strikeHead(int head) {
    if (!inputEnabled_ || ended_ || head < 1 || head > kHeads) return;
    inputEnabled_ = false;
    sounds_.play(toneName(head));
    wait(kToneTime);
    setStruck(head, false);
    judge(head);
    inputEnabled_ = true;
}

void GesangsstundeRules::judge(int head) {
    if (head != tone(position_)) {
        ended_ = true;
        outcome_ = kGameLost;
        return;
    }
    if (position_ < sequenceLength()) {
        ++position_;
        return;
    }
    if (position_ < requiredLength()) {
        wait(kNextRoundWait);
        playNextRound();
        return;
    }
    ended_ = true;
    outcome_ = kWon;
}

void GesangsstundeRules::wait(int ms) {
    if (repaint_) repaint_();
    clock_.pause(ms);
}

}  // namespace zw
