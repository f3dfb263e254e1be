// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "rules/library/LibraryShelf.h"
#include "rules/state/GameState.h"
#include "rules/state/Random.h"

#include <QString>

#include <array>
#include <functional>

namespace zw {

// Rudizezs Corner, field 7: two players take turns removing one of 24 matches that fence nine
// glasses. Whoever takes the last match round a glass drinks it; whoever has drunk more when
// the table is empty has lost. Player 1 is the current player, player 2 the partner.
class RudizezRules {
  public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 3;
    static constexpr int kGlasses = kRows * kColumns;
    static constexpr int kMatches = 24;
    static constexpr int kWon = 400;
    static constexpr int kComments = 30;  // "Austrinke1".."Austrinke30"
    static inline const QString kOlgaLibrary = QStringLiteral("OLGA02.DLL");

    using Report = std::function<void(const QString& message)>;
    // options.OlgaComments is read at every glass drunk; report shows "OLGA02.DLL" missing.
    RudizezRules(const Options& options, RandomSource& random, LibraryShelf& shelf,
                 GameSounds& sounds, Report report);

    // A match by its tag: 1 for horizontal or 2 for vertical, then row, then column. A match
    // that is gone already, or any click after the last match, changes nothing.
    void h11Click(int tag);

    // Whether the horizontal (rows 1..4, columns 1..3) or vertical (rows 1..3, columns 1..4)
    // match at row-and-column number rc (21: row 2, column 1) is still on the table.
    bool h(int rc) const;
    bool v(int rc) const;
    // The highest-numbered glass still full whose four matches are all gone, or -1.
    int Austrinken() const;
    void RemoveGlas(int glass, int player);
    int glaeser() const;  // glasses still full
    void npl();           // the other player moves
    // Sets both outcomes: player 1 wins with fewer glasses than player 2, and otherwise loses.
    void Auswerten();

    bool hasMatch(int tag) const;
    bool hasGlass(int glass) const { return glasses_.at(std::size_t(glass - 1)); }
    int playerToMove() const { return playerToMove_; }
    int glassesOf(int player) const { return drunk_.at(std::size_t(player - 1)); }
    int moves() const { return moves_; }
    // The last match is gone: the window closes and leaves both outcomes.
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }                // GameResult, for player 1
    int partnerOutcome() const { return partnerOutcome_; }  // PartnerResult, for player 2

    // The tags of the four matches round glass 1..9: above, left, below, right.
    static std::array<int, 4> matchesAround(int glass);
    static bool validTag(int tag);

  private:
    // The place of a valid tag's match, for reading and for taking it away.
    template <class Rules>
    static auto& match(Rules& rules, int tag);

    const Options& options_;
    RandomSource& random_;
    LibraryShelf& shelf_;
    GameSounds& sounds_;
    Report report_;
    std::array<std::array<bool, kColumns>, kRows + 1> horizontal_;
    std::array<std::array<bool, kColumns + 1>, kRows> vertical_;
    std::array<bool, kGlasses> glasses_;
    std::array<int, 2> drunk_{};
    int playerToMove_ = 1;
    int moves_ = 0;
    bool ended_ = false;
    int outcome_ = 0;
    int partnerOutcome_ = 0;
};

}  // namespace zw
