// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartnerDialog.h"

namespace zw {

namespace {
// Top-left corners of the slot buttons, taken by slot number through numbered, so slot 1 sits at
// (68, 64) and slot 4 at (188, 104): two buttons per row, two rows.
constexpr std::array<QPoint, kSlots> kButtonPlaces = {{{68, 64}, {188, 64}, {68, 104}, {188, 104}}};
const QColor kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0);
}  // namespace

PartnerDialog::PartnerDialog(Services& services, QWidget* parent)
    : GameDialog(parent, QStringLiteral("Mitspieler auswählen"), QSize(361, 153), Centre::Screen),
      state_(services.state) {
    setObjectName(QStringLiteral("PartnerDialog"));
    setBackground(gamePicture(QStringLiteral("marble.png")));
    const GameState& g = services.state;
    chooserName = makeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 0, 361, 24),
                            {.pixels = 21, .bold = true}, kYellow, Qt::AlignHCenter | Qt::AlignTop);
    // The chooser's name comes from the current player's slot, the same slot whose button is
    // disabled below.
    showName(chooserName, g.PlayerNames[g.CurrentPlayer]);
    prompt =
        makeLabel(this, QStringLiteral("Label2"),
                  QStringLiteral("Suchen Sie sich jetzt einen Mitspieler aus, der mit "
                                 "Ihnen\r\nsäuf... äh - spielt."),
                  QRect(0, 24, 361, 30), {.pixels = 12}, kYellow, Qt::AlignHCenter | Qt::AlignTop);
    // Slots count from 1: PlayerNames and InGame are indexed by the slot itself, while numbered
    // stores slot 1 in slotButtons[0].
    for (int slot = 1; slot <= kSlots; ++slot) {
        QPushButton* button = makeFlatButton(this, QStringLiteral("bs%1").arg(slot), QString(),
                                             QRect(numbered(kButtonPlaces, slot), QSize(105, 33)),
                                             {.pixels = 16, .bold = true}, kMaroon);
        // A long name is shortened within the button, short of its frame; assistive
        // technology gets it whole.
        button->setText(button->fontMetrics().elidedText(g.PlayerNames[slot], Qt::ElideRight,
                                                         button->width() - 12));
        button->setAccessibleName(g.PlayerNames[slot]);
        // Only the others still in the game can be chosen; names of the rest stay readable.
        button->setEnabled(slot != g.CurrentPlayer && g.InGame[slot]);
        // The slot is captured by value, so each button reports its own slot and not the loop's
        // last one.
        connect(button, &QPushButton::clicked, this, [this, slot] { choosePartner(slot); });
        numbered(slotButtons, slot) = button;
    }
}

// The chosen slot goes into the shared game state, where Rudizez's Corner reads PartnerSlot for
// the second player's name; finish() is the only way this window closes.
void PartnerDialog::choosePartner(int slot) {
    state_.PartnerSlot = slot;
    finish();
}

}  // namespace zw
