// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games, profiles and "Settings.ini": their bytes, short and long files, and writes
// that fail.

#include "rules/files/Files.h"
#include "rules/files/HighscoreFile.h"
#include "rules/files/IniFile.h"
#include "rules/files/Profile.h"
#include "rules/files/SavedGame.h"
#include "rules/files/ShortString.h"
#include "rules/files/StartSettings.h"
#include "rules/files/Windows1252.h"
#include "rules/library/ResourceLibrary.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace zw;
using namespace zw::test;

namespace {

// Little-endian 32-bit encoding: byte i holds bits 8i to 8i+7 of the value. The cast to quint32
// makes shifting a negative value well defined, so -300 (0xFFFFFED4) gives the bytes D4 FE FF FF.
QByteArray int32le(qint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return b;
}

// A 256-byte length-prefixed field: byte 0 holds the length, the text follows from byte 1, and the
// rest stays zero; "Bob" gives 3, 'B', 'o', 'b' and 252 zeros. The length must fit in one byte, so
// callers pass at most 255 bytes.
QByteArray name(const QByteArray& text) {
    QByteArray field(256, '\0');
    field[0] = char(text.size());
    field.replace(1, text.size(), text);
    return field;
}

// A game in the middle: Änne out, Bob on turn with a missed turn coming for Cem.
GameState runningGame() {
    GameState g;
    g.PlayerNames[1] = QStringLiteral("Änne");
    g.PlayerNames[2] = QStringLiteral("Bob");
    g.PlayerNames[3] = QStringLiteral("Cem ß");
    g.Points[1] = -300;
    g.Points[2] = 1200;
    // 70000 does not fit in 16 bits, so it shows that all four bytes of a points value are
    // written.
    g.Points[3] = 70000;
    g.Clothes[1] = 0;
    g.Clothes[2] = 3;
    g.Clothes[3] = 6;
    // Slot 4 takes no part; its 0 items match the zero written for it in runningGameBytes.
    g.Clothes[4] = 0;
    for (int n = 1; n <= 3; ++n) g.Participating[n] = true;
    // Slot 1 takes part but is no longer in the game, having no items left.
    g.InGame[2] = g.InGame[3] = true;
    g.SkipTurn[3] = true;
    g.CurrentPlayer = 2;
    g.Requirements = Requirements{8, 25, 90, 15, 20, 30, 11};
    return g;
}

// The same game, byte by byte as the file holds it.
QByteArray runningGameBytes() {
    // The record's layout: four 256-byte names, four points, four item counts, three rows of one
    // flag byte per slot, the current player and seven requirement values, 1024 + 16 + 16 + 12 + 4
    // + 28 = 1100 bytes. Slot 4's name is never set in runningGame and is stored as "Spieler 4".
    QByteArray b = name("\xC4nne") + name("Bob") + name("Cem \xDF") + name("Spieler 4");
    for (qint32 v : {-300, 1200, 70000, 0}) b += int32le(v);
    for (qint32 v : {0, 3, 6, 0}) b += int32le(v);
    // The three flag rows follow runningGame: taking part (slots 1 to 3), in the game (slots 2 and
    // 3), and a missed turn (slot 3 only).
    b += QByteArray("\1\1\1\0", 4) + QByteArray("\0\1\1\0", 4) + QByteArray("\0\0\1\0", 4);
    // The current player is stored as its slot number, 2, not as an index.
    b += int32le(2);
    for (qint32 v : {8, 25, 90, 15, 20, 30, 11}) b += int32le(v);
    return b;
}

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
  private slots:
    void savedGameIsByteExact();
    void savedGameReadsBackInANewState();
    void savedGameShortAndLongFiles();
    void savedGameNames_data();
    void savedGameNames();
    void unplayableRecords_data();
    void unplayableRecords();
    void codePageAgreesWithTheConverter();
    void profileIsByteExact();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void settingsValues_data();
    void settingsValues();
    void settingsWriteKeepsWhatItDoesNotKnow();
    void settingsWriteCreatesTheFile();
    void settingsValueStaysOnItsLine();
    void settingsFileNameComesBackAsChosen_data();
    void settingsFileNameComesBackAsChosen();
    void hugeSettingsFileIsReadOnlyInPart();
    void unreadableSettingsAreNotOverwritten();
    void settingsNeverGrowPastWhatIsRead();
    void readersRefuseWhatIsNoRegularFile_data();
    void readersRefuseWhatIsNoRegularFile();
    void profileFoundWhateverTheCaseOfItsExtension_data();
    void profileFoundWhateverTheCaseOfItsExtension();
    void craftedNamesReadAsOneLine_data();
    void craftedNamesReadAsOneLine();
    void craftedFilesShowTheirNamesOnOneLine();
    void unplayableReasonNamesThePlayer_data();
    void unplayableReasonNamesThePlayer();
};

