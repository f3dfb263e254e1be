// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortString.h"

#include "Windows1252.h"

#include <algorithm>

namespace zw {

QByteArray encodeShortString(const QString& text) {
    QByteArray field(kShortStringSize, '\0');
    const QByteArray name = toWindows1252(text).left(kShortStringSize - 1);
    field[0] = char(quint8(name.size()));
    std::copy(name.begin(), name.end(), field.begin() + 1);
    return field;
}

QString decodeShortString(const char* field) {
    QString name = fromWindows1252(QByteArray(field + 1, quint8(field[0])));
    // Shown on one line: a line break would run into the next control, and a zero past the
    // text or a byte the code page leaves unused would show as a box.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control) c = u'?';
    return name;
}

}  // namespace zw
