// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWindow.h"

namespace zw {

PictureWindow::PictureWindow(Services& services, QWidget* parent, const QString& caption,
                             QSize client, const QString& picture)
    : GameDialog(parent, caption, client, Centre::Screen), shelf_(services.shelf) {
    // Black behind the picture, so the texts still read should the picture be missing.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    if (!picture.isEmpty()) setBackground(gamePicture(picture));
}

void PictureWindow::stopAndClose() {
    shelf_.stopSound();
    finish();
}

LibraryReport PictureWindow::reportToParent() const {
    return Boxes::messageOver(parentWidget());
}

}  // namespace zw
