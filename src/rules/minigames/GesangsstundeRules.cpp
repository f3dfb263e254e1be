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

int GesangsstundeRules::Next() const {
    const auto empty = std::find(sequence_.begin(), sequence_.end(), kEmpty);
    return int(empty - sequence_.begin()) + 1;
}

int GesangsstundeRules::Last() const {
    return Next() - 1;
}

void GesangsstundeRules::FormActivate() {
    // The window becomes active again after the player has been in another program; the
    // lesson that runs goes on instead of starting a second one on top of it.
    if (started_) return;
    started_ = true;
    sounds_.play(QStringLiteral("Hallo"));
    Pause(kGreeting);
    roundShown_ = 1;
    Tonfolge();
}

void GesangsstundeRules::Tonfolge() {
    inputEnabled_ = false;
    position_ = 1;
    // The last round asks for no more than the sequence holds, so the entry is always free.
    sequence_.at(std::size_t(Next() - 1)) = random_.Random(kHeads) + 1;
    for (int index = 1; index <= Last(); ++index) {
        const int head = tone(index);
        strike(head, true);
        olgaStrikes_ = head;
        sounds_.play(toneName(head));
        Pause(kToneTime);
        strike(head, false);
        olgaStrikes_ = 0;
        Pause(kToneGap);
    }
    roundShown_ = Last();
    inputEnabled_ = true;
    if (repaint_) repaint_();
}

void GesangsstundeRules::e1MouseDown(int head) {
    if (!inputEnabled_ || ended_ || head < 1 || head > kHeads) return;
    strike(head, true);
}

void GesangsstundeRules::e1Click(int head) {
    if (!inputEnabled_ || ended_ || head < 1 || head > kHeads) return;
    inputEnabled_ = false;
    sounds_.play(toneName(head));
    Pause(kToneTime);
    strike(head, false);
    Checksequence(head);
    inputEnabled_ = true;
}

void GesangsstundeRules::Checksequence(int head) {
    if (head != tone(position_)) {
        ended_ = true;
        outcome_ = kGameLost;
        return;
    }
    if (position_ < Last()) {
        ++position_;
        return;
    }
    if (position_ < requiredLength()) {
        Pause(kNextRoundWait);
        Tonfolge();
        return;
    }
    ended_ = true;
    outcome_ = kWon;
}

void GesangsstundeRules::strike(int head, bool down) {
    struck_.at(std::size_t(head - 1)) = down;
}

void GesangsstundeRules::Pause(int ms) {
    if (repaint_) repaint_();
    clock_.pause(ms);
}

}  // namespace zw
