// SPDX-License-Identifier: GPL-3.0-or-later
// Files the game writes are never torn: the shared crash-safe write, its failures, the
// temporary files a killed write leaves, and every file kind under SIGKILL and a full disk.

#include "rules/files/Files.h"
#include "rules/files/IniFile.h"
#include "rules/files/Profile.h"
#include "rules/files/SavedGame.h"
#include "rules/files/StartSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <vector>

using namespace zw;
using namespace zw::test;

namespace {

// Every file the game writes, each written the game's own way in two versions of its
// content, so that a file caught by a kill can be told apart: the whole old one, the whole
// new one, or torn. A new kind of file is one more entry.
struct FileKind {
    QString fileName;
    std::function<bool(const QString& path, int version)> write;
    std::function<QByteArray(int version)> content;
    // What clears the temporary file of a killed write: the start of the game for the files in
    // its own folder, the next write for saved games and profiles.
    std::function<void(const QString& path)> start = removeStaleTemporaryFiles;
};

HighscoreTable highscoreVersion(int version) {
    HighscoreTable table;
    for (int k = 0; k < 5; ++k)
        table[std::size_t(k)] = {QStringLiteral("Spieler %1 Fassung %2").arg(k + 1).arg(version),
                                 (5 - k) * 1000 + version};
    return table;
}

SavedGame savedGameVersion(int version) {
    SavedGame game;
    for (int k = 0; k < 4; ++k) {
        game.names[std::size_t(k)] =
            QStringLiteral("Spieler %1 Fassung %2").arg(k + 1).arg(version);
        game.points[std::size_t(k)] = 1000 * k + version;
        game.clothes[std::size_t(k)] = 6 - k;
        game.participating[std::size_t(k)] = game.inGame[std::size_t(k)] = true;
    }
    game.currentPlayer = 1 + version;
    return game;
}

Requirements requirementsVersion(int version) {
    return {4 + version, 10, 90, 15, 10, 15, 10};
}

StartSettings settingsVersion(int version) {
    StartSettings s;
    s.soundEffects = version == 0;
    s.preload = true;
    s.profileFile = QStringLiteral("/home/jürgen/Fassung %1.zwp").arg(version);
    return s;
}

const std::vector<FileKind>& fileKinds() {
    static ScriptedPrompts prompts;
    static const std::vector<FileKind> kinds = {
        {QStringLiteral("Highscore.zwh"),
         [](const QString& path, int version) {
             return HighscoreFile(QFileInfo(path).path(), prompts).write(highscoreVersion(version));
         },
         [](int version) { return encodeHighscore(highscoreVersion(version)); },
         [](const QString& path) { HighscoreFile(QFileInfo(path).path(), prompts).prepareFile(); }},
        {QStringLiteral("Spielstand.zws"),
         [](const QString& path, int version) {
             return writeSavedGame(path, savedGameVersion(version), nullptr);
         },
         [](int version) { return encodeSavedGame(savedGameVersion(version)); }},
        {QStringLiteral("Schwer.zwp"),
         [](const QString& path, int version) {
             return writeProfile(path, requirementsVersion(version), nullptr);
         },
         [](int version) { return encodeRequirements(requirementsVersion(version)); }},
        // The preferences rewrite the file that is there: both versions have the same lines.
        {QStringLiteral("Settings.ini"),
         [](const QString& path, int version) {
             return writeStartSettings(path, settingsVersion(version), nullptr);
         },
         [](int version) {
             IniFile ini = IniFile::fromBytes({});
             putStartSettings(ini, settingsVersion(version));
             return ini.toBytes();
         }},
    };
    return kinds;
}

void addKindRows() {
    QTest::addColumn<int>("kind");
    for (std::size_t i = 0; i < fileKinds().size(); ++i)
        QTest::newRow(qPrintable(fileKinds()[i].fileName)) << int(i);
}

// Kills per file kind: ZW_KILLS when set (the soak run asks for 1,000), otherwise 100.
int killsPerKind() {
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("ZW_KILLS", &ok);
    return ok && kills > 0 ? kills : 100;
}

// The folder syncs this process makes: each sync of the watched folder notes what the watched
// file held at that moment.
struct FolderSyncs {
    ino_t folder = 0;
    QString file;
    QList<QByteArray> seen;
} syncs;

}  // namespace

// Every fsync of the test program comes here first, the writer's included.
extern "C" int fsync(int handle) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (syncs.folder != 0 && ::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_ino == syncs.folder)
        syncs.seen << readAll(syncs.file);
    return real(handle);
}

