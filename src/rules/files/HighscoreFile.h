// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HighscoreBook.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <future>

namespace zw {

struct HighscoreEntry {
    QString name = QStringLiteral("leer");
    int points = 0;
    friend bool operator==(const HighscoreEntry&, const HighscoreEntry&) = default;
};
// Place 1 (best) to place 5, in descending order of points.
using HighscoreTable = std::array<HighscoreEntry, 5>;

constexpr int kHighscoreRecord = 260;
constexpr int kHighscoreFileSize = 5 * kHighscoreRecord;

// Five records of 260 bytes: a length byte, 255 Windows-1252 positions (zero after the name),
// the points as int32 little-endian.
QByteArray encodeHighscore(const HighscoreTable& table);
// Reads whole records into place 1, 2, ... as far as the bytes hold them; the places no record
// fills keep what table held. Returns the number of records read.
int decodeHighscore(const QByteArray& bytes, HighscoreTable& table);
// The index in table (place 1 is index 0) a score takes, a tie going above the older entry; -1
// when it takes none.
int highscoreIndex(const HighscoreTable& table, int points);
// Puts the entry at index; those below it move down one place, and the last drops out.
void insertHighscore(HighscoreTable& table, int index, const QString& name, int points);

// What entering a score asks of the players.
class HighscorePrompts {
  public:
    virtual ~HighscorePrompts() = default;
    // The input box "Highscoreeintrag"; Abbrechen gives back the proposed text.
    virtual QString askName(const QString& proposed) = 0;
    virtual bool confirmName(const QString& question) = 0;
    virtual void reportFileError(const QString& text) = 0;
};

// The file "Highscore.zwh" in the program's directory.
class HighscoreFile : public HighscoreBook {
  public:
    HighscoreFile(const QString& programDir, HighscorePrompts& prompts);

    bool prepareFile() override;
    // Begins prepareFile's work on a thread of its own. On a first start that work writes the
    // file and waits for the disk, and the board can be built meanwhile. prepareFile then takes
    // the outcome and reports a failure, as it would have.
    void prepareFileAhead();
    bool offerScore(int points, const QString& name) override;

    // Reads the table; false (error reported, table untouched) when the file cannot be read.
    bool read(HighscoreTable& table);
    // Replaces the file whole and atomically: a failed write leaves the old file as it was.
    bool write(const HighscoreTable& table);
    const QString& path() const { return path_; }

  private:
    QString path_;
    HighscorePrompts& prompts_;
    HighscoreTable table_;
    std::future<QString> preparing_;  // its end waits for work begun ahead
};

}  // namespace zw
