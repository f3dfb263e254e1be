// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/GameState.h"

#include <QByteArray>
#include <QString>

namespace zw {

constexpr int kProfileSize = kRequirementCount * 4;

// A profile file holds one Requirements record: an int32 each, little-endian, in the order of
// kRequirementFields, nothing else.
QByteArray encodeRequirements(const Requirements& r);
// Reads the first kProfileSize bytes; false (and nothing changed) when there are fewer.
bool decodeRequirements(const QByteArray& bytes, Requirements& r);

// The profile file that path names: path itself where something lies there; otherwise a file
// beside it whose name differs only in the case of its extension ".zwp" ("Schwer.ZWP" for
// "Schwer.zwp", and the other way round), as the file dialogs once added "ZWP" to a name typed
// without an extension; path where there is none either.
QString foundProfile(const QString& path);
// Reads the profile foundProfile(path) names. false (r untouched) with a German reason naming
// the file when it cannot be read whole.
bool readProfile(const QString& path, Requirements& r, QString* failure);
// Replaces the file with the kProfileSize bytes of r; false with a German reason when it fails.
bool writeProfile(const QString& path, const Requirements& r, QString* failure);

}  // namespace zw
