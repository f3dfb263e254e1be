// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profile.h"

#include "Files.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>

namespace zw {

QByteArray encodeRequirements(const Requirements& r) {
    QByteArray bytes(kProfileSize, '\0');
    for (int i = 0; i < kRequirementCount; ++i)
        qToLittleEndian<qint32>(r.*kRequirementFields[i],
                                reinterpret_cast<uchar*>(bytes.data()) + qsizetype(4) * i);
    return bytes;
}

bool decodeRequirements(const QByteArray& bytes, Requirements& r) {
    if (bytes.size() < kProfileSize) return false;
    for (int i = 0; i < kRequirementCount; ++i)
        r.*kRequirementFields[i] = qFromLittleEndian<qint32>(bytes.constData() + qsizetype(4) * i);
    return true;
}

QString foundProfile(const QString& path) {
    const QFileInfo asked(path);
    // isSymLink catches a link whose target is gone, for which exists() is false; such a path is
    // returned as it is, so the reader reports that file rather than a look-alike.
    if (asked.exists() || asked.isSymLink()) return path;
    const QString extension = QStringLiteral("zwp");
    if (asked.suffix().compare(extension, Qt::CaseInsensitive) != 0) return path;
    // The stem keeps the dot: "Schwer.zwp" gives "Schwer.", so only the three letters of the
    // extension may differ in case.
    const QString stem = asked.fileName().chopped(extension.size());
    // The first in the order of their names, should several cases be there.
    QStringList found;
    QDirIterator it(asked.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        // A match has the same length, begins with the stem in its exact case and ends in "zwp" in
        // any case: for "Schwer.zwp" both "Schwer.ZWP" and "Schwer.Zwp" count, "schwer.ZWP" does
        // not.
        if (name.size() == asked.fileName().size() && name.startsWith(stem) &&
            name.endsWith(extension, Qt::CaseInsensitive))
            found << name;
    }
    if (found.isEmpty()) return path;
    // The sort goes by code units, so upper case comes first: "Schwer.ZWP" wins over "Schwer.zwp".
    found.sort();
    return asked.dir().filePath(found.constFirst());
}

bool readProfile(const QString& path, Requirements& r, QString* failure) {
    QByteArray bytes;
    // The && lets decodeRequirements run only after a successful read.
    return readFileHead(foundProfile(path), kProfileSize, QStringLiteral("ein Anforderungsprofil"),
                        bytes, failure) &&
           decodeRequirements(bytes, r);
}

bool writeProfile(const QString& path, const Requirements& r, QString* failure) {
    return writeFileSafely(path, encodeRequirements(r), failure);
}

}  // namespace zw
