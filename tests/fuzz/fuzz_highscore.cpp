// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore file: whatever "Highscore.zwh" holds, reading it and entering a score after it.

#include "FuzzTarget.h"
#include "rules/files/HighscoreFile.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    HighscoreTable table;
    const int records = decodeHighscore(bytes, table);
    ZW_FUZZ_REQUIRE(records >= 0 && records <= 5);
    ZW_FUZZ_REQUIRE(records == qMin<qsizetype>(5, bytes.size() / kHighscoreRecord));
    // Each name is shown on one line: no control character of the file comes through.
    for (const HighscoreEntry& entry : table) {
        ZW_FUZZ_REQUIRE(entry.name.size() <= 255);
        for (const QChar c : entry.name) ZW_FUZZ_REQUIRE(c.category() != QChar::Other_Control);
    }
    // A score taken from the file's last bytes goes where the game would put it.
    const int points = size >= 4 ? int(qFromLittleEndian<qint32>(data + size - 4)) : 1;
    const int index = highscoreIndex(table, points);
    if (index >= 0) insertHighscore(table, index, QStringLiteral("Neu"), points);
    ZW_FUZZ_REQUIRE(encodeHighscore(table).size() == kHighscoreFileSize);
    return 0;
}
