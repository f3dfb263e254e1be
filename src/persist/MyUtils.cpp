/*
 * Compares a screen size with the 800 by 600 minimum; CheckScreenSize also tells the user in a
 * German error box when the screen falls short.
 */
#include "MyUtils.h"

#include "media/WindowKit.h"

namespace zw {

bool screenIsLargeEnough(QSize screen) {
    // Both sides must reach the minimum: 1024 by 576 fails on its height.
    return screen.width() >= kMinimumScreen.width() && screen.height() >= kMinimumScreen.height();
}

bool CheckScreenSize(QSize screen, QWidget* parent) {
    if (screenIsLargeEnough(screen)) return true;
    Boxes::error(parent,
                 QStringLiteral("Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung "
                                "von mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die "
                                "entsprechenden Einstellungen in der Systemsteuerung."));
    return false;
}

}  // namespace zw