void FilesTest::savedGameIsByteExact() {
    // The size check and the byte comparison together fix kSavedGameSize at the 1100 bytes laid
    // out in runningGameBytes.
    const QByteArray bytes = encodeSavedGame(savedGameOf(runningGame()));
    QCOMPARE(bytes.size(), kSavedGameSize);
    QCOMPARE(bytes, runningGameBytes());
}

void FilesTest::savedGameReadsBackInANewState() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Stand.zws");
    QString failure;
    // The file on disk must hold exactly the encoded bytes, with nothing before or after them.
    QVERIFY(writeSavedGame(path, savedGameOf(runningGame()), &failure));
    QCOMPARE(readAll(path), runningGameBytes());

    // A fresh SavedGame shows that everything compared below comes from the file and not from
    // leftovers in the target.
    SavedGame read;
    QVERIFY2(readSavedGame(path, read, &failure), qPrintable(failure));
    QCOMPARE(read, savedGameOf(runningGame()));
}

void FilesTest::savedGameShortAndLongFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Stand.zws");
    // A marked record: after a failed read it must come back unchanged, proving the reader writes
    // nothing into its target on failure.
    SavedGame untouched;
    untouched.names[0] = "unberührt";

    // One byte short: nothing is taken, and the reason names the file.
    writeAll(path, runningGameBytes().left(kSavedGameSize - 1));
    SavedGame game = untouched;
    QString failure;
    QVERIFY(!readSavedGame(path, game, &failure));
    QCOMPARE(game, untouched);
    QCOMPARE(failure, QStringLiteral("Die Datei »%1« ist zu kurz für einen Spielstand.")
                          .arg(QDir::toNativeSeparators(path)));

    // Bytes after the record do not matter.
    writeAll(path, runningGameBytes() + QByteArray(500, '\x7f'));
    QVERIFY(readSavedGame(path, game, &failure));
    QCOMPARE(game, savedGameOf(runningGame()));

    // A file that is not there.
    QVERIFY(!readSavedGame(dir.filePath("fehlt.zws"), game, &failure));
    // Only the start of the message is fixed; the rest carries the system's reason, which differs
    // between platforms.
    QVERIFY2(failure.startsWith(QStringLiteral("Die Datei »%1« kann nicht gelesen werden: ")
                                    .arg(QDir::toNativeSeparators(dir.filePath("fehlt.zws")))),
             qPrintable(failure));
}

void FilesTest::savedGameNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    // 300 characters are cut to 255, the most the one-byte length prefix can give.
    const QString longName = QString(300, u'x');
    QTest::newRow("300 characters keep 255")
        << longName << QByteArray(255, 'x') << longName.left(255);
    QTest::newRow("umlauts and euro")
        << QStringLiteral("Jürgen €") << QByteArray("J\xFCrgen \x80") << QStringLiteral("Jürgen €");
    // Each character the code page lacks becomes one '?': the one outside the basic plane takes
    // two UTF-16 units yet yields a single '?', and the four Cyrillic letters give four.
    QTest::newRow("outside the code page")
        << QStringLiteral("Zoë 🧅 Олга") << QByteArray("Zo\xEB ? ????")
        << QStringLiteral("Zoë ? ????");
    // An empty name stores a zero length and reads back empty.
    QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void FilesTest::savedGameNames() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    GameState g;
    g.PlayerNames[3] = typed;
    const QByteArray bytes = encodeSavedGame(savedGameOf(g));
    // Slot 3's field starts at 512 = 2 × 256, right after the names of slots 1 and 2.
    QCOMPARE(bytes.mid(512, 256), name(stored));
    SavedGame read;
    QVERIFY(decodeSavedGame(bytes, read));
    // names is indexed from 0, so index 2 is slot 3.
    QCOMPARE(read.names[2], readBack);
}

