// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore file: its bytes, entering a final score, damaged files and failed writes.

#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace zw;
using namespace zw::test;

namespace {

// One record as the file holds it, put together byte by byte.
QByteArray record(const QByteArray& name, qint32 points) {
    QByteArray bytes(260, '\0');
    bytes[0] = char(name.size());
    bytes.replace(1, name.size(), name);
    const quint32 u = quint32(points);
    for (int i = 0; i < 4; ++i) bytes[256 + i] = char((u >> (8 * i)) & 0xff);
    return bytes;
}

using Places = QList<QPair<QByteArray, qint32>>;

QByteArray records(const Places& places) {
    QByteArray bytes;
    for (const auto& [name, points] : places) bytes += record(name, points);
    return bytes;
}

// A directory with a highscore file in it, and the prompts that answer for the players.
struct Fixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    HighscoreFile file{dir.path(), prompts};
    QString path() const { return dir.filePath("Highscore.zwh"); }
};

const Places kTable = {{"Olga", 1000}, {"Rudi", 800}, {"Zora", 500}, {"Bat", 300}, {"Coin", 100}};

}  // namespace

class HighscoreTest : public QObject {
    Q_OBJECT
  private slots:
    void newFileIsFiveEmptyPlaces_data();
    void newFileIsFiveEmptyPlaces();
    void existingFileIsLeftAlone();
    void scoreTakesItsPlace_data();
    void scoreTakesItsPlace();
    void scoresThatDoNotCountAskNothing_data();
    void scoresThatDoNotCountAskNothing();
    void noAsksAgainWithThePlayersName();
    void cancelProposesThePlayersName();
    void playersOfOneGameFollowEachOther();
    void entriesOfAnotherGameMeanwhileStay_data();
    void entriesOfAnotherGameMeanwhileStay();
    void shortAndLongFiles();
    void namesAreStoredInWindows1252_data();
    void namesAreStoredInWindows1252();
    void unreadableFileIsReportedBeforeAnyQuestion();
    void fileInAMissingDirectoryIsReported_data();
    void fileInAMissingDirectoryIsReported();
    void failedRewriteKeepsTheOldFile();
};

// The start prepares the file ahead, on a thread of its own; what prepareFile does
// and reports is the same either way.
void preparedAheadOrNot() {
    QTest::addColumn<bool>("ahead");
    QTest::newRow("when asked") << false;
    QTest::newRow("ahead") << true;
}

void HighscoreTest::newFileIsFiveEmptyPlaces_data() {
    preparedAheadOrNot();
}

void HighscoreTest::newFileIsFiveEmptyPlaces() {
    QFETCH(bool, ahead);
    Fixture f;
    if (ahead) {
        f.file.prepareFileAhead();
        QTRY_VERIFY(QFile::exists(f.path()));  // written before it is asked for
    }
    QVERIFY(f.file.prepareFile());
    const QByteArray bytes = readAll(f.path());
    QCOMPARE(bytes.size(), 1300);
    const QByteArray leer = record("leer", 0);
    QCOMPARE(bytes, leer + leer + leer + leer + leer);

    HighscoreTable table;
    table.fill({"x", 99});
    QVERIFY(f.file.read(table));
    for (const HighscoreEntry& entry : table) QCOMPARE(entry, (HighscoreEntry{"leer", 0}));
    QVERIFY(f.prompts.errors.isEmpty());
}

void HighscoreTest::existingFileIsLeftAlone() {
    Fixture f;
    writeAll(f.path(), "not a table");  // not even read
    QVERIFY(f.file.prepareFile());
    QCOMPARE(readAll(f.path()), QByteArray("not a table"));
}

