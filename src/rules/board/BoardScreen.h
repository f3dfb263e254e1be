// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/GameOutcome.h"

#include <QString>

#include <array>

namespace zw {

enum class NameColour { Red, Lime, Blue };

// The modal windows the board's rules open that show only the game state.
enum class ModalWindow {
    ProgramInfo,   // program information, once at start
    NewGame,       // "Neues Spiel"
    Partner,       // choice of the second player of field 7; leaves GameState::PartnerSlot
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
    // The field's own window (1..8), run until it closes; how the game ended.
    virtual GameOutcome runField(int field) = 0;
    // "Merket auf!": the rules of the mini-game on field 1..7, spoken.
    virtual void showIntro(int field) = 0;
    // The popup after a mini-game: won or lost.
    virtual void showOutcome(bool won) = 0;
    // "Endergebnis" of Rudizezs Corner: both players' sides of the duel.
    virtual void showDuelResult(const GameOutcome& duel) = 0;
    virtual void runDropOut(int slot) = 0;
    // "Der Sieger steht fest!" with the winner's name.
    virtual void showWinner(int slot) = 0;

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
