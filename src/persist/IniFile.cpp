#include "IniFile.h"

#include <QFile>
#include <QList>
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
        qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString one = text.mid(i, length);
        QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
        QByteArray encoded = encoder.isValid() ? QByteArray(encoder.encode(one)) : one.toLatin1();
        if (encoder.hasError() || encoded.size() != 1) encoded = "?";
        out += encoded;
        i += length - 1;
    }
    return out;
}

IniFile IniFile::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return fromBytes(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.bytes_ = bytes;
    return ini;
}

QString IniFile::text(const QString& section, const QString& key, const QString& fallback) const {
    bool inSection = false;
    const QList<QByteArray> lines = bytes_.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = fromWindows1252(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSection =
                line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return fallback;
}

bool IniFile::flag(const QString& section, const QString& key, bool fallback) const {
    bool ok = false;
    const int value = text(section, key, QString()).toInt(&ok);
    return ok ? value != 0 : fallback;
}

}  // namespace zw
