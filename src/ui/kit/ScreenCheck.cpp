// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCheck.h"

#include "WindowKit.h"

#include <QApplication>
#include <QDir>

namespace zw {

// Both sides must reach the minimum: 1024 x 576 fails on its height.
bool screenIsLargeEnough(QSize screen) {
    return screen.width() >= kMinimumScreen.width() && screen.height() >= kMinimumScreen.height();
}

bool screenIsLargeEnoughOrReport(QSize screen, QWidget* parent) {
    if (screenIsLargeEnough(screen)) return true;
    // The text names 800 x 600 itself, so it must change together with kMinimumScreen.
    Boxes::error(parent,
                 QStringLiteral("Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung "
                                "von mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die "
                                "entsprechenden Einstellungen in der Systemsteuerung."));
    return false;
}

namespace {
// This mounts any library that opens and mounts, without looking at its contents. That is enough
// for the twins, whose absence only makes pictures less sharp.
std::unique_ptr<ResourceLibrary> mount(const QString& path) {
    auto resources = ResourceLibrary::open(path);
    if (resources && resources->mount()) return resources;
    return nullptr;
}
}  // namespace

std::unique_ptr<ResourceLibrary> mountQuietly(const QString& path) {
    // The contents are checked before mounting, so a library without the first frame's pictures is
    // never served under ":/".
    auto resources = ResourceLibrary::open(path);
    // Any other library in its place (a sound library copied there, say) is well-formed too,
    // and the game would start on an empty board.
    for (const QString& picture : kFirstFramePictures)
        if (!resources || !resources->contains(QStringLiteral("pics/") + picture)) return nullptr;
    // This is reached only once every picture of kFirstFramePictures was found. A mount that fails
    // still gives nullptr.
    if (resources->mount()) return resources;
    return nullptr;
}

void reportMissingResources(const QString& path, QWidget* parent) {
    // A beep comes first, then the error box with the path in the system's own separators.
    QApplication::beep();
    Boxes::error(parent, QStringLiteral("Die Datei »%1« fehlt oder ist beschädigt. Spielabbruch "
                                        "erforderlich.\nBitte überprüfen Sie die "
                                        "Verzeichnispfade und wiederholen Sie ggf. die "
                                        "Programminstallation.")
                             .arg(QDir::toNativeSeparators(path)));
}

// The quiet step and the report run one after the other on the calling thread, so the box shows
// from there.
std::unique_ptr<ResourceLibrary> mountProgramResources(const QString& path, QWidget* parent) {
    auto resources = mountQuietly(path);
    if (!resources) reportMissingResources(path, parent);
    return resources;
}

std::unique_ptr<ResourceLibrary> mountSharpPictures(const QString& programResources) {
    const QString path = twinPath(programResources);
    if (auto twins = mount(path)) return twins;
    // Only a console warning is written here; the player sees no box and the game goes on.
    qWarning("%s is missing or damaged: the pictures are shown at their ordinary size",
             qPrintable(QDir::toNativeSeparators(path)));
    return nullptr;
}

}  // namespace zw
