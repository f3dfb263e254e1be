// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "Files.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace zw {

namespace {

// One decoder for the whole file: making one per line is what once made a large file take
// minutes to read.
class Names {
  public:
    QString decode(const QByteArray& bytes) {
        if (!decoder_.isValid()) return QString::fromLatin1(bytes);
        decoder_.resetState();
        return decoder_.decode(bytes);
    }
    QString fold(const QByteArray& bytes) { return decode(bytes.trimmed()).toCaseFolded(); }

  private:
    QStringDecoder decoder_{"windows-1252"};
};

// "[name]" gives name; anything else a null array.
QByteArray sectionName(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return t.mid(1, t.size() - 2);
    return {};
}

// The key of a "key=value" line; empty when the line sets none.
QByteArray keyName(const QByteArray& line) {
    const qsizetype eq = line.indexOf('=');
    return eq > 0 ? line.left(eq).trimmed() : QByteArray();
}

}  // namespace

IniFile IniFile::load(const QString& path) {
    QByteArray bytes;
    QString failure;
    if (!QFileInfo::exists(path)) return {};
    if (!readFileUpTo(path, kMaxBytes + 1, bytes, &failure)) {
        IniFile ini;
        ini.failure_ = failure;
        return ini;
    }
    IniFile ini = fromBytes(bytes.left(kMaxBytes));
    ini.truncated_ = bytes.size() > kMaxBytes;
    return ini;
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.lines_ = bytes.split('\n');
    Names names;
    QString current;  // the section of the lines read so far
    for (qsizetype i = 0; i < ini.lines_.size(); ++i) {
        const QByteArray& line = ini.lines_[i];
        const QByteArray section = sectionName(line);
        if (!section.isNull()) {
            current = names.fold(section);
            ini.sectionEnd_.insert(current, i);
            continue;
        }
        const QByteArray key = keyName(line);
        if (key.isEmpty() || !ini.sectionEnd_.contains(current)) continue;
        const QString where = slot(current, names.fold(key));
        if (!ini.keys_.contains(where)) ini.keys_.insert(where, i);  // the first line counts
        ini.sectionEnd_[current] = i;
    }
    return ini;
}

QString IniFile::slot(const QString& section, const QString& key) {
    return section + u'\n' + key;
}

QString IniFile::text(const QString& section, const QString& key, const QString& fallback) const {
    const auto found =
        keys_.constFind(slot(section.trimmed().toCaseFolded(), key.trimmed().toCaseFolded()));
    if (found == keys_.cend()) return fallback;
    const QByteArray& line = lines_[*found];
    return fromWindows1252OrUtf8(line.mid(line.indexOf('=') + 1).trimmed());
}

bool IniFile::flag(const QString& section, const QString& key, bool fallback) const {
    bool ok = false;
    const int value = text(section, key, QString()).toInt(&ok);
    return ok ? value != 0 : fallback;
}

void IniFile::setText(const QString& section, const QString& key, const QString& value) {
    const QString folded = section.trimmed().toCaseFolded();
    const QString where = slot(folded, key.trimmed().toCaseFolded());
    // A value is one line. A line break in it (a file's name may hold one) would start lines,
    // and so keys and sections, of its own.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray line = toWindows1252(key + u'=') + toWindows1252OrUtf8(oneLine);
    if (const auto found = keys_.constFind(where); found != keys_.cend()) {
        // A file written on Windows ends its lines with "\r\n"; the line keeps its own end.
        const bool crlf = lines_[*found].endsWith('\r');
        lines_[*found] = crlf ? line + '\r' : line;
        return;
    }
    // Lines of the file end as its first line does.
    const QByteArray end = !lines_.isEmpty() && lines_.front().endsWith('\r') ? "\r" : "";
    if (!sectionEnd_.contains(folded)) {
        if (lines_.isEmpty()) lines_.append(QByteArray());
        // The file's last line is the empty text after its final line break, if it has one.
        if (!lines_.back().isEmpty()) {
            lines_.back() += end;
            lines_.append(QByteArray());
        }
        lines_.insert(lines_.size() - 1, toWindows1252(u'[' + section + u']') + end);
        sectionEnd_.insert(folded, lines_.size() - 2);
    }
    const qsizetype at = sectionEnd_.value(folded) + 1;
    lines_.insert(at, line + end);
    // Every line from the insertion on has moved down by one.
    for (auto& index : keys_)
        if (index >= at) ++index;
    for (auto& index : sectionEnd_)
        if (index >= at) ++index;
    keys_.insert(where, at);
    sectionEnd_[folded] = at;
}

void IniFile::setFlag(const QString& section, const QString& key, bool value) {
    setText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::toBytes() const {
    return lines_.join('\n');
}

}  // namespace zw
