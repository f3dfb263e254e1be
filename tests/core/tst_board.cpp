// The board window and the new-game dialog, offscreen: layout, wiring, accessibility.

#include "core/NeuesSpiel.h"
#include "core/zwmain.h"
#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/ScriptedBoard.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zw;
using namespace zw::test;

// Each slot builds its own rig or dialog, so no board, state or transcript carries over from one
// test to the next.
class BoardTest : public QObject {
    Q_OBJECT
  private slots:
    void boardLayout();
    void menuBar();
    void countersReadBackThroughAccessibility();
    void newGameDialogLayoutAndEnabling();
    void newGameThroughTheDialog();
    void cancelledDialogLeavesAnEmptyBoard();
    void bottleClickStartsASpin();
    void closingAsksFirst();
    void menuCommandsHoldTheSpin();
    void greetingAfterTheFirstFrame();
    void gameCommandsWaitForTheRound();
};

void BoardTest::boardLayout() {
    BoardRig rig;
    QCOMPARE(rig.board.windowTitle(), QStringLiteral("Zwiebeltanz! V1.0"));
    QCOMPARE(rig.board.centralWidget()->size(), QSize(700, 525));
    QCOMPARE(rig.board.act->geometry(), QRect(120, 208, 200, 200));
    // The four player rows stand 80 pixels apart and each points line sits 24 below its name. Row
    // 2 has its name at y 240 and its points at 264, and the 64-pixel clothes counter beside it
    // spans both, from 240 to 303.
    const int nameTop[4] = {160, 240, 320, 400};
    const int pointsTop[4] = {184, 264, 344, 424};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.board.sn[i]->pos(), QPoint(480, nameTop[i]));
        // Names read "Spieler 1:" to "Spieler 4:", numbered from 1 while the widget arrays count
        // from 0.
        QCOMPARE(rig.board.sn[i]->text(), QStringLiteral("Spieler %1:").arg(i + 1));
        QCOMPARE(rig.board.sp[i]->geometry(), QRect(480, pointsTop[i], 121, 30));
        QCOMPARE(rig.board.sk[i]->geometry(), QRect(624, nameTop[i], 43, 64));
    }
    // findChild returns nullptr for an unknown object name, so the subtitle is checked before its
    // text is read.
    auto* subtitle = rig.board.findChild<QLabel*>("Label1");
    QVERIFY(subtitle);
    QCOMPARE(subtitle->text(), QStringLiteral("Das frivole Partyspiel für 2 bis 4 Personen"));
    // The newline puts the caption on two lines.
    QCOMPARE(rig.board.findChild<QLabel*>("Label7")->text(), QStringLiteral("Klamotten-\nfaktor"));
}

