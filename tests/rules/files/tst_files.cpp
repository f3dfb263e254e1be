// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games, profiles and "Settings.ini": their bytes, short and long files, and writes
// that fail.

#include "rules/files/IniFile.h"
#include "rules/files/Profile.h"
#include "rules/files/SavedGame.h"
#include "rules/files/StartSettings.h"
#include "rules/files/Windows1252.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

QByteArray int32le(qint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return b;
}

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
    g.Points[3] = 70000;
    g.Clothes[1] = 0;
    g.Clothes[2] = 3;
    g.Clothes[3] = 6;
    g.Clothes[4] = 0;
    for (int n = 1; n <= 3; ++n) g.Participating[n] = true;
    g.InGame[2] = g.InGame[3] = true;
    g.SkipTurn[3] = true;
    g.CurrentPlayer = 2;
    g.Requirements = Requirements{8, 25, 90, 15, 20, 30, 11};
    return g;
}

// The same game, byte by byte as the file holds it.
QByteArray runningGameBytes() {
    QByteArray b = name("\xC4nne") + name("Bob") + name("Cem \xDF") + name("Spieler 4");
    for (qint32 v : {-300, 1200, 70000, 0}) b += int32le(v);
    for (qint32 v : {0, 3, 6, 0}) b += int32le(v);
    b += QByteArray("\1\1\1\0", 4) + QByteArray("\0\1\1\0", 4) + QByteArray("\0\0\1\0", 4);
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
};

void FilesTest::savedGameIsByteExact() {
    const QByteArray bytes = encodeSavedGame(savedGameOf(runningGame()));
    QCOMPARE(bytes.size(), kSavedGameSize);
    QCOMPARE(bytes, runningGameBytes());
}

void FilesTest::savedGameReadsBackInANewState() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Stand.zws");
    QString failure;
    QVERIFY(writeSavedGame(path, savedGameOf(runningGame()), &failure));
    QCOMPARE(readAll(path), runningGameBytes());

    SavedGame read;
    QVERIFY2(readSavedGame(path, read, &failure), qPrintable(failure));
    QCOMPARE(read, savedGameOf(runningGame()));
}

void FilesTest::savedGameShortAndLongFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Stand.zws");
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
    QVERIFY2(failure.startsWith(QStringLiteral("Die Datei »%1« kann nicht gelesen werden: ")
                                    .arg(QDir::toNativeSeparators(dir.filePath("fehlt.zws")))),
             qPrintable(failure));
}

void FilesTest::savedGameNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    const QString longName = QString(300, u'x');
    QTest::newRow("300 characters keep 255")
        << longName << QByteArray(255, 'x') << longName.left(255);
    QTest::newRow("umlauts and euro")
        << QStringLiteral("Jürgen €") << QByteArray("J\xFCrgen \x80") << QStringLiteral("Jürgen €");
    QTest::newRow("outside the code page")
        << QStringLiteral("Zoë 🧅 Олга") << QByteArray("Zo\xEB ? ????")
        << QStringLiteral("Zoë ? ????");
    QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void FilesTest::savedGameNames() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    GameState g;
    g.PlayerNames[3] = typed;
    const QByteArray bytes = encodeSavedGame(savedGameOf(g));
    QCOMPARE(bytes.mid(512, 256), name(stored));
    SavedGame read;
    QVERIFY(decodeSavedGame(bytes, read));
    QCOMPARE(read.names[2], readBack);
}

void FilesTest::unplayableRecords_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<bool>>("inGame");
    QTest::addColumn<bool>("playable");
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
        game.clothes[std::size_t(i)] = inGame[i] ? 6 : 0;
    }
    QCOMPARE(unplayableReason(game).isEmpty(), playable);
}

// The code page's table against the system's converter, one fresh converter per character:
// every byte, and every character of the basic plane.
void FilesTest::codePageAgreesWithTheConverter() {
    QVERIFY(QStringDecoder("windows-1252").isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        const QString expected = decoder.decode(byte);
        QCOMPARE(fromWindows1252(byte), expected);
    }
    QStringList differences;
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
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 20).join(u'\n')));
    // A whole text is its characters one by one.
    QCOMPARE(toWindows1252(QStringLiteral("Größe: 5 € – “gut”")),
             QByteArray("Gr\xF6\xDF"
                        "e: 5 \x80 \x96 \x93gut\x94"));
}

