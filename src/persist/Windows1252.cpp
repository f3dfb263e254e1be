#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zw {

QString fromWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // Encode one character at a time so that every character outside the code page turns
    // into exactly one "?", also characters outside the basic plane. Each character gets an
    // encoder of its own: an encoder keeps reporting an error once it has had one, even after
    // resetState(), which would turn everything after the first stranger into "?".
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a high surrogate followed by a low one is a pair; a lone half stands alone, so
        // that the character after it survives.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString one = text.mid(i, length);
        QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
        QByteArray encoded = encoder.isValid() ? QByteArray(encoder.encode(one)) : one.toLatin1();
        if (encoder.hasError() || encoded.size() != 1) encoded = "?";
        out += encoded;
        i += length - 1;
    }
    return out;
}

}  // namespace zw
