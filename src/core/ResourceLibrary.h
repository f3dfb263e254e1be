#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace zw {

// A resource library: one file beside the program that holds named sounds or pictures. The
// files are Qt binary resource files (rcc --binary). They are read with a bounds-checked reader
// of our own, so a damaged file is refused as a whole instead of being trusted later.
class ResourceLibrary {
  public:
    // nullptr when the file is missing, unreadable or not a well-formed resource file.
    static std::unique_ptr<ResourceLibrary> open(const QString& path);
    static std::unique_ptr<ResourceLibrary> fromBytes(const QByteArray& bytes);
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    bool contains(const QString& name) const { return entries_.contains(name); }
    // A copy of the resource's bytes, which outlives the library; empty when there is none.
    QByteArray resource(const QString& name) const;
    QStringList names() const { return entries_.keys(); }

  private:
    struct Entry {
        qsizetype offset = 0;
        qsizetype size = 0;
        bool compressed = false;
    };
    ResourceLibrary() = default;
    bool parse();
    bool walk(quint32 node, const QString& prefix, int depth);

    QByteArray bytes_;
    QHash<QString, Entry> entries_;
    QString mapRoot_;  // where Qt serves the compressed entries once the file is checked
    quint32 tree_ = 0, data_ = 0, names_ = 0, nodeSize_ = 0, nodeCount_ = 0;
};

}  // namespace zw
