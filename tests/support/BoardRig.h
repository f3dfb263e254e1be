// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real board window on fakes, and a way to act on the modal windows it opens.

#include "core/zwmain.h"
#include "support/Fakes.h"
#include "support/ScriptedBoard.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zw::test {

// The board on fakes, in a directory of its own: no sound, virtual time, libraries that
// record what they play.
struct BoardRig : WindowParts {
    RecordingHighscore highscore{transcript};
    QTemporaryDir dir;
    TForm1 board{services, highscore, dir.path()};
};

// Runs action as soon as a modal window of type W is the active one. Gives up after five
// seconds, so a window that never comes fails the test instead of hanging it.
template <class W>
void whenModal(std::function<void(W*)> action) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, action] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        QVERIFY2(window, "the expected window did not open");
        action(window);
    });
    timer->start(10);
}

}  // namespace zw::test
