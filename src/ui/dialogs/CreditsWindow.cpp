// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsWindow.h"

#include "ui/kit/Accessibility.h"

#include <QBitmap>

namespace zw {

const QString CreditsWindow::kSlideTexts[kSlides - 1] = {
    QStringLiteral("Die Zwiebelbande präsentiert"),
    QStringLiteral("Zwiebeltanz!"),
    QStringLiteral("Das frivole Partyspiel für 2 bis 4 Personen"),
    QStringLiteral("Ausgedacht, gemalt und vertont von der Zwiebelbande"),
    QStringLiteral("In der Hauptrolle: Olga"),
};

namespace {

// The slides are yellow lettering on black; the black is not drawn, so the landscape shows
// through around the letters.
QPixmap slidePicture(int n) {
    QPixmap picture = gamePicture(QStringLiteral("credits%1.png").arg(n));
    if (!picture.isNull())
        picture.setMask(QBitmap::fromImage(
            picture.toImage().createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
    return picture;
}

}  // namespace

CreditsWindow::CreditsWindow(Services& services, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Programminfo"), QSize(480, 495),
                    QStringLiteral("infoscape.png")) {
    setObjectName(QStringLiteral("CreditsWindow"));

    for (int i = 0; i < kSlides; ++i) {
        slides[i] = new Slide;
        slides[i]->setParent(this);
        slides[i]->setObjectName(QStringLiteral("t%1").arg(i + 1));
        if (i < kSlides - 1) {
            slides[i]->picture = slidePicture(i + 1);
            slides[i]->text = kSlideTexts[i];
        }
    }
    slideShown = new PictureBox(QStringLiteral("titel"), QRect(160, 216, 300, 113), this);
    slideShown->setPixmap(slide(1)->picture);
    slideShown->setAccessibleName(slide(1)->text);

    buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("Panel1"));
    buttonPanel->setGeometry(0, 360, 480, 135);
    buttonPanel->setAutoFillBackground(true);  // the window's palette is black
    closeButton =
        makeCloseButton(buttonPanel, QStringLiteral("SpeedButton1"), QStringLiteral("Schließen"),
                        QRect(183, 96, 113, 30), {.pixels = 21, .bold = true}, Qt::yellow);

    slideTimer = new QTimer(this);
    slideTimer->setObjectName(QStringLiteral("Timer1"));
    slideTimer->setInterval(3500);
    connect(slideTimer, &QTimer::timeout, this, &CreditsWindow::showNextSlide);
    slideTimer->start();

    if (services.options.SoundEffects)
        playOnce(services.shelf, QStringLiteral("MMRES001.DLL"), QStringLiteral("Intro"),
                 reportToParent());
}

void CreditsWindow::showNextSlide() {
    ++slideNumber_;
    if (slideNumber_ >= 1 && slideNumber_ <= kSlides) {
        const Slide* next = slide(slideNumber_);
        slideShown->setPixmap(next->picture);
        // The last slide is empty: nothing left to show, and a name that says so rather than
        // the layout name an empty one falls back to.
        setAccessibleNameIfNew(
            slideShown, next->text.isEmpty() ? QStringLiteral("Vorspann zu Ende") : next->text);
        slideShown->setVisible(!next->picture.isNull() || !next->text.isEmpty());
    }
    if (slideNumber_ >= kSlides) slideTimer->stop();
}

}  // namespace zw
