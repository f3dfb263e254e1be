// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowKit.h"
#include "rules/board/WindowSounds.h"
#include "rules/state/Services.h"

namespace zw {

// The windows around a game's end and the introductions: a picture on black, a sound that
// starts with the window, and a button that cuts the sound off and closes the window.
class PictureWindow : public GameDialog {
    Q_OBJECT
  public:
    PictureWindow(Services& services, QWidget* parent, const QString& caption, QSize client,
                  const QString& picture);

    // Stops whatever sound plays and closes the window.
    void stopAndClose();

  protected:
    // The button that stops the sound and closes the window, the one Enter presses: flat on the
    // picture, as most are, or a plain one in the layouts' "MS Sans Serif".
    QPushButton* makeCloseButton(QWidget* parent, const QString& name, const QString& caption,
                                 const QRect& rect, const FontSpec& font, const QColor& colour);
    QPushButton* makePlainCloseButton(const QString& name, const QString& caption,
                                      const QRect& rect);

    // "Fehler beim Laden der DLL" over the window that opened this one: this one is not shown
    // yet while it starts its sound.
    LibraryReport reportToParent() const;

  private:
    QPushButton* closesWindow(QPushButton* button);

    LibraryShelf& shelf_;
};

}  // namespace zw