void FilesTest::unplayableRecords_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<bool>>("inGame");
    QTest::addColumn<bool>("playable");
    // The rows show a record counts as playable only when the current player lies in 1 to 4, is
    // still in the game and has at least one other player left, as in the last row.
    QTest::newRow("before the first game")
        << -1 << QList<bool>{false, false, false, false} << false;
    QTest::newRow("after an abort") << 2 << QList<bool>{false, false, false, false} << false;
    QTest::newRow("current has dropped out") << 1 << QList<bool>{false, true, true, false} << false;
    QTest::newRow("slot 0") << 0 << QList<bool>{true, true, false, false} << false;
    QTest::newRow("slot 5") << 5 << QList<bool>{true, true, true, true} << false;
    QTest::newRow("after a victory") << 3 << QList<bool>{false, false, true, false} << false;
    QTest::newRow("in the middle") << 4 << QList<bool>{true, false, false, true} << true;
}

void FilesTest::unplayableRecords() {
    QFETCH(int, current);
    QFETCH(QList<bool>, inGame);
    QFETCH(bool, playable);
    SavedGame game;
    game.currentPlayer = current;
    for (int i = 0; i < 4; ++i) {
        game.inGame[std::size_t(i)] = inGame[i];
        // Slots in the game get 6 items and the others 0, so item counts alone never make a row
        // unplayable here.
        game.clothes[std::size_t(i)] = inGame[i] ? 6 : 0;
    }
    QCOMPARE(unplayableReason(game).isEmpty(), playable);
}

// The code page's table against the system's converter, one fresh converter per character:
// every byte, and every character of the basic plane.
void FilesTest::codePageAgreesWithTheConverter() {
    // Without the system's windows-1252 converter every comparison below would be meaningless, so
    // its absence fails the test at once.
    QVERIFY(QStringDecoder("windows-1252").isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        // A fresh stateless decoder per byte keeps anything from carrying over from one byte to
        // the next.
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        const QString expected = decoder.decode(byte);
        QCOMPARE(fromWindows1252(byte), expected);
    }
    QStringList differences;
    // Every UTF-16 unit from 0 to 0xFFFF is checked on its own, lone surrogates included; where
    // the converter reports an error or does not give exactly one byte, toWindows1252 must give
    // '?'.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString one = QChar(char16_t(u));
        QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
        QByteArray expected = encoder.encode(one);
        if (encoder.hasError() || expected.size() != 1) expected = "?";
        const QByteArray got = toWindows1252(one);
        if (got != expected)
            differences << QStringLiteral("U+%1: %2 instead of %3")
                               .arg(u, 4, 16, QChar(u'0'))
                               .arg(QString::fromLatin1(got.toHex()),
                                    QString::fromLatin1(expected.toHex()));
    }
    // At most the first 20 differences are printed, so a broken table does not flood the log.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 20).join(u'\n')));
    // A whole text is its characters one by one.
    QCOMPARE(toWindows1252(QStringLiteral("Größe: 5 € – “gut”")),
             QByteArray("Gr\xF6\xDF"
                        "e: 5 \x80 \x96 \x93gut\x94"));
}

void FilesTest::profileIsByteExact() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Schwer.ZWP");
    // A profile is the seven values as 32-bit little-endian, 28 bytes; -7 checks that negative
    // values keep their sign.
    const Requirements hard{8, 25, 90, 30, 10, 30, -7};
    QString failure;
    QVERIFY(writeProfile(path, hard, &failure));
    QByteArray expected;
    for (qint32 v : {8, 25, 90, 30, 10, 30, -7}) expected += int32le(v);
    QCOMPARE(readAll(path), expected);

    // Extra bytes after the record are ignored; a short file changes nothing.
    writeAll(path, expected + "Rest");
    Requirements read;
    QVERIFY(readProfile(path, read, &failure));
    QCOMPARE(read, hard);
    // 27 bytes, one short of a profile: the read fails and the default Requirements stays as it
    // was.
    writeAll(path, expected.left(27));
    Requirements kept;
    QVERIFY(!readProfile(path, kept, &failure));
    QCOMPARE(kept, Requirements{});
    QCOMPARE(failure, QStringLiteral("Die Datei »%1« ist zu kurz für ein Anforderungsprofil.")
                          .arg(QDir::toNativeSeparators(path)));
}

void FilesTest::failedWritesKeepTheOldFile_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("saved game") << "Stand.zws";
    QTest::newRow("profile") << "Profil.ZWP";
    QTest::newRow("settings") << "Settings.ini";
}

