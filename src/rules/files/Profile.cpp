// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profile.h"

#include "Files.h"

#include <QtEndian>

namespace zw {

QByteArray encodeRequirements(const Requirements& r) {
    QByteArray bytes(kProfileSize, '\0');
    for (int i = 0; i < kRequirementCount; ++i)
        qToLittleEndian<qint32>(r.*kRequirementFields[i],
                                reinterpret_cast<uchar*>(bytes.data()) + 4 * i);
    return bytes;
}

bool decodeRequirements(const QByteArray& bytes, Requirements& r) {
    if (bytes.size() < kProfileSize) return false;
    for (int i = 0; i < kRequirementCount; ++i)
        r.*kRequirementFields[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    return true;
}

bool readProfile(const QString& path, Requirements& r, QString* failure) {
    QByteArray bytes;
    return readFileHead(path, kProfileSize, QStringLiteral("ein Anforderungsprofil"), bytes,
                        failure) &&
           decodeRequirements(bytes, r);
}

bool writeProfile(const QString& path, const Requirements& r, QString* failure) {
    return writeFileSafely(path, encodeRequirements(r), failure);
}

}  // namespace zw
