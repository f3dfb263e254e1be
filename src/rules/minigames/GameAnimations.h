// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zw {

// A mini-game's looping animations, numbered from 1, as its rules command them. The window
// plays them on their own frame timers; tests set the frame each one shows by hand.
class GameAnimations {
  public:
    virtual ~GameAnimations() = default;
    virtual void run(int animation) = 0;  // loops on from the frame it shows
    virtual void stop(int animation) = 0;
    virtual int frame(int animation) const = 0;  // the frame it shows at this moment
    virtual void showFrame(int animation, int frame) = 0;
};

}  // namespace zw
