// SPDX-License-Identifier: GPL-3.0-or-later
// Ridozazovi's Rache: the start-up that puts the blobs out of step, stopping and restarting,
// the blobs in line and the win on one common frame, the clock and its last second,
// requirements outside the dialog's range, and the silent game.

#include "rules/minigames/RidozazoviRules.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"

#include <QHash>
#include <QSet>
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
        for (int k = 0; k < RidozazoviRules::kBlobs; ++k) random.push({0});
        rules->start();
    }
    // Stops the animations with these tags while each shows frame.
    void stopOn(const QList<int>& tags, int frame) {
        for (int tag : tags) {
            animations.frames[tag] = frame;
            rules->toggleBlob(tag);
        }
    }
    // Lets virtual time run on by ms, with a timer tick every 100 ms while the timer runs.
    void runFor(int ms) {
        for (int t = 0; t < ms && timer.due >= 0; t += RidozazoviRules::kTickMs) {
            clock.advance(RidozazoviRules::kTickMs);
            rules->tick();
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
};

void RidozazoviTest::startUpPutsTheBlobsOutOfStepOnce() {
    RidoRig rig(150);
    rig.random.push({3, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3});
    QVERIFY(rig.rules->startPending());
    QCOMPARE(rig.rules->secondsLeft(), 0);  // the clock shows 0 until the start-up ends
    rig.rules->start();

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
    rig.rules->start();
    QCOMPARE(rig.transcript.lines, QStringList{});
    QCOMPARE(rig.random.ranges.size(), 12);
}

void RidozazoviTest::clicksDuringTheStartUpChangeNothing() {
    RidoRig rig;
    rig.clock.duringPause = [&] {
        QVERIFY(!rig.rules->playing());
        for (int k = 1; k <= 12; ++k) rig.rules->toggleBlob(k);
        rig.rules->tick();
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
        rig.rules->toggleBlob(tag);
        // A stopped blob stands on the frame it showed; a restarted one runs on from there.
        QCOMPARE(rig.rules->stopFrame(tag), wasStopped ? RidozazoviRules::kRunning : click.y());
        QCOMPARE(rig.animations.running.contains(tag), wasStopped);
        QCOMPARE(rig.animations.frames.value(tag), click.y());
    }
    QCOMPARE(rig.rules->blobsInLine(), fit);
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
    rig.rules->toggleBlob(5);
    rig.clock.advance(5000);
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 45);
    QCOMPARE(rig.rules->stopFrame(5), 13);
}

void RidozazoviTest::clockTakesASecondAtMostOneTickLate() {
    RidoRig rig(120);
    rig.start();  // ends at virtual time 0: the first second falls due at 1000
    rig.clock.advance(999);
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 120);
    rig.clock.advance(1);
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 119);
    // A late tick takes its second, and the next second counts from that tick.
    rig.clock.advance(1080);  // 2080
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 118);
    rig.clock.advance(999);  // 3079
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 118);
    rig.clock.advance(1);
    rig.rules->tick();
    QCOMPARE(rig.rules->secondsLeft(), 117);
    // However long a tick is late, it takes one second.
    rig.clock.advance(10000);
    rig.rules->tick();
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
    // The clock shows three digits, and a profile's 2147483647 seconds would keep the player in
    // the window until he wins.
    QTest::newRow("huge stops at 999") << 2147483647 << 999 << 3497;
    QTest::newRow("1000 is 999") << 1000 << 999 << 3497;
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

QTEST_MAIN(RidozazoviTest)
#include "tst_ridozazovi.moc"
