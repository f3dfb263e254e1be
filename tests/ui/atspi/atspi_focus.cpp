// SPDX-License-Identifier: GPL-3.0-or-later
// The event card and the outcome popup on fakes, for the test that listens on the desktop's
// accessibility bus to what a screen reader is told as they open. Each line on standard input
// closes the window on show and opens the next: first the card (card 5, the player pays
// everyone 50), then the popup of a lost game. The program prints "ready" after every step.

#include "AtspiSteps.h"
#include "support/Fakes.h"
#include "ui/board/OutcomePopup.h"
#include "ui/minigames/EventCardWindow.h"

using namespace zw;
using namespace zw::test;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowParts parts;
    parts.state.CurrentPlayer = 1;
    parts.random.push({4, 0});  // card 5, Olga's first comment on it
    std::unique_ptr<GameDialog> shown;
    int opened = 0;

    return runSteps(app, [&] {
        if (shown) shown->finish();
        if (opened++ == 0) {
            shown = std::make_unique<EventCardWindow>(parts.services, nullptr);
        } else {
            auto popup = std::make_unique<OutcomePopup>(parts.services, false, nullptr);
            popup->closeTimer->stop();  // it stays until the test is through
            shown = std::move(popup);
        }
        shown->show();
        // There is no window manager to make the new window active, as the game's desktop
        // does: the program asks for it itself.
        shown->activateWindow();
    });
}
