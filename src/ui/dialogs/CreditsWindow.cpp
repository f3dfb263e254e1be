// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsWindow.h"

#include "ui/kit/Accessibility.h"

#include <QBitmap>

namespace zw {

const QString CreditsWindow::kSlideTexts[5] = {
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

    for (int i = 0; i < 6; ++i) {
        t[i] = new Slide;
        t[i]->setParent(this);
        t[i]->setObjectName(QStringLiteral("t%1").arg(i + 1));
        if (i < 5) {
            t[i]->picture = slidePicture(i + 1);
            t[i]->text = kSlideTexts[i];
        }
    }
    titel = new PictureBox(QStringLiteral("titel"), QRect(160, 216, 300, 113), this);
    titel->setPixmap(t[0]->picture);
    titel->setAccessibleName(t[0]->text);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 360, 480, 135);
    Panel1->setAutoFillBackground(true);  // the window's palette is black
    SpeedButton1 =
        makeFlatButton(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Schließen"),
                       QRect(183, 96, 113, 30), {.pixels = 21, .bold = true}, Qt::yellow);
    makeMainButton(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, &CreditsWindow::SpeedButton1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, &CreditsWindow::Timer1Timer);
    Timer1->start();

    if (services.options.SoundEffects)
        playOnce(services.shelf, QStringLiteral("MMRES001.DLL"), QStringLiteral("Intro"),
                 reportToParent());
}

void CreditsWindow::Timer1Timer() {
    ++slide_;
    if (slide_ >= 1 && slide_ <= 6) {
        const Slide* next = t[slide_ - 1];
        titel->setPixmap(next->picture);
        // The last slide is empty: nothing left to show, and a name that says so rather than
        // the layout name an empty one falls back to.
        setAccessibleNameIfNew(
            titel, next->text.isEmpty() ? QStringLiteral("Vorspann zu Ende") : next->text);
        titel->setVisible(!next->picture.isNull() || !next->text.isEmpty());
    }
    if (slide_ >= 6) Timer1->stop();
}

}  // namespace zw
