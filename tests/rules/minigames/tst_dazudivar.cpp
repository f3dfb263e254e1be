// SPDX-License-Identifier: GPL-3.0-or-later
// Daz-Udivar: outcomes, the pressed bat, ticks in virtual time, the program-wide pace and its
// floor, and where the bat may show up.

#include "rules/minigames/DazUdivarRules.h"
#include "support/Fakes.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
struct BatRig {
    Transcript transcript;
    Requirements requirements;
    std::int32_t appearances = 0;
    ScriptedRandom random;
    FakeShelf shelf{transcript};
    GameSounds sounds{shelf, true,
                      [this](const QString& text) { transcript.add("message " + text); }};
    VirtualTimer timer{transcript};
    std::optional<DazUdivarRules> rules;

    // A new window's rules; the old ones are gone, as the window is.
    DazUdivarRules& open() {
        timer.now = 0;
        rules.emplace(requirements, appearances, random, sounds, timer);
        return *rules;
    }
    // Lets virtual time run to until, with every tick that falls due on the way.
    void runUntil(qint64 until) {
        timer.runUntil(until, [this] { rules->tick(); });
    }
    void tick() {
        QVERIFY(timer.due >= 0);
        runUntil(timer.due);
    }
    // t a tick, p the left button down on the bat, c a click on it.
    void play(const QString& moves) {
        for (QChar move : moves) {
            QVERIFY2(!rules->ended(), "the game ended before the last move");
            if (move == u't') tick();
            if (move == u'p') rules->pressBat();
            if (move == u'c') rules->hitBat();
        }
    }
    QStringList timerLines() const { return transcript.only("timer"); }
};
}  // namespace

class DazUdivarTest : public QObject {
    Q_OBJECT
  private slots:
    void outcomes_data();
    void outcomes();
    void untouchedBatLosesOnTheTenthVisibleTick();
    void hitKeepsTheBatAwayOneFullInterval();
    void paceFollowsTheProgramWideCount();
    void intervalStopsAtItsFloor();
    void batStaysOnThePanels_data();
    void batStaysOnThePanels();
};

void DazUdivarTest::outcomes_data() {
    QTest::addColumn<int>("batHits");
    QTest::addColumn<int>("batMisses");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("outcome");  // 0: still running
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    QTest::newRow("no miss") << 3 << 10 << "ctctc" << 500 << 3 << 0;
    QTest::newRow("a miss first") << 3 << 10 << "ttctctc" << 300 << 3 << 1;
    QTest::newRow("a miss between hits") << 3 << 10 << "ctctttc" << 300 << 3 << 1;
    QTest::newRow("pressed, released elsewhere") << 3 << 10 << "pttctctc" << 500 << 3 << 0;
    QTest::newRow("the return clears pressed") << 3 << 10 << "pttt" << 0 << 0 << 1;
    QTest::newRow("pressed, then clicked") << 3 << 10 << "pc" << 0 << 1 << 0;
    QTest::newRow("a hidden bat is not hit") << 3 << 10 << "tc" << 0 << 0 << 1;
    QTest::newRow("misses reached") << 3 << 2 << "ctttt" << -1 << 1 << 2;
    QTest::newRow("hits below 1 ask for one") << 0 << 10 << "c" << 500 << 1 << 0;
    QTest::newRow("negative hits ask for one") << -7 << 10 << "ttc" << 300 << 1 << 1;
    QTest::newRow("misses below 1 allow one") << 3 << 0 << "t" << -1 << 0 << 1;
    // A profile may ask for any number; the counters show two digits, and a game that asked
    // for more could never be left.
    const int huge = 2147483647;
    QTest::newRow("huge hits stop at 99")
        << huge << 10 << QString("ct").repeated(98) + 'c' << 500 << 99 << 0;
    QTest::newRow("huge misses stop at 99")
        << 3 << huge << QString("t").repeated(2 * 99 - 1) << -1 << 0 << 99;
}

void DazUdivarTest::outcomes() {
    QFETCH(int, batHits);
    QFETCH(int, batMisses);
    QFETCH(QString, moves);
    QFETCH(int, outcome);
    QFETCH(int, hits);
    QFETCH(int, misses);
    BatRig rig;
    rig.requirements.DazUdivarHits = batHits;
    rig.requirements.DazUdivarMisses = batMisses;
    DazUdivarRules& rules = rig.open();
    rig.play(moves);
    QCOMPARE(rules.hits(), hits);
    QCOMPARE(rules.misses(), misses);
    QCOMPARE(rules.ended(), outcome != 0);
    QCOMPARE(rules.outcome(), outcome);
    if (rules.ended()) QCOMPARE(rig.timer.due, qint64(-1));
}

