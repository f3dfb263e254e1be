// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include "rules/library/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zw {

QString unreadableFile(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei »%1« kann nicht gelesen werden: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {
// Up to size bytes of the file read, or the German reason why they could not be, naming path.
bool readUpTo(const QString& path, const QString& file, qint64 size, QByteArray& bytes,
              QString* failure) {
    QFile f(file);
    QString reason;
    if (openRegularFile(f, &reason)) {
        bytes = f.read(size);
        if (f.error() == QFileDevice::NoError) return true;
        reason = f.errorString();
    }
    if (failure) *failure = unreadableFile(path, reason);
    return false;
}
}  // namespace

bool readFileUpTo(const QString& path, qint64 size, QByteArray& bytes, QString* failure) {
    return readUpTo(path, path, size, bytes, failure);
}

bool readFileHead(const QString& path, qint64 size, const QString& what, QByteArray& bytes,
                  QString* failure) {
    QByteArray head;
    if (!readFileUpTo(path, size, head, failure)) return false;
    if (head.size() < size) {
        if (failure)
            *failure = QStringLiteral("Die Datei »%1« ist zu kurz für %2.")
                           .arg(QDir::toNativeSeparators(path), what);
        return false;
    }
    bytes = head;
    return true;
}

namespace {
// The file a write goes to before it takes the target's place: hidden, and named so that no
// file of a player's (a "Spiel.zws.backup" beside the saved game, say) can be taken for it.
QString stagingName(const QString& targetName) {
    return u'.' + targetName + QStringLiteral(".zw-neu");
}

// The staging file itself, or the one the writer makes on its way there where the file system
// cannot hold an unnamed file: the staging name, a dot, six ASCII letters or digits. Compared
// by hand: a regular expression would be compiled on every start, before the board's first
// frame.
bool isTemporaryName(QStringView name, QStringView staging) {
    if (name == staging) return true;
    constexpr qsizetype kSuffix = 6;
    if (name.size() != staging.size() + 1 + kSuffix || !name.startsWith(staging) ||
        name[staging.size()] != u'.')
        return false;
    for (const QChar c : name.last(kSuffix)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

// A link stands for the file it names: that file is replaced, and the link stays.
QFileInfo linkedFile(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target;
}

// Two games of one player may write the same file at once (two windows reaching the
// highscore): they take turns, through a lock on the folder the file lies in. The system lets a
// game's lock go when the game ends, however it ends, and taking it costs no write to the disk
// (the start takes it twice). Where the folder cannot be locked, the write goes ahead alone.
class WriterTurn {
  public:
    explicit WriterTurn(const QFileInfo& target)
        : folder_(::open(QFile::encodeName(target.absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // A turn lasts milliseconds; should another game hang in its own, this one goes on.
        constexpr int kWaitMs = 5000, kStepMs = 5;
        for (int waited = 0; folder_ >= 0 && waited < kWaitMs; waited += kStepMs) {
            if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            ::usleep(kStepMs * 1000);
        }
    }
    ~WriterTurn() {
        if (folder_ >= 0) ::close(folder_);  // lets the lock go
    }
    // A file's name is an entry of its folder: the folder, too, must be on disk before a
    // replaced file is sure to stay replaced after a power cut. There is nothing to undo should
    // this fail, and the file itself is whole either way.
    void syncFolder() const {
        if (folder_ >= 0) ::fsync(folder_);
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

  private:
    const int folder_;
};

void removeStaleTemporaryFilesInTurn(const QFileInfo& target) {
    const QString staging = stagingName(target.fileName());
    QDir dir = target.absoluteDir();
    // Only plain files of that name: a link could point at anything.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isTemporaryName(it.fileName(), staging) && !it.fileInfo().isSymLink())
            dir.remove(it.fileName());
    }
}

QString writeFailure(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The folder a file is to go into is not there: why, as far as one can tell. The folder above it
// that is there may not be written, which is the cause when the user's data folder could not be
// made at the start.
QString missingFolder(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (QFileInfo::exists(folder)) return QStringLiteral("»%1« ist kein Ordner.").arg(shown);
    QString above = folder;
    while (!QFileInfo(above).isDir() && QFileInfo(above).path() != above)
        above = QFileInfo(above).path();
    if (QFileInfo(above).isDir() && ::access(QFile::encodeName(above).constData(), W_OK) != 0)
        return QStringLiteral(
                   "Der Ordner »%1« fehlt und kann nicht angelegt werden: Für »%2« fehlt die "
                   "Schreibberechtigung.")
            .arg(shown, QDir::toNativeSeparators(above));
    return QStringLiteral("Der Ordner »%1« fehlt.").arg(shown);
}

// The write itself, in the writer's turn; path is the name the failure text shows.
bool writeInTurn(const QString& path, const QFileInfo& target, const WriterTurn& turn,
                 const QByteArray& bytes, QString* failure) {
    auto fail = [&](const QString& reason) {
        if (failure) *failure = writeFailure(path, reason);
        return false;
    };
    // The new file takes the old one's name: through a link, a regular file would take the
    // place of a device or a named pipe, run as root even that of /dev/null. Only a regular
    // file, or none yet, is replaced.
    if (const QString reason = notARegularFile(path); !reason.isEmpty()) return fail(reason);
    if (!target.absoluteDir().exists()) return fail(missingFolder(target.absolutePath()));
    // A staging file left by a write that was killed would otherwise stay for good.
    removeStaleTemporaryFilesInTurn(target);
    if (target.isFile() && !target.isWritable())
        return fail(QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable")
                        .arg(QDir::toNativeSeparators(target.filePath())));

    const QString staging = target.dir().filePath(stagingName(target.fileName()));
    QSaveFile file(staging);
    // Unbuffered: a short write (a full disk) must show here. Buffered, the flush inside the
    // commit takes it for success and puts a cut-off file in place of the old one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    // The commit puts the whole file on disk before it gets its name.
    if (!written || !file.commit()) return fail(file.errorString());
    if (target.isFile()) QFile::setPermissions(staging, target.permissions());
    // One step, whatever happens around it: the old file or the new one.
    if (::rename(QFile::encodeName(staging).constData(),
                 QFile::encodeName(target.filePath()).constData()) != 0) {
        const int error = errno;
        QFile::remove(staging);
        return fail(qt_error_string(error));
    }
    turn.syncFolder();
    return true;
}
}  // namespace

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* failure) {
    QFileInfo target = linkedFile(path);
    const WriterTurn turn(target);
    target.refresh();  // as it is in this turn
    return writeInTurn(path, target, turn, bytes, failure);
}

bool updateFileSafely(const QString& path, qint64 maxSize,
                      const std::function<std::optional<QByteArray>(const QByteArray&)>& change,
                      QString* failure) {
    QFileInfo target = linkedFile(path);
    const WriterTurn turn(target);
    target.refresh();  // as it is in this turn
    QByteArray bytes;
    if (target.exists() && !readUpTo(path, target.filePath(), maxSize, bytes, failure))
        return false;
    const std::optional<QByteArray> changed = change(bytes);
    return !changed || writeInTurn(path, target, turn, *changed, failure);
}

void removeStaleTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    const WriterTurn turn(target);
    removeStaleTemporaryFilesInTurn(target);
}

}  // namespace zw
