// SPDX-License-Identifier: GPL-3.0-or-later
#include "Highscore.h"

#include "HighscorePrompts.h"

namespace zw {

namespace {
// Top edges of the five rows, 36 pixels apart; the name label and the points label of place i + 1
// both use kRowTop[i], so each pair lines up.
constexpr int kRowTop[5] = {106, 142, 178, 214, 250};
}

TForm18::TForm18(Services& services, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Highscore"), QSize(449, 351),
                    QStringLiteral("highscore.png")) {
    setObjectName(QStringLiteral("TForm18"));
    const FontSpec rowFont{.pixels = 16, .bold = true};
    // Each place gets a name label "n1".."n5" on the left and a right-aligned points label
    // "p1".."p5" beside it, starting with the captions "leer" and "0".
    for (int i = 0; i < 5; ++i) {
        const QString place = QString::number(i + 1);
        n[i] = makeLabel(this, QStringLiteral("n") + place, QStringLiteral("leer"),
                         QRect(104, kRowTop[i], 161, 21), rowFont, Qt::yellow,
                         Qt::AlignLeft | Qt::AlignVCenter);
        p[i] = makeLabel(this, QStringLiteral("p") + place, QStringLiteral("0"),
                         QRect(272, kRowTop[i], 84, 21), rowFont, Qt::yellow,
                         Qt::AlignRight | Qt::AlignVCenter);
    }
    SpeedButton1 =
        makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("OK"),
                       QRect(168, 296, 105, 41), {.pixels = 43, .bold = true}, Qt::white);
    makeMainButton(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm18::SpeedButton1Click);

    // The score jingle starts before the table is read, so it plays even when the file cannot be
    // read.
    playWithSoundEffects(services, QStringLiteral("MMRES002.DLL"), QStringLiteral("Score"),
                         reportToParent());

    // A file that cannot be read is reported and leaves the design captions.
    BoxPrompts prompts(parent);
    HighscoreTable table;
    if (!HighscoreFile(services.state.ProgramDir, prompts).read(table)) return;
    // Table entries count from 0 while the label names count from 1, so entry i fills the row of
    // place i + 1.
    for (int i = 0; i < 5; ++i) {
        showName(n[i], table[std::size_t(i)].name);
        p[i]->setText(QString::number(table[std::size_t(i)].points));
    }
}

}  // namespace zw
