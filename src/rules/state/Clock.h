// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace zw {

// The one clock of the game. The program waits in a nested event loop so windows stay
// responsive; tests use a virtual clock that jumps ahead at once.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual qint64 now() = 0;        // milliseconds since an arbitrary start
    virtual void pause(int ms) = 0;  // serves pending events at least once, then until due
};

class EventLoopClock : public Clock {
  public:
    EventLoopClock();
    qint64 now() override;
    void pause(int ms) override;

  private:
    qint64 start_;
};

}  // namespace zw
