// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zw {

// A name as the game's files hold it: one length byte 0..255 and 255 Windows-1252 positions,
// zero after the name. Longer names keep their first 255 characters; a character the code
// page cannot hold becomes "?".
constexpr int kShortStringSize = 256;
QByteArray encodeShortString(const QString& text);
// Reads the 256 bytes at field; positions past the length byte's count are not looked at. A
// control character (a line break, a zero within the count, a byte Windows-1252 leaves unused)
// reads as "?", so that a damaged or crafted file's name is shown on one line; the file keeps
// its bytes until it is written again.
QString decodeShortString(const char* field);

}  // namespace zw
