// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSounds.h"
#include "rules/library/LibraryShelf.h"
#include "rules/state/GameOutcome.h"
#include "rules/state/GameState.h"
#include "rules/state/Numbered.h"
#include "rules/state/Random.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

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

    // One match by its place: a lying one above or below the glasses (rows 1..4, columns 1..3)
    // or a standing one beside them (rows 1..3, columns 1..4).
    struct Match {
        enum Lie { Lying = 1, Standing = 2 };
        Lie lie = Lying;
        int row = 0;
        int column = 0;

        // The number the match's control carries: lie, row and column as its three digits, so
        // h21 is 121 and v34 is 234. fromTag gives nothing for a number that names no match.
        int tag() const { return 100 * lie + 10 * row + column; }
        static std::optional<Match> fromTag(int tag);
        bool onTable() const;  // whether row and column are a place of its lie
        bool operator==(const Match&) const = default;
    };
    // All 24, the lying ones row by row, then the standing ones.
    static std::array<Match, kMatches> allMatches();
    // The four matches round glass 1..9: above, left, below, right.
    static std::array<Match, 4> matchesAround(int glass);
    // The row and column 1..3 of glass 1..9, which fill the table row by row.
    struct Place {
        int row;
        int column;
    };
    static Place placeOf(int glass);

    using Report = std::function<void(const QString& message)>;
    // options.OlgaComments is read at every glass drunk; report shows "OLGA02.DLL" missing.
    RudizezRules(const Options& options, RandomSource& random, LibraryShelf& shelf,
                 GameSounds& sounds, Report report);

    // The player to move takes a match away. A match that is gone already or lies off the
    // table, or any move after the last match, changes nothing.
    void takeMatch(Match match);

    // The highest-numbered glass still full whose four matches are all gone, or -1.
    int freedGlass() const;
    // Player 1 or 2 drinks glass 1..9: it leaves the table and counts for that player.
    void drinkGlass(int glass, int player);
    int glassesLeft() const;  // glasses still full
    void passMove();          // the other player moves
    // Sets both outcomes: player 1 wins with fewer glasses than player 2, and otherwise loses.
    void judge();

    bool hasMatch(Match match) const;  // still on the table
    bool hasGlass(int glass) const { return numbered(glasses_, glass); }
    int playerToMove() const { return playerToMove_; }
    int glassesOf(int player) const { return numbered(drunk_, player); }
    int moves() const { return moves_; }
    // The last match is gone: the window closes and leaves both outcomes.
    bool ended() const { return ended_; }
    int outcome() const { return outcome_; }                // for player 1: kWon or kGameLost
    int partnerOutcome() const { return partnerOutcome_; }  // for player 2, the partner

  private:
    // Whether the match at a place on the table is there, for reading and for taking it away.
    template <class Rules>
    static auto& place(Rules& rules, Match match);

    const Options& options_;
    RandomSource& random_;
    LibraryShelf& shelf_;
    GameSounds& sounds_;
    Report report_;
    std::array<std::array<bool, kColumns>, kRows + 1> lying_;
    std::array<std::array<bool, kColumns + 1>, kRows> standing_;
    std::array<bool, kGlasses> glasses_;
    std::array<int, 2> drunk_{};
    int playerToMove_ = 1;
    int moves_ = 0;
    bool ended_ = false;
    int outcome_ = 0;
    int partnerOutcome_ = 0;
};

}  // namespace zw