void HighscoreTest::scoreTakesItsPlace_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<Places>("after");
    QTest::newRow("above all")
        << 2000
        << Places{{"Neu", 2000}, {"Olga", 1000}, {"Rudi", 800}, {"Zora", 500}, {"Bat", 300}};
    QTest::newRow("tie with place 3 goes above it")
        << 500 << Places{{"Olga", 1000}, {"Rudi", 800}, {"Neu", 500}, {"Zora", 500}, {"Bat", 300}};
    QTest::newRow("between 4 and 5")
        << 101 << Places{{"Olga", 1000}, {"Rudi", 800}, {"Zora", 500}, {"Bat", 300}, {"Neu", 101}};
    QTest::newRow("tie with place 5")
        << 100 << Places{{"Olga", 1000}, {"Rudi", 800}, {"Zora", 500}, {"Bat", 300}, {"Neu", 100}};
}

void HighscoreTest::scoreTakesItsPlace() {
    QFETCH(int, points);
    QFETCH(Places, after);
    Fixture f;
    writeAll(f.path(), records(kTable));
    f.prompts.typed = {"Neu"};
    QVERIFY(f.file.offerScore(points, "Spieler 2"));
    QCOMPARE(f.prompts.proposals, QStringList{"Spieler 2"});
    QCOMPARE(f.prompts.questions, QStringList{"\"Neu\" übernehmen?"});
    QCOMPARE(readAll(f.path()), records(after));
}