void FilesTest::profileIsByteExact() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Schwer.ZWP");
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});

    // A directory that is not there.
    QVERIFY(!writeSavedGame(dir.filePath("fehlt/Stand.zws"), SavedGame{}, &failure));
    QVERIFY(failure.contains(QStringLiteral("kann nicht geschrieben werden")));
}

void FilesTest::settingsValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<StartSettings>("expected");
    const StartSettings defaults;
    QTest::newRow("empty file") << QByteArray() << defaults;
    QTest::newRow("\"2\" is true, \"ja\" the default")
        << QByteArray("[MM_Settings]\nSFX=2\nOlga=ja\nNarrations=0\n[Profile]\nPreload=ja\n")
        << StartSettings{true, true, false, false, {}};
    QTest::newRow("negative and padded numbers, any case, CRLF")
        << QByteArray(
               "[mm_settings]\r\n sfx = -1 \r\nOLGA=0\r\n[PROFILE]\r\npreload=1\r\n"
               "Filename= C:\\Profile\\Schw\xE4r.zwp \r\n")
        << StartSettings{true, false, true, true, QStringLiteral("C:\\Profile\\Schwär.zwp")};
    QTest::newRow("a name edited in UTF-8")
        << QByteArray("[Profile]\nFilename=/home/j\xC3\xB6rg/Profil.zwp\n")
        << StartSettings{true, true, true, false, QStringLiteral("/home/jörg/Profil.zwp")};
    QTest::newRow("keys outside their section do not count")
        << QByteArray("SFX=0\n[Anderes]\nOlga=0\n[MM_Settings]\nNarrations=0\nSFX=1\nSFX=0\n")
        << StartSettings{true, true, false, false, {}};
    QTest::newRow("not a number: 1.5, 1x, empty")
        << QByteArray("[MM_Settings]\nSFX=1.5\nOlga=1x\nNarrations=\n") << defaults;
}

void FilesTest::settingsValues() {
    QFETCH(QByteArray, file);
    QFETCH(StartSettings, expected);
    QCOMPARE(readStartSettings(IniFile::fromBytes(file)), expected);
}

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

void FilesTest::settingsFileNameComesBackAsChosen() {
    // A start profile chosen anywhere must be found again at the next start.
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    QString failure;
    QVERIFY(writeStartSettings(path, {true, true, true, true, name}, &failure));
    QVERIFY2(readAll(path).contains("Filename=" + stored + '\n'), readAll(path).constData());
    QCOMPARE(readStartSettings(path).profileFile, name);
}

void FilesTest::settingsValueStaysOnItsLine() {
    // A profile's file name may hold line breaks; written as they are, they would set keys.
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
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
        const QByteArray empty(1024 * 1024, '\n');
        for (int i = 0; i < 20; ++i) file.write(empty);
        file.write("[Profile]\nPreload=1\n");
    }
    const IniFile ini = IniFile::load(path);
    QVERIFY(ini.truncated());
    QVERIFY(ini.toBytes().size() <= IniFile::kMaxBytes);
    const StartSettings read = readStartSettings(ini);
    QVERIFY(!read.olgaComments);
    QVERIFY(!read.preload);

    QString failure;
    const qint64 size = QFileInfo(path).size();
    QVERIFY(!writeStartSettings(path, StartSettings{}, &failure));
    QVERIFY2(failure.contains(QStringLiteral("zu groß")) || failure.contains("größer"),
             qPrintable(failure));
    QCOMPARE(QFileInfo(path).size(), size);
}

void FilesTest::unreadableSettingsAreNotOverwritten() {
    if (geteuid() == 0) QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    writeAll(path, "[Eigenes]\nWert=1\n");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QString failure;
    QVERIFY(!writeStartSettings(path, StartSettings{}, &failure));
    QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QCOMPARE(readAll(path), QByteArray("[Eigenes]\nWert=1\n"));
}

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
