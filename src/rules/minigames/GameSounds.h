// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/library/LibraryShelf.h"

#include <functional>

namespace zw {

// The sounds of one mini-game window: "SFX.DLL" is opened when the window is created and held
// until it closes. Sounds are off when the library did not open or the option is off; the
// rules then simply play nothing.
class GameSounds {
  public:
    using Report = std::function<void(const QString& message)>;
    // report shows "Fehler beim Laden der DLL" when the library does not open.
    GameSounds(LibraryShelf& shelf, bool soundEffects, const Report& report);
    // Sounds that are the game itself, from a library already opened: they play whatever the
    // option says.
    GameSounds(LibraryShelf& shelf, std::unique_ptr<Library> tones)
        : shelf_(shelf), library_(std::move(tones)), on_(library_ != nullptr) {}

    bool on() const { return on_; }
    void play(const QString& name, bool loop = false);
    void stop() { shelf_.stopSound(); }
    // Closing the window releases the library.
    void release() {
        library_.reset();
        on_ = false;
    }

  private:
    LibraryShelf& shelf_;
    std::unique_ptr<Library> library_;
    bool on_ = false;
};

}  // namespace zw
