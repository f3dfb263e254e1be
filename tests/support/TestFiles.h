// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files as the tests see them: whole contents, what a folder holds, and a full disk.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace zw::test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of the folder, hidden ones and dangling links too, sorted by name.
inline QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A disk that is full after a given number of bytes per file, for this process only: writes
// past the limit fail with EFBIG instead of raising SIGXFSZ. Works for any user, root as well.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes) {
        ok_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool ok() const { return ok_; }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

// A named pipe at path, and a watch on it: whoever opens it to read waits for a writer, and the
// watch is that writer. It lets a waiting reader go at once (it reads the end of the pipe), so a
// test never hangs, and notes that somebody waited.
class WatchedPipe {
  public:
    explicit WatchedPipe(const QString& path)
        : path_(QFile::encodeName(path)), made_(mkfifo(path_.constData(), 0600) == 0) {
        watch_ = std::thread([this] {
            while (!stop_) {
                // Opening the writing end without waiting succeeds only while a reader has the
                // pipe open.
                const int end = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (end >= 0) {
                    waited_ = true;
                    ::close(end);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~WatchedPipe() {
        stop_ = true;
        watch_.join();
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;
    bool made() const { return made_; }
    // A reader opened the pipe and waited there for a writer.
    bool someoneWaited() const { return waited_; }

  private:
    QByteArray path_;
    bool made_;
    std::atomic<bool> stop_{false}, waited_{false};
    std::thread watch_;
};

// What lies at path (links followed): 'f' a regular file, 'p' a named pipe, 'c' a device, 'd' a
// folder, '-' nothing.
inline char kindAt(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return '-';
    if (S_ISREG(status.st_mode)) return 'f';
    if (S_ISFIFO(status.st_mode)) return 'p';
    if (S_ISCHR(status.st_mode)) return 'c';
    if (S_ISDIR(status.st_mode)) return 'd';
    return '?';
}

// A device of the test's own at path, the same as /dev/null; false where only root may make one.
inline bool makeNullDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

}  // namespace zw::test
