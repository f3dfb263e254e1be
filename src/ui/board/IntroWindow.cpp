// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroWindow.h"

#include "FieldTable.h"

namespace zw {

IntroWindow::IntroWindow(Services& services, int field, QWidget* parent)
    : PictureWindow(services, parent, QStringLiteral("Merket auf!"), QSize(381, 194),
                    QStringLiteral("merketauf.png")) {
    setObjectName(QStringLiteral("IntroWindow"));
    closeButton = makePlainCloseButton(QStringLiteral("Button1"), QStringLiteral("Maul halten!!!"),
                                       QRect(126, 160, 129, 25));

    // What the picture says, and the game it is about, for a screen reader: it reads the
    // description as the window opens.
    const QString announcement =
        QStringLiteral("Gleich werden Ihnen die Regeln dieses Spiels erklärt.");
    const QString game = gameName(field);
    setAccessibleDescription(game.isEmpty() ? announcement
                                            : game + QStringLiteral(": ") + announcement);

    startNarration(services, narrationOf(field), reportToParent());
}

}  // namespace zw
