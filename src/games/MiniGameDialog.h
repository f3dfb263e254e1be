#pragma once

#include "GameSounds.h"
#include "core/Services.h"
#include "media/WindowKit.h"

namespace zw {

// A mini-game window: "SFX.DLL" is opened when the window is made (a failure is reported over
// the parent, before the window shows) and released when it closes, and the outcome is left
// in GameResult on closing.
class MiniGameDialog : public GameDialog {
    Q_OBJECT
  public:
    MiniGameDialog(Services& services, QWidget* parent, const QString& caption, QSize client);

  protected:
    GameSounds& sounds() { return sounds_; }
    // Closes the window once; a second call, from an event that slipped in, does nothing.
    void closeWith(int outcome);

  private:
    GameState& state_;
    GameSounds sounds_;
    bool closed_ = false;
};

}  // namespace zw
