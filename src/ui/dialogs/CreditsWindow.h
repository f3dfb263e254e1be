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

    // What each of the five slides says, for whoever cannot see it; the sixth is empty.
    static constexpr int kSlides = 6;
    static const QString kSlideTexts[kSlides - 1];

    // The beat of the slide show: the next slide, until the sixth, empty one ends it.
    void showNextSlide();

    // The slide on show, 1 to kSlides.
    int slideNumber() const { return slideNumber_; }

    // The slides that slideShown takes over in turn ("t1".."t6"). They are never shown, so
    // they are no widgets: a screen reader would find them beside the one on show.
    struct Slide : QObject {
        QPixmap picture;
        QString text;
    };
    const Slide* slide(int number) const { return slides[number - 1]; }

    PictureBox* slideShown;
    Slide* slides[kSlides];
    QWidget* buttonPanel;
    QPushButton* closeButton;  // "Schließen": stops the music and closes
    QTimer* slideTimer;

  private:
    int slideNumber_ = 1;
};

}  // namespace zw
