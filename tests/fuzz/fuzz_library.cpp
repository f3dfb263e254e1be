// SPDX-License-Identifier: GPL-3.0-or-later
// A resource library: open it, fetch every resource (unpacking the packed ones), and serve it
// to Qt as the program's own resources are served, reading every entry back through Qt.

#include "FuzzTarget.h"
#include "core/ResourceLibrary.h"

#include <QDirIterator>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    auto library = ResourceLibrary::fromBytes(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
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
