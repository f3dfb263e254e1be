// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

void removeStaleTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    // The name QSaveFile gives its temporary file: the target's name, a dot, six letters or
    // digits.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir dir = target.absoluteDir();
    const QStringList candidates = dir.entryList({target.fileName() + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        // Only plain files of that name: a link could point at anything.
        if (pattern.match(name).hasMatch() && !QFileInfo(dir.filePath(name)).isSymLink())
            dir.remove(name);
    }
}

}  // namespace zw
