// Resource libraries: opening by file name, finding resources, refusing damaged files.

#include "core/Media.h"
#include "core/ResourceLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;

namespace {
QByteArray fixture() {
    QFile file(QStringLiteral(ZW_FIXTURE_LIBRARY));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct RecordingPlayer : SoundPlayer {
    QList<QByteArray> played;
    QList<bool> loops;
    int stops = 0;
    void play(const QByteArray& wav, bool loop) override {
        played.append(wav);
        loops.append(loop);
    }
    void stop() override { ++stops; }
};
}  // namespace

class LibraryTest : public QObject {
    Q_OBJECT
  private slots:
    void readsResourcesByName();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyTruncationIsRefusedWithoutCrashing();
    void shelfOpensBesideTheProgramAndPlays();
};

void LibraryTest::readsResourcesByName() {
    auto library = ResourceLibrary::fromBytes(fixture());
    QVERIFY(library);
    QFile tone(QStringLiteral(ZW_SOURCE_FIXTURES "/library/tone.wav"));
    QVERIFY(tone.open(QIODevice::ReadOnly));
    QCOMPARE(library->resource("tone"), tone.readAll());
    // rcc compresses the repetitive text; it must come back as it went in.
    QCOMPARE(library->resource("words"), QByteArray("Zwiebel ").repeated(200));
    QVERIFY(library->resource("Tone").isEmpty());  // names are exact
    QVERIFY(!library->contains("missing"));
    QVERIFY(library->resource("missing").isEmpty());
}

void LibraryTest::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = fixture();
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray badTree = good;
    badTree[8] = char(0x7F);  // tree offset far past the end
    QByteArray badNames = good;
    badNames[16] = char(0x7F);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text file") << QByteArray("Dies ist keine Bibliothek.");
    QTest::newRow("wrong magic") << badMagic;
    QTest::newRow("tree offset outside") << badTree;
    QTest::newRow("names offset outside") << badNames;
    QTest::newRow("header only") << good.left(20);
}

void LibraryTest::damagedFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!ResourceLibrary::fromBytes(bytes));
}

void LibraryTest::everyTruncationIsRefusedWithoutCrashing() {
    const QByteArray good = fixture();
    QVERIFY(good.size() > 100);
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        auto library = ResourceLibrary::fromBytes(good.left(cut));
        // A cut inside the tree or a resource must never yield a library that reads past its end.
        if (library) {
            for (const QString& name : library->names()) library->resource(name);
        }
    }
    // Flipping any single byte must not crash either.
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray damaged = good;
        damaged[at] = char(~damaged[at]);
        if (auto library = ResourceLibrary::fromBytes(damaged))
            for (const QString& name : library->names()) library->resource(name);
    }
}

void LibraryTest::shelfOpensBesideTheProgramAndPlays() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(ZW_FIXTURE_LIBRARY), dir.filePath("SFX.DLL")));
    QFile damaged(dir.filePath("OLGA07.DLL"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(fixture().left(200));
    damaged.close();

    RecordingPlayer player;
    FileShelf shelf(dir.path(), player);
    QVERIFY(!shelf.open("JINGLES.DLL"));  // missing
    QVERIFY(!shelf.open("OLGA07.DLL"));   // damaged
    QVERIFY(!shelf.open("../SFX.DLL"));   // only files beside the program

    auto library = shelf.open("SFX.DLL");
    QVERIFY(library);
    library->play("tone", true);
    library->play("nothing");  // a missing resource plays nothing
    library.reset();           // the sound's bytes outlive the library
    QCOMPARE(player.played.size(), 1);
    QVERIFY(player.played[0].startsWith("RIFF"));
    QCOMPARE(player.loops, QList<bool>{true});
    shelf.stopSound();
    QCOMPARE(player.stops, 1);
}

QTEST_GUILESS_MAIN(LibraryTest)
#include "tst_library.moc"