void FilesTest::failedWritesKeepTheOldFile() {
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    const QByteArray old = "alter Inhalt, der ganz bleiben muss\n";
    writeAll(path, old);
    // Saved games and profiles are written whole or not at all; a settings file with more
    // lines than a small limit allows shows the same for it.
    const QByteArray padding = "; " + QByteArray(200, '-') + "\n";
    // The settings file gets a padding line of more than 200 bytes, so it is larger than the limit
    // FullDisk is given for it.
    if (file == "Settings.ini") writeAll(path, old + padding);
    const QByteArray before = readAll(path);

    QString failure;
    bool written = true;
    {
        FullDisk full(file == "Settings.ini" ? 100 : 10);
        QVERIFY(full.ok());
        if (file == "Stand.zws")
            written = writeSavedGame(path, savedGameOf(runningGame()), &failure);
        else if (file == "Profil.ZWP")
            written = writeProfile(path, Requirements{}, &failure);
        else
            written = writeStartSettings(path, StartSettings{}, &failure);
    }
    QVERIFY(!written);
    QVERIFY2(failure.startsWith(QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: ")
                                    .arg(QDir::toNativeSeparators(path))),
             qPrintable(failure));
    QCOMPARE(readAll(path), before);
    // The directory holds only the file itself afterwards, so a failed write leaves no temporary
    // file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});

    // A directory that is not there.
    QVERIFY(!writeSavedGame(dir.filePath("fehlt/Stand.zws"), SavedGame{}, &failure));
    QVERIFY(failure.contains(QStringLiteral("kann nicht geschrieben werden")));
}

void FilesTest::settingsValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<StartSettings>("expected");
    // As the rows show, the defaults have sound effects, Olga's comments and narrations on,
    // preload off and no file name.
    const StartSettings defaults;
    QTest::newRow("empty file") << QByteArray() << defaults;
    // Any whole number other than 0 counts as on, 2 here and -1 in the next row; a value that is
    // not a number, such as "ja", keeps the default.
    QTest::newRow("\"2\" is true, \"ja\" the default")
        << QByteArray("[MM_Settings]\nSFX=2\nOlga=ja\nNarrations=0\n[Profile]\nPreload=ja\n")
        << StartSettings{true, true, false, false, {}};
    // Section and key names ignore case, spaces around keys and values are trimmed and CRLF line
    // ends are read; a file name not valid as UTF-8 is read in the code page.
    QTest::newRow("negative and padded numbers, any case, CRLF")
        << QByteArray(
               "[mm_settings]\r\n sfx = -1 \r\nOLGA=0\r\n[PROFILE]\r\npreload=1\r\n"
               "Filename= C:\\Profile\\Schw\xE4r.zwp \r\n")
        << StartSettings{true, false, true, true, QStringLiteral("C:\\Profile\\Schwär.zwp")};
    // A file name whose bytes are valid UTF-8 is read as UTF-8.
    QTest::newRow("a name edited in UTF-8")
        << QByteArray("[Profile]\nFilename=/home/j\xC3\xB6rg/Profil.zwp\n")
        << StartSettings{true, true, true, false, QStringLiteral("/home/jörg/Profil.zwp")};
    // SFX before any section and Olga under another section are ignored; of the two SFX lines in
    // the right section the first counts, so sound effects stay on.
    QTest::newRow("keys outside their section do not count")
        << QByteArray("SFX=0\n[Anderes]\nOlga=0\n[MM_Settings]\nNarrations=0\nSFX=1\nSFX=0\n")
        << StartSettings{true, true, false, false, {}};
    // 1.5, 1x and an empty value are not whole numbers, so every setting keeps its default.
    QTest::newRow("not a number: 1.5, 1x, empty")
        << QByteArray("[MM_Settings]\nSFX=1.5\nOlga=1x\nNarrations=\n") << defaults;
}

void FilesTest::settingsValues() {
    QFETCH(QByteArray, file);
    QFETCH(StartSettings, expected);
    QCOMPARE(readStartSettings(IniFile::fromBytes(file)), expected);
}

