// SPDX-License-Identifier: GPL-3.0-or-later
// Ridozazovi's Rache: the start-up that puts the blobs out of step, stopping and restarting,
// Fit and the win on one common frame, the clock and its last second, requirements outside
// the dialog's range, the silent game, and the window.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"
#include "ui/board/WindowTables.h"
#include "ui/minigames/RidozazoviWindow.h"

#include <QApplication>
#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
// Animations whose frames the test sets; running and stopping go into the transcript.
struct FakeAnimations : GameAnimations {
    explicit FakeAnimations(Transcript& t) : transcript(t) {}
    void run(int k) override {
        running.insert(k);
        transcript.add(QStringLiteral("run a%1").arg(k));
    }
    void stop(int k) override {
        running.remove(k);
        transcript.add(QStringLiteral("stop a%1").arg(k));
    }
    int frame(int k) const override { return frames.value(k); }
    void showFrame(int k, int frame) override { frames[k] = frame; }
    Transcript& transcript;
    QSet<int> running;
    QHash<int, int> frames;  // frame 0 unless set
};

struct RidoRig {
    explicit RidoRig(int timeLimit = 120, bool soundEffects = true, bool libraryMissing = false) {
        requirements.TimeLimit = timeLimit;
        if (libraryMissing) shelf.missing.insert("SFX.DLL");
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(requirements, random, clock, *sounds, timer, animations);
        rules->setBusy([this](bool busy) { transcript.add(busy ? "busy" : "not busy"); });
    }
    // The start-up with every random pause 0.
    void start() {
        for (int k = 0; k < RidozazoviRules::kAnimations; ++k) random.push({0});
        rules->FormActivate();
    }
    // Stops the animations with these tags while each shows frame.
    void stopOn(const QList<int>& tags, int frame) {
        for (int tag : tags) {
            animations.frames[tag] = frame;
            rules->a1Click(tag);
        }
    }
    // Lets virtual time run on by ms, with a timer tick every 100 ms while the timer runs.
    void runFor(int ms) {
        for (int t = 0; t < ms && timer.due >= 0; t += RidozazoviRules::kTickMs) {
            clock.advance(RidozazoviRules::kTickMs);
            rules->Timer1Timer();
        }
    }

    Transcript transcript;
    Requirements requirements;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    VirtualTimer timer{transcript};
    FakeAnimations animations{transcript};
    std::optional<GameSounds> sounds;
    std::optional<RidozazoviRules> rules;
};

const QList<int> kAllButA1{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}  // namespace

// Keeps a window's activation from it, as a window manager may; counts those let through.
class WithheldActivation : public QObject {
  public:
    explicit WithheldActivation(QWidget* window) { window->installEventFilter(this); }
    void release() { withheld_ = false; }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        if (!withheld_) ++count;
        return withheld_;
    }

  private:
    bool withheld_ = true;
};

class RidozazoviTest : public QObject {
    Q_OBJECT
  private slots:
    void startUpPutsTheBlobsOutOfStepOnce();
    void clicksDuringTheStartUpChangeNothing();
    void stopsAndRestarts_data();
    void stopsAndRestarts();
    void winPaysThreePointsASecondLeft();
    void clockTakesASecondAtMostOneTickLate();
    void lastSecondLosesAtOnce();
    void timeLimitsOutsideTheDialog_data();
    void timeLimitsOutsideTheDialog();
    void silentGame_data();
    void silentGame();
    void window();
    void startsWhenShownWithoutActivation();
};

void RidozazoviTest::startUpPutsTheBlobsOutOfStepOnce() {
    RidoRig rig(150);
    rig.random.push({3, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3});
    QVERIFY(rig.rules->startPending());
    QCOMPARE(rig.rules->secondsLeft(), 0);  // the clock shows 0 until the start-up ends
    rig.rules->FormActivate();

    QStringList expected{"sound SFX.DLL D_Blubbern loop", "busy"};
    const int pauses[12] = {300, 0, 100, 200, 300, 300, 300, 300, 300, 300, 300, 300};
    for (int k = 1; k <= 12; ++k)
        expected << QStringLiteral("run a%1").arg(k)
                 << QStringLiteral("pause %1").arg(pauses[k - 1]);
    expected << "not busy"
             << "timer 100";
    QCOMPARE(rig.transcript.lines, expected);
    QCOMPARE(rig.random.ranges, QList<int>(12, 4));
    QCOMPARE(rig.clock.now(), 3000);
    QCOMPARE(rig.animations.running.size(), 12);
    QVERIFY(rig.rules->playing());
    QCOMPARE(rig.rules->secondsLeft(), 150);
    for (int k = 1; k <= 12; ++k) QCOMPARE(rig.rules->stopFrame(k), RidozazoviRules::kRunning);

    // Becoming active again restarts nothing: no animation, no clock, no sound.
    rig.transcript.clear();
    rig.rules->FormActivate();
    QCOMPARE(rig.transcript.lines, QStringList{});
    QCOMPARE(rig.random.ranges.size(), 12);
}