void BoardTest::menuBar() {
    BoardRig rig;
    QStringList captions;
    // The captions are compared with their & marks, so the Alt-key letter of each menu is checked
    // as well.
    for (QAction* menu : rig.board.menuBar()->actions()) captions << menu->text();
    QCOMPARE(captions, (QStringList{"&Spiel", "&Optionen", "Ü&ben", "&Hilfe"}));
    QCOMPARE(rig.board.Hilfe2->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(rig.board.Programminfo1->shortcut(), QKeySequence(Qt::Key_F2));
    // Sound effects, Olga and KEF start ticked, while kzk1 starts disabled.
    QVERIFY(rig.board.Soundeffekte1->isChecked() && rig.board.Olga1->isChecked() &&
            rig.board.KEF1->isChecked());
    QVERIFY(!rig.board.kzk1->isEnabled());
    QCOMPARE(rig.board.practice[3]->text(), QStringLiteral("&Dezov Oziroz"));
    // The check mark is the option itself.
    rig.board.Olga1->trigger();
    QVERIFY(!rig.options.OlgaComments);
}

void BoardTest::countersReadBackThroughAccessibility() {
    BoardRig rig;
    // Slot n's counter is named "spn" and shows entry n - 1 of the list, so sp2 shows -300 with
    // its minus sign.
    rig.board.showPoints({1200, -300, 0, 5});
    rig.board.showClothes({6, 0, 3, 1});
    QAccessibleInterface* sp2 = findAccessible(&rig.board, "sp2");
    // On failure the message carries a dump of the whole accessibility tree, which shows what
    // names it does hold.
    QVERIFY2(sp2, qPrintable(dumpAccessible(&rig.board)));
    QCOMPARE(sp2->text(QAccessible::Value), QStringLiteral("-300"));
    QCOMPARE(sp2->role(), QAccessible::StaticText);
    QCOMPARE(findAccessible(&rig.board, "sp1")->text(QAccessible::Value), QStringLiteral("1200"));
    QCOMPARE(findAccessible(&rig.board, "sk3")->text(QAccessible::Value), QStringLiteral("3"));
    // The bottle is found by the name "Flasche" and is reported with the button role.
    QAccessibleInterface* bottle = findAccessible(&rig.board, "Flasche");
    QVERIFY(bottle);
    QCOMPARE(bottle->role(), QAccessible::Button);
    // A name label is found by its text, colon included.
    QVERIFY(findAccessible(&rig.board, "Spieler 4:"));
}

void BoardTest::newGameDialogLayoutAndEnabling() {
    // The dialog is built on its own, with no parent and a callback that ignores both of its
    // arguments.
    TForm7 dialog(nullptr, [](auto&, auto&) {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Neues Spiel"));
    QCOMPARE(dialog.size(), QSize(341, 311));
    // The title bar has no close button.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.b1->geometry(), QRect(224, 216, 105, 25));
    QCOMPARE(dialog.e[3]->geometry(), QRect(26, 280, 153, 21));
    QCOMPARE(dialog.e[2]->text(), QStringLiteral("Spieler 3"));
    QVERIFY(dialog.b1->isEnabled());
    // Two unticked keep "Los geht's" enabled, a third disables it, ticking one enables again.
    const bool expected[4] = {true, true, false, true};
    // Boxes are clicked in turn: 0, 1, 2, then 2 again. With all four ticked at the start, the
    // count runs 3, 2, 1, 2, so the button turns off only when one box is left, as the final
    // CBChecked() of 2 bears out.
    const int box[4] = {0, 1, 2, 2};
    for (int step = 0; step < 4; ++step) {
        dialog.cb[box[step]]->click();
        QCOMPARE(dialog.b1->isEnabled(), expected[step]);
    }
    QCOMPARE(dialog.CBChecked(), 2);
    QVERIFY(findAccessible(&dialog, "Los geht's"));
}

void BoardTest::newGameThroughTheDialog() {
    BoardRig rig;
    // The handler is armed before the trigger because the trigger opens the dialog. It unticks
    // slots 1 and 3, so slots 2 and 4 play.
    whenModal<TForm7>([](TForm7* form) {
        QTest::mouseClick(form->cb[0], Qt::LeftButton);
        QTest::mouseClick(form->cb[2], Qt::LeftButton);
        // A name with markup and an empty name are both kept as typed.
        form->e[1]->setText("<b>Anna</b>");
        form->e[3]->setText("");
        QTest::mouseClick(form->b1, Qt::LeftButton);
    });
    rig.board.Neu1->trigger();
    QVERIFY(rig.state.GameRunning);
    // Slot 2, the first slot that takes part, is on turn.
    QCOMPARE(rig.state.CurrentPlayer, 2);
    QCOMPARE(rig.board.sn[1]->text(), QStringLiteral("<b>Anna</b>"));
    QCOMPARE(rig.board.sn[1]->textFormat(), Qt::PlainText);  // shown as typed, not as markup
    QCOMPARE(rig.board.sn[3]->text(), QString());
    // A slot not taking part is blue, the one on turn is lime, and one taking part is red.
    QCOMPARE(rig.board.sn[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(rig.board.sn[1]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(rig.board.sn[3]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A playing slot starts with 6 items and a slot out of the game shows 0. State arrays count
    // slots from 1, so Clothes[4] is slot 4, while sk[1] is slot 2.
    QCOMPARE(rig.board.sk[1]->value(), 6);
    QCOMPARE(rig.board.sk[2]->value(), 0);
    QCOMPARE(rig.state.Clothes[4], 6);
}

void BoardTest::cancelledDialogLeavesAnEmptyBoard() {
    // Rig drives the rules against a scripted screen instead of the board window.
    Rig rig;
    rig.startGame({1, 2});
    rig.state.Points[1] = 700;
    // One answer is queued: No, for the first question only.
    rig.screen.answers = {false};
    rig.rules.Neu1Click();  // No keeps the game
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.Points[1], 700);

    rig.rules.Neu1Click();  // Ja, then "Doch nicht..."
    QVERIFY(!rig.state.GameRunning);
    QCOMPARE(rig.state.Points[1], 0);
    QCOMPARE(rig.screen.captions[0], QStringLiteral("Spieler 1"));
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(rig.state.Clothes[1], 6);  // kept, although the counters show 0
    // There is a single window line, because the first call, answered No, opened no dialog.
    QCOMPARE(rig.transcript.only("window"), QStringList{"window NewGame"});
}

void BoardTest::bottleClickStartsASpin() {
    BoardRig rig;
    // This is just enough state for a spin, set by hand: a running game, slots 1 and 2 in it, and
    // slot 1 on turn.
    rig.state.GameRunning = true;
    rig.state.InGame[1] = rig.state.InGame[2] = true;
    rig.state.CurrentPlayer = 1;
    // The click lands in the middle of the 200 by 200 bottle.
    QTest::mouseClick(rig.board.act, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.state.Spinning);
    QVERIFY(rig.board.act->isRunning());
    // The animation is set to 8 repetitions, and exactly one jingle is recorded.
    QCOMPARE(rig.board.act->repetitions(), 8);
    QCOMPARE(rig.transcript.only("sound"), QStringList{"sound JINGLES.DLL d1"});
}

void BoardTest::closingAsksFirst() {
    BoardRig rig;
    rig.board.show();
    QString asked;
    // Arms a handler for the next message box that records its text and presses the given button.
    // It is armed again before each close attempt.
    auto answer = [&asked](QMessageBox::StandardButton button) {
        whenModal<QMessageBox>([&asked, button](QMessageBox* box) {
            asked = box->text();
            box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    rig.board.Beenden1->trigger();
    QCOMPARE(asked, QStringLiteral("Programm beenden?"));
    // No keeps the window open and records no stop.
    QVERIFY(rig.board.isVisible());
    QVERIFY(rig.transcript.only("stop").isEmpty());

    asked.clear();
    answer(QMessageBox::Yes);
    rig.board.close();  // any other way of closing asks the same
    QCOMPARE(asked, QStringLiteral("Programm beenden?"));
    QVERIFY(!rig.board.isVisible());
    // Yes hides the window and records exactly one stop.
    QCOMPARE(rig.transcript.only("stop").size(), 1);
}

void BoardTest::menuCommandsHoldTheSpin() {
    BoardRig rig;
    rig.state.GameRunning = true;
    rig.state.InGame[1] = rig.state.InGame[2] = true;
    rig.state.CurrentPlayer = 1;
    QTest::mouseClick(rig.board.act, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.board.act->isRunning());
    // It starts true, so a handler that never ran fails the check below.
    bool spinningMeanwhile = true;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        spinningMeanwhile = rig.board.act->isRunning();
        QTest::qWait(100);  // longer than a frame: the bottle must not move on
        box->button(QMessageBox::No)->click();
    });
    // The frame is read right before the box opens. The 100 ms wait inside the box would move it
    // on if the animation kept running.
    const int frame = rig.board.act->currentFrame();
    rig.board.Beenden1->trigger();
    QVERIFY(!spinningMeanwhile);
    QCOMPARE(rig.board.act->currentFrame(), frame);
    QVERIFY(rig.board.act->isRunning());  // the spin goes on after No
    QVERIFY(rig.state.Spinning);
}

namespace {
// Writes "frame" into the transcript whenever the watched widget is painted.
class FrameRecorder : public QObject {
  public:
    FrameRecorder(QWidget* widget, Transcript& transcript) : transcript_(transcript) {
        // As an event filter, the recorder sees each event of the widget before the widget does.
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) transcript_.add(QStringLiteral("frame"));
        // Returning false passes the paint on, so the widget still draws itself.
        return false;
    }

  private:
    // The transcript is held by reference, so it must outlive the recorder; here the rig, declared
    // first, does.
    Transcript& transcript_;
};
}  // namespace

void BoardTest::greetingAfterTheFirstFrame() {
    BoardRig rig;
    FrameRecorder frames(rig.board.centralWidget(), rig.transcript);
    // Whatever window the first activation opens is noted and closed again.
    QTimer closer;
    // Every 10 ms the timer looks for a modal GameDialog, notes its title and finishes it, so no
    // window opened on activation can block the test.
    connect(&closer, &QTimer::timeout, [&rig] {
        if (auto* window = qobject_cast<GameDialog*>(QApplication::activeModalWidget())) {
            rig.transcript.add(QStringLiteral("window ") + window->windowTitle());
            window->finish();
        }
    });
    closer.start(10);
    rig.transcript.clear();  // what the board's creation did
    rig.board.show();
    rig.board.activateWindow();
    // QTRY_VERIFY keeps the event loop running and retries until a sound line appears or its
    // timeout runs out.
    QTRY_VERIFY(!rig.transcript.only(QStringLiteral("sound")).isEmpty());
    // The first line is a paint, so the greeting comes only after the board has been drawn once.
    QCOMPARE(rig.transcript.lines.first(), QStringLiteral("frame"));
    const QStringList sounds = rig.transcript.only(QStringLiteral("sound"));
    QCOMPARE(sounds.size(), 1);
    QVERIFY(sounds.first().startsWith(QStringLiteral("sound OLGA07.DLL Hallo")));
}

void BoardTest::gameCommandsWaitForTheRound() {
    BoardRig rig;
    rig.board.show();
    // Slots 1 and 2 take part, and slots 3 and 4 keep their default names.
    rig.board.rules().confirmNewGame({true, true, false, false},
                                     {"Anna", "Bert", "Spieler 3", "Spieler 4"});
    rig.state.CurrentPlayer = 1;
    QTest::mouseClick(rig.board.act, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.state.Spinning);
    // While the bottle spins, new game, abort and a practice entry each only show the
    // round-running message and change nothing.
    for (QAction* command : {rig.board.Neu1, rig.board.Spielabbrechen1, rig.board.practice[1]}) {
        QString said;
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        command->trigger();
        QCOMPARE(said, kRoundRunning);
    }
    // The game, the names, the players and practice mode are all as they were before the three
    // commands.
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.PlayerNames[1], QStringLiteral("Anna"));
    QVERIFY(rig.state.InGame[2] && !rig.state.PracticeMode);
    QVERIFY(rig.board.act->isRunning());  // the spin goes on
}

// QTEST_MAIN in a widget test creates a QApplication, which the windows here need.
QTEST_MAIN(BoardTest)
#include "tst_board.moc"
