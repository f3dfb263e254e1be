// SPDX-License-Identifier: GPL-3.0-or-later
// Rozid: outcomes, pieces left alone, the waits after a miss and what happens in them, the
// pace and its floor, the picture numbers, and the lids and their sounds.

#include "rules/minigames/RozidRules.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
struct RozidRig {
    explicit RozidRig(bool soundEffects = true, bool libraryMissing = false) {
        if (libraryMissing) shelf.missing.insert(QStringLiteral("SFX.DLL"));
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
    }
    Transcript transcript;
    Requirements requirements;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    std::optional<GameSounds> sounds;
    VirtualTimer timer{transcript};
    std::optional<RozidRules> rules;

    RozidRules& open() {
        rules.emplace(requirements, random, clock, *sounds, timer);
        return *rules;
    }
    int wrongBin() const { return rules->kind() % RozidRules::kKinds + 1; }
    // A click as the toolkit reports it: the button goes down, the click, the button comes up.
    void clickBin(int bin) {
        rules->pressBin(bin);
        rules->sortInto(bin);
        rules->releaseBin(bin);
    }
    // t a tick, r a click on the right bin, w a click on a wrong one.
    void play(const QString& moves) {
        for (QChar move : moves) {
            QVERIFY2(!rules->ended(), "the game ended before the last move");
            if (move == u't') rules->showNextPiece();
            if (move == u'r') clickBin(rules->kind());
            if (move == u'w') clickBin(wrongBin());
        }
    }
};
}  // namespace

class RozidTest : public QObject {
    Q_OBJECT
  private slots:
    void pieceNamesAreComplete();
    void outcomes_data();
    void outcomes();
    void untouchedGameLosesOnTheTenthTick();
    void paceQuickensEveryFifthTickDownToItsFloor();
    void twoPiecesInARowNeverShareANumber();
    void missOfATickShowsAfterItsFreeze();
    void wrongBinShowsItsMissBeforeItsWait();
    void eventsInTheWaitOfAWrongBin_data();
    void eventsInTheWaitOfAWrongBin();
    void lidsAndTheirSounds();
    void withoutSoundsTheLidsStillMove_data();
    void withoutSoundsTheLidsStillMove();
};

void RozidTest::pieceNamesAreComplete() {
    QSet<QString> names;
    for (int kind = 1; kind <= 4; ++kind)
        for (int number = 1; number <= 10; ++number) {
            const QString name = RozidRules::pieceName(kind, number);
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
            names.insert(name);
        }
    QCOMPARE(RozidRules::pieceName(2, 1), QStringLiteral("Bananenschale"));
    QCOMPARE(RozidRules::prefix(3), QStringLiteral("gs"));
    QVERIFY(RozidRules::pieceName(5, 1).isEmpty());
    QVERIFY(RozidRules::pieceName(1, 11).isEmpty());
}

void RozidTest::outcomes_data() {
    QTest::addColumn<int>("muelliHits");
    QTest::addColumn<int>("muelliMisses");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("outcome");  // 0: still running
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    QTest::newRow("no miss") << 3 << 10 << "rtrtr" << 500 << 3 << 0;
    QTest::newRow("a wrong bin") << 3 << 10 << "rtwtrtr" << 300 << 3 << 1;
    QTest::newRow("a piece left alone") << 3 << 10 << "rttrtr" << 300 << 3 << 1;
    QTest::newRow("one click per piece") << 3 << 10 << "rrrtr" << 0 << 2 << 0;
    QTest::newRow("a wrong bin costs no second miss") << 3 << 10 << "wt" << 0 << 0 << 1;
    QTest::newRow("misses reached") << 10 << 3 << "wttw" << -1 << 0 << 3;
    QTest::newRow("hits below 1 ask for one") << 0 << 10 << "r" << 500 << 1 << 0;
    QTest::newRow("misses below 1 allow one") << 3 << -5 << "rtw" << -1 << 1 << 1;
    // A profile may ask for any number; the counters show two digits, and a game that asked
    // for more could never be left.
    const int huge = 2147483647;
    QTest::newRow("huge hits stop at 99")
        << huge << 10 << QString("rt").repeated(98) + 'r' << 500 << 99 << 0;
    QTest::newRow("huge misses stop at 99")
        << 3 << huge << QString("t").repeated(99) << -1 << 0 << 99;
}

