#pragma once

#include <QByteArray>
#include <QString>

#include "Windows1252.h"

namespace zw {

// Reads a Windows-style settings file: "[Section]" lines and "Key=Value" lines, texts in
// Windows-1252, names matched without regard to case.
class IniFile {
  public:
    static IniFile load(const QString& path);  // a missing file reads as empty
    static IniFile fromBytes(const QByteArray& bytes);

    QString text(const QString& section, const QString& key, const QString& fallback) const;
    // A whole number other than 0 is true, 0 is false; anything else gives the fallback.
    bool flag(const QString& section, const QString& key, bool fallback) const;

  private:
    QByteArray bytes_;
};

}  // namespace zw
