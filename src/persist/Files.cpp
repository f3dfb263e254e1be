// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <QDir>
#include <QFile>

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

}  // namespace zw