void RozidTest::outcomes() {
    QFETCH(int, muelliHits);
    QFETCH(int, muelliMisses);
    QFETCH(QString, moves);
    QFETCH(int, outcome);
    QFETCH(int, hits);
    QFETCH(int, misses);
    RozidRig rig;
    rig.requirements.RozidHits = muelliHits;
    rig.requirements.RozidMisses = muelliMisses;
    RozidRules& rules = rig.open();
    rig.play(moves);
    QCOMPARE(rules.hits(), hits);
    QCOMPARE(rules.misses(), misses);
    QCOMPARE(rules.missesShown(), misses);
    QCOMPARE(rules.ended(), outcome != 0);
    QCOMPARE(rules.outcome(), outcome);
    QCOMPARE(rig.timer.running(), outcome == 0);
}

void RozidTest::untouchedGameLosesOnTheTenthTick() {
    RozidRig rig;
    RozidRules& rules = rig.open();
    for (int tick = 1; tick <= 20 && !rules.ended(); ++tick) rules.showNextPiece();
    QCOMPARE(rules.ticks(), 10);
    QCOMPARE(rules.outcome(), -1);
    QCOMPARE(rules.misses(), 10);
    QCOMPARE(rig.transcript.only("sound SFX.DLL M_Falsch").size(), 10);
    QCOMPARE(rig.transcript.only("pause").size(), 10);
    // Every tick shows its piece first; the last one ends the game after its freeze.
    QCOMPARE(
        rig.transcript.lines.mid(rig.transcript.lines.size() - 4),
        (QStringList{"sound SFX.DLL M_da", "sound SFX.DLL M_Falsch", "pause 625", "timer stop"}));
}

