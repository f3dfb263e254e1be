// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighscoreWindow.h"

#include "HighscorePrompts.h"
#include "ui/kit/LabelRow.h"

namespace zw {

namespace {
constexpr int kRowTop[5] = {106, 142, 178, 214, 250};
constexpr int kNameLeft = 104, kPointsLeft = 272;

// A place as a screen reader reads it: "1. Jörg, 250 Punkte"; an empty place, "leer" with
// no points, as "2. leer".
QString placeSpoken(int place, const QString& name, const QString& points) {
    QString start = QStringLiteral("%1. %2").arg(place).arg(name);
    if (name == QStringLiteral("leer") && points == QStringLiteral("0")) return start;
    return QStringLiteral("%1, %2 %3")
        .arg(start, points,
             points == QStringLiteral("1") ? QStringLiteral("Punkt") : QStringLiteral("Punkte"));
}
}  // namespace

HighscoreWindow::HighscoreWindow(Services& services, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Highscore"), QSize(449, 351),
                    QStringLiteral("highscore.png")) {
    setObjectName(QStringLiteral("HighscoreWindow"));
    const FontSpec rowFont{.pixels = 16, .bold = true};
    for (int i = 0; i < 5; ++i) {
        const QString place = QString::number(i + 1);
        // Name and points in a row of their own, which a screen reader reads as one place.
        row[i] = new LabelRow(this, QStringLiteral("row") + place,
                              QRect(kNameLeft, kRowTop[i], kPointsLeft + 84 - kNameLeft, 21));
        n[i] =
            makeLabel(row[i], QStringLiteral("n") + place, QStringLiteral("leer"),
                      QRect(0, 0, 161, 21), rowFont, Qt::yellow, Qt::AlignLeft | Qt::AlignVCenter);
        p[i] = makeLabel(row[i], QStringLiteral("p") + place, QStringLiteral("0"),
                         QRect(kPointsLeft - kNameLeft, 0, 84, 21), rowFont, Qt::yellow,
                         Qt::AlignRight | Qt::AlignVCenter);
        row[i]->setAccessibleName(placeSpoken(i + 1, n[i]->text(), p[i]->text()));
    }
    SpeedButton1 =
        makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("OK"),
                       QRect(168, 296, 105, 41), {.pixels = 43, .bold = true}, Qt::white);
    makeMainButton(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, &HighscoreWindow::SpeedButton1Click);

    playWithSoundEffects(services, QStringLiteral("MMRES002.DLL"), QStringLiteral("Score"),
                         reportToParent());

    // A file that cannot be read is reported and leaves the design captions.
    BoxPrompts prompts(parent);
    HighscoreTable table;
    if (!HighscoreFile(services.state.ProgramDir, prompts).read(table)) return;
    for (int i = 0; i < 5; ++i) {
        showName(n[i], table[std::size_t(i)].name);
        p[i]->setText(QString::number(table[std::size_t(i)].points));
        row[i]->setAccessibleName(placeSpoken(i + 1, table[std::size_t(i)].name, p[i]->text()));
    }
}

}  // namespace zw
