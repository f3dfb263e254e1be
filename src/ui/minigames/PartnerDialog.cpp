// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartnerDialog.h"

namespace zw {

namespace {
constexpr QPoint kButtonPlaces[kSlots] = {{68, 64}, {188, 64}, {68, 104}, {188, 104}};
const QColor kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0);
}  // namespace

PartnerDialog::PartnerDialog(Services& services, QWidget* parent)
    : GameDialog(parent, QStringLiteral("Mitspieler auswählen"), QSize(361, 153), Centre::Screen),
      state_(services.state) {
    setObjectName(QStringLiteral("PartnerDialog"));
    setBackground(gamePicture(QStringLiteral("marble.png")));
    const GameState& g = services.state;
    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 0, 361, 24),
                       {.pixels = 21, .bold = true}, kYellow, Qt::AlignHCenter | Qt::AlignTop);
    showName(Label1, g.PlayerNames[g.CurrentPlayer]);
    Label2 =
        makeLabel(this, QStringLiteral("Label2"),
                  QStringLiteral("Suchen Sie sich jetzt einen Mitspieler aus, der mit "
                                 "Ihnen\r\nsäuf... äh - spielt."),
                  QRect(0, 24, 361, 30), {.pixels = 12}, kYellow, Qt::AlignHCenter | Qt::AlignTop);
    for (int slot = 1; slot <= kSlots; ++slot) {
        QPushButton* button = makeFlatButton(this, QStringLiteral("bs%1").arg(slot), QString(),
                                             QRect(kButtonPlaces[slot - 1], QSize(105, 33)),
                                             {.pixels = 16, .bold = true}, kMaroon);
        // A long name is shortened within the button, short of its frame; assistive
        // technology gets it whole.
        button->setText(button->fontMetrics().elidedText(g.PlayerNames[slot], Qt::ElideRight,
                                                         button->width() - 12));
        button->setAccessibleName(g.PlayerNames[slot]);
        // Only the others still in the game can be chosen; names of the rest stay readable.
        button->setEnabled(slot != g.CurrentPlayer && g.InGame[slot]);
        connect(button, &QPushButton::clicked, this, [this, slot] { bs1Click(slot); });
        bs[std::size_t(slot - 1)] = button;
    }
}

void PartnerDialog::bs1Click(int tag) {
    state_.PartnerSlot = tag;
    finish();
}

}  // namespace zw
