// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardWindow.h"
#include "rules/library/ResourceLibrary.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>

namespace zw {

// What the board's first frame needs from the program's files.
struct FirstFrameFiles {
    std::unique_ptr<ResourceLibrary> library;  // nullptr: missing or damaged
    std::unique_ptr<ResourceLibrary> sharp;    // the twins for a dense screen, if any
    std::future<BoardPictures> pictures;       // valid when the library is mounted
};

// The part of the start that needs no window runs on a thread of its own, while the window
// thread waits for what only it can do (see main.cpp): mounting the program's resources,
// unpacking the board's pictures, registering the first frame's face. After that, the thread
// reads what Qt would otherwise read on the window thread the first time it is needed: the list
// of the system's fonts and the image plugins.
class StartUp {
  public:
    // ratio is the screen's pixel ratio, asked on the window thread. beforeFonts runs on the
    // thread before the first font is registered.
    StartUp(const QString& programResources, qreal ratio, std::function<void()> beforeFonts);
    // Waits for the rest of the thread's work.
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Waits until the library is mounted and the first frame's fonts are registered (or the
    // library is found missing). Once only.
    FirstFrameFiles files();

  private:
    std::promise<FirstFrameFiles> files_;
    std::future<FirstFrameFiles> ready_ = files_.get_future();
    std::future<void> thread_;
};

}  // namespace zw