void RidozazoviTest::clicksDuringTheStartUpChangeNothing() {
    RidoRig rig;
    rig.clock.duringPause = [&] {
        QVERIFY(!rig.rules->playing());
        for (int k = 1; k <= 12; ++k) rig.rules->a1Click(k);
        rig.rules->Timer1Timer();
    };
    rig.start();
    QCOMPARE(rig.transcript.only("stop a").size(), 0);
    QCOMPARE(rig.transcript.only("run").size(), 12);
    QCOMPARE(rig.animations.running.size(), 12);
    QCOMPARE(rig.rules->secondsLeft(), 120);
    QVERIFY(!rig.rules->ended());
}

void RidozazoviTest::stopsAndRestarts_data() {
    // Moves, in order: tag and the frame it shows when it is clicked.
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<int>("fit");
    QTest::addColumn<bool>("won");
    QList<QPoint> elevenOnFive;
    for (int tag : kAllButA1) elevenOnFive << QPoint(tag, 5);
    QTest::newRow("eleven on one frame, a1 running") << elevenOnFive << 0 << false;
    QTest::newRow("a1 stopped last on their frame")
        << (elevenOnFive + QList<QPoint>{{1, 5}}) << 12 << true;
    QList<QPoint> oneOff;
    for (int tag = 1; tag <= 12; ++tag) oneOff << QPoint(tag, tag == 7 ? 9 : 4);
    QTest::newRow("all stopped, one on another frame") << oneOff << 11 << false;
    QTest::newRow("that one running again")
        << (QList<QPoint>(oneOff) << QPoint(7, 9)) << 11 << false;
    QTest::newRow("that one stopped again on the right frame")
        << (QList<QPoint>(oneOff) << QPoint(7, 9) << QPoint(7, 4)) << 12 << true;
    QList<QPoint> onZero;
    for (int tag = 12; tag >= 1; --tag) onZero << QPoint(tag, 0);
    QTest::newRow("all on frame 0") << onZero << 12 << true;
    QTest::newRow("a1 running again: no fit at all")
        << (QList<QPoint>{{1, 5}, {1, 5}} + elevenOnFive) << 0 << false;
}

void RidozazoviTest::stopsAndRestarts() {
    QFETCH(QList<QPoint>, clicks);
    QFETCH(int, fit);
    QFETCH(bool, won);
    RidoRig rig;
    rig.start();
    rig.transcript.clear();
    for (const QPoint& click : clicks) {
        QVERIFY2(!rig.rules->ended(), "the game ended before the last click");
        const int tag = click.x();
        const bool wasStopped = rig.rules->stopFrame(tag) != RidozazoviRules::kRunning;
        rig.animations.frames[tag] = click.y();
        rig.rules->a1Click(tag);
        // A stopped blob stands on the frame it showed; a restarted one runs on from there.
        QCOMPARE(rig.rules->stopFrame(tag), wasStopped ? RidozazoviRules::kRunning : click.y());
        QCOMPARE(rig.animations.running.contains(tag), wasStopped);
        QCOMPARE(rig.animations.frames.value(tag), click.y());
    }
    QCOMPARE(rig.rules->Fit(), fit);
    QCOMPARE(rig.rules->ended(), won);
    QCOMPARE(rig.rules->outcome(), won ? 860 : 0);
    QCOMPARE(rig.timer.due >= 0, !won);
    QCOMPARE(rig.transcript.lines.count("stop"), won ? 1 : 0);  // the bubbling stops with a win
}

