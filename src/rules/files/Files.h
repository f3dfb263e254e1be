// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing the game's own files: saved games, profiles, "Settings.ini" and the
// highscore file. Every one of them is opened here. Only a regular file (or a link to one) is
// read: a named pipe, a device or a folder is refused at once, as a file that cannot be read.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zw {

// The German text for a file at path that cannot be read, and why.
QString unreadableFile(const QString& path, const QString& reason);
// Up to size bytes of the file at path (fewer where it is shorter). false, with that text in
// *failure, when it cannot be read.
bool readFileUpTo(const QString& path, qint64 size, QByteArray& bytes, QString* failure);

// The first size bytes of the file at path. false, with a German reason naming the file, when
// it cannot be read or holds fewer; what is missing is then "zu kurz für " + what.
bool readFileHead(const QString& path, qint64 size, const QString& what, QByteArray& bytes,
                  QString* failure);

// Replaces the file at path whole with bytes, through a hidden file beside it (".name.zw-neu")
// that takes the old one's place only once it is written and on disk. A crash, a kill or a
// full disk at any moment leaves either the old content or the new one; two games writing it
// at once take turns (a lock on its folder while one writes), and the folder is on disk too when
// it returns. The file keeps its permissions. A link is written through when it leads to a
// regular file or to no file yet; a link to anything else, or a named pipe or a device in the
// file's place, is refused. false, with a German text that names the file and the reason in
// *failure, when the file could not be written; the old content is then as it was.
bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* failure);

// Reads the file at path (at most maxSize bytes; none when there is no file), hands them to
// change and writes what it gives back as writeFileSafely does; nothing is written when change
// gives back nothing. No other game's write of the file comes in between, so an entry one
// game makes while another reads the file is not lost. false, with a German text naming the
// file and the reason, when it cannot be read or written.
bool updateFileSafely(const QString& path, qint64 maxSize,
                      const std::function<std::optional<QByteArray>(const QByteArray&)>& change,
                      QString* failure);

// Removes the files that an interrupted write of the file at path left beside it
// (".Highscore.zwh.zw-neu", ".Highscore.zwh.zw-neu.AbC123"); nothing else is touched, also
// no "Highscore.zwh.backup" of the player's.
void removeStaleTemporaryFiles(const QString& path);

}  // namespace zw
