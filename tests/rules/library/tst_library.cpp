// SPDX-License-Identifier: GPL-3.0-or-later
// Resource libraries: opening by file name, finding resources, refusing damaged files.

#include "rules/library/LibraryShelf.h"
#include "rules/library/ResourceLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace zw;

namespace {
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
QByteArray fixture(const char* path = ZW_FIXTURE_LIBRARY) {
    return readFile(QString::fromUtf8(path));
}
// The inputs that once crashed, froze or exhausted the game, kept by the fuzz targets.
QByteArray regression(const QString& name) {
    return readFile(QStringLiteral(ZW_SOURCE_FIXTURES "/../fuzz/regressions/library/") + name);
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
    void readsResourcesByName_data();
    void readsResourcesByName();
    void entryFlagsAreKnownOrRefused();
    void packedEntriesMustUnpackToTheirSize();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyTruncationIsRefusedWithoutCrashing();
    void anOpenedLibraryKeepsWhatWasCheckedWhenItsFileChanges();
    void shelfOpensBesideTheProgramAndPlays();
    void shelfHandsOutTheSharpTwinOnADenseScreen_data();
    void shelfHandsOutTheSharpTwinOnADenseScreen();
};

void LibraryTest::readsResourcesByName_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("rcc's choice of packing") << fixture();
    QTest::newRow("zlib") << fixture(ZW_FIXTURE_LIBRARY_ZLIB);
}

void LibraryTest::readsResourcesByName() {
    QFETCH(QByteArray, bytes);
    auto library = ResourceLibrary::fromBytes(bytes);
    QVERIFY(library);
    QCOMPARE(library->names().size(), 2);
    const QByteArray tone = library->resource("tone");
    // rcc compresses the repetitive text; it must come back as it went in.
    const QByteArray words = library->resource("words");
    QVERIFY(library->resource("Tone").isEmpty());  // names are exact
    QVERIFY(!library->contains("missing"));
    QVERIFY(library->resource("missing").isEmpty());
    // What the library handed out is the caller's own: it stays whole after the library and
    // its bytes are gone.
    library.reset();
    bytes.fill('\0');
    QCOMPARE(tone, readFile(QStringLiteral(ZW_SOURCE_FIXTURES "/library/tone.wav")));
    QCOMPARE(words, QByteArray("Zwiebel ").repeated(200));
}

void LibraryTest::entryFlagsAreKnownOrRefused() {
    // A one-entry library whose entry "a" holds "PNG-bytes" unpacked, with the flags of the
    // entry set to each value in turn. Only plain, zlib and zstd are entries; Qt would hand
    // out any other combination as a view into the library's own bytes.
    QByteArray bytes = regression("flags-05-view-after-free.rcc");
    const qsizetype flagsAt = 0x29 + 14 + 4;  // tree, root node, name offset of node 1
    QCOMPARE(bytes[flagsAt + 1], char(0x05));
    for (int flags = 0; flags <= 0xFFFF; ++flags) {
        bytes[flagsAt] = char(flags >> 8);
        bytes[flagsAt + 1] = char(flags & 0xFF);
        auto library = ResourceLibrary::fromBytes(bytes);
        if (flags == 0) {
            QVERIFY(library);
            QCOMPARE(library->resource("a"), QByteArray("PNG-bytes"));
        } else {
            // 1 and 4 are packed entries whose packing does not hold up: the size "PNG-"
            // declares is far too large, and "PNG-bytes" is no zstd frame.
            QVERIFY2(!library, qPrintable(QString::number(flags, 16)));
        }
    }
}

