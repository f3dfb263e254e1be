// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryShelf.h"

#include "ResourceLibrary.h"

#include <QDir>

namespace zw {

namespace {
class FileLibrary : public Library {
  public:
    FileLibrary(std::unique_ptr<ResourceLibrary> library, SoundPlayer& player, qreal pixelRatio)
        : library_(std::move(library)), player_(player), pixelRatio_(pixelRatio) {}

    void play(const QString& name, bool loop) override {
        // The player keeps its own copy, so the sound plays on after the library is released.
        const QByteArray wav = library_->resource(name);
        // An empty result, from a missing name or a compressed entry that does not unpack whole,
        // reaches no player call, so whatever sound is playing goes on.
        if (!wav.isEmpty()) player_.play(wav, loop);
    }
    QByteArray picture(const QString& name) override {
        // With a ratio above 1, such as 2, "Bild" is first looked up as "Bild@2x"; an empty result
        // falls back to the plain name, which may itself be empty.
        if (pixelRatio_ > 1) {
            QByteArray sharp = library_->resource(name + QStringLiteral("@2x"));
            if (!sharp.isEmpty()) return sharp;
        }
        return library_->resource(name);
    }

  private:
    std::unique_ptr<ResourceLibrary> library_;
    SoundPlayer& player_;
    qreal pixelRatio_;
};
}  // namespace

FileShelf::FileShelf(QString directory, SoundPlayer& player, qreal pixelRatio)
    : directory_(std::move(directory)), player_(player), pixelRatio_(pixelRatio) {}

std::unique_ptr<Library> FileShelf::open(const QString& fileName) {
    // The bare file name is joined to the shelf's directory; a nullptr from ResourceLibrary::open
    // (missing, not a regular file, damaged) is passed on as it is.
    auto library = ResourceLibrary::open(QDir(directory_).filePath(fileName));
    if (!library) return nullptr;
    return std::make_unique<FileLibrary>(std::move(library), player_, pixelRatio_);
}

void FileShelf::stopSound() {
    player_.stop();
}

bool playOnce(LibraryShelf& shelf, const QString& library, const QString& sound,
              const LibraryReport& report, const QString& failure) {
    auto opened = shelf.open(library);
    if (!opened) {
        report(failure);
        return false;
    }
    // opened is released when this returns. An empty sound name only checks that the library
    // opens, and still gives true.
    if (!sound.isEmpty()) opened->play(sound);
    return true;
}

}  // namespace zw
