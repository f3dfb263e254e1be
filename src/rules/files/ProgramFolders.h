// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zw {

// Where the program finds its own files and where it keeps the player's.
struct ProgramFolders {
    QString data;      // the resource libraries and "Zwiebeltanz.rcc"
    QString writable;  // "Settings.ini", "Highscore.zwh", the start folder of the file dialogs
};

// A build folder or a portable copy keeps everything beside the program, as long as that folder
// may be written. An installed copy reads its data from installedData and, like a read-only
// copy, keeps each user's scores and settings in userData, which is created here when needed.
// Where userData has no "Highscore.zwh" or "Settings.ini" yet, it starts with the copy's own
// (those in the data folder), so that a copy carried on read-only media brings its table and
// settings along.
ProgramFolders locateProgramFolders(const QString& programDir, const QString& installedData,
                                    const QString& userData);

}  // namespace zw
