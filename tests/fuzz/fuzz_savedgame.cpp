// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game (".zws"): whatever the file holds, reading it, checking whether it can be played
// on, restoring it into the game and saving it again.

#include "FuzzTarget.h"
#include "rules/files/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SavedGame game;
    const bool read = decodeSavedGame(bytes, game);
    ZW_FUZZ_REQUIRE(read == (size >= std::size_t(kSavedGameSize)));
    if (!read) {
        ZW_FUZZ_REQUIRE(game == SavedGame{});
        return 0;
    }
    // Each name is shown on one line: no control character of the file comes through.
    for (const QString& name : game.names) {
        ZW_FUZZ_REQUIRE(name.size() <= 255);
        for (const QChar c : name) ZW_FUZZ_REQUIRE(c.category() != QChar::Other_Control);
    }

    // The restore reads the current player's points and marks him: only a record that names a
    // slot still in the game may get that far.
    const bool playable = unplayableReason(game).isEmpty();
    if (playable) {
        ZW_FUZZ_REQUIRE(game.currentPlayer >= 1 && game.currentPlayer <= kSlots);
        ZW_FUZZ_REQUIRE(game.inGame[std::size_t(game.currentPlayer - 1)]);
    }

    // Restored and saved again, the game reads back as it was.
    GameState g;
    copySavedGame(game, g);
    ZW_FUZZ_REQUIRE(savedGameOf(g) == game);
    const QByteArray again = encodeSavedGame(game);
    ZW_FUZZ_REQUIRE(again.size() == kSavedGameSize);
    SavedGame reread;
    ZW_FUZZ_REQUIRE(decodeSavedGame(again, reread) && reread == game);
    return 0;
}
