// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroWindow.h"

#include "WindowTables.h"

namespace zw {

IntroWindow::IntroWindow(Services& services, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Merket auf!"), QSize(381, 194),
                    QStringLiteral("merketauf.png")) {
    setObjectName(QStringLiteral("IntroWindow"));
    Button1 = new QPushButton(QStringLiteral("Maul halten!!!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(126, 160, 129, 25);
    Button1->setFont(gameFont({.family = QStringLiteral("MS Sans Serif")}));
    makeMainButton(Button1);
    connect(Button1, &QPushButton::clicked, this, &IntroWindow::Button1Click);

    // What the picture says, and the game it is about, for a screen reader: it reads the
    // description as the window opens.
    const QString announcement =
        QStringLiteral("Gleich werden Ihnen die Regeln dieses Spiels erklärt.");
    const QString game = gameName(services.state.IntroField);
    setAccessibleDescription(game.isEmpty() ? announcement
                                            : game + QStringLiteral(": ") + announcement);

    startNarration(services, reportToParent());
}

}  // namespace zw