void RidozazoviTest::winPaysThreePointsASecondLeft() {
    RidoRig rig(120);
    rig.start();
    rig.runFor(75 * 1000);
    QCOMPARE(rig.rules->secondsLeft(), 45);
    rig.stopOn(kAllButA1, 13);
    rig.transcript.clear();
    rig.stopOn({1}, 13);
    QVERIFY(rig.rules->ended());
    QCOMPARE(rig.rules->outcome(), 635);
    QCOMPARE(rig.transcript.lines, (QStringList{"stop a1", "timer stop", "stop"}));
    // Nothing moves after the end: no more clicks, no more seconds.
    rig.rules->a1Click(5);
    rig.clock.advance(5000);
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 45);
    QCOMPARE(rig.rules->stopFrame(5), 13);
}

void RidozazoviTest::clockTakesASecondAtMostOneTickLate() {
    RidoRig rig(120);
    rig.start();  // ends at virtual time 0: the first second falls due at 1000
    rig.clock.advance(999);
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 120);
    rig.clock.advance(1);
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 119);
    // A late tick takes its second, and the next second counts from that tick.
    rig.clock.advance(1080);  // 2080
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 118);
    rig.clock.advance(999);  // 3079
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 118);
    rig.clock.advance(1);
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 117);
    // However long a tick is late, it takes one second.
    rig.clock.advance(10000);
    rig.rules->Timer1Timer();
    QCOMPARE(rig.rules->secondsLeft(), 116);
}

void RidozazoviTest::lastSecondLosesAtOnce() {
    RidoRig rig(2);
    rig.start();
    rig.stopOn(kAllButA1, 3);
    rig.transcript.clear();
    rig.runFor(1900);
    QCOMPARE(rig.rules->secondsLeft(), 1);
    QVERIFY(!rig.rules->ended());
    rig.runFor(100);
    QCOMPARE(rig.rules->secondsLeft(), 0);
    QVERIFY(rig.rules->ended());
    QCOMPARE(rig.rules->outcome(), kGameLost);
    QCOMPARE(rig.transcript.lines, (QStringList{"timer stop", "stop"}));
    // The stop that would have won comes too late.
    rig.stopOn({1}, 3);
    QCOMPARE(rig.rules->outcome(), kGameLost);
    QCOMPARE(rig.rules->stopFrame(1), RidozazoviRules::kRunning);
}

void RidozazoviTest::timeLimitsOutsideTheDialog_data() {
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("points");  // a win at once
    QTest::newRow("0 gives one second") << 0 << 1 << 503;
    QTest::newRow("negative gives one second") << -40 << 1 << 503;
    QTest::newRow("huge does not overflow") << 2147483647 << 2147483647 << 2147483647;
    QTest::newRow("the dialog's largest") << 180 << 180 << 1040;
}

void RidozazoviTest::timeLimitsOutsideTheDialog() {
    QFETCH(int, timeLimit);
    QFETCH(int, clock);
    QFETCH(int, points);
    RidoRig lost(timeLimit);
    lost.start();
    QCOMPARE(lost.rules->secondsLeft(), clock);
    if (clock == 1) {
        lost.runFor(1000);
        QCOMPARE(lost.rules->outcome(), kGameLost);
    }
    RidoRig won(timeLimit);
    won.start();
    won.stopOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2);
    QCOMPARE(won.rules->outcome(), points);
}

void RidozazoviTest::silentGame_data() {
    addRowsWithoutSounds();
}

void RidozazoviTest::silentGame() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryMissing);
    RidoRig rig(1, soundEffects, libraryMissing);
    rig.start();
    rig.runFor(1000);
    QCOMPARE(rig.rules->outcome(), kGameLost);
    // No bubbling to start, and no stop that could cut off another window's sound.
    QCOMPARE(rig.transcript.only("sound"), QStringList{});
    QCOMPARE(rig.transcript.lines.count("stop"), 0);
    QCOMPARE(rig.transcript.only("message"),
             libraryMissing ? QStringList{"message Fehler beim Laden der DLL"} : QStringList{});
}

