// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/PictureBox.h"
#include "ui/kit/PictureWindow.h"

#include <QPushButton>
#include <QTimer>

namespace zw {

// The credits of the game, shown once at start and on F2: five slides over a landscape, one
// every 3.5 seconds, to the intro music.
class CreditsWindow : public PictureWindow {
    Q_OBJECT
  public:
    explicit CreditsWindow(Services& services, QWidget* parent = nullptr);

    // What each of the five slides says, for whoever cannot see it.
    static const QString kSlideTexts[5];

    void Timer1Timer();
    void SpeedButton1Click() { stopAndClose(); }

    int slide() const { return slide_; }

    // t1..t6: the slides that titel takes over in turn. They are never shown, so they are no
    // widgets: a screen reader would find them beside the one on show.
    struct Slide : QObject {
        QPixmap picture;
        QString text;
    };
    PictureBox* titel;
    Slide* t[6];
    QWidget* Panel1;
    QPushButton* SpeedButton1;
    QTimer* Timer1;

  private:
    int slide_ = 1;
};

}  // namespace zw
