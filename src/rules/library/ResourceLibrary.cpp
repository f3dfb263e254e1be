// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceLibrary.h"

#include "RegularFile.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <cerrno>
#include <exception>

namespace zw {

namespace {
// The node flags of a resource file; any other bit or combination marks a damaged file.
constexpr quint16 kPlain = 0x00;
constexpr quint16 kZlib = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kZstd = 0x04;
constexpr int kMaxDepth = 16;
constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;
// All resource paths together; real libraries need a few kilobytes.
constexpr qsizetype kMaxPathChars = qsizetype(1024) * 1024;

// What a compressed entry says it unpacks to, or -1 when it says nothing usable. zlib entries
// carry the size in four big-endian bytes in front of the stream, as qCompress writes them;
// zstd frames carry it in their header.
qint64 declaredSize(const char* data, qsizetype size, bool zstd) {
    if (zstd) {
        const unsigned long long n = ZSTD_getFrameContentSize(data, std::size_t(size));
        if (n == ZSTD_CONTENTSIZE_UNKNOWN || n == ZSTD_CONTENTSIZE_ERROR) return -1;
        return n > quint64(ResourceLibrary::kMaxResourceSize) ? -1 : qint64(n);
    }
    if (size < 4) return -1;
    const quint32 n = qFromBigEndian<quint32>(data);
    return n > quint64(ResourceLibrary::kMaxResourceSize) ? -1 : qint64(n);
}
}  // namespace

namespace {
// Copies up to size bytes of file into memory of the process's own that is then sealed: neither
// another program nor this one can change, grow or shorten it any more. Qt reads a mounted
// library's tree without checks of its own, so the bytes it reads must stay the bytes that
// passed ours, whatever happens to the file. The kernel copies the file without the process
// touching every page, a fraction of what reading it into an array costs; pages the game never
// reads are never mapped in. -1 when the system offers no such memory.
int sealedCopy(int file, qint64 size, bool& failed) {
    failed = false;
    const int copy = memfd_create("zw-library", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0) return -1;
    off_t from = 0;
    while (from < size) {
        const ssize_t n = sendfile(copy, file, &from, std::size_t(size - from));
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A file system that cannot hand its bytes to the kernel's copy is read instead; a
            // read error halfway is an unreadable file.
            failed = from > 0;
            close(copy);
            return -1;
        }
        break;  // the file got shorter meanwhile: the copy holds what there was
    }
    if (fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        close(copy);
        return -1;
    }
    return copy;
}
}  // namespace

