// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "Windows1252.h"

namespace zw {

// A Windows-style settings file: "[Section]" lines and "Key=Value" lines, texts in
// Windows-1252 (a value it cannot hold in UTF-8, see toWindows1252OrUtf8), names matched
// without regard to case. The file is split once; a change rewrites only its own line, so
// keys, sections, comments and blank lines the program does not know come through a rewrite
// byte for byte.
class IniFile {
  public:
    // A settings file is a few hundred bytes. Anything past this is not read, so a damaged or
    // planted huge file can neither stall the start nor fill the memory.
    static constexpr qsizetype kMaxBytes = qsizetype(256) * 1024;

    // A missing or unreadable file reads as empty; so does a named pipe or a device, which is
    // not read at all.
    static IniFile load(const QString& path);
    static IniFile fromBytes(const QByteArray& bytes);

    QString text(const QString& section, const QString& key, const QString& fallback) const;
    // A whole number other than 0 is true, 0 is false; anything else gives the fallback.
    bool flag(const QString& section, const QString& key, bool fallback) const;

    // Sets the first line of key in section, or adds one after the section's last key (and the
    // section at the end of the file when it has none). A line break in value becomes a space.
    void setText(const QString& section, const QString& key, const QString& value);
    void setFlag(const QString& section, const QString& key, bool value);  // "1" or "0"

    QByteArray toBytes() const;
    // The file held more than kMaxBytes: the rest was never read, so writing it back would
    // lose it.
    bool truncated() const { return truncated_; }
    // The German text that names a file that is there but could not be read, and why; empty
    // when it was read (or is missing).
    const QString& failure() const { return failure_; }

  private:
    static QString slot(const QString& section, const QString& key);

    QList<QByteArray> lines_;         // without their "\n"; a "\r" before it stays part of the line
    QHash<QString, qsizetype> keys_;  // "section\nkey" (folded) -> first line that sets it
    QHash<QString, qsizetype> sectionEnd_;  // folded section -> its header or last key line
    bool truncated_ = false;
    QString failure_;
};

}  // namespace zw
