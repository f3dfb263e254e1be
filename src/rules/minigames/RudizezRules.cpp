// SPDX-License-Identifier: GPL-3.0-or-later
#include "RudizezRules.h"

#include <algorithm>

namespace zw {

RudizezRules::RudizezRules(const Options& options, RandomSource& random, LibraryShelf& shelf,
                           GameSounds& sounds, Report report)
    : options_(options),
      random_(random),
      shelf_(shelf),
      sounds_(sounds),
      report_(std::move(report)) {
    for (auto& row : horizontal_) row.fill(true);
    for (auto& row : vertical_) row.fill(true);
    glasses_.fill(true);
}

bool RudizezRules::validTag(int tag) {
    const int kind = tag / 100, row = tag / 10 % 10, column = tag % 10;
    if (kind == 1) return row >= 1 && row <= kRows + 1 && column >= 1 && column <= kColumns;
    if (kind == 2) return row >= 1 && row <= kRows && column >= 1 && column <= kColumns + 1;
    return false;
}

template <class Rules>
auto& RudizezRules::match(Rules& rules, int tag) {
    const std::size_t row = std::size_t(tag / 10 % 10 - 1), column = std::size_t(tag % 10 - 1);
    return tag / 100 == 2 ? rules.vertical_.at(row).at(column)
                          : rules.horizontal_.at(row).at(column);
}

bool RudizezRules::hasMatch(int tag) const {
    return validTag(tag) && match(*this, tag);
}

bool RudizezRules::h(int rc) const {
    return hasMatch(100 + rc);
}

bool RudizezRules::v(int rc) const {
    return hasMatch(200 + rc);
}

std::array<int, 4> RudizezRules::matchesAround(int glass) {
    const int row = (glass - 1) / kColumns + 1, column = (glass - 1) % kColumns + 1;
    const int rc = 10 * row + column;
    return {100 + rc, 200 + rc, 100 + rc + 10, 200 + rc + 1};
}

int RudizezRules::Austrinken() const {
    int freed = -1;
    for (int glass = 1; glass <= kGlasses; ++glass) {
        if (!hasGlass(glass)) continue;
        bool fenced = false;
        for (int tag : matchesAround(glass)) fenced |= hasMatch(tag);
        if (!fenced) freed = glass;
    }
    return freed;
}

void RudizezRules::RemoveGlas(int glass, int player) {
    glasses_.at(std::size_t(glass - 1)) = false;
    ++drunk_.at(std::size_t(player - 1));
}

int RudizezRules::glaeser() const {
    return int(std::count(glasses_.begin(), glasses_.end(), true));
}

void RudizezRules::npl() {
    playerToMove_ = playerToMove_ == 1 ? 2 : 1;
}

void RudizezRules::Auswerten() {
    // Nine glasses cannot be shared equally, so a finished table always has a loser. Should
    // an unfinished one ever be judged, a tie still leaves both outcomes set.
    const bool won = glassesOf(1) < glassesOf(2);
    outcome_ = won ? kWon : kGameLost;
    partnerOutcome_ = won ? kGameLost : kWon;
}

void RudizezRules::h11Click(int tag) {
    if (ended_ || !hasMatch(tag)) return;
    match(*this, tag) = false;
    ++moves_;
    int freed = Austrinken();
    if (freed < 0) {
        sounds_.play(QStringLiteral("S_Weg"));
        npl();
        return;
    }
    if (options_.OlgaComments) {
        if (auto olga = shelf_.open(kOlgaLibrary)) {
            olga->play(QStringLiteral("Austrinke%1").arg(random_.Random(kComments) + 1));
        } else {
            report_(kLibraryError);
        }
    } else {
        sounds_.play(QStringLiteral("S_Weg"));
    }
    // One match can close two glasses at once; both go to the player who took it.
    while (freed > 0) {
        RemoveGlas(freed, playerToMove_);
        freed = Austrinken();
    }
    if (glaeser() > 0) {
        npl();
        return;
    }
    Auswerten();
    ended_ = true;
}

}  // namespace zw