class SafeFileTest : public QObject {
    Q_OBJECT
  private slots:
    void replacesTheFileWhole();
    void failuresAreReportedAndChangeNothing_data();
    void failuresAreReportedAndChangeNothing();
    void staleTemporaryFilesGoAndNothingElse();
    void keepsTheFilesModeAndItsLink();
    void writesThroughALinkOnlyToARegularFile_data();
    void writesThroughALinkOnlyToARegularFile();
    void syncsTheFolderOnceTheFileIsInPlace();
    void gamesWritingAtOnceTakeTurns();
    void fullDiskKeepsTheOldFile_data() { addKindRows(); }
    void fullDiskKeepsTheOldFile();
    void killedWritesLeaveOldOrNewWhole_data() { addKindRows(); }
    void killedWritesLeaveOldOrNewWhole();
};

void SafeFileTest::replacesTheFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Datei.bin");
    for (const QByteArray& bytes :
         {QByteArray("neu"), QByteArray(300000, 'x'), QByteArray("kurz"), QByteArray()}) {
        QString failure = "unberührt";
        QVERIFY(writeFileSafely(path, bytes, &failure));
        QCOMPARE(failure, QString("unberührt"));
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(filesIn(dir.path()), QStringList{"Datei.bin"});
    }
}

void SafeFileTest::failuresAreReportedAndChangeNothing_data() {
    QTest::addColumn<QString>("where");  // the file's name in the temporary directory
    QTest::addColumn<int>("limit");      // bytes a file may take; 0: no limit
    QTest::newRow("full disk") << "Datei.bin" << 100;
    // The folder is a plain file: nothing can be made in it, not even by root.
    QTest::newRow("folder is a file") << "Ordner/Datei.bin" << 0;
    QTest::newRow("the name is a folder") << "Ordner2" << 0;
}

void SafeFileTest::failuresAreReportedAndChangeNothing() {
    QFETCH(QString, where);
    QFETCH(int, limit);
    QTemporaryDir dir;
    writeAll(dir.filePath("Datei.bin"), "alt");
    writeAll(dir.filePath("Ordner"), "kein Ordner");
    QVERIFY(QDir(dir.path()).mkdir("Ordner2"));
    const QStringList before = filesIn(dir.path());

    const QString path = dir.filePath(where);
    QString failure;
    bool written = true, writtenUntold = true;
    {
        std::unique_ptr<FullDisk> disk;
        if (limit) disk = std::make_unique<FullDisk>(limit);
        written = writeFileSafely(path, QByteArray(1000, 'n'), &failure);
        writtenUntold = writeFileSafely(path, QByteArray(1000, 'n'), nullptr);
    }
    QVERIFY(!written);
    QVERIFY(!writtenUntold);
    const QString prefix = QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: ")
                               .arg(QDir::toNativeSeparators(path));
    QVERIFY2(failure.startsWith(prefix) && failure.size() > prefix.size(), qPrintable(failure));
    QCOMPARE(filesIn(dir.path()), before);
    QCOMPARE(readAll(dir.filePath("Datei.bin")), QByteArray("alt"));
    QCOMPARE(readAll(dir.filePath("Ordner")), QByteArray("kein Ordner"));
}

void SafeFileTest::staleTemporaryFilesGoAndNothingElse() {
    QTemporaryDir dir;
    const QStringList stale = {".Highscore.zwh.zw-neu", ".Highscore.zwh.zw-neu.AbC123",
                               ".Highscore.zwh.zw-neu.zzzzzz"};
    // A player's copies of the file look much like a temporary file's old names; they stay.
    const QStringList others = {"Highscore.zwh",
                                "Highscore.zwh.backup",
                                "Highscore.zwh.AbC123",
                                ".Highscore.zwh.zw-neu.AbC12",
                                ".Highscore.zwh.zw-neu.AbC-12",
                                ".Highscore.zwh.zw-neux",
                                ".Settings.ini.zw-neu",
                                "x.Highscore.zwh.zw-neu"};
    for (const QString& name : stale + others) writeAll(dir.filePath(name), "x");
    QVERIFY(QDir(dir.path()).mkdir(".Highscore.zwh.zw-neu.Ordnr1"));  // not a file: stays
    QVERIFY(
        QFile::link(dir.filePath("Settings.ini"), dir.filePath(".Highscore.zwh.zw-neu.Link01")));

    removeStaleTemporaryFiles(dir.filePath("Highscore.zwh"));
    QStringList expected =
        others + QStringList{".Highscore.zwh.zw-neu.Ordnr1", ".Highscore.zwh.zw-neu.Link01"};
    expected.sort();
    QCOMPARE(filesIn(dir.path()), expected);

    // The next write clears them as well, also when the file itself does not exist yet.
    writeAll(dir.filePath(".Spiel.zws.zw-neu"), "halb");
    writeAll(dir.filePath("Spiel.zws.sicher"), "des Spielers");
    QVERIFY(writeFileSafely(dir.filePath("Spiel.zws"), "ganz", nullptr));
    QVERIFY(!filesIn(dir.path()).contains(".Spiel.zws.zw-neu"));
    QCOMPARE(readAll(dir.filePath("Spiel.zws.sicher")), QByteArray("des Spielers"));
}

