// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zw {

// Texts in the game's files (names, settings) are single bytes in Windows-1252.
QString fromWindows1252(const QByteArray& bytes);
// Each character that Windows-1252 cannot hold becomes one "?", a pair of surrogates as well
// as a lone half of one.
QByteArray toWindows1252(const QString& text);

// For a value that must come back as it was, a file's name above all, which on Linux may hold
// any character: Windows-1252 where it holds the text, UTF-8 where it does not. The reader
// takes bytes that are valid UTF-8 beyond plain ASCII as UTF-8, all others as Windows-1252;
// the writer also chooses UTF-8 for the rare text whose Windows-1252 bytes would read as
// UTF-8 (a capital letter with an accent, or "ß", followed by a sign such as "°" or "–", and
// nothing else beyond ASCII), so that every value it writes reads back the same.
QByteArray toWindows1252OrUtf8(const QString& text);
QString fromWindows1252OrUtf8(const QByteArray& bytes);

}  // namespace zw
