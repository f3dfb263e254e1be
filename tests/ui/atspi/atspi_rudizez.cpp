// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows of Rudizez's Corner on fakes, all open at once, for the test that reads
// them over the desktop's accessibility bus: Anna (slot 1) chooses among Bert and Cleo, Dora's
// slot takes no part; Anna plays Bert, and Bert has won. The one step takes the four matches
// round glass 1, so that Bert drinks it.

#include "AtspiSteps.h"
#include "support/Fakes.h"
#include "ui/minigames/DuelResultDialog.h"
#include "ui/minigames/PartnerDialog.h"
#include "ui/minigames/RudizezWindow.h"

using namespace zw;
using namespace zw::test;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowParts parts;
    GameState& g = parts.state;
    const QString names[] = {"Anna", "Bert", "Cleo", "Dora"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        g.PlayerNames[slot] = names[slot - 1];
        g.InGame[slot] = g.Participating[slot] = slot != 4;
    }
    g.CurrentPlayer = 1;
    g.PartnerSlot = 2;

    PartnerDialog partner(parts.services, nullptr);
    DuelResultDialog result(parts.services, GameOutcome::duel(kGameLost, 400), nullptr);
    RudizezWindow duel(parts.services, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{&partner, &duel, &result})
        window->show();

    return runSteps(app, [&duel] {
        for (int tag : {111, 211, 121, 212}) duel.matchByTag(tag)->click();
    });
}
