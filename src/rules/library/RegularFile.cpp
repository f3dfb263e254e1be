// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zw {

namespace {
// Picks the German wording from the stat type bits; any type not listed gets only the plain
// sentence with a full stop.
QString kindOtherThanFile(mode_t mode) {
    const QString start = QStringLiteral("Das ist keine gewöhnliche Datei");
    if (S_ISDIR(mode)) return start + QStringLiteral(", sondern ein Ordner.");
    if (S_ISFIFO(mode)) return start + QStringLiteral(", sondern eine benannte Pipe.");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return start + QStringLiteral(", sondern ein Gerät.");
    if (S_ISSOCK(mode)) return start + QStringLiteral(", sondern ein Socket.");
    return start + u'.';
}
}  // namespace

QString notARegularFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    return S_ISREG(status.st_mode) ? QString() : kindOtherThanFile(status.st_mode);
}

bool openRegularFile(QFile& file, QString* reason) {
    // reason may be null; each failure then only returns false.
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const QByteArray name = QFile::encodeName(file.fileName());
    // Looked at before it is opened: opening a device may do something of its own.
    struct stat status {};
    // stat follows links, so a link to a regular file passes this check.
    if (::stat(name.constData(), &status) != 0) return fail(qt_error_string(errno));
    if (!S_ISREG(status.st_mode)) return fail(kindOtherThanFile(status.st_mode));
    // Without waiting, and looked at once more, should something else have taken its place
    // meanwhile.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return fail(qt_error_string(errno));
    // The check is repeated on the handle itself, since the name may by now lead somewhere other
    // than what stat saw.
    const bool looked = ::fstat(handle, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        const QString why = looked ? kindOtherThanFile(status.st_mode) : qt_error_string(errno);
        ::close(handle);
        return fail(why);
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile takes over the handle and closes it later; only when that
    // fails is it closed here.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return fail(file.errorString());
    }
    return true;
}

}  // namespace zw
