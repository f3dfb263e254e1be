// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace zw {

ProgramFolders locateProgramFolders(const QString& programDir, const QString& installedData,
                                    const QString& userData) {
    const QString ownFile = QStringLiteral("Zwiebeltanz.rcc");
    // Without the program's own resources beside it or in the installed place, this is a build
    // folder without its pictures: it is treated as a portable copy, so the error names it.
    const bool portable = QFileInfo::exists(QDir(programDir).filePath(ownFile)) ||
                          !QFileInfo::exists(QDir(installedData).filePath(ownFile));
    ProgramFolders folders;
    folders.data = portable ? programDir : QDir::cleanPath(installedData);
    // Without a user data folder (no home) the program's folder is all there is; a failed write
    // is then reported as anywhere else.
    if ((portable && QFileInfo(programDir).isWritable()) || userData.isEmpty()) {
        folders.writable = programDir;
    } else {
        QDir().mkpath(userData);
        folders.writable = userData;
    }
    return folders;
}

}  // namespace zw