void SafeFileTest::keepsTheFilesModeAndItsLink() {
    QTemporaryDir dir;
    // The file keeps the permissions it had.
    const QString path = dir.filePath("Spiel.zws");
    writeAll(path, "alt");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    const QFileDevice::Permissions before = QFile::permissions(path);
    QVERIFY(writeFileSafely(path, "neu", nullptr));
    QCOMPARE(readAll(path), QByteArray("neu"));
    QCOMPARE(QFile::permissions(path), before);
    // A link is written through: the file it names gets the content, the link stays a link.
    QVERIFY(QDir(dir.path()).mkdir("Ablage"));
    const QString real = dir.filePath("Ablage/echt.zws");
    writeAll(real, "alt");
    QVERIFY(QFile::link(real, dir.filePath("Verweis.zws")));
    QVERIFY(writeFileSafely(dir.filePath("Verweis.zws"), "neu", nullptr));
    QVERIFY(QFileInfo(dir.filePath("Verweis.zws")).isSymLink());
    QCOMPARE(readAll(real), QByteArray("neu"));
    QCOMPARE(filesIn(dir.filePath("Ablage")), QStringList{"echt.zws"});
}

void SafeFileTest::writesThroughALinkOnlyToARegularFile_data() {
    // A save through a link once turned the device the link led to into a regular file; run as
    // root, a settings file linked to /dev/null replaced /dev/null.
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("written");
    QTest::newRow("link to a file") << "link to a file" << true;
    QTest::newRow("link to no file yet") << "link to no file yet" << true;
    QTest::newRow("link to a device") << "link to a device" << false;
    QTest::newRow("link to a named pipe") << "link to a named pipe" << false;
    QTest::newRow("named pipe") << "named pipe" << false;
    QTest::newRow("link to a folder") << "link to a folder" << false;
    QTest::newRow("link in a circle") << "link in a circle" << false;
}

void SafeFileTest::writesThroughALinkOnlyToARegularFile() {
    QFETCH(QString, thing);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("linked.zws"), target = dir.filePath("target");
    if (thing == "link to a file") writeAll(target, "alt");
    if (thing == "link to a device" && !makeNullDevice(target))
        QSKIP("only root makes a device of its own");
    if (thing.endsWith("named pipe")) QCOMPARE(mkfifo(QFile::encodeName(target), 0600), 0);
    if (thing == "link to a folder") QVERIFY(QDir(dir.path()).mkdir("target"));
    if (thing == "named pipe") {
        QVERIFY(QFile::rename(target, path));
    } else if (thing == "link in a circle") {
        QVERIFY(QFile::link(path, target));
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(QFile::link(target, path));
    }
    const char kind = kindAt(target);
    const QStringList before = filesIn(dir.path());

    QString failure;
    QCOMPARE(writeFileSafely(path, QByteArray(1100, 'n'), &failure), written);
    if (written) {
        QCOMPARE(readAll(target), QByteArray(1100, 'n'));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(filesIn(dir.path()), (QStringList{"linked.zws", "target"}));
        return;
    }
    QVERIFY2(failure.startsWith(QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: ")
                                    .arg(QDir::toNativeSeparators(path))),
             qPrintable(failure));
    QCOMPARE(kindAt(thing == "named pipe" ? path : target), thing == "named pipe" ? 'p' : kind);
    QCOMPARE(filesIn(dir.path()), before);
}

void SafeFileTest::syncsTheFolderOnceTheFileIsInPlace() {
    // The rename that puts the new file in place is an entry of its folder: until the folder is
    // on disk too, a power cut can bring back the old file after the save was reported done.
    QTemporaryDir dir;
    const QString path = dir.filePath("Spiel.zws");
    writeAll(path, "alt");
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(dir.path()), &folder), 0);
    syncs = {folder.st_ino, path, {}};
    const bool written = writeFileSafely(path, "neu", nullptr);
    const QList<QByteArray> seen = syncs.seen;
    syncs = {};
    QVERIFY(written);
    QVERIFY2(seen.contains("neu"), "the folder was not synced after the file took its place");
}

