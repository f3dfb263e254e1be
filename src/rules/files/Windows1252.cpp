// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace zw {

namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F, which hold these characters. The five
// bytes the code page leaves unused stand for the control characters of their own number, as
// Windows and the system's converter read them.
constexpr std::array<char16_t, 32> kFrom80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

bool sharedWithLatin1(unsigned code) {
    return code < 0x80 || (code >= 0xA0 && code <= 0xFF);
}

QChar fromByte(quint8 byte) {
    return sharedWithLatin1(byte) ? QChar(byte) : QChar(kFrom80[std::size_t(byte - 0x80)]);
}

char toByte(char16_t character) {
    if (sharedWithLatin1(character)) return char(character);
    const auto* at = std::find(kFrom80.begin(), kFrom80.end(), character);
    return at == kFrom80.end() ? '?' : char(0x80 + (at - kFrom80.begin()));
}

// Bytes beyond plain ASCII that are valid UTF-8 as a whole.
bool readsAsUtf8(const QByteArray& bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }))
        return false;
    // An invalid sequence comes back as a replacement character, and so as other bytes.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

}  // namespace

QString fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = fromByte(quint8(bytes[i]));
    return text;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair of surrogates is one character outside the code page: one "?". Only a high
        // surrogate followed by a low one is a pair; a lone half stands alone, so that the
        // character after it survives.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out += toByte(text[i].unicode());
    }
    return out;
}

QByteArray toWindows1252OrUtf8(const QString& text) {
    QByteArray bytes = toWindows1252(text);
    if (fromWindows1252(bytes) != text || readsAsUtf8(bytes)) bytes = text.toUtf8();
    return bytes;
}

QString fromWindows1252OrUtf8(const QByteArray& bytes) {
    return readsAsUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

}  // namespace zw
