// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <QByteArray>
#include <QString>

namespace zw {

constexpr int kProfileSize = 28;

// A profile file holds one Requirements record: seven int32, little-endian, nothing else.
QByteArray encodeRequirements(const Requirements& r);
// Reads the first 28 bytes; false (and nothing changed) when there are fewer.
bool decodeRequirements(const QByteArray& bytes, Requirements& r);

// false (r untouched) with a German reason naming the file when it cannot be read whole.
bool readProfile(const QString& path, Requirements& r, QString* failure);
// Replaces the file with the 28 bytes of r; false with a German reason when it fails.
bool writeProfile(const QString& path, const Requirements& r, QString* failure);

}  // namespace zw
