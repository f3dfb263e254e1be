// SPDX-License-Identifier: GPL-3.0-or-later
#include "DuelResultDialog.h"

#include "rules/minigames/RudizezRules.h"

namespace zw {

namespace {
// Every line is as wide as the dialog, so centred text sits in the middle of the window.
constexpr int kWidth = 417;
const QColor kYellow(255, 255, 0);
}  // namespace

// Only Lost gets the losing line; any other kind gets the winning line with RudizezRules::kWon
// points.
QString DuelResultDialog::verdict(GameOutcome::Kind side) {
    return side == GameOutcome::Kind::Lost
               ? QStringLiteral("Zu viel getrunken wie? Also Klamotten abgeben!")
               : QStringLiteral("Gut gemacht! Dafür gibt's %1 Punkte.").arg(RudizezRules::kWon);
}

DuelResultDialog::DuelResultDialog(Services& services, const GameOutcome& duel, QWidget* parent)
    : GameDialog(parent, QStringLiteral("Endergebnis"), QSize(kWidth, 241), Centre::Screen) {
    setObjectName(QStringLiteral("DuelResultDialog"));
    setBackground(gamePicture(QStringLiteral("darkwood.png")));
    const GameState& g = services.state;
    const FontSpec text{.pixels = 16, .bold = true, .family = QStringLiteral("Times New Roman")};
    // A stack of full-width lines, each right below the one before.
    int top = 0;
    // Each call places a label at the running top and then adds its height: the 36-pixel heading
    // and seven 19-pixel lines end at 169, above the OK button at 208.
    auto line = [&](const QString& name, const QString& caption, int height, const FontSpec& font,
                    const QColor& colour) {
        QLabel* label = makeLabel(this, name, caption, QRect(0, top, kWidth, height), font, colour,
                                  Qt::AlignHCenter | Qt::AlignTop);
        top += height;
        return label;
    };
    FontSpec heading = text;
    heading.pixels = 32;
    heading.italic = true;
    line(QStringLiteral("Label1"), QStringLiteral("Kampftrinkerwettbewerb"), 36, heading,
         Qt::white);
    line(QStringLiteral("Label7"), QStringLiteral("Der Sieger steht fest. Der Verlierer auch..."),
         19, text, Qt::white);
    // Label6 and Label3 stay empty and only space the two players apart.
    line(QStringLiteral("Label6"), QString(), 19, text, Qt::white);
    playerName = line(QStringLiteral("ls1"), QString(), 19, text, kYellow);
    showName(playerName, g.PlayerNames[g.CurrentPlayer]);
    // The current player's verdict comes from duel.kind, the partner's from duel.partner.
    playerVerdict = line(QStringLiteral("le1"), verdict(duel.kind), 19, text, Qt::white);
    line(QStringLiteral("Label3"), QString(), 19, text, Qt::white);
    partnerName = line(QStringLiteral("ls2"), QString(), 19, text, kYellow);
    showName(partnerName, g.PlayerNames[g.PartnerSlot]);
    partnerVerdict = line(QStringLiteral("le2"), verdict(duel.partner), 19, text, Qt::white);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setGeometry(171, 208, 75, 25);
    okButton->setFont(gameFont({.family = QStringLiteral("MS Sans Serif")}));
    makeMainButton(okButton);
    // OK only finishes the dialog; nothing in the game state is touched here.
    connect(okButton, &QPushButton::clicked, this, &DuelResultDialog::finish);
}

}  // namespace zw
