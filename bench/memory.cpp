// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of a whole game: the board started as the program starts it, then a game of two
// players, set up in the new-game dialog, in which the bottle is aimed at field 1, 2, ... 8, 1, ...
// in turn and every window is closed after it has been shown for a moment, each mini-game as lost,
// until one player has dropped out and the other has won and been offered a highscore entry;
// then the highscore table is opened from the menu. So every window of the dispatch table opens
// at least once, with its pictures and sounds.
//
// Usage: zwbench_memory <game folder>   (under an X server; the folder holds the game's files)

#include "rules/state/Clock.h"
#include "rules/state/Random.h"
#include "ui/board/BoardWindow.h"
#include "ui/dialogs/HighscorePrompts.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/kit/ScreenCheck.h"
#include "ui/kit/SdlSoundPlayer.h"
#include "ui/kit/WindowKit.h"
#include "ui/minigames/FieldWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The program's chance, except that the bottle stops where the script aims it.
class AimedBottle : public zw::RandomSource {
  public:
    explicit AimedBottle(zw::RandomSource& chance) : chance_(chance) {}
    void aimAt(int field) { frame_ = field - 1; }
    int Random(int n) override {
        if (n == 8 && frame_ >= 0) return std::exchange(frame_, -1);
        return chance_.Random(n);
    }

  private:
    zw::RandomSource& chance_;
    int frame_ = -1;
};

// Answers every modal window once it has been on screen for a while: Yes or OK in a box, OK in
// the input box, and a game window closed as lost.
class Player : public QObject {
  public:
    explicit Player(zw::GameState& state) : state_(state) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Player::look);
        timer->start(50);
    }
    const std::set<std::string>& seen() const { return seen_; }

  private:
    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (w != current_) {
            current_ = w;
            since_ = QDateTime::currentMSecsSinceEpoch();
            seen_.insert(std::string(w->metaObject()->className()) + " \"" +
                         w->windowTitle().toStdString() + '"');
            return;
        }
        if (QDateTime::currentMSecsSinceEpoch() - since_ < kShownMs) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = box->button(QMessageBox::Yes);
            if (!b) b = box->button(QMessageBox::Ok);
            if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
            if (b) b->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
            input->accept();
        } else if (auto* newGame = qobject_cast<zw::NewGameDialog*>(w)) {
            const char* names[2] = {"Anna", "Bob"};
            for (int i = 0; i < 2; ++i) {
                newGame->takesPart[i]->click();
                newGame->playerName[i]->setText(QString::fromLatin1(names[i]));
            }
            newGame->startButton->click();  // "Los geht's"
        } else if (auto* dialog = qobject_cast<zw::GameDialog*>(w)) {
            // A partner for Rudizezs Corner: the other player still in the game, whichever
            // slots the new-game dialog gave the two.
            for (int slot = 1; slot <= zw::kSlots; ++slot)
                if (slot != state_.CurrentPlayer && state_.InGame[slot]) {
                    state_.PartnerSlot = slot;
                    break;
                }
            // Every field's window is lost, the event card's as well.
            if (auto* field = dynamic_cast<zw::FieldWindow*>(dialog))
                field->finishWith(zw::GameOutcome::lost());
            else
                dialog->finish();
        } else if (auto* other = qobject_cast<QDialog*>(w)) {
            other->accept();
        }
    }

    static constexpr qint64 kShownMs = 300;
    zw::GameState& state_;
    QPointer<QWidget> current_;
    qint64 since_ = 0;
    std::set<std::string> seen_;
};

double peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zwbench_memory <game folder>\n");
        return 1;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Mounted as the program mounts it, so that its pages count as they do in the game.
    const auto resources =
        zw::mountProgramResources(QDir(folder).filePath(QStringLiteral("Zwiebeltanz.rcc")));
    if (!resources) return 1;
    zw::registerGameFonts();

    zw::GameState state;
    zw::Options options;
    zw::SeededRandom chance{quint64(QDateTime::currentMSecsSinceEpoch())};
    AimedBottle bottle(chance);
    zw::EventLoopClock clock;
    zw::SdlSoundPlayer sound;
    zw::FileShelf shelf(folder, sound);
    zw::BoxPrompts prompts;
    zw::HighscoreFile highscore(folder, prompts);
    zw::BoardWindow board({state, options, bottle, clock, shelf}, highscore, folder);
    prompts.setParent(&board);
    Player player(state);
    board.show();

    int rounds = 0;
    QTimer::singleShot(0, &board, [&] {
        while (state.FirstActivation || QApplication::activeModalWidget()) clock.pause(50);
        board.rules().newGame();
        for (; state.GameRunning && rounds < 40; ++rounds) {
            bottle.aimAt(rounds % 8 + 1);
            board.rules().bottleStopped();
        }
        // The highscore table is never opened by the game itself: the player opens it.
        board.showHighscoreItem->trigger();
        clock.pause(500);
        app.quit();
    });
    app.exec();

    std::printf("windows opened:\n");
    for (const std::string& w : player.seen()) std::printf("  %s\n", w.c_str());
    std::printf(
        "peak memory of a whole game of %d rounds, every field's window opened: %.1f MB "
        "(goal under 80 MB)\n",
        rounds, peakMegabytes());
    return state.GameRunning ? 1 : 0;
}