void DazUdivarTest::untouchedBatLosesOnTheTenthVisibleTick() {
    BatRig rig;
    DazUdivarRules& rules = rig.open();
    QString shown;
    while (!rules.ended() && shown.size() < 30) {
        rig.tick();
        shown += rules.batVisible() ? u'+' : u'-';
    }
    // Hidden on every odd tick, back on every even one; the 19th tick is the tenth miss.
    QCOMPARE(shown, QStringLiteral("-+-+-+-+-+-+-+-+-+-"));
    QCOMPARE(rules.misses(), 10);
    QCOMPARE(rules.outcome(), kGameLost);
    const QStringList sounds = rig.transcript.only("sound");
    QCOMPARE(sounds.size(), 19);
    QCOMPARE(sounds.first(), QStringLiteral("sound SFX.DLL Bat_Verpennt"));
    QCOMPARE(sounds.at(1), QStringLiteral("sound SFX.DLL Bat_Hallo"));
    QCOMPARE(sounds.last(), QStringLiteral("sound SFX.DLL Bat_Verpennt"));
    QCOMPARE(rig.timerLines().last(), QStringLiteral("timer stop"));
}

void DazUdivarTest::hitKeepsTheBatAwayOneFullInterval() {
    BatRig rig;
    DazUdivarRules& rules = rig.open();
    rig.runUntil(1500);  // gone at 750, back at 1500
    QVERIFY(rules.batVisible());
    rig.runUntil(1600);
    rig.transcript.clear();
    rules.hitBat();
    QCOMPARE(rig.transcript.lines,
             (QStringList{"timer stop", "sound SFX.DLL Bat_Hit", "timer 750"}));
    rig.runUntil(2349);  // the tick due at 2250 has gone with the hit
    QVERIFY(!rules.batVisible());
    QCOMPARE(rig.transcript.lines.size(), 3);
    rig.runUntil(2350);
    QVERIFY(rules.batVisible());
    QCOMPARE(rig.transcript.lines.last(), QStringLiteral("sound SFX.DLL Bat_Hallo"));
}

void DazUdivarTest::paceFollowsTheProgramWideCount() {
    BatRig rig;
    rig.requirements.DazUdivarMisses = 20;
    rig.open();
    rig.play("tttttt");  // three returns
    QCOMPARE(rig.appearances, 3);
    QCOMPARE(rig.timerLines(), QStringList{"timer 750"});

    // The next window starts at 750 again but speeds up on the fifth return of the run.
    rig.transcript.clear();
    DazUdivarRules& rules = rig.open();
    QCOMPARE(rules.interval(), 750);
    rig.play("tt");
    QCOMPARE(rules.interval(), 750);
    rig.play("tt");
    QCOMPARE(rules.interval(), 700);
    QCOMPARE(rig.timer.due, rig.timer.now + 700);
    rig.play("tttttttttt");  // the tenth return
    QCOMPARE(rig.appearances, 10);
    QCOMPARE(rig.timerLines(), (QStringList{"timer 750", "timer 700", "timer 650"}));
}

void DazUdivarTest::intervalStopsAtItsFloor() {
    BatRig rig;
    DazUdivarRules& rules = rig.open();
    // A player who presses every bat and never lets go on it: no hits, no misses, no end.
    for (int round = 0; round < 100; ++round) rig.play("ptt");
    QVERIFY(!rules.ended());
    QCOMPARE(rules.misses(), 0);
    QStringList expected;
    for (int ms = 750; ms >= 100; ms -= 50) expected << QStringLiteral("timer %1").arg(ms);
    QCOMPARE(rig.timerLines(), expected);
    QCOMPARE(rules.interval(), DazUdivarRules::kIntervalFloor);
    QCOMPARE(rig.timer.interval, 100);
}

void DazUdivarTest::batStaysOnThePanels_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("left panel, top left") << 0 << 0 << 0 << QPoint(49, 41);
    QTest::newRow("left panel, bottom right") << 0 << 149 << 329 << QPoint(198, 370);
    QTest::newRow("right panel, top left") << 1 << 0 << 0 << QPoint(371, 41);
    QTest::newRow("right panel, bottom right") << 1 << 149 << 329 << QPoint(520, 370);
}

void DazUdivarTest::batStaysOnThePanels() {
    QFETCH(int, side);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(QPoint, place);
    BatRig rig;
    rig.random.push({side, across, down});
    DazUdivarRules& rules = rig.open();
    QCOMPARE(rules.batPosition(), place);
    QCOMPARE(rig.random.ranges, (QList<int>{2, 150, 330}));

    // A returning bat is placed the same way; here on the other panel.
    rig.random.push({1 - side, across, down});
    rig.play("tt");
    QCOMPARE(rules.batPosition(), place + QPoint(side == 0 ? 322 : -322, 0));
    QCOMPARE(rig.random.ranges, (QList<int>{2, 150, 330, 2, 150, 330}));
}

QTEST_MAIN(DazUdivarTest)
#include "tst_dazudivar.moc"