// The write changes SFX and Filename on their own lines and appends the missing Olga, Narrations
// and Preload at the end of their sections; the comment, the blank line, foreign keys, the other
// sections, CRLF and the unterminated last line all stay as they were.
void FilesTest::settingsWriteKeepsWhatItDoesNotKnow() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    const QByteArray before =
        "; von Hand geschrieben\r\n"
        "[Fenster]\r\n"
        "Links=10\r\n"
        "\r\n"
        "[MM_Settings]\r\n"
        "SFX=1\r\n"
        "Lautst\xE4rke=7\r\n"
        "[Profile]\r\n"
        "Filename=alt.zwp\r\n"
        "[Zuletzt]\r\n"
        "Datei=x";
    writeAll(path, before);
    QString failure;
    QVERIFY(
        writeStartSettings(path, {false, true, false, true, QStringLiteral("Jörg.zwp")}, &failure));
    const QByteArray after =
        "; von Hand geschrieben\r\n"
        "[Fenster]\r\n"
        "Links=10\r\n"
        "\r\n"
        "[MM_Settings]\r\n"
        "SFX=0\r\n"
        "Lautst\xE4rke=7\r\n"
        "Olga=1\r\n"
        "Narrations=0\r\n"
        "[Profile]\r\n"
        "Filename=J\xF6rg.zwp\r\n"
        "Preload=1\r\n"
        "[Zuletzt]\r\n"
        "Datei=x";
    QCOMPARE(readAll(path), after);
    QCOMPARE(readStartSettings(path),
             (StartSettings{false, true, false, true, QStringLiteral("Jörg.zwp")}));
}

void FilesTest::settingsWriteCreatesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    QString failure;
    // Without a file both sections are created in a fixed order with LF line ends; an empty name
    // is written as a bare "Filename=".
    QVERIFY(writeStartSettings(path, {true, false, true, false, QString()}, &failure));
    QCOMPARE(readAll(path), QByteArray("[MM_Settings]\nSFX=1\nOlga=0\nNarrations=1\n"
                                       "[Profile]\nPreload=0\nFilename=\n"));
}

void FilesTest::settingsFileNameComesBackAsChosen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("umlaut, in the code page")
        << QStringLiteral("C:\\Spiele\\Jörg.zwp") << QByteArray("C:\\Spiele\\J\xF6rg.zwp");
    QTest::newRow("Polish, beyond it") << QStringLiteral("/home/łukasz/Profil.zwp")
                                       << QByteArray("/home/\xC5\x82ukasz/Profil.zwp");
    QTest::newRow("Cyrillic") << QStringLiteral("/tmp/Профиль/x.zwp")
                              << QStringLiteral("/tmp/Профиль/x.zwp").toUtf8();
    QTest::newRow("outside the basic plane")
        << QStringLiteral("/tmp/\U0001F9C5.zwp") << QByteArray("/tmp/\xF0\x9F\xA7\x85.zwp");
    // In the code page, "ß–" would be the bytes of a character in UTF-8.
    QTest::newRow("in the code page, read as UTF-8")
        << QStringLiteral("/tmp/Groß–Profil.zwp")
        << QStringLiteral("/tmp/Groß–Profil.zwp").toUtf8();
}

// Names that fit the code page are stored in it; other names, and the code-page name in the last
// row, are stored as UTF-8, and every row must read back exactly as it was chosen.
void FilesTest::settingsFileNameComesBackAsChosen() {
    // A start profile chosen anywhere must be found again at the next start.
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    QString failure;
    QVERIFY(writeStartSettings(path, {true, true, true, true, name}, &failure));
    // Requiring the newline right after the stored bytes shows the value ends where its line ends,
    // with nothing added to it.
    QVERIFY2(readAll(path).contains("Filename=" + stored + '\n'), readAll(path).constData());
    QCOMPARE(readStartSettings(path).profileFile, name);
}

void FilesTest::settingsValueStaysOnItsLine() {
    // A profile's file name may hold line breaks; written as they are, they would set keys.
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    // Each CR and each LF in the name becomes one space, so "\r\n" becomes two spaces in the
    // expected name and no new section or key appears.
    const QString name = QStringLiteral("a\n[MM_Settings]\r\nSFX=0\n.zwp");
    QString failure;
    QVERIFY(writeStartSettings(path, {true, true, true, true, name}, &failure));
    QCOMPARE(
        readStartSettings(path),
        (StartSettings{true, true, true, true, QStringLiteral("a [MM_Settings]  SFX=0 .zwp")}));
}

