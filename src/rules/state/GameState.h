// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zw {

// Player slots are numbered 1..4 throughout the game; index 0 does not exist.
constexpr int kSlots = 4;

template <typename T>
class Slots {
  public:
    T& operator[](int slot) { return values_.at(checked(slot)); }
    const T& operator[](int slot) const { return values_.at(checked(slot)); }
    void fill(const T& value) { values_.fill(value); }

  private:
    static std::size_t checked(int slot) {
        // at() throws for anything past 4; slot 0 is refused here so a slip shows at once.
        return slot >= 1 ? std::size_t(slot - 1) : std::size_t(kSlots);
    }
    std::array<T, kSlots> values_{};
};

// Difficulty of the mini-games, in the order in which profile files and saved games store it.
struct Requirements {
    std::int32_t Sixes = 6;
    std::int32_t SequenceLength = 15;
    std::int32_t TimeLimit = 120;
    std::int32_t RozidHits = 20;
    std::int32_t RozidMisses = 10;
    std::int32_t DazUdivarHits = 20;
    std::int32_t DazUdivarMisses = 10;

    friend bool operator==(const Requirements&, const Requirements&) = default;
};

// The requirements one by one, in the order above. Profile files, saved games and the
// requirements window all walk this list, so a new requirement goes into the struct and here.
constexpr std::array kRequirementFields = {
    &Requirements::Sixes,           &Requirements::SequenceLength, &Requirements::TimeLimit,
    &Requirements::RozidHits,       &Requirements::RozidMisses,    &Requirements::DazUdivarHits,
    &Requirements::DazUdivarMisses,
};
constexpr int kRequirementCount = int(kRequirementFields.size());
static_assert(sizeof(Requirements) == kRequirementCount * sizeof(std::int32_t),
              "every member of Requirements is in kRequirementFields");

// A profile file may hold any number. A requirement below 1 could never be met by a count
// that starts at 0 and goes up, so the game would not end: one is the least a game asks for.
inline std::int32_t atLeastOne(std::int32_t requirement) {
    return requirement < 1 ? 1 : requirement;
}

// The three switches of the "Optionen" menu; every window reads them when it needs them.
struct Options {
    bool SoundEffects = true;
    bool OlgaComments = true;
    bool ShortIntros = true;
};

// The fields of the bottle that the round treats apart: Rudizezs Corner, played with a
// partner, and the event card, the last field. The fields before it are the mini-games.
constexpr int kPartnerField = 7;
constexpr int kEventField = 8;
constexpr int kMiniGames = kEventField - 1;

// A player's clothing items at the start of a game; buying back never goes past it.
constexpr int kFullyDressed = 6;

// Everything the windows share during a run of the program: the game on the board (what a saved
// game keeps), the difficulty, where the program's files lie, and the round's own flags. The
// board owns the one instance and hands it to every window it opens. A window hands its outcome
// back to the board as a value (GameOutcome), not through here.
struct GameState {
    GameState() { resetSlots(); }

    Slots<std::int32_t> Points;
    Slots<QString> PlayerNames;
    Slots<std::int32_t> Clothes;
    Slots<bool> Participating;
    Slots<bool> InGame;
    Slots<bool> SkipTurn;

    std::int32_t CurrentPlayer = -1;
    bool GameRunning = false;
    zw::Requirements Requirements;
    QString ProgramDir;
    QString SettingsPath;

    // The round's own flags (see BoardRules).
    bool FirstActivation = true;  // the board has not been shown yet
    std::int32_t JingleNo = 0;    // the jingle of the last spin, 1..10
    bool ExtraSpin = false;       // the current player spins again: the turn does not pass
    bool PracticeMode = false;    // a mini-game is played from "Üben", outside a game
    bool Spinning = false;        // a round runs, from the click on the bottle to its end
    std::int32_t LastField = 0;   // the field played last, which Olga may demand again
    bool AdvanceTurn = false;     // the round passes the turn when it ends
    bool IntroPending = false;    // the field's introduction is still to come
    // The second player of Rudizezs Corner, chosen before the duel.
    std::int32_t PartnerSlot = 0;
    // How often a bat has come back in Daz-Udivar since the program started. It outlives the
    // windows because the pace of a new game follows it; new games and saved games leave it be.
    std::int32_t BatAppearances = 0;

    static QString defaultName(int slot) { return QStringLiteral("Spieler %1").arg(slot); }

    // The state before any game: no points, default names, clothing unknown (-1).
    void resetSlots() {
        for (int n = 1; n <= kSlots; ++n) {
            Points[n] = 0;
            PlayerNames[n] = defaultName(n);
            Clothes[n] = -1;
            Participating[n] = false;
            InGame[n] = false;
            SkipTurn[n] = false;
        }
    }
};

}  // namespace zw
