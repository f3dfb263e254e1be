// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace zw {

enum class NameColour { Red, Lime, Blue };

// The modal windows the board's rules open besides the mini-games.
enum class ModalWindow {
    ProgramInfo,   // program information, once at start
    NewGame,       // "Neues Spiel"
    Intro,         // "Merket auf!" before a mini-game
    Outcome,       // GEWONNEN / VERLOREN popup
    Winner,        // "Der Sieger steht fest!"
    Partner,       // choice of the second player of field 7
    Result,        // final result of field 7
    Highscore,     // the table of the five best
    Requirements,  // "Anforderungen", the difficulty of the mini-games
};

// The board's file dialogs; each starts in ProgramDir.
enum class FileDialog {
    OpenSavedGame,  // "Spielstand laden"
    SaveSavedGame,  // "Spielstand speichern", asks before overwriting
    LoadProfile,    // "Profil laden"
};

// Everything the board's rules do to the screen. The board window implements it with real
// windows; tests implement it with a script and write a transcript.
class BoardScreen {
  public:
    virtual ~BoardScreen() = default;

    virtual void showPoints(const std::array<int, 4>& points) = 0;
    virtual void showClothes(const std::array<int, 4>& clothes) = 0;
    virtual void setClothesRed(int slot, bool red) = 0;
    virtual void setNameCaption(int slot, const QString& caption) = 0;
    virtual void setNameColour(int slot, NameColour colour) = 0;
    virtual void enableBuyBack(bool enabled) = 0;

    virtual void startBottle(int turns) = 0;
    virtual void showBottleFrame(int frame) = 0;

    virtual void runWindow(ModalWindow window) = 0;
    // The field's own window (1..8), as the dispatch table of the board knows it.
    virtual void runField(int field) = 0;
    virtual void runDropOut(int slot) = 0;

    virtual void message(const QString& text) = 0;      // plain box with OK
    virtual void information(const QString& text) = 0;  // information box with OK
    virtual void error(const QString& text) = 0;        // error box with OK
    virtual bool confirm(const QString& text) = 0;      // question with Ja and Nein
    virtual bool warnConfirm(const QString& text) = 0;  // warning with Ja and Nein
    virtual void confirmYesOnly(const QString& text) = 0;
    virtual void beep() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The file the player chose; an empty text when the dialog was cancelled.
    virtual QString chooseFile(FileDialog dialog) = 0;
};

}  // namespace zw
