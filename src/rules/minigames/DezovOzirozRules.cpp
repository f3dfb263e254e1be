// SPDX-License-Identifier: GPL-3.0-or-later
#include "DezovOzirozRules.h"

#include <algorithm>

namespace zw {

DezovOzirozRules::DezovOzirozRules(RandomSource& random, Clock& clock, GameSounds& sounds,
                                   const Requirements& requirements)
    : random_(random), clock_(clock), sounds_(sounds), requirements_(requirements) {}

// busy_ stays set for the whole rolling pause, so any throw or end of round that arrives during it
// returns here. A finished game also accepts no more throws.
void DezovOzirozRules::throwDice() {
    if (busy_ || !throwEnabled_ || done_) return;
    endRoundEnabled_ = true;
    // The dice are cleared before the repaint, so they show blank while the sound plays; a die
    // moved this round keeps its 0, because the loop below skips it.
    dice_.fill(0);
    if (sounds_.on()) {
        busy_ = true;
        sounds_.play(QStringLiteral("FW_Wuerfeln"));
        if (repaint_) repaint_();
        clock_.pause(kRollWait);
        busy_ = false;
    }
    for (int k = 0; k < kDice; ++k)
        if (!moved_[std::size_t(k)]) dice_[std::size_t(k)] = random_.Random(6) + 1;
    // shownThrows_ starts at 1 for the label and follows the real count from the first throw on.
    shownThrows_ = ++throws_;
    if (throws_ == kThrows) throwEnabled_ = false;
}

void DezovOzirozRules::moveSix(int die) {
    // A die out of range, or one that does not show a six, is ignored before numbered() could
    // throw.
    if (die < 1 || die > kDice || numbered(dice_, die) != 6) return;
    sounds_.play(QStringLiteral("FW_Sechs"));
    numbered(moved_, die) = true;
    // Each die moves at most once a round, so the row fills from the left without gaps.
    int column = 1;
    while (column <= kColumns && cell(round_, column)) ++column;
    if (column <= kColumns) gridCell(round_, column) = true;
    // Clearing the moved die keeps it out of ones(), and it can no longer be moved again, since it
    // now shows 0.
    numbered(dice_, die) = 0;
}

void DezovOzirozRules::endRound() {
    if (busy_ || !endRoundEnabled_ || done_) return;
    moved_.fill(false);
    endRoundEnabled_ = false;
    // This must run before the dice are cleared, because ones() counts what the dice still show.
    payForOnes();
    dice_.fill(0);
    if (round_ < kRows) {
        ++round_;
        throws_ = 0;
        shownThrows_ = 0;
        throwEnabled_ = true;
        return;
    }
    // For example, with Sixes at 5, six sixes in the grid score 600 points and four sixes lose.
    outcome_ = sixes() < requiredSixes() ? kGameLost : kPointsPerSix * sixes();
    done_ = true;
}

int DezovOzirozRules::ones() const {
    return int(std::count(dice_.begin(), dice_.end(), 1));
}

int DezovOzirozRules::sixes() const {
    int count = 0;
    for (const auto& row : grid_) count += int(std::count(row.begin(), row.end(), true));
    return count;
}

void DezovOzirozRules::payForOnes() {
    const int onesLeft = ones();
    if (onesLeft == 0) return;
    sounds_.play(QStringLiteral("FW_Eins"));
    if (onesLeft > sixes()) {
        for (auto& row : grid_) row.fill(false);
        return;
    }
    // The latest rows pay first, one six per row and pass.
    int removed = 0;
    // The loop always ends, because onesLeft is at most sixes() here. For example, two ones with
    // one six in row 3 and two in row 1 remove the one in row 3 and the rightmost one in row 1.
    while (removed < onesLeft)
        for (int row = kRows; row >= 1 && removed < onesLeft; --row)
            if (removeRightmost(row)) ++removed;
}

bool DezovOzirozRules::removeRightmost(int row) {
    for (int column = kColumns; column >= 1; --column) {
        if (cell(row, column)) {
            gridCell(row, column) = false;
            return true;
        }
    }
    return false;
}

int DezovOzirozRules::requiredSixes() const {
    return atLeastOne(requirements_.Sixes);
}

QString DezovOzirozRules::endRoundCaption() const {
    return round_ == kRows ? QStringLiteral("Und Tschüss...") : QStringLiteral("Nächste Runde");
}

}  // namespace zw
