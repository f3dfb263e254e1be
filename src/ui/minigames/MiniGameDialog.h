// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldWindow.h"
#include "rules/minigames/GameSounds.h"
#include "rules/state/Services.h"
#include "ui/kit/LedCounter.h"
#include "ui/kit/WindowKit.h"

#include <QLabel>

namespace zw {

// The libraries a mini-game window holds from its making to its closing besides "SFX.DLL".
struct GameLibraries {
    // A library the game cannot be played without ("OLGA05.DLL", "Abfall.dll"). It is opened
    // before anything else; when it does not open, the program ends (see openIndispensable).
    QString indispensable;
    // Its sounds are the game itself: they come from the indispensable library and always
    // sound, and "SFX.DLL" is not opened.
    bool soundsInIndispensable = false;
};

// Opens a library the game cannot be played without. When it does not open, the player hears
// the beep, reads why in an error box over parent, and the program ends: the game's window
// never shows and no outcome is applied.
std::unique_ptr<Library> openIndispensable(LibraryShelf& shelf, const QString& file,
                                           QWidget* parent);

// A two-digit counter of bright green segments in a black, sunken panel, as the singing lesson
// and Rozid show their counts. name is the layout name, accessibleName says what it counts.
LedCounter* makeGreenCounter(QWidget* parent, const QString& name, const QString& accessibleName,
                             const QRect& panel);

// A mini-game window: "SFX.DLL" is opened when the window is made (a failure is reported over
// the parent, before the window shows) and released when it closes, with the game's outcome.
// Each game says where its window opens: centred on the board or on the screen.
class MiniGameDialog : public FieldWindow {
    Q_OBJECT
  public:
    MiniGameDialog(Services& services, QWidget* parent, const QString& caption, QSize client,
                   Centre centre, const GameLibraries& libraries = {});

  protected:
    // Where a game starts: called once the window has been shown and each time it becomes
    // active, after the event itself has been handled. A window manager may keep a new window
    // inactive, so a game that starts here starts all the same; its rules start only once.
    virtual void shownOrActivated() {}
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    GameSounds& sounds() { return sounds_; }
    // The indispensable library, unless it holds the sounds.
    Library* indispensable() { return indispensable_.get(); }
    // Closes the window once with the game's outcome; a second call, from an event that
    // slipped in, does nothing.
    void closeWith(const GameOutcome& outcome);
    // The same for the number a game's rules report (points won, or kGameLost).
    void closeWith(int result) { closeWith(GameOutcome::fromResult(result)); }
    // The layouts' text widths fit the original font; the bundled substitute runs a little
    // wider, so a long text gets the width it needs rather than losing its line ends. Where
    // that would pass limit (the window's edge), its letters move closer together instead.
    static void fitWidth(QLabel* label, int limit = QWIDGETSIZE_MAX);

  private:
    GameSounds makeSounds(Services& services, QWidget* parent, bool fromIndispensable);

    std::unique_ptr<Library> indispensable_;  // opened first, so declared before the sounds
    GameSounds sounds_;
    bool closed_ = false;
};

}  // namespace zw
