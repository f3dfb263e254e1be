// SPDX-License-Identifier: GPL-3.0-or-later
// Ridozazovi's Rache, the singing lesson, Rozid, Coins and Dezov Oziroz on fakes, all open at
// once, for the test that reads them over the desktop's accessibility bus. Every coin is worth 3.
// Rozid shows a banana peel and stands still until told; the lesson waits for its first repeated
// tone. Each line on standard input moves all three on: Rozid's next piece (a light bulb), the
// right head clicked, and one second off the clock. The program prints "ready" after every step.

#include "AtspiSteps.h"
#include "support/Fakes.h"
#include "ui/minigames/CoinsWindow.h"
#include "ui/minigames/DezovOzirozWindow.h"
#include "ui/minigames/GesangsstundeWindow.h"
#include "ui/minigames/RidozazoviWindow.h"
#include "ui/minigames/RozidWindow.h"

#include <QEventLoop>

using namespace zw;
using namespace zw::test;

namespace {
// Lets the windows' own timers tick and repaint, as they would between two moves.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Each window on its clock and chance of its own: the lesson's waits must not run down
    // Ridozazovi's clock.
    WindowParts blobParts, lessonParts, rubbishParts, coinParts, diceParts;

    rubbishParts.random.push({1, 0});  // organic waste number 1, the banana peel
    RozidWindow rozid(rubbishParts.services, nullptr);
    rozid.pieceTimer->stop();  // the next piece comes when the test says so

    GesangsstundeWindow lesson(lessonParts.services, nullptr);
    RidozazoviWindow blobs(blobParts.services, nullptr);
    for (int coin = 1; coin <= CoinsRules::kCoins; ++coin) coinParts.random.push({2});
    CoinsWindow coins(coinParts.services, nullptr);
    DezovOzirozWindow dice(diceParts.services, nullptr);
    for (QDialog* window : std::initializer_list<QDialog*>{&rozid, &lesson, &blobs, &coins, &dice})
        window->show();
    // Without a window manager no window need become active; the start-up runs either way.
    blobs.rules().start();
    settle();

    return runSteps(app, [&] {
        rubbishParts.random.push({3, 4});  // residual waste number 5, the light bulb
        rozid.pieceTimer->setSingleShot(true);
        rozid.pieceTimer->start(0);
        lesson.head(lesson.rules().tone(1))->click();
        blobParts.clock.advance(1000);
        settle();
    });
}
