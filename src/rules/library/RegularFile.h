// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace zw {

// Why what lies at path, a link followed, is not a regular file, in German ("Das ist keine
// gewöhnliche Datei, sondern eine benannte Pipe."); empty for a regular file and where nothing
// lies at path. A system error on the way (a link that leads in circles, a folder that may not
// be looked into) is the reason as well.
QString notARegularFile(const QString& path);

// Opens file (by its name) for reading, as long as it is a regular file or a link to one.
// Anything else is refused before it is opened, and the open never waits: a named pipe would
// hold it until some other program writes into the pipe, and a device may never end. false,
// with the reason in German, when it cannot be opened.
bool openRegularFile(QFile& file, QString* reason);

}  // namespace zw
