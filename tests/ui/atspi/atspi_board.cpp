// SPDX-License-Identifier: GPL-3.0-or-later
// The board on fakes with two named players, Änne's turn, slots 3 and 4 not taking part, for the
// test that reads its counters and whose turn it is over the desktop's accessibility bus. Each line
// on standard input moves the counters on by one step and passes the turn to Bert; the program
// prints "ready" after every step.

#include "AtspiSteps.h"
#include "support/BoardRig.h"

using namespace zw;
using namespace zw::test;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BoardRig rig;
    rig.board.rules().confirmNewGame({true, true, false, false},
                                     {QStringLiteral("Änne"), QStringLiteral("Bert"),
                                      QStringLiteral("Spieler 3"), QStringLiteral("Spieler 4")});
    for (int slot = 1; slot <= 4; ++slot)
        rig.board.setNameCaption(slot, rig.state.PlayerNames[slot]);
    rig.board.setNameColour(1, NameColour::Lime);
    rig.board.setNameColour(2, NameColour::Red);
    for (int slot = 3; slot <= 4; ++slot) rig.board.setNameColour(slot, NameColour::Blue);
    rig.board.showPoints({1200, -300, 0, 0});
    rig.board.showClothes({6, 0, 0, 0});
    rig.board.show();

    return runSteps(app, [&] {
        rig.board.showPoints({1700, -300, 0, 0});
        rig.board.showClothes({5, 0, 0, 0});
        rig.board.setNameColour(1, NameColour::Red);
        rig.board.setNameColour(2, NameColour::Lime);
    });
}
