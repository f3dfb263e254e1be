// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace zw {

namespace {

// The code page in both directions, taken once from the system's converter. A converter per
// character made a highscore write open some thousand of them; a table answers at once.
struct CodePage {
    std::array<QChar, 256> fromByte;
    QHash<char16_t, char> toByte;

    CodePage() {
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            // Without the converter, the part that Windows-1252 shares with Latin-1.
            const QString one =
                decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(b));
            fromByte[std::size_t(b)] =
                one.size() == 1 && !decoder.hasError() ? one[0] : QChar::ReplacementCharacter;
            if (fromByte[std::size_t(b)] != QChar::ReplacementCharacter)
                toByte.insert(fromByte[std::size_t(b)].unicode(), byte);
            if (decoder.isValid()) decoder.resetState();
        }
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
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
    const CodePage& page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = page.fromByte[quint8(bytes[i])];
    return text;
}

QByteArray toWindows1252(const QString& text) {
    const CodePage& page = codePage();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair of surrogates is one character outside the code page: one "?". Only a high
        // surrogate followed by a low one is a pair; a lone half stands alone, so that the
        // character after it survives.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out += page.toByte.value(text[i].unicode(), '?');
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
