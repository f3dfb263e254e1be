// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zw {

// A mini-game's rules report how it ended as one number: the points won, or kGameLost.
constexpr int kGameLost = -1;

// What a field's window hands back to the board when it closes, for the board's rules to apply:
// points won, a lost game (one clothing item), the event card drawn, or for the duel of
// Rudizezs Corner both players' sides. A window closed without an outcome leaves None.
struct GameOutcome {
    enum class Kind { None, Won, Lost, EventCard };

    Kind kind = Kind::None;
    int points = 0;             // Won: the points the player earns
    int card = 0;               // EventCard: the card drawn, 1..18
    Kind partner = Kind::None;  // the duel: how it ended for the partner, Won or Lost

    static GameOutcome won(int points) { return {.kind = Kind::Won, .points = points}; }
    static GameOutcome lost() { return {.kind = Kind::Lost}; }
    static GameOutcome eventCard(int card) { return {.kind = Kind::EventCard, .card = card}; }
    // A mini-game's number: above zero the points won, kGameLost a lost game, anything else
    // (a game that never ended) no outcome.
    static GameOutcome fromResult(int result) {
        if (result > 0) return won(result);
        return result == kGameLost ? lost() : GameOutcome{};
    }
    // The duel: the current player's number and the partner's.
    static GameOutcome duel(int result, int partnerResult) {
        GameOutcome outcome = fromResult(result);
        outcome.partner = fromResult(partnerResult).kind;
        return outcome;
    }

    bool isWon() const { return kind == Kind::Won; }
    bool isLost() const { return kind == Kind::Lost; }
    friend bool operator==(const GameOutcome&, const GameOutcome&) = default;
};

}  // namespace zw
