// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/board/BoardRules.h"
#include "rules/board/BoardScreen.h"
#include "rules/state/Services.h"
#include "ui/kit/FrameAnimation.h"
#include "ui/kit/LedCounter.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>

#include <functional>
#include <future>

namespace zw {

class HelpViewer;

// The pictures of the board's first frame. Unpacking them is the longest step before that
// frame, so it runs on another thread while the windows are built. Of the bottle's strip the
// first frame shows only the bottle at rest; the whole strip follows after that frame.
struct BoardPictures {
    QImage board, frame, bottleAtRest;
};
BoardPictures decodeBoardPictures(qreal ratio);

// The board: the bottle, the four player slots and the menu bar. It shows what the board's
// rules say and turns clicks and menu commands into calls on them.
class BoardWindow : public QMainWindow, public BoardScreen {
    Q_OBJECT
  public:
    // Runs the start-up of the rules for the program in programDir. The board's pictures come
    // from `pictures` when the start has already begun unpacking them, else the board does so.
    BoardWindow(Services services, HighscoreBook& highscore, const QString& programDir,
                std::future<BoardPictures> pictures = {});

    BoardRules& rules() { return rules_; }

    // What the board shows of one player slot.
    struct PlayerSlot {
        QLabel* name = nullptr;
        LedCounter* points = nullptr;
        LedCounter* clothes = nullptr;
        QString caption;  // the name as handed to setNameCaption
        QString state;    // what the name's colour says ("am Zug"), for those who cannot see it
    };
    const PlayerSlot& playerSlot(int slot) const { return slots_[slot]; }

    FrameAnimation* bottle = nullptr;
    QAction* newGameItem = nullptr;
    QAction* abortGameItem = nullptr;
    QAction* showHighscoreItem = nullptr;
    QAction* saveGameItem = nullptr;
    QAction* restoreGameItem = nullptr;
    QAction* loadProfileItem = nullptr;
    QAction* quitItem = nullptr;
    QAction* soundEffectsItem = nullptr;
    QAction* olgaCommentsItem = nullptr;
    QAction* shortIntrosItem = nullptr;
    QAction* buyBackItem = nullptr;
    QAction* requirementsItem = nullptr;
    QAction* preferencesItem = nullptr;
    QAction* practiceItems[kMiniGames] = {};
    QAction* helpItem = nullptr;
    QAction* creditsItem = nullptr;

    // BoardScreen
    void showPoints(const std::array<int, 4>& points) override;
    void showClothes(const std::array<int, 4>& clothes) override;
    void setClothesRed(int slot, bool red) override;
    void setNameCaption(int slot, const QString& caption) override;
    void setNameColour(int slot, NameColour colour) override;
    void enableBuyBack(bool enabled) override;
    void startBottle(int turns) override;
    void showBottleFrame(int frame) override;
    void runWindow(ModalWindow window) override;
    GameOutcome runField(int field) override;
    void showIntro(int field) override;
    void showOutcome(bool won) override;
    void showDuelResult(const GameOutcome& duel) override;
    void runDropOut(int slot) override;
    void showWinner(int slot) override;
    void message(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    bool warnConfirm(const QString& text) override;
    void confirmYesOnly(const QString& text) override;
    void beep() override;
    void setBusyCursor(bool busy) override;
    QString chooseFile(FileDialog dialog) override;

    // The help window, once F1 has opened it; it lives until the board closes.
    HelpViewer* helpViewer() const { return help_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildBoard();
    void buildMenu();
    void syncOptionChecks();
    // The German names of a slot's counters for assistive technology: what and whose.
    void nameCounters(int slot, const QString& player);
    // The window's description names the player to move, so that it is read again whenever the
    // board comes back.
    void describeTurn();
    void onMenu(QAction* item, std::function<void()> command);
    void runModal(std::unique_ptr<QDialog> window);

    // Menu commands that the board carries out itself; the others are the rules'.
    void showHighscore();
    void quit();
    void setSoundEffects(bool on);
    void setOlgaComments(bool on);
    void setShortIntros(bool on);
    void openPreferences();
    void openHelp();
    void showCredits();
    // Gives the bottle its whole strip of frames, unpacked after the first frame or, if it is
    // asked for before that, now. Once only.
    void takeWholeStrip();

    Services services_;
    Slots<PlayerSlot> slots_;
    BoardRules rules_;
    bool framePainted_ = false;
    std::future<QImage> wholeStrip_;
    bool stripTaken_ = false;
    HelpViewer* help_ = nullptr;
};

}  // namespace zw
