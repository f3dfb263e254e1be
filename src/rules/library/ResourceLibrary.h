// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace zw {

// A resource library: one file beside the program that holds named sounds or pictures. The
// files are Qt binary resource files (rcc --binary). They are read with a bounds-checked reader
// of our own, so a damaged file is refused as a whole instead of being trusted later, and the
// compressed entries are unpacked here too, each within a fixed size.
class ResourceLibrary {
  public:
    // The largest resource the game unpacks; the largest it ships is far below.
    static constexpr qsizetype kMaxResourceSize = qsizetype(64) * 1024 * 1024;

    // nullptr when the file is missing, unreadable, not a regular file (a named pipe is not
    // waited for) or not a well-formed resource file. The library works on a sealed copy of the
    // file that nothing can change: a file replaced, rewritten or cut short while the game runs
    // leaves what was checked as it was.
    static std::unique_ptr<ResourceLibrary> open(const QString& path);
    static std::unique_ptr<ResourceLibrary> fromBytes(const QByteArray& bytes);
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    bool contains(const QString& name) const { return entries_.contains(name); }
    // A copy of the resource's bytes that owns them and outlives the library; empty when there
    // is none or when a compressed entry does not unpack to the size it declares.
    QByteArray resource(const QString& name) const;
    QStringList names() const { return entries_.keys(); }

    // Serves the checked file to Qt under ":" + root for as long as the library lives (the
    // program's own pictures and fonts under ":/"); false when Qt refuses it.
    bool mount(const QString& root = QString());

  private:
    enum class Packing { None, Zlib, Zstd };
    struct Entry {
        qsizetype offset = 0;
        qsizetype size = 0;
        Packing packing = Packing::None;
    };
    // A read-only mapping of memory that only this library refers to.
    struct Mapping {
        void* at = nullptr;
        qsizetype size = 0;
        ~Mapping();
    };
    ResourceLibrary() = default;
    static std::unique_ptr<ResourceLibrary> fromMapping(std::unique_ptr<Mapping> mapping);
    bool parse();
    bool walk(quint32 node, const QString& prefix, int depth);

    std::unique_ptr<Mapping> mapping_;  // before bytes_, which may only be a view into it
    QByteArray bytes_;
    QHash<QString, Entry> entries_;
    std::vector<bool> visited_;
    qsizetype pathChars_ = 0;
    bool mounted_ = false;
    QString root_;
    quint32 tree_ = 0, data_ = 0, names_ = 0, nodeSize_ = 0, nodeCount_ = 0;
};

}  // namespace zw
