// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoinsRules.h"

namespace zw {

CoinsRules::CoinsRules(RandomSource& random, Clock& clock, GameSounds& sounds)
    : clock_(clock), sounds_(sounds) {
    // Values are drawn independently, so two coins may be worth the same.
    for (int& value : values_) value = random.Random(kMaxValue) + 1;
}

void CoinsRules::turnCoin(int coin) {
    if (!playing_ || coin < 1 || coin > kCoins || isTurned(coin)) return;
    ++turned_;
    sum_ += value(coin);
    numbered(turnedCoin_, coin) = true;
    // turned_ was just increased, so the first coin turned fills slot 1.
    numbered(slots_, turned_) = value(coin);
    sounds_.play(QStringLiteral("C_move"));
    // Example: coins worth 9, 8 and 4 reach 21 and end at once with 500; a seventh coin that
    // leaves the sum below 21 gives 250.
    if (sum_ == 21) {
        end(kTwentyOne);
    } else if (sum_ > 21) {
        end(kGameLost);
    } else if (turned_ == kSlots) {
        end(kSevenCoins);
    }
}

void CoinsRules::stop() {
    if (!playing_) return;
    // Stopping below 17, at 16 for instance, counts as a loss.
    end(sum_ >= 17 ? kStopped : kGameLost);
}

void CoinsRules::end(int outcome) {
    playing_ = false;
    outcome_ = outcome;
    // With sounds off there is no end sound, repaint or pause, and done_ is set at once.
    if (sounds_.on()) {
        const bool won = outcome > 0;
        sounds_.play(won ? QStringLiteral("C_21") : QStringLiteral("C_Zuviel"));
        if (repaint_) repaint_();
        clock_.pause(won ? kWinWait : kLoseWait);
    }
    done_ = true;
}

}  // namespace zw
