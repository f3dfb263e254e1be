// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

namespace zw {

// A window's repeating timer as the rules command it. start() always begins a full interval,
// also when the timer is already running; the window forwards each tick to the rules.
class GameTimer {
  public:
    virtual ~GameTimer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

// The window's own timer, commanded by the rules.
class WindowTimer : public GameTimer {
  public:
    QTimer timer;
    void start(int ms) override { timer.start(ms); }
    void stop() override { timer.stop(); }
};

}  // namespace zw
