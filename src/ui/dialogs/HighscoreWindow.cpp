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
        placeRows[i] = new LabelRow(this, QStringLiteral("row") + place,
                                    QRect(kNameLeft, kRowTop[i], kPointsLeft + 84 - kNameLeft, 21));
        nameLabels[i] =
            makeLabel(placeRows[i], QStringLiteral("n") + place, QStringLiteral("leer"),
                      QRect(0, 0, 161, 21), rowFont, Qt::yellow, Qt::AlignLeft | Qt::AlignVCenter);
        pointsLabels[i] = makeLabel(placeRows[i], QStringLiteral("p") + place, QStringLiteral("0"),
                                    QRect(kPointsLeft - kNameLeft, 0, 84, 21), rowFont, Qt::yellow,
                                    Qt::AlignRight | Qt::AlignVCenter);
        placeRows[i]->setAccessibleName(
            placeSpoken(i + 1, nameLabels[i]->text(), pointsLabels[i]->text()));
    }
    closeButton =
        makeCloseButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("OK"),
                        QRect(168, 296, 105, 41), {.pixels = 43, .bold = true}, Qt::white);

    playWithSoundEffects(services, QStringLiteral("MMRES002.DLL"), QStringLiteral("Score"),
                         reportToParent());

    // A file that cannot be read is reported and leaves the design captions.
    BoxPrompts prompts(parent);
    HighscoreTable table;
    if (!HighscoreFile(services.state.ProgramDir, prompts).read(table)) return;
    for (int i = 0; i < 5; ++i) {
        const HighscoreEntry& entry = table[std::size_t(i)];
        showName(nameLabels[i], entry.name);
        pointsLabels[i]->setText(QString::number(entry.points));
        // A score as wide as the file's numbers go ("-2147483648") is set smaller, rather
        // than lose its first digits.
        shrinkToWidth(pointsLabels[i], pointsLabels[i]->width(), 8);
        placeRows[i]->setAccessibleName(placeSpoken(i + 1, entry.name, pointsLabels[i]->text()));
    }
}

}  // namespace zw