void RozidTest::paceQuickensEveryFifthTickDownToItsFloor() {
    RozidRig rig;
    rig.requirements.RozidHits = 1000;  // as many as the game asks for: 99
    RozidRules& rules = rig.open();
    QList<int> changedAt;
    for (int tick = 1; tick <= 90; ++tick) {
        const int before = rules.interval();
        rig.play("rt");
        if (rules.interval() != before) changedAt << tick;
    }
    QVERIFY(!rules.ended());
    QCOMPARE(changedAt, (QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
    QStringList expected;
    for (int ms = 1500; ms >= 600; ms -= 100) expected << QStringLiteral("timer %1").arg(ms);
    QCOMPARE(rig.transcript.only("timer"), expected);
    QCOMPARE(rules.interval(), RozidRules::kIntervalFloor);
}

void RozidTest::twoPiecesInARowNeverShareANumber() {
    RozidRig rig;
    rig.random.push({0, 2});        // waste paper 3
    rig.random.push({1, 2, 2, 6});  // organic waste: 3 and 3 again are drawn anew, then 7
    RozidRules& rules = rig.open();
    QCOMPARE(rules.pictureName(), QStringLiteral("ap3"));
    rules.showNextPiece();
    QCOMPARE(rules.kind(), 2);
    QCOMPARE(rules.number(), 7);
    QCOMPARE(rules.pictureName(), QStringLiteral("bio7"));
    QCOMPARE(rig.random.ranges, (QList<int>{4, 10, 4, 10, 10, 10}));
    QCOMPARE(rig.transcript.only("sound").first(), QStringLiteral("sound SFX.DLL M_da"));
}

void RozidTest::missOfATickShowsAfterItsFreeze() {
    RozidRig rig;
    RozidRules& rules = rig.open();
    bool checked = false;
    rig.clock.duringPause = [&] {
        checked = true;
        QCOMPARE(rules.misses(), 1);
        QCOMPARE(rules.missesShown(), 0);
        // The new piece is on show but cannot be sorted until the freeze is over.
        QVERIFY(rules.handled());
        rig.clickBin(rules.kind());
        QCOMPARE(rules.hits(), 0);
        QVERIFY(!rules.lidLifted(rules.kind()));
    };
    rules.showNextPiece();
    QVERIFY(checked);
    QCOMPARE(rules.missesShown(), 1);
    QVERIFY(!rules.handled());
    rig.play("r");
    QCOMPARE(rules.hits(), 1);
}

void RozidTest::wrongBinShowsItsMissBeforeItsWait() {
    RozidRig rig;
    RozidRules& rules = rig.open();
    const int wrong = rig.wrongBin();
    bool checked = false;
    rig.clock.duringPause = [&] {
        checked = true;
        QCOMPARE(rules.missesShown(), 1);
        QVERIFY(rules.lidLifted(wrong));  // the lid stays up through the wait
    };
    rig.play("w");
    QVERIFY(checked);
    QVERIFY(!rules.lidLifted(wrong));
}

void RozidTest::eventsInTheWaitOfAWrongBin_data() {
    QTest::addColumn<int>("muelliMisses");
    QTest::addColumn<QString>("inTheWait");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    // A tick in the wait shows the next piece without counting the sorted one again, and the
    // new piece can be sorted at once, still in the wait.
    QTest::newRow("tick") << 3 << "t" << 0 << 1 << 2;
    QTest::newRow("tick, right bin wins") << 3 << "tr" << 300 << 2 << 2;
    // The waiting miss has reached the requirement, and the new piece goes wrong too: the
    // count passes the requirement, and the game still ends.
    QTest::newRow("tick, wrong bin passes the misses") << 2 << "tw" << -1 << 1 << 3;
}

void RozidTest::eventsInTheWaitOfAWrongBin() {
    QFETCH(int, muelliMisses);
    QFETCH(QString, inTheWait);
    QFETCH(int, outcome);
    QFETCH(int, hits);
    QFETCH(int, misses);
    RozidRig rig;
    rig.requirements.RozidHits = 2;
    rig.requirements.RozidMisses = muelliMisses;
    RozidRules& rules = rig.open();
    rig.play("rtwt");
    int waits = 0;
    rig.clock.duringPause = [&] {
        if (++waits == 1) rig.play(inTheWait);
    };
    rig.play("w");
    QCOMPARE(rules.hits(), hits);
    QCOMPARE(rules.misses(), misses);
    QCOMPARE(rules.outcome(), outcome);
    QCOMPARE(rig.transcript.only("timer stop").size(), outcome ? 1 : 0);
    if (outcome == 0) QVERIFY(!rules.handled());  // the new piece is still open
}

void RozidTest::lidsAndTheirSounds() {
    RozidRig rig;
    RozidRules& rules = rig.open();
    const int right = rules.kind();
    const int wrong = rig.wrongBin();
    rig.transcript.clear();

    // Pressed and released elsewhere: the lid goes up and down with both sounds.
    rules.pressBin(wrong);
    QVERIFY(rules.lidLifted(wrong));
    rules.releaseBin(wrong);
    QVERIFY(!rules.lidLifted(wrong));
    // A right click has no sound of its own, and the lid falls shut silently.
    rig.clickBin(right);
    QVERIFY(!rules.lidLifted(right));
    QCOMPARE(rig.transcript.lines,
             (QStringList{"sound SFX.DLL M_Auf", "sound SFX.DLL M_zu", "sound SFX.DLL M_Auf"}));
    // The piece is sorted: a press neither sounds nor lifts a lid.
    rig.transcript.clear();
    rules.pressBin(wrong);
    QVERIFY(!rules.lidLifted(wrong));
    rules.releaseBin(wrong);
    QVERIFY(rig.transcript.lines.isEmpty());

    // A press that ends after the next piece has come closes the lid with its sound.
    rules.showNextPiece();
    rules.pressBin(right);
    rules.showNextPiece();  // the freeze after this miss: no lid, no sound
    rules.releaseBin(right);
    rules.pressBin(rules.kind());
    rules.sortInto(rules.kind() % 4 + 1);
    rules.releaseBin(rules.kind());
    QCOMPARE(rig.transcript.lines,
             (QStringList{"sound SFX.DLL M_da", "sound SFX.DLL M_Auf", "sound SFX.DLL M_da",
                          "sound SFX.DLL M_Falsch", "pause 625", "sound SFX.DLL M_zu",
                          "sound SFX.DLL M_Auf", "sound SFX.DLL M_Falsch", "pause 625"}));
    QVERIFY(!rules.lidLifted(right));
}

void RozidTest::withoutSoundsTheLidsStillMove_data() {
    addRowsWithoutSounds();
}

void RozidTest::withoutSoundsTheLidsStillMove() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryMissing);
    RozidRig rig(soundEffects, libraryMissing);
    rig.requirements.RozidMisses = 2;
    RozidRules& rules = rig.open();
    rules.pressBin(1);
    QVERIFY(rules.lidLifted(1));
    rig.play("wtt");
    QCOMPARE(rules.outcome(), -1);
    QCOMPARE(rig.transcript.only("sound"), QStringList{});
    QCOMPARE(rig.transcript.only("message"),
             libraryMissing ? QStringList{"message Fehler beim Laden der DLL"} : QStringList{});
    QCOMPARE(rig.clock.paused, 2 * 625);  // the freezes are the game's, not the sounds'
}

QTEST_MAIN(RozidTest)
#include "tst_rozid.moc"
