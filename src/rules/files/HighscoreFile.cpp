// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighscoreFile.h"

#include "Files.h"
#include "ShortString.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <system_error>

namespace zw {

QByteArray encodeHighscore(const HighscoreTable& table) {
    // The buffer starts all zero, so every byte after a name's encoding stays zero; record k
    // begins at k × 260 bytes, so place 3 (k = 2) begins at byte 520.
    QByteArray bytes(kHighscoreFileSize, '\0');
    for (int k = 0; k < 5; ++k) {
        char* record = bytes.data() + qsizetype(k) * kHighscoreRecord;
        const QByteArray name = encodeShortString(table[std::size_t(k)].name);
        std::copy(name.begin(), name.end(), record);
        qToLittleEndian<qint32>(table[std::size_t(k)].points, record + kShortStringSize);
    }
    return bytes;
}

int decodeHighscore(const QByteArray& bytes, HighscoreTable& table) {
    // Only whole records count, and never more than five: 600 bytes give two records, and places 3
    // to 5 keep what table held.
    const int records = int(qMin<qsizetype>(5, bytes.size() / kHighscoreRecord));
    for (int k = 0; k < records; ++k) {
        const char* record = bytes.constData() + qsizetype(k) * kHighscoreRecord;
        table[std::size_t(k)].name = decodeShortString(record);
        table[std::size_t(k)].points = qFromLittleEndian<qint32>(record + kShortStringSize);
    }
    return records;
}

// The first entry whose points do not exceed the score is taken, so a tie goes above: with 900,
// 500, 500, 0, 0 a score of 500 gives index 1.
int highscoreIndex(const HighscoreTable& table, int points) {
    for (int n = 0; n < 5; ++n)
        if (table[std::size_t(n)].points <= points) return n;
    return -1;
}

void insertHighscore(HighscoreTable& table, int index, const QString& name, int points) {
    // Copying from the bottom up moves each entry before it is overwritten; the entry at place 5
    // is lost, and index must be 0..4.
    for (int n = 4; n > index; --n) table[std::size_t(n)] = table[std::size_t(n - 1)];
    table[std::size_t(index)] = HighscoreEntry{name.left(255), points};
}

HighscoreFile::HighscoreFile(const QString& programDir, HighscorePrompts& prompts)
    : path_(QDir(programDir).filePath(QStringLiteral("Highscore.zwh"))), prompts_(prompts) {}

namespace {
// prepareFile's work, which touches nothing but the file: the text of its failure, empty when
// the file is there.
QString failureToPrepare(const QString& path) {
    // Leftover staging files go first; a file that is there is neither read nor checked, and only
    // a missing one is written as five default entries.
    removeStaleTemporaryFiles(path);
    if (QFile::exists(path)) return {};
    QString failure;
    return writeFileSafely(path, encodeHighscore(HighscoreTable{}), &failure) ? QString() : failure;
}
}  // namespace

void HighscoreFile::prepareFileAhead() {
    // While work begun ahead is still held, a second call starts none.
    if (preparing_.valid()) return;
    try {
        preparing_ = std::async(std::launch::async, failureToPrepare, path_);
    } catch (const std::system_error&) {
        // No thread to be had: prepareFile does the work itself.
    }
}

bool HighscoreFile::prepareFile() {
    // get waits for the work begun ahead and uses it up; without it the same work runs here on
    // this thread.
    const QString failure = preparing_.valid() ? preparing_.get() : failureToPrepare(path_);
    if (failure.isEmpty()) return true;
    prompts_.reportFileError(failure);
    return false;
}

bool HighscoreFile::read(HighscoreTable& table) {
    QByteArray bytes;
    QString failure;
    if (!readFileUpTo(path_, kHighscoreFileSize, bytes, &failure)) {
        prompts_.reportFileError(failure);
        return false;
    }
    decodeHighscore(bytes, table);
    return true;
}

bool HighscoreFile::write(const HighscoreTable& table) {
    QString failure;
    if (writeFileSafely(path_, encodeHighscore(table), &failure)) return true;
    prompts_.reportFileError(failure);
    return false;
}

bool HighscoreFile::offerScore(int points, const QString& name) {
    // A score of zero or less never takes a place, and no name is asked when the file read shows
    // it would take none.
    if (points <= 0) return true;
    if (!read(table_)) return false;
    if (highscoreIndex(table_, points) < 0) return true;
    QString answer;
    do {
        answer = prompts_.askName(name).left(255);
    } while (!prompts_.confirmName(u'"' + answer + QStringLiteral("\" übernehmen?")));
    // Another game of the player's may have entered its scores while the name was typed: the
    // entry goes into the table as the file holds it now.
    QString failure;
    const bool entered = updateFileSafely(
        path_, kHighscoreFileSize,
        [&](const QByteArray& bytes) -> std::optional<QByteArray> {
            // The table starts from default entries, so places a short file lacks read as "leer"
            // with 0 points.
            HighscoreTable now;
            decodeHighscore(bytes, now);
            const int index = highscoreIndex(now, points);
            // The score no longer takes a place in the file as it is now: nothing is written and
            // the call still succeeds.
            if (index < 0) return std::nullopt;
            insertHighscore(now, index, answer, points);
            table_ = now;
            return encodeHighscore(now);
        },
        &failure);
    if (!entered) prompts_.reportFileError(failure);
    return entered;
}

}  // namespace zw
