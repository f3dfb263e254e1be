// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCheck.h"

#include "WindowKit.h"

#include <QApplication>
#include <QDir>

namespace zw {

bool screenIsLargeEnough(QSize screen) {
    return screen.width() >= kMinimumScreen.width() && screen.height() >= kMinimumScreen.height();
}

bool screenIsLargeEnoughOrReport(QSize screen, QWidget* parent) {
    if (screenIsLargeEnough(screen)) return true;
    Boxes::error(parent,
                 QStringLiteral("Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung "
                                "von mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die "
                                "entsprechenden Einstellungen in der Systemsteuerung."));
    return false;
}

std::unique_ptr<ResourceLibrary> mountQuietly(const QString& path) {
    auto resources = ResourceLibrary::open(path);
    if (resources && resources->mount()) return resources;
    return nullptr;
}

void reportMissingResources(const QString& path, QWidget* parent) {
    QApplication::beep();
    Boxes::error(parent, QStringLiteral("Die Datei »%1« fehlt oder ist beschädigt. Spielabbruch "
                                        "erforderlich.\nBitte überprüfen Sie die "
                                        "Verzeichnispfade und wiederholen Sie ggf. die "
                                        "Programminstallation.")
                             .arg(QDir::toNativeSeparators(path)));
}

std::unique_ptr<ResourceLibrary> mountProgramResources(const QString& path, QWidget* parent) {
    auto resources = mountQuietly(path);
    if (!resources) reportMissingResources(path, parent);
    return resources;
}

std::unique_ptr<ResourceLibrary> mountSharpPictures(const QString& programResources) {
    const QString path = twinPath(programResources);
    if (auto twins = mountQuietly(path)) return twins;
    qWarning("%s is missing or damaged: the pictures are shown at their ordinary size",
             qPrintable(QDir::toNativeSeparators(path)));
    return nullptr;
}

}  // namespace zw
