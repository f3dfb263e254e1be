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

}  // namespace zw
