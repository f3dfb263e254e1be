// SPDX-License-Identifier: GPL-3.0-or-later
#include "RudizezRules.h"

#include "rules/library/OlgaLines.h"

#include <algorithm>

namespace zw {

// Tag 121 gives a lying match in row 2, column 1. Tag 149 gives lie 1, row 4, column 9, which
// onTable rejects because lying matches stop at column 3.
std::optional<RudizezRules::Match> RudizezRules::Match::fromTag(int tag) {
    const int lie = tag / 100;
    if (lie != Lying && lie != Standing) return std::nullopt;
    const Match match{Lie(lie), tag / 10 % 10, tag % 10};
    if (!match.onTable()) return std::nullopt;
    return match;
}

bool RudizezRules::Match::onTable() const {
    // Lying matches have one row more than the glasses (4 by 3), standing ones one column more (3
    // by 4).
    const int rows = lie == Lying ? kRows + 1 : kRows;
    const int columns = lie == Lying ? kColumns : kColumns + 1;
    return row >= 1 && row <= rows && column >= 1 && column <= columns;
}

std::array<RudizezRules::Match, RudizezRules::kMatches> RudizezRules::allMatches() {
    std::array<Match, kMatches> all;
    auto next = all.begin();
    // Each lie walks the full 4 by 4 grid and keeps the 12 places that fit it, so 2 × 12 fills all
    // 24 slots exactly.
    for (Match::Lie lie : {Match::Lying, Match::Standing})
        for (int row = 1; row <= kRows + 1; ++row)
            for (int column = 1; column <= kColumns + 1; ++column) {
                const Match match{lie, row, column};
                if (match.onTable()) *next++ = match;
            }
    return all;
}

RudizezRules::Place RudizezRules::placeOf(int glass) {
    // Glass 5 gives (4 / 3 + 1, 4 % 3 + 1) = row 2, column 2.
    return {(glass - 1) / kColumns + 1, (glass - 1) % kColumns + 1};
}

// For glass 5 at (2, 2) these are lying (2, 2), standing (2, 2), lying (3, 2) and standing (2, 3).
std::array<RudizezRules::Match, 4> RudizezRules::matchesAround(int glass) {
    const auto [row, column] = placeOf(glass);
    return {Match{Match::Lying, row, column}, Match{Match::Standing, row, column},
            Match{Match::Lying, row + 1, column}, Match{Match::Standing, row, column + 1}};
}

RudizezRules::RudizezRules(const Options& options, RandomSource& random, LibraryShelf& shelf,
                           GameSounds& sounds, Report report)
    : options_(options),
      random_(random),
      shelf_(shelf),
      sounds_(sounds),
      report_(std::move(report)) {
    // Every match and every glass starts on the table.
    for (auto& row : lying_) row.fill(true);
    for (auto& row : standing_) row.fill(true);
    glasses_.fill(true);
}

// One template serves both uses: called on a const object it yields a const bool, otherwise a
// writable one.
template <class Rules>
auto& RudizezRules::place(Rules& rules, Match match) {
    return match.lie == Match::Standing
               ? numbered(numbered(rules.standing_, match.row), match.column)
               : numbered(numbered(rules.lying_, match.row), match.column);
}

bool RudizezRules::hasMatch(Match match) const {
    // onTable is checked first, because numbered would throw for a place outside the arrays.
    return match.onTable() && place(*this, match);
}

int RudizezRules::freedGlass() const {
    int freed = -1;
    for (int glass = 1; glass <= kGlasses; ++glass) {
        if (!hasGlass(glass)) continue;
        bool fenced = false;
        for (Match match : matchesAround(glass)) fenced |= hasMatch(match);
        // A later glass overwrites an earlier one, so the highest free number wins.
        if (!fenced) freed = glass;
    }
    return freed;
}

void RudizezRules::drinkGlass(int glass, int player) {
    numbered(glasses_, glass) = false;
    ++numbered(drunk_, player);
}

int RudizezRules::glassesLeft() const {
    return int(std::count(glasses_.begin(), glasses_.end(), true));
}

void RudizezRules::passMove() {
    playerToMove_ = playerToMove_ == 1 ? 2 : 1;
}

void RudizezRules::judge() {
    // Nine glasses cannot be shared equally, so a finished table always has a loser. Should
    // an unfinished one ever be judged, a tie still leaves both outcomes set.
    const bool won = glassesOf(1) < glassesOf(2);
    // In a tie player 1 gets kGameLost and the partner kWon.
    outcome_ = won ? kWon : kGameLost;
    partnerOutcome_ = won ? kGameLost : kWon;
}

void RudizezRules::takeMatch(Match match) {
    if (ended_ || !hasMatch(match)) return;
    place(*this, match) = false;
    ++moves_;
    int freed = freedGlass();
    // Nothing is freed, so the turn simply passes.
    if (freed < 0) {
        sounds_.play(QStringLiteral("S_Weg"));
        passMove();
        return;
    }
    if (options_.OlgaComments) {
        if (auto olga = shelf_.open(kOlgaDuelComments.libraryName())) {
            // Random(count) + 1 picks a line numbered 1..count.
            olga->play(kOlgaDuelComments.line(random_.Random(kOlgaDuelComments.count) + 1));
        } else {
            report_(kLibraryError);
        }
    } else {
        sounds_.play(QStringLiteral("S_Weg"));
    }
    // One match can close two glasses at once; both go to the player who took it.
    while (freed > 0) {
        // drinkGlass empties the glass, so freedGlass moves on to another one and the loop ends.
        drinkGlass(freed, playerToMove_);
        freed = freedGlass();
    }
    // The turn passes even after drinking.
    if (glassesLeft() > 0) {
        passMove();
        return;
    }
    judge();
    // Once set, ended_ makes any further takeMatch return at once.
    ended_ = true;
}

}  // namespace zw
