// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its files and where it keeps the player's: beside the program in a
// build folder or a portable copy it may write, in the user's data folder otherwise.

#include "rules/files/HighscoreFile.h"
#include "rules/files/ProgramFolders.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zw;

namespace {

// A folder tree of the test: the program's folder, an installed data folder beside it and a
// home whose data folder does not exist yet.
struct Tree {
    QTemporaryDir root;
    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    QString bin() const { return path("prefix/bin"); }
    QString installed() const { return path("prefix/bin/../share/zwiebeltanz"); }
    QString userData() const { return path("home/.local/share/Zwiebeltanz"); }

    Tree() {
        QDir().mkpath(bin());
        QDir().mkpath(installed());
        QDir().mkpath(path("home"));
        // Anyone may look, and the home may be written by the user the test turns into.
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(path("home"), QFileDevice::Permissions(0x7777));
    }
    void put(const QString& folder) const {
        QFile file(QDir(folder).filePath("Zwiebeltanz.rcc"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

// What the chooser says, and whether a fresh highscore file landed where it points.
QString locateAndPrepare(const Tree& tree) {
    const ProgramFolders folders =
        locateProgramFolders(tree.bin(), tree.installed(), tree.userData());
    test::ScriptedPrompts prompts;
    const bool prepared = HighscoreFile(folders.writable, prompts).prepareFile();
    return folders.data + "\n" + folders.writable + "\n" +
           (prepared ? QStringLiteral("prepared") : "failed: " + prompts.errors.join(u'|'));
}

// The same as a user who may not write the program's folder. Root writes anywhere, so root
// turns into "nobody" in a child process for it; anyone else already is such a user.
QString locateAndPrepareAsAnotherUser(const Tree& tree) {
    if (geteuid() != 0) return locateAndPrepare(tree);
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return "no user nobody";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        QByteArray answer = "cannot become nobody";
        if (setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0)
            answer = locateAndPrepare(tree).toUtf8();
        const bool sent =
            write(pipeEnds[1], answer.constData(), size_t(answer.size())) == answer.size();
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(answer);
}

}  // namespace

class ProgramFoldersTest : public QObject {
    Q_OBJECT
  private slots:
    void buildFolderKeepsEverythingBesideTheProgram();
    void buildFolderWithoutPicturesStaysItsOwnHome();
    void installedCopyKeepsScoresPerUser();
    void readOnlyCopyKeepsScoresPerUser();
    void readOnlyCopyStartsTheUsersFilesFromItsOwn();
    void dataFolderThatCannotBeMadeSaysWhy();
};

void ProgramFoldersTest::buildFolderKeepsEverythingBesideTheProgram() {
    Tree tree;
    tree.put(tree.bin());
    tree.put(tree.installed());  // an older installation must not draw a build folder away
    QCOMPARE(locateAndPrepare(tree), tree.bin() + "\n" + tree.bin() + "\nprepared");
    QVERIFY(QFile::exists(QDir(tree.bin()).filePath("Highscore.zwh")));
    QVERIFY(!QFile::exists(tree.userData()));
}

void ProgramFoldersTest::buildFolderWithoutPicturesStaysItsOwnHome() {
    // A build without its generated files: the missing pictures are reported from the folder
    // the player started, and nothing moves to the user's folder.
    Tree tree;
    QCOMPARE(locateAndPrepare(tree), tree.bin() + "\n" + tree.bin() + "\nprepared");
    QVERIFY(!QFile::exists(tree.userData()));
}

void ProgramFoldersTest::installedCopyKeepsScoresPerUser() {
    // Even where the program's folder may be written (root, a prefix in the home), an installed
    // program writes nothing beside itself.
    Tree tree;
    tree.put(tree.installed());
    QCOMPARE(locateAndPrepare(tree),
             QDir::cleanPath(tree.installed()) + "\n" + tree.userData() + "\nprepared");
    QVERIFY(QFile::exists(QDir(tree.userData()).filePath("Highscore.zwh")));
    QCOMPARE(QDir(tree.bin()).entryList(QDir::Files), QStringList{});
}

void ProgramFoldersTest::readOnlyCopyKeepsScoresPerUser() {
    Tree tree;
    tree.put(tree.bin());
    QVERIFY(QFile::setPermissions(tree.bin(), QFileDevice::Permissions(0x5555)));
    const QString answer = locateAndPrepareAsAnotherUser(tree);
    QVERIFY(QFile::setPermissions(tree.bin(), QFileDevice::Permissions(0x7755)));
    QCOMPARE(answer, tree.bin() + "\n" + tree.userData() + "\nprepared");
    QVERIFY(QFile::exists(QDir(tree.userData()).filePath("Highscore.zwh")));
    QCOMPARE(QDir(tree.bin()).entryList(QDir::Files), QStringList{"Zwiebeltanz.rcc"});
}

void ProgramFoldersTest::readOnlyCopyStartsTheUsersFilesFromItsOwn() {
    // A copy on read-only media brings its own table and settings. The user's folder has none
    // yet, so it starts from them instead of an empty table and the defaults; once it has its
    // own, they are the user's and stay.
    Tree tree;
    tree.put(tree.bin());
    const QByteArray scores = test::readAll(QString::fromLocal8Bit(qgetenv("ZW_SOURCE_DIR")) +
                                            "/tests/fixtures/files/crafted.zwh");
    QCOMPARE(scores.size(), kHighscoreFileSize);
    const QByteArray settings = "[MM_Settings]\nSFX=0\n[Profile]\nPreload=1\nFilename=x.zwp\n";
    test::writeAll(QDir(tree.bin()).filePath("Highscore.zwh"), scores);
    test::writeAll(QDir(tree.bin()).filePath("Settings.ini"), settings);
    QVERIFY(QFile::setPermissions(tree.bin(), QFileDevice::Permissions(0x5555)));
    QString answer = locateAndPrepareAsAnotherUser(tree);
    QCOMPARE(answer, tree.bin() + "\n" + tree.userData() + "\nprepared");
    QCOMPARE(test::readAll(QDir(tree.userData()).filePath("Highscore.zwh")), scores);
    QCOMPARE(test::readAll(QDir(tree.userData()).filePath("Settings.ini")), settings);

    // The user's own files are never replaced by the copy's.
    test::writeAll(QDir(tree.userData()).filePath("Settings.ini"), "[MM_Settings]\nOlga=0\n");
    answer = locateAndPrepareAsAnotherUser(tree);
    QVERIFY(QFile::setPermissions(tree.bin(), QFileDevice::Permissions(0x7755)));
    QCOMPARE(answer, tree.bin() + "\n" + tree.userData() + "\nprepared");
    QCOMPARE(test::readAll(QDir(tree.userData()).filePath("Settings.ini")),
             QByteArray("[MM_Settings]\nOlga=0\n"));
}

void ProgramFoldersTest::dataFolderThatCannotBeMadeSaysWhy() {
    // The user's data folder cannot be made where the folder above it may not be written: the
    // box says so, not only that a file or folder was not found.
    Tree tree;
    tree.put(tree.installed());
    const QString above = QFileInfo(tree.userData()).path();
    QVERIFY(QDir().mkpath(above));
    QVERIFY(QFile::setPermissions(above, QFileDevice::Permissions(0x5555)));
    const QString answer = locateAndPrepareAsAnotherUser(tree);
    QVERIFY(QFile::setPermissions(above, QFileDevice::Permissions(0x7755)));
    const QString expected =
        QStringLiteral(
            "failed: Die Datei »%1« kann nicht geschrieben werden: Der Ordner »%2« "
            "fehlt und kann nicht angelegt werden: Für »%3« fehlt die "
            "Schreibberechtigung.")
            .arg(QDir(tree.userData()).filePath("Highscore.zwh"), tree.userData(), above);
    QCOMPARE(answer.section(u'\n', 2), expected);
}

QTEST_GUILESS_MAIN(ProgramFoldersTest)
#include "tst_programfolders.moc"
