/*
 * Reads a Qt binary resource file into memory, checks its header and every tree node, name and
 * data block against the file's size, and records each file entry by its slash-separated path.
 * Only a tree that passes as a whole is registered with QResource under a root of its own.
 * resource() then copies uncompressed entries straight from the buffer and asks Qt only for the
 * compressed ones.
 */
#include "ResourceLibrary.h"

#include <QFile>
#include <QResource>

#include <QtEndian>
#include <atomic>

namespace zw {

namespace {
constexpr quint16 kCompressed = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kCompressedZstd = 0x04;
constexpr int kMaxDepth = 16;
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;
}  // namespace

std::unique_ptr<ResourceLibrary> ResourceLibrary::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return nullptr;
    return fromBytes(file.readAll());
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::fromBytes(const QByteArray& bytes) {
    std::unique_ptr<ResourceLibrary> library(new ResourceLibrary);
    library->bytes_ = bytes;
    if (!library->parse()) return nullptr;
    // Only a file whose every offset has been checked is handed to Qt, which then unpacks
    // compressed entries for us.
    static std::atomic<int> counter{0};
    // Each library gets its own root, /zwlibrary1 for the first and /zwlibrary2 for the next, so
    // libraries that are open at the same time never overlap.
    library->mapRoot_ = QStringLiteral("/zwlibrary%1").arg(++counter);
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(library->bytes_.constData()),
                                     library->mapRoot_))
        library->mapRoot_.clear();
    return library;
}

ResourceLibrary::~ResourceLibrary() {
    // Qt reads from bytes_ while it is registered, so this runs before bytes_ is destroyed.
    if (!mapRoot_.isEmpty())
        QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), mapRoot_);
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
    // Nodes from version 2 on carry 8 more bytes.
    nodeSize_ = version >= 2 ? 22 : 14;
    if (tree_ >= quint64(size) || data_ > quint64(size) || names_ > quint64(size)) return false;
    // With 1000 bytes, the tree at 400 and 22-byte nodes, that gives 600 / 22 = 27 nodes, and node
    // 0 is the root.
    nodeCount_ = quint32((size - tree_) / nodeSize_);
    if (nodeCount_ == 0) return false;
    return walk(0, QString(), 0);
}

bool ResourceLibrary::walk(quint32 node, const QString& prefix, int depth) {
    if (depth > kMaxDepth || node >= nodeCount_) return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes_.constData());
    const quint64 size = quint64(bytes_.size());
    const uchar* n = p + tree_ + quint64(node) * nodeSize_;
    const quint16 flags = qFromBigEndian<quint16>(n + 4);

    QString name;
    if (node != 0) {  // the root has no name
        // The name's offset opens the node. A name is a 16-bit length and four more header bytes,
        // followed by big-endian UTF-16 units.
        const quint64 at = quint64(names_) + qFromBigEndian<quint32>(n);
        if (at + 6 > size) return false;
        const quint16 length = qFromBigEndian<quint16>(p + at);
        if (at + 6 + 2ull * length > size) return false;
        name.resize(length);
        for (int i = 0; i < length; ++i)
            name[i] = QChar(qFromBigEndian<quint16>(p + at + 6 + 2 * i));
    }
    const QString path = prefix.isEmpty() ? name : prefix + u'/' + name;

    if (flags & kDirectory) {
        // Children lie side by side: the count is at byte 6 and the first child's index at byte
        // 10.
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
    // A file node's data offset sits at byte 10, and its data is a 32-bit length followed by the
    // bytes.
    const quint64 at = quint64(data_) + qFromBigEndian<quint32>(n + 10);
    if (at + 4 > size) return false;
    const quint32 length = qFromBigEndian<quint32>(p + at);
    if (at + 4 + length > size) return false;
    entries_.insert(path, Entry{qsizetype(at + 4), qsizetype(length),
                                bool(flags & (kCompressed | kCompressedZstd))});
    return true;
}

QByteArray ResourceLibrary::resource(const QString& name) const {
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd()) return {};
    if (!it->compressed) return bytes_.mid(it->offset, it->size);
    if (mapRoot_.isEmpty()) return {};
    // Qt unpacks the entry from its mapped path, such as :/zwlibrary1/a/b.wav.
    return QResource(u':' + mapRoot_ + u'/' + name).uncompressedData();
}

}  // namespace zw
