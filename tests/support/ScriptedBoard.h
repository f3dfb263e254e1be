// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's rules wired to a scripted screen: every call on the screen becomes a transcript
// line, questions are answered from a script, and each window runs a scripted action.

#include "Fakes.h"
#include "rules/board/BoardRules.h"

#include <QHash>

#include <functional>

namespace zw::test {

class ScriptedScreen : public BoardScreen {
  public:
    explicit ScriptedScreen(Transcript& t) : t_(t) {}

    std::array<int, 4> points{}, clothes{};
    std::array<bool, 4> clothesRed{};
    std::array<QString, 4> captions;
    std::array<NameColour, 4> colours{NameColour::Red, NameColour::Red, NameColour::Red,
                                      NameColour::Red};
    bool buyBack = false;
    int bottleTurns = 0;
    int bottleFrame = 0;

    // Answers to the questions, in order; an empty queue answers Ja.
    QList<bool> answers;
    // What happens while a field's window is open, and the outcome it hands back; a field
    // without a script ends without an outcome.
    QHash<int, std::function<GameOutcome()>> fields;
    // What happens while a board window is open.
    QHash<int, std::function<void()>> windows;  // keyed by int(ModalWindow)
    std::function<void(int field)> onIntro;
    std::function<void(bool won)> onOutcome;
    std::function<void(int slot)> onWinner;
    int introField = 0;        // the field of the last introduction
    int winnerSlot = 0;        // the slot the winner window named
    bool logDisplays = false;  // points and clothes lines in the transcript
    // The files chosen in the file dialogs, in order; none left (or an empty one) cancels.
    QStringList files;

    void showPoints(const std::array<int, 4>& p) override;
    void showClothes(const std::array<int, 4>& c) override;
    void setClothesRed(int slot, bool red) override { clothesRed[std::size_t(slot - 1)] = red; }
    void setNameCaption(int slot, const QString& c) override {
        captions[std::size_t(slot - 1)] = c;
    }
    void setNameColour(int slot, NameColour c) override { colours[std::size_t(slot - 1)] = c; }
    void enableBuyBack(bool enabled) override { buyBack = enabled; }
    void startBottle(int turns) override;
    void showBottleFrame(int frame) override;
    void runWindow(ModalWindow window) override;
    GameOutcome runField(int field) override;
    void showIntro(int field) override;
    void showOutcome(bool won) override;
    void showDuelResult(const GameOutcome& duel) override;
    void runDropOut(int slot) override;
    void showWinner(int slot) override;
    void message(const QString& text) override { t_.add("message " + text); }
    void information(const QString& text) override { t_.add("information " + text); }
    void error(const QString& text) override { t_.add("error " + text); }
    bool confirm(const QString& text) override;
    bool warnConfirm(const QString& text) override;
    void confirmYesOnly(const QString& text) override { t_.add("confirm-yes-only " + text); }
    void beep() override { t_.add("beep"); }
    void setBusyCursor(bool busy) override { t_.add(busy ? "cursor busy" : "cursor normal"); }
    QString chooseFile(FileDialog dialog) override;

  private:
    bool answer(const QString& kind, const QString& text);
    Transcript& t_;
};

class RecordingHighscore : public HighscoreBook {
  public:
    explicit RecordingHighscore(Transcript& t) : t_(t) {}
    bool prepareFile() override {
        t_.add("highscore prepare");
        return true;
    }
    bool offerScore(int points, const QString& name) override {
        t_.add(QStringLiteral("highscore %1 %2").arg(name).arg(points));
        return failAt != ++calls;
    }
    int failAt = 0;  // the call (1-based) that reports a file error
    int calls = 0;

  private:
    Transcript& t_;
};

QString windowName(ModalWindow window);
QString fileDialogName(FileDialog dialog);

// Everything a scenario needs, built once per test.
struct Rig : WindowParts {
    ScriptedScreen screen{transcript};
    RecordingHighscore highscore{transcript};
    BoardRules rules{services, screen, highscore};

    // A running game with the given slots taking part, 6 items each, the first one current.
    void startGame(std::initializer_list<int> players);
    // One spin: the click, the end of the animation with the target frame drawn as scripted.
    void spin(int targetFrame);
    // The field's window ends with this result: points won, or kGameLost. On Rudizezs Corner
    // the partner gets the other side of the duel.
    void onField(int field, int result);
    // The event card's window draws this card.
    void onCard(int card);
};

}  // namespace zw::test
