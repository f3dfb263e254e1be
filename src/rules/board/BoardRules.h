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
    void startProgram(const QString& programDir);
    // The board's first frame is on screen: the program information window, then Olga's
    // greeting. Once per run; later calls do nothing.
    void boardShown();

    // The round: a click on the bottle starts it spinning (ignored unless a game runs and no
    // round does); when the spin ends, a field is drawn and the bottle steps on to it, and the
    // field is played, its outcome applied and the turn passed.
    void spinBottle();
    void bottleStopped();
    // Plays field 1..8 (an introduction first, when wanted) and applies its outcome, unless
    // the game is only practised.
    void playField(int field);
    // Passes the turn unless an extra spin was won; a player marked to miss a turn is passed
    // over once.
    void finishTurn();
    // The turn goes to the next slot still in the game, which the board shows in lime.
    void passTurn();
    void refreshPoints();
    void refreshClothes();

    // Points and clothing of the current player (amounts are positive).
    void winPoints(int amount);
    // Points below zero cost one clothing item, and the debt is forgiven.
    void losePoints(int amount);
    // The player in `slot` pays `amount` to every other player of the game.
    void payEveryone(int amount, int slot);
    // The player in `slot` takes `amount` from every other player who still has points or plays.
    void takeFromEveryone(int amount, int slot);
    // Every player in the game whose points fell below zero gives an item for it.
    void settleDebts();
    void loseClothingItem();
    // A player without clothing leaves the game; when one is left, the game is won.
    void dropOut(int slot);
    int playersLeft() const;

    // The last player left (1..4); -1 while several play, 0 when nobody does.
    int winnerSlot() const;
    // The end of a game: the bonus, the winner window, every player buys back the missing
    // clothing, and the final scores are offered to the highscore table.
    void crownWinner();

    // A round lasts from the click on the bottle until the turn has passed or the victory steps
    // are over. Its waits and windows stay on the stack all that time and carry on afterwards,
    // so a command that replaced or ended the game underneath them would hand its new game to
    // the old round.
    bool roundRunning() const { return g_.Spinning; }
    // The one gate of every command that replaces or ends the game (new game, abort, restoring
    // a saved game, practice, the requirements) or buys clothing back: during a round it beeps,
    // says why and answers false, and the command must change nothing; otherwise it answers
    // true.
    bool mayChangeGame();

    // Menu commands of the board.
    void newGame();
    void abortGame();
    void buyBackClothing();
    // "Üben": plays the mini-game of `field` outside a game, with no outcome applied.
    void practise(int field);
    void saveGame();
    void restoreGame();
    void loadProfile();
    void openRequirements();
    // Puts a saved standing on the board as the running game. The record must be playable.
    void continueSavedGame(const SavedGame& game);
    // "Los geht's" of the new-game dialog: the ticked slots and the names as typed.
    void confirmNewGame(const std::array<bool, 4>& ticked, const std::array<QString, 4>& names);

    GameState& state() { return g_; }
    Options& options() { return options_; }

  private:
    void playFrom(const QString& library, const QString& sound);
    void applyEventCard(int number);
    void runNested(int field);
    void finishPartnerGame(const GameOutcome& duel);
    // Olga's comment on the outcome the popup is about to show, when her comments are on: the
    // number of her comment on a won game, 0 otherwise (also when her library does not open).
    int commentOnOutcome(bool won);
    // What Olga does after some of her comments on a won game (see OlgaLines.h).
    void olgaInterventions(int winComment);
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
