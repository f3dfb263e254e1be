// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWindow.h"

#include <QPushButton>

namespace zw {

// The window keeps the shelf by reference, so the services must outlive the window.
PictureWindow::PictureWindow(Services& services, QWidget* parent, const QString& caption,
                             QSize client, const QString& picture)
    : GameDialog(parent, caption, client, Centre::Screen), shelf_(services.shelf) {
    // Black behind the picture, so the texts still read should the picture be missing.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without a picture name the window stays plain black.
    if (!picture.isEmpty()) setBackground(gamePicture(picture));
}

void PictureWindow::stopAndClose() {
    // The sound stops first. finish() then marks the close as wanted, because GameDialog ignores
    // any other close, such as one from the title bar.
    shelf_.stopSound();
    finish();
}

QPushButton* PictureWindow::makeCloseButton(QWidget* parent, const QString& name,
                                            const QString& caption, const QRect& rect,
                                            const FontSpec& font, const QColor& colour) {
    // Both kinds of close button go through closesWindow, so each becomes the default button and
    // stops the sound.
    return closesWindow(makeFlatButton(parent, name, caption, rect, font, colour));
}

QPushButton* PictureWindow::makePlainCloseButton(const QString& name, const QString& caption,
                                                 const QRect& rect) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(rect);
    // The family is asked for by name; gameFont swaps in the face that registerGameFonts set as
    // its substitute.
    button->setFont(gameFont({.family = QStringLiteral("MS Sans Serif")}));
    return closesWindow(button);
}

QPushButton* PictureWindow::closesWindow(QPushButton* button) {
    makeMainButton(button);
    connect(button, &QPushButton::clicked, this, &PictureWindow::stopAndClose);
    return button;
}

LibraryReport PictureWindow::reportToParent() const {
    // The box is placed over the parent window when it is shown; with no parent, or a hidden one,
    // it is centred on the screen.
    return Boxes::messageOver(parentWidget());
}

}  // namespace zw