void RidozazoviTest::window() {
    WindowParts parts;
    GameState& state = parts.state;
    Transcript& transcript = parts.transcript;
    state.Requirements.TimeLimit = 2;
    state.GameResult = 77;
    for (int k = 0; k < 12; ++k) parts.random.push({k % 4});
    std::unique_ptr<QDialog> made = fieldWindow(3)(parts.services, nullptr);
    auto* form = qobject_cast<RidozazoviWindow*>(made.get());
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QStringLiteral("Ridozazovi's Rache"));
    QCOMPARE(form->size(), QSize(600, 450));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->a[0]->geometry(), QRect(8, 80, 120, 120));
    QCOMPARE(form->a[3]->geometry(), QRect(368, 80, 120, 120));
    QCOMPARE(form->a[4]->geometry(), QRect(8, 200, 120, 120));
    QCOMPARE(form->a[11]->geometry(), QRect(368, 320, 120, 120));
    QCOMPARE(form->a[6]->interval(), 150);
    QVERIFY(!form->a[6]->isRunning());
    QCOMPARE(form->ltime->parentWidget()->geometry(), QRect(504, 408, 65, 33));
    QCOMPARE(form->ltime->text(), QStringLiteral("0"));
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(form->findChild<QLabel*>("Label6")->pos(), QPoint(499, 80));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QStringLiteral("Zeit:"));
    auto* rules = form->findChild<QLabel*>("Label5");
    QCOMPARE(rules->text().count('\n'), 15);
    // Every line stays on the dark panel of the wood, within the 97 pixels beside the blobs.
    QVERIFY(rules->geometry().right() < 499 + 97);
    QVERIFY(rules->sizeHint().width() <= rules->width());

    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});
    QCOMPARE(
        transcript.only("pause"),
        (QStringList{"pause 0", "pause 100", "pause 200", "pause 300", "pause 0", "pause 100",
                     "pause 200", "pause 300", "pause 0", "pause 100", "pause 200", "pause 300"}));
    QVERIFY(!QApplication::overrideCursor());
    for (FrameAnimation* blob : form->a) QVERIFY(blob->isRunning());
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Timer1->interval(), 100);
    QCOMPARE(form->ltime->text(), QStringLiteral("2"));

    QAccessibleInterface* blob = findAccessible(form, "Gebilde 7");
    QVERIFY2(blob, qPrintable(dumpAccessible(form)));
    QCOMPARE(blob->role(), QAccessible::Button);
    QAccessibleInterface* time = findAccessible(form, "Zeit");
    QVERIFY(time);
    QCOMPARE(time->text(QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(form->ltime->objectName(), QStringLiteral("ltime"));

    // A real click stops the blob on the frame it shows, and a screen reader hears it stand;
    // the next one sets it running again.
    QTest::mouseClick(form->a[6], Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(!form->a[6]->isRunning());
    QCOMPARE(form->rules().stopFrame(7), form->a[6]->currentFrame());
    QCOMPARE(blob->text(QAccessible::Description), QStringLiteral("steht"));
    QCOMPARE(findAccessible(form, "Gebilde 6")->text(QAccessible::Description), QString());
    QTest::mouseClick(form->a[6], Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(form->a[6]->isRunning());
    QCOMPARE(blob->text(QAccessible::Description), QString());

    // Two seconds go by on the clock, each taken by a real tick: the game is lost.
    parts.clock.advance(1000);
    QTRY_COMPARE(form->ltime->text(), QStringLiteral("1"));
    parts.clock.advance(1000);
    QTRY_COMPARE(form->ltime->text(), QStringLiteral("0"));
    QVERIFY(!form->isVisible());
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(state.GameResult, kGameLost);
    QCOMPARE(transcript.lines.last(), QStringLiteral("stop"));
}

void RidozazoviTest::startsWhenShownWithoutActivation() {
    // A window manager may leave a new window inactive (focus stealing prevention): the
    // blobs must start all the same, or the game could never end.
    WindowParts parts;
    parts.state.Requirements.TimeLimit = 2;
    for (int k = 0; k < 12; ++k) parts.random.push({0});
    std::unique_ptr<QDialog> made = fieldWindow(3)(parts.services, nullptr);
    auto* form = qobject_cast<RidozazoviWindow*>(made.get());
    QVERIFY(form);
    WithheldActivation withheld(form);
    form->show();
    QTRY_VERIFY(form->Timer1->isActive());
    QCOMPARE(withheld.count, 0);
    for (FrameAnimation* blob : form->a) QVERIFY(blob->isRunning());
    QCOMPARE(parts.transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});

    // Its activation, when it comes after all, starts nothing a second time.
    withheld.release();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activation);
    QCOMPARE(withheld.count, 1);
    QCOMPARE(parts.transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});
    QCOMPARE(parts.transcript.only("pause").size(), 12);
}

QTEST_MAIN(RidozazoviTest)
#include "tst_ridozazovi.moc"
