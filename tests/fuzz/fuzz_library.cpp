// SPDX-License-Identifier: GPL-3.0-or-later
// A resource library: open it as the game opens a file beside it (copied into sealed memory and
// mapped), fetch every resource (unpacking the packed ones), and serve it to Qt as the
// program's own resources are served, reading every entry back through Qt.

#include "FuzzTarget.h"
#include "rules/library/ResourceLibrary.h"

#include <QDirIterator>
#include <QFile>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// The input as a file without touching the disk: a file in memory, opened by its path.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, size_t size) : fd_(memfd_create("zw-fuzz-input", MFD_CLOEXEC)) {
        ZW_FUZZ_REQUIRE(fd_ >= 0);
        for (size_t done = 0; done < size;) {
            const ssize_t n = write(fd_, data + done, size - done);
            ZW_FUZZ_REQUIRE(n > 0);
            done += size_t(n);
        }
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

  private:
    int fd_;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    auto library = ResourceLibrary::open(MemoryFile(data, size).path());
    if (!library) return 0;
    for (const QString& name : library->names()) {
        ZW_FUZZ_REQUIRE(library->contains(name));
        ZW_FUZZ_REQUIRE(library->resource(name).size() <= ResourceLibrary::kMaxResourceSize);
    }
    if (library->mount(QStringLiteral("/fuzz"))) {
        QDirIterator it(QStringLiteral(":/fuzz"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) file.readAll();
        }
    }
    return 0;
}
