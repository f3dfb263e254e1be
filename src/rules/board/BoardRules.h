// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "rules/files/HighscoreBook.h"
#include "rules/files/SavedGame.h"
#include "rules/state/Services.h"

#include <array>

namespace zw {

// The rules of the board: the round driver, points and clothing, drop-out and victory. They
// open no window themselves; everything they show goes through BoardScreen.
class BoardRules {
  public:
    BoardRules(Services services, BoardScreen& screen, HighscoreBook& highscore);

    static constexpr std::array<int, 11> kJingleTurns = {0, 8, 9, 9, 9, 9, 10, 9, 11, 10, 11};
    static constexpr int kFrameMs = 50;
    static constexpr int kWinnerBonus = 5000;
    static constexpr int kItemPrice = 100;  // final settling, per missing item
    static constexpr int kBuyBackPrice = 500;
    static constexpr int kBuyBackPoints = 1000;  // the least that offers buying back

    // Start of the program, after the screen check: the directory, the highscore file, the
    // defaults, the start profile and the options of the settings file, the start values.
    void FormCreate(const QString& programDir);
    void FormActivate();

    void actClick();
    void actStop();
    void RunGame(int field);
    void FinishTurn();
    void NextPlayer();
    void ShowPoints();
    void ShowClothes();

    // Scoring and clothing.
    void Pluspunkte(int amount);
    void Minuspunkte(int amount);
    void SharePoints(int amount, int slot);
    void RemovePoints(int amount, int slot);
    void SettleDebts();
    void KlamottenWeg();
    void DropOut(int slot);
    int AccessedPlayers() const;

    // Victory.
    int FWinner() const;
    void Gewonnen();

    // A round lasts from the click on the bottle until the turn has passed or the victory steps
    // are over. Its waits and windows stay on the stack all that time and carry on afterwards,
    // so a command that replaced or ended the game underneath them would hand its new game to
    // the old round.
    bool RoundRunning() const { return g_.Spinning; }
    // The one gate of every command that replaces or ends the game (new game, abort, restoring
    // a saved game, practice, the requirements) or buys clothing back: during a round it beeps,
    // says why and answers false, and the command must change nothing; otherwise it answers
    // true.
    bool MayChangeGame();

    // Menu commands of the board.
    void Neu1Click();
    void Spielabbrechen1Click();
    void kzk1Click();
    // The seven practice items share this one; tag is the item's field.
    void BatKiller1Click(int tag);
    void Spielstandspeichern1Click();
    void Spielstandwiederherstellen1Click();
    void Profilladen1Click();
    void Anforderungen1Click();
    // Puts a saved standing on the board as the running game. The record must be playable.
    void restoreGame(const SavedGame& game);
    // "Los geht's" of the new-game dialog: the ticked slots and the names as typed.
    void confirmNewGame(const std::array<bool, 4>& ticked, const std::array<QString, 4>& names);

    GameState& state() { return g_; }
    Options& options() { return options_; }

  private:
    void playFrom(const QString& library, const QString& sound);
    void applyEventCard(int card);
    void runNested(int field);
    void finishPartnerGame();
    void olgaInterventions();
    void emptyBoard();
    std::array<int, 4> slotValues(const Slots<std::int32_t>& values) const;

    GameState& g_;
    Options& options_;
    RandomSource& random_;
    Clock& clock_;
    LibraryShelf& shelf_;
    BoardScreen& screen_;
    HighscoreBook& highscore_;
};

QString debtMessage(const QString& name);
// Why a command that replaces or ends the game waits for the round's end.
inline const QString kRoundRunning = QStringLiteral(
    "Während einer Runde geht das nicht. Bitte warten Sie, bis die Runde zu Ende ist.");

}  // namespace zw
