// SPDX-License-Identifier: GPL-3.0-or-later
// Olga's Gesangsstunde: whole lessons in virtual time, the requirement's bounds, clicks while
// Olga sings, wrong heads, repeated tones, the struck heads and the round counter.

#include "rules/minigames/GesangsstundeRules.h"
#include "support/Fakes.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {
struct LessonRig {
    Transcript transcript;
    Requirements requirements;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    GameSounds sounds{shelf, shelf.open(QStringLiteral("OLGA05.DLL"))};
    GesangsstundeRules rules{random, clock, sounds, requirements};

    // Clicks the heads the way a player with a perfect ear does, until the lesson ends.
    void playPerfectly() {
        for (int clicks = 0; !rules.ended() && clicks < 1000; ++clicks) {
            const int head = rules.tone(rules.position());
            rules.pressHead(head);
            rules.strikeHead(head);
        }
    }
    // Clicks the given heads, each pressed first.
    void click(std::initializer_list<int> heads) {
        for (int head : heads) {
            QVERIFY2(!rules.ended(), "the lesson ended before the last click");
            rules.pressHead(head);
            rules.strikeHead(head);
        }
    }
    int count(const QString& line) const { return int(transcript.lines.count(line)); }
    qsizetype tones() const {
        return transcript.only(QStringLiteral("sound OLGA05.DLL waah")).size();
    }
};
}  // namespace

class GesangsstundeTest : public QObject {
    Q_OBJECT
  private slots:
    void perfectLessons_data();
    void perfectLessons();
    void firstRoundInOrder();
    void wrongHead_data();
    void wrongHead();
    void repeatedToneIsClickedEachTime();
    void inputCountsOnlyWhileListening();
    void pressedHeadStaysStruckUntilItSounds();
    void roundCounterWaitsForThePlayback();
    void activatedAgainTheLessonGoesOn();
};

void GesangsstundeTest::perfectLessons_data() {
    QTest::addColumn<int>("sequenceLength");
    QTest::addColumn<int>("tones");  // the length of the winning sequence
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("25") << 25 << 25;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("30, all the sequence holds") << 30 << 30;
    QTest::newRow("0 asks for one") << 0 << 1;
    QTest::newRow("negative asks for one") << -4 << 1;
    QTest::newRow("31 stops at thirty") << 31 << 30;
    QTest::newRow("far above stops at thirty") << 100000 << 30;
}

void GesangsstundeTest::perfectLessons() {
    QFETCH(int, sequenceLength);
    QFETCH(int, tones);
    LessonRig rig;
    rig.requirements.SequenceLength = sequenceLength;
    rig.rules.startLesson();
    rig.playPerfectly();

    QVERIFY(rig.rules.ended());
    QCOMPARE(rig.rules.outcome(), 400);
    QCOMPARE(rig.rules.sequenceLength(), tones);
    QCOMPARE(rig.rules.roundShown(), tones);
    // One playback per round, each one tone longer; every tone is clicked once more.
    const int played = tones * (tones + 1) / 2;
    QCOMPARE(rig.random.ranges, QList<int>(tones, 5));
    QCOMPARE(rig.tones(), 2 * played);
    QCOMPARE(rig.count("sound OLGA05.DLL Hallo"), 1);
    QCOMPARE(rig.count("pause 200"), tones - 1);
    QCOMPARE(rig.clock.paused, 3800 + played * (750 + 100) + played * 750 + (tones - 1) * 200);
}

void GesangsstundeTest::firstRoundInOrder() {
    LessonRig rig;
    rig.random.push({2, 4});  // heads 3, then 5
    rig.rules.startLesson();
    QCOMPARE(rig.transcript.lines,
             (QStringList{"sound OLGA05.DLL Hallo", "pause 3800", "sound OLGA05.DLL waah3",
                          "pause 750", "pause 100"}));
    QVERIFY(rig.rules.inputEnabled());
    QCOMPARE(rig.rules.position(), 1);

    rig.transcript.clear();
    rig.click({3});
    QCOMPARE(rig.transcript.lines,
             (QStringList{"sound OLGA05.DLL waah3", "pause 750", "pause 200",
                          "sound OLGA05.DLL waah3", "pause 750", "pause 100",
                          "sound OLGA05.DLL waah5", "pause 750", "pause 100"}));
    QCOMPARE(rig.rules.roundShown(), 2);
}

void GesangsstundeTest::wrongHead_data() {
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("asked");  // tones played in playbacks before the end
    QTest::newRow("first round") << QList<int>{1} << QList<int>{4} << 1;
    QTest::newRow("third round, second tone")
        << QList<int>{1, 3, 0} << QList<int>{2, 2, 4, 2, 5} << 6;
    QTest::newRow("last tone of the last round")
        << QList<int>{0, 1, 2} << QList<int>{1, 1, 2, 1, 2, 4} << 6;
}

