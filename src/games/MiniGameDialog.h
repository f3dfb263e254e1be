#pragma once

#include "GameSounds.h"
#include "core/Services.h"
#include "media/WindowKit.h"

#include <QLabel>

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
    // The layouts' text widths fit the original font; the bundled substitute runs a little
    // wider, so a long text gets the width it needs rather than losing its line ends.
    static void fitWidth(QLabel* label);

  private:
    GameState& state_;
    GameSounds sounds_;
    bool closed_ = false;
};

}  // namespace zw