void FilesTest::hugeSettingsFileIsReadOnlyInPart() {
    // A settings file of 20 MB once took a minute and half a gigabyte to start the program.
    // Only its first part is read now; what lies beyond counts for nothing, and a write that
    // would lose it is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[MM_Settings]\nOlga=0\n");
        // 20 MiB of empty lines lie between the two sections, putting [Profile] beyond the part
        // that is read.
        const QByteArray empty(1024 * 1024, '\n');
        for (int i = 0; i < 20; ++i) file.write(empty);
        file.write("[Profile]\nPreload=1\n");
    }
    const IniFile ini = IniFile::load(path);
    QVERIFY(ini.truncated());
    QVERIFY(ini.toBytes().size() <= IniFile::kMaxBytes);
    const StartSettings read = readStartSettings(ini);
    // Olga=0 before the filler is read; Preload=1 after it is not, so preload keeps its default,
    // off.
    QVERIFY(!read.olgaComments);
    QVERIFY(!read.preload);

    QString failure;
    const qint64 size = QFileInfo(path).size();
    // The write is refused and the file keeps its size, so nothing past the part that was read is
    // lost.
    QVERIFY(!writeStartSettings(path, StartSettings{}, &failure));
    QVERIFY2(failure.contains(QStringLiteral("zu groß")) || failure.contains("größer"),
             qPrintable(failure));
    QCOMPARE(QFileInfo(path).size(), size);
}

void FilesTest::unreadableSettingsAreNotOverwritten() {
    // Root reads files whatever their permissions, so the file cannot be made unreadable and the
    // test is skipped.
    if (geteuid() == 0) QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    writeAll(path, "[Eigenes]\nWert=1\n");
    // Write-only for the owner: the writer cannot read the old content and must refuse rather than
    // replace it.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QString failure;
    QVERIFY(!writeStartSettings(path, StartSettings{}, &failure));
    // Read permission comes back so the content can be checked and the temporary directory can be
    // removed.
    QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QCOMPARE(readAll(path), QByteArray("[Eigenes]\nWert=1\n"));
}