void GesangsstundeTest::wrongHead() {
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, clicks);
    QFETCH(int, asked);
    LessonRig rig;
    rig.requirements.SequenceLength = 3;
    for (int draw : draws) rig.random.push({draw});
    rig.rules.startLesson();
    for (int head : clicks) rig.click({head});

    QVERIFY(rig.rules.ended());
    QCOMPARE(rig.rules.outcome(), -1);
    // The wrong head still sounds; the rest of the sequence is not asked for.
    QCOMPARE(rig.transcript.lines.last(), QStringLiteral("pause 750"));
    QCOMPARE(rig.tones(), asked + int(clicks.size()));
    rig.rules.strikeHead(1);
    QCOMPARE(rig.tones(), asked + int(clicks.size()));
}

void GesangsstundeTest::repeatedToneIsClickedEachTime() {
    LessonRig rig;
    rig.requirements.SequenceLength = 3;
    rig.random.push({2, 2, 2});
    rig.rules.startLesson();
    rig.click({3, 3, 3});
    QCOMPARE(rig.rules.sequenceLength(), 3);
    QCOMPARE(rig.rules.position(), 1);
    rig.click({3, 3});
    QVERIFY(!rig.rules.ended());
    QCOMPARE(rig.rules.position(), 3);
    rig.click({3});
    QCOMPARE(rig.rules.outcome(), 400);
    QCOMPARE(rig.count("sound OLGA05.DLL waah3"), 12);
}

void GesangsstundeTest::inputCountsOnlyWhileListening() {
    LessonRig rig;
    rig.random.push({0, 1});
    // The player hammers head 4 in every wait: during the greeting, the playback and the tone
    // of an accepted click.
    int tries = 0;
    rig.clock.duringPause = [&rig, &tries] {
        ++tries;
        rig.rules.pressHead(4);
        rig.rules.strikeHead(4);
        QVERIFY(!rig.rules.struck(4));
    };
    QVERIFY(!rig.rules.inputEnabled());
    rig.rules.startLesson();
    QCOMPARE(tries, 3);
    QCOMPARE(rig.tones(), 1);
    QCOMPARE(rig.rules.position(), 1);

    rig.click({1});  // right; its tone's wait and the next playback take more tries
    QVERIFY(!rig.rules.ended());
    QCOMPARE(rig.rules.sequenceLength(), 2);
    QCOMPARE(rig.rules.position(), 1);
    QCOMPARE(tries, 3 + 2 + 4);
    QCOMPARE(rig.count("sound OLGA05.DLL waah4"), 0);
}

void GesangsstundeTest::pressedHeadStaysStruckUntilItSounds() {
    LessonRig rig;
    rig.random.push({0, 1, 3});  // heads 1, 2, 4
    rig.rules.startLesson();
    QVERIFY(!rig.rules.struck(1));

    // Pressed on head 2 and released outside: the hammer stays down, nothing is counted.
    rig.rules.pressHead(2);
    QVERIFY(rig.rules.struck(2));
    QCOMPARE(rig.tones(), 1);
    QCOMPARE(rig.rules.position(), 1);

    QList<bool> seen;
    rig.clock.duringPause = [&rig, &seen] { seen << rig.rules.struck(2); };
    rig.click({1});  // the next playback sounds head 2 and lifts its hammer
    // The clicked tone, the wait for the next round, head 1 (750, 100), head 2 (750, 100).
    QCOMPARE(seen, (QList<bool>{true, true, true, true, true, false}));
    QVERIFY(!rig.rules.struck(1));
    QVERIFY(!rig.rules.struck(2));
}

void GesangsstundeTest::roundCounterWaitsForThePlayback() {
    LessonRig rig;
    rig.random.push({0, 1});
    QCOMPARE(rig.rules.roundShown(), 0);
    QList<int> shown;
    rig.clock.duringPause = [&rig, &shown] { shown << rig.rules.roundShown(); };
    rig.rules.startLesson();
    QCOMPARE(shown, (QList<int>{0, 1, 1}));  // greeting, then round 1 during its playback
    shown.clear();
    rig.click({1});
    QCOMPARE(shown, (QList<int>{1, 1, 1, 1, 1, 1}));  // unchanged until the playback has ended
    QCOMPARE(rig.rules.roundShown(), 2);
}

void GesangsstundeTest::activatedAgainTheLessonGoesOn() {
    LessonRig rig;
    rig.clock.duringPause = [&rig] { rig.rules.startLesson(); };
    rig.rules.startLesson();
    rig.clock.duringPause = nullptr;
    rig.rules.startLesson();
    QCOMPARE(rig.count("sound OLGA05.DLL Hallo"), 1);
    QCOMPARE(rig.rules.sequenceLength(), 1);
    QCOMPARE(rig.tones(), 1);
}

QTEST_MAIN(GesangsstundeTest)
#include "tst_gesangsstunde.moc"
