// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zw {

// The first size bytes of the file at path. false, with a German reason naming the file, when
// it cannot be read or holds fewer; what is missing is then "zu kurz für " + what.
bool readFileHead(const QString& path, qint64 size, const QString& what, QByteArray& bytes,
                  QString* failure);

}  // namespace zw