void LibraryTest::packedEntriesMustUnpackToTheirSize() {
    // In the zlib fixture, "words" is four bytes of declared size and a zlib stream of 1600.
    const QByteArray good = fixture(ZW_FIXTURE_LIBRARY_ZLIB);
    QByteArray declared = QByteArray::fromHex("00000640");  // 1600, big-endian
    const qsizetype at = good.indexOf(declared + QByteArray::fromHex("78"));
    QVERIFY(at > 0);
    for (quint32 size : {1599u, 1601u, 0u, quint32(ResourceLibrary::kMaxResourceSize)}) {
        QByteArray bytes = good;
        qToBigEndian(size, bytes.data() + at);
        auto library = ResourceLibrary::fromBytes(bytes);
        QVERIFY(library);
        QVERIFY2(library->resource("words").isEmpty(), qPrintable(QString::number(size)));
        QVERIFY(!library->resource("tone").isEmpty());
    }
    QByteArray tooLarge = good;
    qToBigEndian(quint32(ResourceLibrary::kMaxResourceSize) + 1, tooLarge.data() + at);
    QVERIFY(!ResourceLibrary::fromBytes(tooLarge));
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
    // Each of these once crashed, froze or exhausted the game.
    QTest::newRow("entry flags 0x05: a view into freed memory")
        << regression("flags-05-view-after-free.rcc");
    QTest::newRow("zstd entry declaring 1 TiB") << regression("zstd-declares-1tib.rcc");
    QTest::newRow("zlib entry declaring 4 GiB") << regression("zlib-declares-4gib.rcc");
    QTest::newRow("directories sharing children: 4^16 paths")
        << regression("shared-children-4-pow-16.rcc");
    // Found by fuzzing: Qt's walk through such a tree, served as the program's resources, never
    // ended.
    QTest::newRow("empty names") << regression("empty-names-qt-walks-in-circles.rcc");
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

void LibraryTest::anOpenedLibraryKeepsWhatWasCheckedWhenItsFileChanges() {
    // Qt reads a mounted library without checks of its own: a file rewritten or cut short
    // while the game runs must neither reach it nor crash the game.
    const QByteArray good = fixture();
    const QByteArray tone = readFile(QStringLiteral(ZW_SOURCE_FIXTURES "/library/tone.wav"));
    for (const bool cut : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zwiebeltanz.rcc");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(good);
        file.close();
        auto library = ResourceLibrary::open(path);
        QVERIFY(library);
        QVERIFY(library->mount(QStringLiteral("/changing")));

        QVERIFY(file.open(QIODevice::ReadWrite));
        if (cut) {
            QVERIFY(file.resize(20));
        } else {
            file.write(QByteArray(good.size(), '\xff'));  // in place, over every byte
        }
        file.close();

        QCOMPARE(library->resource("tone"), tone);
        QFile served(QStringLiteral(":/changing/tone"));
        QVERIFY(served.open(QIODevice::ReadOnly));
        QCOMPARE(served.readAll(), tone);
        QFile words(QStringLiteral(":/changing/words"));
        QVERIFY(words.open(QIODevice::ReadOnly));
        QCOMPARE(words.readAll(), QByteArray("Zwiebel ").repeated(200));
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

void LibraryTest::shelfHandsOutTheSharpTwinOnADenseScreen_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("file");
    QTest::newRow("ordinary screen") << 1.0 << "card"
                                     << "card.png";
    QTest::newRow("dense screen") << 2.0 << "card"
                                  << "card@2x.png";
    QTest::newRow("fractional ratio") << 1.25 << "card"
                                      << "card@2x.png";
    QTest::newRow("dense screen, no twin") << 2.0 << "plain"
                                           << "plain.png";
}

void LibraryTest::shelfHandsOutTheSharpTwinOnADenseScreen() {
    QFETCH(qreal, ratio);
    QFETCH(QString, picture);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(ZW_FIXTURE_PICTURES), dir.filePath("Events.dll")));
    RecordingPlayer player;
    FileShelf shelf(dir.path(), player, ratio);
    auto library = shelf.open("Events.dll");
    QVERIFY(library);
    QFile expected(QStringLiteral(ZW_SOURCE_FIXTURES "/pictures/") + file);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(library->picture(picture), expected.readAll());
    QVERIFY(library->picture("missing").isEmpty());
}

QTEST_GUILESS_MAIN(LibraryTest)
#include "tst_library.moc"
