// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/GameState.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace zw {

// The standing of a game as a ".zws" file holds it: 1100 bytes, slots 1..4 in order.
//     0  4 x 256  names, length-prefixed Windows-1252
//  1024  4 x 4    Points, int32 little-endian
//  1040  4 x 4    Clothes
//  1056  4 x 1    Participating (1 or 0)
//  1060  4 x 1    InGame
//  1064  4 x 1    SkipTurn
//  1068  4        CurrentPlayer
//  1072  7 x 4    Requirements, in the order of kRequirementFields
struct SavedGame {
    std::array<QString, kSlots> names;
    std::array<std::int32_t, kSlots> points{};
    std::array<std::int32_t, kSlots> clothes{};
    std::array<bool, kSlots> participating{};
    std::array<bool, kSlots> inGame{};
    std::array<bool, kSlots> skipTurn{};
    std::int32_t currentPlayer = 0;
    zw::Requirements requirements;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

constexpr int kSavedGameSize = 1100;

SavedGame savedGameOf(const GameState& g);
// Copies slot by slot the names, points, clothing and flags, then the current player and the
// requirements; nothing else in g changes.
void copySavedGame(const SavedGame& game, GameState& g);
QByteArray encodeSavedGame(const SavedGame& game);
// Reads the first 1100 bytes; false (and game untouched) when there are fewer.
bool decodeSavedGame(const QByteArray& bytes, SavedGame& game);
// Why a record cannot be played on, in German; empty when it can. A game needs two players or
// more still in it and a current player who is one of them; 1 to 6 clothing items for each
// player in the game and 0 to 6 for each who took part; points a game can reach.
QString unplayableReason(const SavedGame& game);

// The files; false with a German reason naming the file, and nothing changed, on failure.
bool readSavedGame(const QString& path, SavedGame& game, QString* failure);
bool writeSavedGame(const QString& path, const SavedGame& game, QString* failure);

}  // namespace zw
