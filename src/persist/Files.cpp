// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zw {

bool readFileHead(const QString& path, qint64 size, const QString& what, QByteArray& bytes,
                  QString* failure) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly)) head = file.read(size);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (failure)
            *failure = QStringLiteral("Die Datei »%1« kann nicht gelesen werden: %2")
                           .arg(shown, file.errorString());
        return false;
    }
    if (head.size() < size) {
        if (failure)
            *failure = QStringLiteral("Die Datei »%1« ist zu kurz für %2.").arg(shown, what);
        return false;
    }
    bytes = head;
    return true;
}

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* failure) {
    // A temporary file left by a write that was killed would otherwise stay for good.
    removeStaleTemporaryFiles(path);
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk) must show here. Buffered, the flush inside the
    // commit takes it for success and puts a cut-off file in place of the old one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    if (written && file.commit()) return true;
    if (failure)
        *failure = QStringLiteral("Die Datei »%1« kann nicht geschrieben werden: %2")
                       .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

namespace {
// The name QSaveFile gives its temporary file: the target's name, a dot, six ASCII letters or
// digits. Compared by hand: a regular expression would be compiled on every start, before the
// board's first frame.
bool isTemporaryName(QStringView name, QStringView target) {
    constexpr qsizetype kSuffix = 6;
    if (name.size() != target.size() + 1 + kSuffix || !name.startsWith(target) ||
        name[target.size()] != u'.')
        return false;
    for (const QChar c : name.last(kSuffix)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}
}  // namespace

void removeStaleTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    const QString targetName = target.fileName();
    QDir dir = target.absoluteDir();
    // Only plain files of that name: a link could point at anything.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isTemporaryName(it.fileName(), targetName) && !it.fileInfo().isSymLink())
            dir.remove(it.fileName());
    }
}

}  // namespace zw
