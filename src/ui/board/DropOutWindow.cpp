// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropOutWindow.h"

namespace zw {

DropOutWindow::DropOutWindow(Services& services, int slot, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Aus und vorbei"), QSize(401, 280),
                    QStringLiteral("dropout.png")) {
    setObjectName(QStringLiteral("DropOutWindow"));
    LSpieler = makeLabel(this, QStringLiteral("LSpieler"), QString(), QRect(128, 64, 265, 32),
                         {.pixels = 27, .bold = true, .italic = true}, Qt::red,
                         Qt::AlignHCenter | Qt::AlignTop);
    showName(LSpieler, services.state.PlayerNames[slot]);
    Label1 = makeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Zu viel Striptease ist ungesund.\r\n\r\nFür Sie ist das "
                                      "Spiel vorbei, Sie sind\r\nausgeschieden.\r\nVielleicht "
                                      "klappt's ja bei der nächsten\r\nRunde."),
                       QRect(152, 112, 238, 96), {.pixels = 13, .bold = true}, Qt::red);

    Button1 = new QPushButton(QStringLiteral("Hmpf!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(216, 240, 75, 25);
    Button1->setFont(gameFont({.family = QStringLiteral("MS Sans Serif")}));
    makeMainButton(Button1);
    connect(Button1, &QPushButton::clicked, this, &DropOutWindow::Button1Click);

    playWithSoundEffects(services, QStringLiteral("MMRES003.DLL"), QStringLiteral("Ausscheiden"),
                         reportToParent());
}

}  // namespace zw
