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

    // Controls by their layout names.
    FrameAnimation* act = nullptr;
    QLabel* sn[4] = {};
    LedCounter* sp[4] = {};
    LedCounter* sk[4] = {};
    QAction* Neu1 = nullptr;
    QAction* Spielabbrechen1 = nullptr;
    QAction* Highscoreanzeigen1 = nullptr;
    QAction* Spielstandspeichern1 = nullptr;
    QAction* Spielstandwiederherstellen1 = nullptr;
    QAction* Profilladen1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Soundeffekte1 = nullptr;
    QAction* Olga1 = nullptr;
    QAction* KEF1 = nullptr;
    QAction* kzk1 = nullptr;
    QAction* Anforderungen1 = nullptr;
    QAction* Prferenzen1 = nullptr;
    QAction* practice[kMiniGames] = {};
    QAction* Hilfe2 = nullptr;
    QAction* Programminfo1 = nullptr;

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
    void runField(int field) override;
    void runDropOut(int slot) override;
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
    // Each slot's name as handed to setNameCaption and the state its colour shows ("am Zug").
    std::array<QString, 4> captions_;
    std::array<QString, 4> nameStates_;
    void onMenu(QAction* item, std::function<void()> command);
    void runModal(std::unique_ptr<QDialog> window);

    // Menu commands that the board carries out itself; the others are the rules'.
    void Highscoreanzeigen1Click();
    void Beenden1Click();
    void Soundeffekte1Click(bool on);
    void Olga1Click(bool on);
    void KEF1Click(bool on);
    void Prferenzen1Click();
    void Hilfe2Click();
    void Programminfo1Click();
    // Gives the bottle its whole strip of frames, unpacked after the first frame or, if it is
    // asked for before that, now. Once only.
    void takeWholeStrip();

    Services services_;
    BoardRules rules_;
    bool framePainted_ = false;
    std::future<QImage> wholeStrip_;
    bool stripTaken_ = false;
    HelpViewer* help_ = nullptr;
};

}  // namespace zw