void FilesTest::settingsNeverGrowPastWhatIsRead() {
    // A file just under the reader's limit, without the game's sections: its keys would go at
    // its end, and a file grown past the limit is read without them (and never written again).
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    // Each line has 2 + 98 + 1 = 101 bytes; 2621 lines give 264721 bytes, cut to 262100, so the
    // last comment line is cut short and has no line end.
    const QByteArray line = "; " + QByteArray(98, '.') + '\n';
    QByteArray filler = line.repeated(2621);
    filler.truncate(262100);
    writeAll(path, filler);
    const StartSettings wanted{false, false, true, true, QStringLiteral("/tmp/Profil.zwp")};
    QString failure;
    const bool written = writeStartSettings(path, wanted, &failure);
    QVERIFY2(QFileInfo(path).size() <= IniFile::kMaxBytes, qPrintable(failure));
    // Either outcome passes: a write that is kept must read back whole, and a refused one must
    // leave the file as it was; in both cases the file stays within kMaxBytes.
    if (written) {
        QCOMPARE(readStartSettings(path), wanted);
    } else {
        QVERIFY2(failure.startsWith(
                     QStringLiteral("Die Datei »%1« ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(failure));
        QCOMPARE(readAll(path), filler);
    }
    // A file with room to spare takes the keys as always.
    writeAll(path, filler.left(200000));
    QVERIFY2(writeStartSettings(path, wanted, &failure), qPrintable(failure));
    QCOMPARE(readStartSettings(path), wanted);
}

void FilesTest::readersRefuseWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("thing");
    // Six readers times two kinds give twelve rows.
    for (const char* reader :
         {"saved game", "profile", "settings", "settings before a write", "highscore", "library"})
        for (const char* thing : {"named pipe", "link to a device"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(reader, thing)))
                << QString::fromLatin1(reader) << QString::fromLatin1(thing);
}

void FilesTest::readersRefuseWhatIsNoRegularFile() {
    // A named pipe chosen as a saved game once held the game for good: opening it waits for a
    // program that writes into it. A device never ends. Each reader refuses them at once, with
    // the text for a file that cannot be read, and changes nothing.
    QFETCH(QString, reader);
    QFETCH(QString, thing);
    QTemporaryDir dir;
    // The highscore reader is given a directory and looks for Highscore.zwh in it, and the
    // settings rows use Settings.ini, so the pipe or link must carry that name.
    const QString name = reader == "highscore"           ? "Highscore.zwh"
                         : reader.startsWith("settings") ? "Settings.ini"
                                                         : "Datei";
    const QString path = dir.filePath(name);
    std::unique_ptr<WatchedPipe> pipe;
    if (thing == "named pipe") {
        pipe = std::make_unique<WatchedPipe>(path);
        QVERIFY(pipe->made());
    } else {
        // A link to /dev/zero, a device that never runs out of bytes.
        QVERIFY(QFile::link("/dev/zero", path));
    }

    QString failure;
    if (reader == "saved game") {
        SavedGame game;
        game.names[0] = "unberührt";
        const SavedGame before = game;
        QVERIFY(!readSavedGame(path, game, &failure));
        QCOMPARE(game, before);
    } else if (reader == "profile") {
        Requirements r{4, 10, 90, 15, 10, 15, 10};
        const Requirements before = r;
        QVERIFY(!readProfile(path, r, &failure));
        QCOMPARE(r, before);
    } else if (reader == "settings") {
        // A settings read that cannot read the file gives the defaults and reports why in failure.
        QCOMPARE(readStartSettings(path, &failure), StartSettings{});
    } else if (reader == "settings before a write") {
        // The writer reads the old file before writing and must refuse at that step.
        QVERIFY(!writeStartSettings(path, StartSettings{}, &failure));
    } else if (reader == "highscore") {
        ScriptedPrompts prompts;
        HighscoreTable table;
        table[0].name = "unberührt";
        const HighscoreTable before = table;
        // The highscore reader reports through the prompts; its single error becomes the failure
        // compared at the end.
        QVERIFY(!HighscoreFile(dir.path(), prompts).read(table));
        QCOMPARE(table, before);
        QCOMPARE(prompts.errors.size(), 1);
        failure = prompts.errors.constFirst();
    } else {
        // The library reader has no message of its own; a failed open is all that is checked.
        QVERIFY(!ResourceLibrary::open(path));
    }
    // The watched pipe tells whether a reader blocked on it waiting for a writer.
    if (pipe) QVERIFY2(!pipe->someoneWaited(), "the reader waited for a program to write");
    // The pipe or link is still in place, so no reader replaced or removed it.
    QCOMPARE(kindAt(path), thing == "named pipe" ? 'p' : 'c');
    if (reader == "library") return;  // its caller says "Fehler beim Laden der DLL"
    QCOMPARE(failure, unreadableFile(path, thing == "named pipe"
                                               ? "Das ist keine gewöhnliche Datei, sondern "
                                                 "eine benannte Pipe."
                                               : "Das ist keine gewöhnliche Datei, sondern "
                                                 "ein Gerät."));
}

void FilesTest::profileFoundWhateverTheCaseOfItsExtension_data() {
    // On a file system that tells "a.zwp" from "a.ZWP": the dialogs once added "ZWP" to a name
    // typed without one, and the files saved then are still about.
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");  // empty: none, and the failure names what was asked
    QTest::newRow("asked .ZWP, lower case there") << QStringList{"p_good.zwp"} << "p_good.ZWP"
                                                  << "p_good.zwp";
    QTest::newRow("asked .zwp, upper case there") << QStringList{"p_good.ZWP"} << "p_good.zwp"
                                                  << "p_good.ZWP";
    QTest::newRow("mixed case") << QStringList{"p_good.Zwp"} << "p_good.zwp"
                                << "p_good.Zwp";
    QTest::newRow("the name as asked comes first")
        << QStringList{"p_good.ZWP", "p_good.zwp"} << "p_good.zwp"
        << "p_good.zwp";
    QTest::newRow("only the extension's case")
        << QStringList{"P_GOOD.zwp"} << "p_good.zwp" << QString();
    QTest::newRow("other extensions as they are")
        << QStringList{"p_good.DAT"} << "p_good.dat" << QString();
    QTest::newRow("none there") << QStringList{} << "p_good.zwp" << QString();
}

void FilesTest::profileFoundWhateverTheCaseOfItsExtension() {
    QFETCH(QStringList, onDisk);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir dir;
    // Each file on disk gets its own first value, 4 + i, so the value read back tells which file
    // was opened.
    for (qsizetype i = 0; i < onDisk.size(); ++i)
        writeAll(dir.filePath(onDisk[i]), encodeRequirements({4 + int(i), 10, 90, 15, 10, 15, 10}));
    Requirements read;
    QString failure;
    const bool ok = readProfile(dir.filePath(asked), read, &failure);
    QCOMPARE(ok, !found.isEmpty());
    if (ok) {
        // In the "the name as asked comes first" row, the lower-case file at index 1 must be the
        // one read, giving 5.
        QCOMPARE(read.Sixes, 4 + int(onDisk.indexOf(found)));
    } else {
        // The failure names the path that was asked for, whatever files exist with other cases.
        QVERIFY2(failure.startsWith(unreadableFile(dir.filePath(asked), QString())),
                 qPrintable(failure));
    }
}

void FilesTest::craftedNamesReadAsOneLine_data() {
    QTest::addColumn<QByteArray>("field");  // the 256 bytes of a name in a saved game or table
    QTest::addColumn<QString>("shown");
    // CR and LF each become one '?', so the name stays on one line.
    QTest::newRow("line breaks") << name("Ab\r\nCd\nE") << QStringLiteral("Ab??Cd?E");
    QByteArray beyond = name("Kurz");
    // The length byte claims 10 with only 4 text bytes; the 6 zero bytes that follow are read too
    // and each shows as '?'.
    beyond[0] = char(10);
    QTest::newRow("length past the text") << beyond << QStringLiteral("Kurz??????");
    // Bytes to which the code page assigns no character read as '?'.
    QTest::newRow("bytes the code page leaves unused")
        << name("\x81\x8D\x8F\x90\x9Dx") << QStringLiteral("?????x");
    // Tab, escape and delete are control characters and read as '?'.
    QTest::newRow("tab, escape, delete") << name(
                                                "a\tb\x1b"
                                                "c\x7f")
                                         << QStringLiteral("a?b?c?");
    // Code-page characters that are not control characters keep their meaning.
    QTest::newRow("umlauts, euro and dashes stay")
        << name("\xC4rger \x80 \x96 \xDF") << QStringLiteral("Ärger € – ß");
}

void FilesTest::craftedNamesReadAsOneLine() {
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    QCOMPARE(decodeShortString(field.constData()), shown);
}

// The crafted files of the fixtures: names that once broke the board's and the table's lines.
void FilesTest::craftedFilesShowTheirNamesOnOneLine() {
    // ZW_SOURCE_DIR must name the source tree; the fixtures are read from there.
    const QString fixtures = qEnvironmentVariable("ZW_SOURCE_DIR") + "/tests/fixtures/files/";
    SavedGame game;
    QString failure;
    QVERIFY2(readSavedGame(fixtures + "crafted-names.zws", game, &failure), qPrintable(failure));
    QCOMPARE(game.names, (std::array<QString, 4>{
                             QStringLiteral("Zeile?Umbruch?"), QStringLiteral("Kurz?????????"),
                             QStringLiteral("Gr??e ?"), QStringLiteral("Tab?Ende")}));
    ScriptedPrompts prompts;
    const QString table = fixtures + "crafted.zwh";
    QTemporaryDir dir;
    // The table is copied into a temporary directory as Highscore.zwh, the name the highscore
    // reader looks for in the directory it is given.
    QVERIFY(QFile::copy(table, dir.filePath("Highscore.zwh")));
    HighscoreTable read;
    QVERIFY(HighscoreFile(dir.path(), prompts).read(read));
    QCOMPARE(read[0].name, QStringLiteral("Erste?Zeile"));
    // The lowest 32-bit value is read as points unchanged.
    QCOMPARE(read[4].points, std::numeric_limits<qint32>::min());
}

void FilesTest::unplayableReasonNamesThePlayer_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("clothes");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("reason");
    // Seven items is one more than a player can have, and the reason gives both the slot number
    // and the name.
    QTest::newRow("seven items") << 2 << 7 << 0
                                 << "In diesem Spielstand hat Spieler 2 (Bob) 7 Kleidungsstücke.";
    QTest::newRow("no items but in the game")
        << 4 << 0 << 0 << "In diesem Spielstand hat Spieler 4 (Dora) 0 Kleidungsstücke.";
    // -1000000001 points lie beyond what a game can reach, and the reason quotes the number as it
    // is.
    QTest::newRow("points past a game's")
        << 1 << 6 << -1000000001 << "In diesem Spielstand hat Spieler 1 (Anna) -1000000001 Punkte.";
}

void FilesTest::unplayableReasonNamesThePlayer() {
    QFETCH(int, slot);
    QFETCH(int, clothes);
    QFETCH(int, points);
    QFETCH(QString, reason);
    SavedGame game;
    game.names = {"Anna", "Bob", "Cem", "Dora"};
    game.participating.fill(true);
    game.inGame.fill(true);
    game.clothes.fill(6);
    game.currentPlayer = 1;
    game.clothes[std::size_t(slot - 1)] = clothes;
    game.points[std::size_t(slot - 1)] = points;
    QCOMPARE(unplayableReason(game), reason);
    // The same from the fixture a play-test restored.
    if (slot == 2) {
        SavedGame file;
        QString failure;
        QVERIFY(readSavedGame(
            qEnvironmentVariable("ZW_SOURCE_DIR") + "/tests/fixtures/files/seven-items.zws", file,
            &failure));
        QCOMPARE(unplayableReason(file), reason);
    }
}

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