void HighscoreTest::scoresThatDoNotCountAskNothing_data() {
    QTest::addColumn<QByteArray>("content");  // empty: there is no file at all
    QTest::addColumn<int>("points");
    const QByteArray leer =
        records({{"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}});
    QTest::newRow("0, not even on five empty places") << leer << 0;
    QTest::newRow("below 0, file not read") << QByteArray() << -300;
    QTest::newRow("0, file not read") << QByteArray() << 0;
    QTest::newRow("lower than all five") << records(kTable) << 99;
}

void HighscoreTest::scoresThatDoNotCountAskNothing() {
    QFETCH(QByteArray, content);
    QFETCH(int, points);
    Fixture f;
    if (!content.isEmpty()) writeAll(f.path(), content);
    QVERIFY(f.file.offerScore(points, "Anna"));
    QVERIFY(f.prompts.proposals.isEmpty());
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY2(f.prompts.errors.isEmpty(), qPrintable(f.prompts.errors.join('\n')));
    QCOMPARE(readAll(f.path()), content);
    QCOMPARE(QFile::exists(f.path()), !content.isEmpty());
}

void HighscoreTest::noAsksAgainWithThePlayersName() {
    Fixture f;
    QVERIFY(f.file.prepareFile());
    f.prompts.typed = {"Hugo", "Anni"};
    f.prompts.answers = {false, true};
    QVERIFY(f.file.offerScore(700, "Anna"));
    QCOMPARE(f.prompts.proposals, (QStringList{"Anna", "Anna"}));  // not "Hugo" again
    QCOMPARE(f.prompts.questions, (QStringList{"\"Hugo\" übernehmen?", "\"Anni\" übernehmen?"}));
    QCOMPARE(readAll(f.path()).left(260), record("Anni", 700));
}

void HighscoreTest::cancelProposesThePlayersName() {
    Fixture f;
    QVERIFY(f.file.prepareFile());
    f.prompts.typed = {QString()};
    QVERIFY(f.file.offerScore(700, "Anna"));
    QCOMPARE(f.prompts.questions, QStringList{"\"Anna\" übernehmen?"});
    QCOMPARE(readAll(f.path()).left(260), record("Anna", 700));
}

void HighscoreTest::playersOfOneGameFollowEachOther() {
    // Each entry reads the file again, so the second player meets the first one's entry.
    Fixture f;
    QVERIFY(f.file.prepareFile());
    QVERIFY(f.file.offerScore(300, "Anna"));
    QVERIFY(f.file.offerScore(300, "Bert"));
    QVERIFY(f.file.offerScore(900, "Cleo"));
    QCOMPARE(readAll(f.path()),
             records({{"Cleo", 900}, {"Bert", 300}, {"Anna", 300}, {"leer", 0}, {"leer", 0}}));
}

void HighscoreTest::entriesOfAnotherGameMeanwhileStay_data() {
    QTest::addColumn<Places>("meanwhile");  // what the other game enters while Anna types
    QTest::addColumn<Places>("table");
    QTest::newRow("below")
        << Places{{"Bert", 300}}
        << Places{{"Anna", 700}, {"Bert", 300}, {"leer", 0}, {"leer", 0}, {"leer", 0}};
    QTest::newRow("above")
        << Places{{"Bert", 900}}
        << Places{{"Bert", 900}, {"Anna", 700}, {"leer", 0}, {"leer", 0}, {"leer", 0}};
    // Five better scores meanwhile: Anna's no longer counts, and theirs stay.
    const Places five = {{"B1", 950}, {"B2", 900}, {"B3", 850}, {"B4", 800}, {"B5", 750}};
    QTest::newRow("pushed out") << five << five;
}

void HighscoreTest::entriesOfAnotherGameMeanwhileStay() {
    // Two games of one player reach the highscore at once: one asks for a name while the
    // other enters its scores.
    QFETCH(Places, meanwhile);
    QFETCH(Places, table);
    Fixture f;
    QVERIFY(f.file.prepareFile());
    ScriptedPrompts otherPrompts;
    HighscoreFile other(f.dir.path(), otherPrompts);
    struct Typing : ScriptedPrompts {
        std::function<void()> meanwhile;
        QString askName(const QString& proposed) override {
            if (meanwhile) std::exchange(meanwhile, nullptr)();
            return ScriptedPrompts::askName(proposed);
        }
    } typing;
    typing.meanwhile = [&] {
        for (const auto& [name, points] : meanwhile)
            QVERIFY(other.offerScore(points, QString::fromLatin1(name)));
    };
    HighscoreFile game(f.dir.path(), typing);
    QVERIFY(game.offerScore(700, "Anna"));
    QCOMPARE(readAll(f.path()), records(table));
    QCOMPARE(typing.errors, QStringList{});
}

void HighscoreTest::shortAndLongFiles() {
    Fixture f;
    // Two whole records and part of a third: only the whole ones count.
    writeAll(f.path(), records({{"Olga", 900}, {"Rudi", 400}}) + record("Halb", 300).left(100));
    HighscoreTable table;
    table[2] = {"vorher", 77};
    QVERIFY(f.file.read(table));
    QCOMPARE(table[0], (HighscoreEntry{"Olga", 900}));
    QCOMPARE(table[1], (HighscoreEntry{"Rudi", 400}));
    QCOMPARE(table[2], (HighscoreEntry{"vorher", 77}));  // no record fills it
    QCOMPARE(table[4], (HighscoreEntry{"leer", 0}));

    // Seven records: five are read, and the next entry writes five back.
    writeAll(f.path(), records(kTable) + records({{"Sechs", 50}, {"Sieben", 40}}));
    QVERIFY(f.file.read(table));
    QCOMPARE(table[4], (HighscoreEntry{"Coin", 100}));
    f.prompts.typed = {"Neu"};
    QVERIFY(f.file.offerScore(200, "Neu"));
    QCOMPARE(readAll(f.path()),
             records({{"Olga", 1000}, {"Rudi", 800}, {"Zora", 500}, {"Bat", 300}, {"Neu", 200}}));
}

void HighscoreTest::namesAreStoredInWindows1252_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("umlauts and ß")
        << "Jürgen Groß" << QByteArray("J\xfcrgen Gro\xdf") << "Jürgen Groß";
    QTest::newRow("euro sign of the code page") << "5€" << QByteArray("5\x80") << "5€";
    QTest::newRow("outside the code page")
        << "Zoë 🙂 日本" << QByteArray("Zo\xeb ? ??") << "Zoë ? ??";
    QTest::newRow("longer than 255 is cut")
        << QString(300, u'x') << QByteArray(255, 'x') << QString(255, u'x');
    QTest::newRow("empty") << "" << QByteArray() << "";
    // A lone half of a surrogate pair is one stranger; the character after it stays.
    QTest::newRow("lone high surrogate")
        << QStringLiteral("Zw") + QChar(0xD83D) + QStringLiteral("ebel") << QByteArray("Zw?ebel")
        << "Zw?ebel";
    QTest::newRow("lone low surrogate")
        << QStringLiteral("Zw") + QChar(0xDE42) + QStringLiteral("ebel") << QByteArray("Zw?ebel")
        << "Zw?ebel";
    QTest::newRow("high surrogate at the end")
        << QStringLiteral("Olga") + QChar(0xD83D) << QByteArray("Olga?") << "Olga?";
}

void HighscoreTest::namesAreStoredInWindows1252() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    Fixture f;
    QVERIFY(f.file.prepareFile());
    f.prompts.typed = {typed};
    QVERIFY(f.file.offerScore(500, "Anna"));
    const QByteArray bytes = readAll(f.path());
    QCOMPARE(bytes.size(), 1300);
    QCOMPARE(bytes.left(260), record(stored, 500));
    QCOMPARE(bytes.mid(260, 260), record("leer", 0));
    HighscoreTable table;
    QVERIFY(f.file.read(table));
    QCOMPARE(table[0].name, readBack);
}

void HighscoreTest::unreadableFileIsReportedBeforeAnyQuestion() {
    Fixture f;  // no file: the start-up did not prepare it, or it went away
    QVERIFY(!f.file.offerScore(500, "Anna"));
    QVERIFY(f.prompts.proposals.isEmpty());
    QCOMPARE(f.prompts.errors.size(), 1);
    QVERIFY2(f.prompts.errors[0].contains(QDir::toNativeSeparators(f.path())),
             qPrintable(f.prompts.errors[0]));
    QVERIFY(!QFile::exists(f.path()));
}

void HighscoreTest::fileInAMissingDirectoryIsReported_data() {
    preparedAheadOrNot();
}

void HighscoreTest::fileInAMissingDirectoryIsReported() {
    QFETCH(bool, ahead);
    // The program's directory is a plain file here, so nothing can be made in it, not even
    // by a privileged user.
    QTemporaryDir dir;
    const QString notADirectory = dir.filePath("datei");
    writeAll(notADirectory, "x");
    ScriptedPrompts prompts;
    HighscoreFile file(notADirectory, prompts);
    if (ahead) file.prepareFileAhead();
    QVERIFY(!file.prepareFile());
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY(prompts.errors[0].startsWith(
        QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: ")
            .arg(QDir::toNativeSeparators(notADirectory + "/Highscore.zwh"))));
    QCOMPARE(readAll(notADirectory), QByteArray("x"));
}

void HighscoreTest::failedRewriteKeepsTheOldFile() {
    Fixture f;
    writeAll(f.path(), records(kTable));
    // A limit on the size of written files makes the rewrite fail half way, whoever runs the
    // test; the old file must come through whole.
    f.prompts.typed = {"Neu"};
    bool entered = true;
    {
        FullDisk disk(600);
        QVERIFY(disk.ok());
        entered = f.file.offerScore(2000, "Neu");
    }

    QVERIFY(!entered);
    QCOMPARE(f.prompts.errors.size(), 1);
    QVERIFY2(f.prompts.errors[0].startsWith(
                 QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: ")
                     .arg(QDir::toNativeSeparators(f.path()))),
             qPrintable(f.prompts.errors[0]));
    QCOMPARE(readAll(f.path()), records(kTable));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"Highscore.zwh"});
}

QTEST_GUILESS_MAIN(HighscoreTest)
#include "tst_highscore.moc"
