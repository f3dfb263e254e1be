/*
 * Looks up values in a settings file that is kept as raw bytes: load or fromBytes stores them, and
 * each text call scans them from the top, following the current section and returning the first
 * matching key. flag turns that text into a boolean.
 */
#include "IniFile.h"

#include <QFile>
#include <QList>

namespace zw {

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
    // Splitting on "\n" alone also handles "\r\n" lines, because trimmed drops the carriage return
    // that is left over.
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
        // eq <= 0 skips lines with no "=" and lines that start with it, since neither has a key.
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
