// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolders.h"

#include "Files.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace zw {

namespace {
// The user's folder starts with the copy's own file of that name, as long as it has none of its
// own; a file that cannot be copied leaves it without, as on any first start.
void startFromOwnFile(const QString& own, const QString& user, const QString& name) {
    const QFileInfo users(QDir(user).filePath(name));
    if (users.exists() || users.isSymLink()) return;
    QByteArray bytes;
    // Neither file is read further than this by the game.
    if (readFileUpTo(QDir(own).filePath(name), IniFile::kMaxBytes + 1, bytes, nullptr))
        writeFileSafely(users.filePath(), bytes, nullptr);
}
}  // namespace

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
        // A copy on read-only media brings its own table and settings.
        for (const QString& name :
             {QStringLiteral("Highscore.zwh"), QStringLiteral("Settings.ini")})
            startFromOwnFile(folders.data, userData, name);
    }
    return folders;
}

}  // namespace zw