ResourceLibrary::Mapping::~Mapping() {
    if (at) munmap(at, std::size_t(size));
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::open(const QString& path) {
    QFile file(path);
    // A named pipe in a library's place would hold the game until some program writes into it.
    if (!openRegularFile(file, nullptr) || file.size() > kMaxFileSize) return nullptr;
    bool failed = false;
    const int copy = sealedCopy(file.handle(), file.size(), failed);
    if (failed) return nullptr;
    if (copy < 0) return fromBytes(file.read(kMaxFileSize));
    struct stat copied {};
    auto mapping = std::make_unique<Mapping>();
    if (fstat(copy, &copied) == 0 && copied.st_size > 0) {
        void* at = mmap(nullptr, std::size_t(copied.st_size), PROT_READ, MAP_SHARED, copy, 0);
        if (at != MAP_FAILED) {
            mapping->at = at;
            mapping->size = qsizetype(copied.st_size);
        }
    }
    close(copy);
    if (!mapping->at) return nullptr;  // empty, or no memory for it
    return fromMapping(std::move(mapping));
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::fromMapping(std::unique_ptr<Mapping> mapping) {
    try {
        std::unique_ptr<ResourceLibrary> library(new ResourceLibrary);
        // A view: the mapping stays with the library, and everything handed out is a copy.
        library->bytes_ =
            QByteArray::fromRawData(static_cast<const char*>(mapping->at), mapping->size);
        library->mapping_ = std::move(mapping);
        if (!library->parse()) return nullptr;
        return library;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::fromBytes(const QByteArray& bytes) {
    try {
        std::unique_ptr<ResourceLibrary> library(new ResourceLibrary);
        library->bytes_ = bytes;
        if (!library->parse()) return nullptr;
        return library;
    } catch (const std::exception&) {
        // Out of memory on a hostile file: the game goes on without the library.
        return nullptr;
    }
}

ResourceLibrary::~ResourceLibrary() {
    if (mounted_)
        QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), root_);
}

bool ResourceLibrary::mount(const QString& root) {
    // Qt reads the tree without checks of its own; it only ever sees a file that passed ours.
    if (mounted_) return root == root_;
    root_ = root;
    mounted_ =
        QResource::registerResource(reinterpret_cast<const uchar*>(bytes_.constData()), root);
    return mounted_;
}

bool ResourceLibrary::parse() {
    const auto* p = reinterpret_cast<const uchar*>(bytes_.constData());
    const qsizetype size = bytes_.size();
    if (size < 20 || !bytes_.startsWith("qres")) return false;
    const quint32 version = qFromBigEndian<quint32>(p + 4);
    if (version < 1 || version > 3) return false;
    tree_ = qFromBigEndian<quint32>(p + 8);
    data_ = qFromBigEndian<quint32>(p + 12);
    names_ = qFromBigEndian<quint32>(p + 16);
    nodeSize_ = version >= 2 ? 22 : 14;
    if (tree_ >= quint64(size) || data_ > quint64(size) || names_ > quint64(size)) return false;
    nodeCount_ = quint32((size - tree_) / nodeSize_);
    if (nodeCount_ == 0) return false;
    visited_.assign(nodeCount_, false);
    const bool ok = walk(0, QString(), 0);
    visited_ = {};
    return ok;
}

bool ResourceLibrary::walk(quint32 node, const QString& prefix, int depth) {
    if (depth > kMaxDepth || node >= nodeCount_) return false;
    // A well-formed tree reaches each node once. Nodes shared by several directories would
    // let a small file stand for billions of paths.
    if (visited_[node]) return false;
    visited_[node] = true;
    const auto* p = reinterpret_cast<const uchar*>(bytes_.constData());
    const quint64 size = quint64(bytes_.size());
    const uchar* n = p + tree_ + quint64(node) * nodeSize_;
    const quint16 flags = qFromBigEndian<quint16>(n + 4);

    QString name;
    if (node != 0) {  // the root has no name
        const quint64 at = quint64(names_) + qFromBigEndian<quint32>(n);
        if (at + 6 > size) return false;
        const quint16 length = qFromBigEndian<quint16>(p + at);
        if (at + 6 + 2ull * length > size) return false;
        name.resize(length);
        for (int i = 0; i < length; ++i)
            name[i] = QChar(qFromBigEndian<quint16>(p + at + 6 + qsizetype(2) * i));
        // rcc writes file names. An empty name, "." or ".." or a slash would make one path
        // stand for another once Qt serves the file, and lead its directory walk in circles.
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')) return false;
    }
    const QString path = prefix.isEmpty() ? name : prefix + u'/' + name;
    pathChars_ += path.size();
    if (pathChars_ > kMaxPathChars) return false;

    if (flags == kDirectory) {
        const quint32 count = qFromBigEndian<quint32>(n + 6);
        const quint32 first = qFromBigEndian<quint32>(n + 10);
        // Children always follow their parent, so a loop in a damaged tree cannot recur forever.
        if (count > nodeCount_ || first <= node || quint64(first) + count > nodeCount_)
            return false;
        for (quint32 i = 0; i < count; ++i)
            if (!walk(first + i, path, depth + 1)) return false;
        return true;
    }
    if (node == 0) return false;
    Entry entry;
    switch (flags) {
        case kPlain:
            entry.packing = Packing::None;
            break;
        case kZlib:
            entry.packing = Packing::Zlib;
            break;
        case kZstd:
            entry.packing = Packing::Zstd;
            break;
        default:
            return false;  // Qt would serve such an entry as a view into the file
    }
    const quint64 at = quint64(data_) + qFromBigEndian<quint32>(n + 10);
    if (at + 4 > size) return false;
    const quint32 length = qFromBigEndian<quint32>(p + at);
    if (at + 4 + length > size) return false;
    entry.offset = qsizetype(at + 4);
    entry.size = qsizetype(length);
    if (entry.packing != Packing::None &&
        declaredSize(bytes_.constData() + entry.offset, entry.size,
                     entry.packing == Packing::Zstd) < 0)
        return false;
    entries_.insert(path, entry);
    return true;
}

QByteArray ResourceLibrary::resource(const QString& name) const {
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd()) return {};
    const char* data = bytes_.constData() + it->offset;
    // A fresh array each time, never a view into the file, so that it outlives the library.
    try {
        if (it->packing == Packing::None) return QByteArray(data, it->size);
        const bool zstd = it->packing == Packing::Zstd;
        const qint64 declared = declaredSize(data, it->size, zstd);
        QByteArray out(qsizetype(declared), Qt::Uninitialized);
        bool whole = false;
        if (zstd) {
            const std::size_t n =
                ZSTD_decompress(out.data(), std::size_t(out.size()), data, std::size_t(it->size));
            whole = !ZSTD_isError(n) && n == std::size_t(out.size());
        } else {
            uLongf n = uLongf(out.size());
            // Unpacks into the declared size and no further: a longer stream is an error.
            whole = ::uncompress(reinterpret_cast<Bytef*>(out.data()), &n,
                                 reinterpret_cast<const Bytef*>(data) + 4,
                                 uLong(it->size - 4)) == Z_OK &&
                    n == uLongf(out.size());
        }
        return whole ? out : QByteArray();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace zw
