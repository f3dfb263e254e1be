// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGame.h"

#include "Files.h"
#include "Profile.h"
#include "ShortString.h"
#include "rules/state/Numbered.h"

#include <QtEndian>

#include <algorithm>

namespace zw {

namespace {
constexpr int kPoints = 1024, kClothes = 1040, kParticipating = 1056, kInGame = 1060,
              kSkipTurn = 1064, kCurrent = 1068, kRequirements = 1072;
static_assert(kRequirements + kProfileSize == kSavedGameSize);
constexpr std::int32_t kMaxPoints = 1'000'000'000;
}  // namespace

namespace {
// What a saved game keeps of the game state, as pairs of the state's field and the record's:
// one list serves both directions, so a field cannot be saved and then forgotten on restoring.
template <class State, class Record, class Copy>
void forEachKeptField(State& state, Record& record, Copy copy) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        copy(state.PlayerNames[slot], numbered(record.names, slot));
        copy(state.Points[slot], numbered(record.points, slot));
        copy(state.Clothes[slot], numbered(record.clothes, slot));
        copy(state.Participating[slot], numbered(record.participating, slot));
        copy(state.InGame[slot], numbered(record.inGame, slot));
        copy(state.SkipTurn[slot], numbered(record.skipTurn, slot));
    }
    copy(state.CurrentPlayer, record.currentPlayer);
    copy(state.Requirements, record.requirements);
}
}  // namespace

SavedGame savedGameOf(const GameState& g) {
    SavedGame s;
    forEachKeptField(g, s, [](const auto& field, auto& kept) { kept = field; });
    return s;
}

void copySavedGame(const SavedGame& game, GameState& g) {
    forEachKeptField(g, game, [](auto& field, const auto& kept) { field = kept; });
}

QByteArray encodeSavedGame(const SavedGame& game) {
    QByteArray bytes(kSavedGameSize, '\0');
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (std::size_t i = 0; i < kSlots; ++i) {
        const QByteArray name = encodeShortString(game.names[i]);
        std::copy(name.begin(), name.end(), bytes.begin() + qsizetype(i) * kShortStringSize);
        qToLittleEndian<qint32>(game.points[i], out + kPoints + 4 * i);
        qToLittleEndian<qint32>(game.clothes[i], out + kClothes + 4 * i);
        out[kParticipating + i] = game.participating[i] ? 1 : 0;
        out[kInGame + i] = game.inGame[i] ? 1 : 0;
        out[kSkipTurn + i] = game.skipTurn[i] ? 1 : 0;
    }
    qToLittleEndian<qint32>(game.currentPlayer, out + kCurrent);
    const QByteArray requirements = encodeRequirements(game.requirements);
    std::copy(requirements.begin(), requirements.end(), bytes.begin() + kRequirements);
    return bytes;
}

bool decodeSavedGame(const QByteArray& bytes, SavedGame& game) {
    if (bytes.size() < kSavedGameSize) return false;
    const char* in = bytes.constData();
    SavedGame s;
    for (std::size_t i = 0; i < kSlots; ++i) {
        s.names[i] = decodeShortString(in + i * kShortStringSize);
        s.points[i] = qFromLittleEndian<qint32>(in + kPoints + 4 * i);
        s.clothes[i] = qFromLittleEndian<qint32>(in + kClothes + 4 * i);
        // Any byte but 0 is true, as the file's booleans always were.
        s.participating[i] = in[kParticipating + i] != 0;
        s.inGame[i] = in[kInGame + i] != 0;
        s.skipTurn[i] = in[kSkipTurn + i] != 0;
    }
    s.currentPlayer = qFromLittleEndian<qint32>(in + kCurrent);
    decodeRequirements(bytes.mid(kRequirements, kProfileSize), s.requirements);
    game = s;
    return true;
}

QString unplayableReason(const SavedGame& game) {
    const int current = game.currentPlayer;
    const auto players = std::count(game.inGame.begin(), game.inGame.end(), true);
    if (players == 0) return QStringLiteral("In diesem Spielstand ist kein Spieler mehr im Spiel.");
    // Saved after a victory: the game is decided. Played on, its last player could only drop
    // out into a game with nobody in it, and no partner could be chosen for Rudizez's Corner.
    if (players == 1)
        return QStringLiteral("In diesem Spielstand ist nur noch ein Spieler im Spiel.");
    if (current < 1 || current > kSlots || !game.inGame[indexOfNumber(current)])
        return QStringLiteral(
            "In diesem Spielstand ist kein Spieler am Zug, der noch im Spiel "
            "ist.");
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::size_t i = indexOfNumber(slot);
        // Arguments in one go: a name may hold a "%1" of its own.
        const QString player =
            QStringLiteral("Spieler %1 (%2)").arg(QString::number(slot), game.names[i]);
        // A player drops out when his last item goes, and the victory buys items back one by
        // one up to six: other counts would keep a game from ending.
        const int clothes = game.clothes[i];
        if ((game.inGame[i] && (clothes < 1 || clothes > kFullyDressed)) ||
            (game.participating[i] && (clothes < 0 || clothes > kFullyDressed)))
            return QStringLiteral("In diesem Spielstand hat %1 %2 Kleidungsstücke.")
                .arg(player, QString::number(clothes));
        // No game comes near this; the points of a game must not run over.
        if (game.points[i] < -kMaxPoints || game.points[i] > kMaxPoints)
            return QStringLiteral("In diesem Spielstand hat %1 %2 Punkte.")
                .arg(player, QString::number(game.points[i]));
    }
    return {};
}

bool readSavedGame(const QString& path, SavedGame& game, QString* failure) {
    QByteArray bytes;
    return readFileHead(path, kSavedGameSize, QStringLiteral("einen Spielstand"), bytes, failure) &&
           decodeSavedGame(bytes, game);
}

bool writeSavedGame(const QString& path, const SavedGame& game, QString* failure) {
    return writeFileSafely(path, encodeSavedGame(game), failure);
}

}  // namespace zw