void SafeFileTest::gamesWritingAtOnceTakeTurns() {
    // Three games count in one file at once, each reading it, adding one and writing it back:
    // no count is lost, no write fails, and nothing is left beside the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscore.zwh");
    constexpr int kGames = 3, kCounts = 60;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            alarm(60);  // never outlives a test that went away
            for (int i = 0; i < kCounts; ++i) {
                const bool counted = updateFileSafely(
                    path, 16,
                    [](const QByteArray& bytes) -> std::optional<QByteArray> {
                        return QByteArray::number(bytes.toInt() + 1);
                    },
                    nullptr);
                if (!counted) _exit(1);
            }
            _exit(0);
        }
        games.push_back(child);
    }
    for (const pid_t game : games) {
        int status = 0;
        QCOMPARE(waitpid(game, &status, 0), game);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QCOMPARE(readAll(path).toInt(), kGames * kCounts);
    QCOMPARE(filesIn(dir.path()), QStringList{"Highscore.zwh"});
}

void SafeFileTest::fullDiskKeepsTheOldFile() {
    QFETCH(int, kind);
    const FileKind& k = fileKinds()[std::size_t(kind)];
    QTemporaryDir dir;
    const QString path = dir.filePath(k.fileName);
    QVERIFY(k.write(path, 0));
    QCOMPARE(readAll(path), k.content(0));
    bool written = true;
    {
        FullDisk disk(rlim_t(k.content(1).size() / 2));
        QVERIFY(disk.ok());
        written = k.write(path, 1);
    }
    QVERIFY(!written);
    QCOMPARE(readAll(path), k.content(0));
    QCOMPARE(filesIn(dir.path()), QStringList{k.fileName});
}

void SafeFileTest::killedWritesLeaveOldOrNewWhole() {
    QFETCH(int, kind);
    const FileKind& k = fileKinds()[std::size_t(kind)];
    QTemporaryDir dir;
    const QString path = dir.filePath(k.fileName);
    const QByteArray versions[2] = {k.content(0), k.content(1)};
    QVERIFY(versions[0] != versions[1]);
    QVERIFY(k.write(path, 0));

    // The time one whole write takes on this disk: each kill lands at a random moment of one.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i) QVERIFY(k.write(path, i % 2));
    const qint64 cycle = qMax<qint64>(timer.nsecsElapsed() / 10 / 1000, 50);  // microseconds
    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
    std::mt19937 chance(seed);
    std::uniform_int_distribution<qint64> delay(0, cycle);

    const int kills = killsPerKind();
    int leftovers = 0, afterRename = 0;
    for (int i = 0; i < kills; ++i) {
        int done[2];
        QCOMPARE(pipe(done), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            alarm(60);  // never outlives a test that went away
            close(done[0]);
            // Writes without a pause and reports each whole write with one byte.
            for (int version = 1;; version ^= 1)
                if (k.write(path, version) && write(done[1], "w", 1) != 1) _exit(1);
        }
        close(done[1]);
        // Once the first write is whole the child is in its loop, so the kill lands inside a
        // later write, at any of its steps.
        char byte = 0;
        QCOMPARE(read(done[0], &byte, 1), 1);
        usleep(useconds_t(delay(chance)));
        QCOMPARE(kill(child, SIGKILL), 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        int whole = 1;
        while (read(done[0], &byte, 1) == 1) ++whole;
        close(done[0]);

        // The last write reported whole left versions[whole % 2]; the one after it may have
        // been put in place just before the kill.
        const QByteArray now = readAll(path);
        QVERIFY2(now == versions[whole % 2] || now == versions[(whole + 1) % 2],
                 qPrintable(QStringLiteral("kill %1 (seed %2): %3 bytes, neither old nor new")
                                .arg(i)
                                .arg(seed)
                                .arg(now.size())));
        if (now != versions[whole % 2]) ++afterRename;
        if (filesIn(dir.path()).size() > 1) ++leftovers;
        k.start(path);
        QCOMPARE(filesIn(dir.path()), QStringList{k.fileName});
    }
    qInfo(
        "%d kills inside a write (one write: %lld us, seed %u): %d after the new file was in "
        "place, %d left a temporary file",
        kills, cycle, seed, afterRename, leftovers);
}

QTEST_GUILESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
