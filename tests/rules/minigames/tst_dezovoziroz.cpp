// SPDX-License-Identifier: GPL-3.0-or-later
// Dezov Oziroz: sixes into the grid, the ones that take them out again, the end of the game
// against the requirement, the rolling wait, and clicks that do nothing.

#include "rules/minigames/DezovOzirozRules.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
using Throws = QList<QList<int>>;

struct DiceRig {
    explicit DiceRig(bool soundEffects = true, bool libraryMissing = false) {
        if (libraryMissing) shelf.missing.insert("SFX.DLL");
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(random, clock, *sounds, requirements);
    }
    // "Würfeln" with chance that shows these values on the dice still free, lowest number first.
    void roll(const QList<int>& values) {
        for (int v : values) random.push({v - 1});
        rules->throwDice();
        QVERIFY2(random.exhausted(), "more values than free dice");
    }
    void moveSixes() {
        for (int die = 1; die <= 4; ++die)
            if (rules->die(die) == 6) rules->moveSix(die);
    }
    // One round of a single throw each, its sixes moved, then ended.
    void playRounds(const Throws& rounds) {
        for (const QList<int>& values : rounds) {
            roll(values);
            moveSixes();
            rules->endRound();
        }
    }
    // The grid row by row, "1" for a six: "1100 1000 0000".
    QString grid() const {
        QStringList rows;
        for (int r = 1; r <= 3; ++r) {
            QString row;
            for (int c = 1; c <= 4; ++c) row += rules->cell(r, c) ? u'1' : u'0';
            rows << row;
        }
        return rows.join(u' ');
    }
    bool diceEmpty() const {
        for (int die = 1; die <= 4; ++die)
            if (rules->die(die) != 0) return false;
        return true;
    }

    Transcript transcript;
    Requirements requirements;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    std::optional<GameSounds> sounds;
    std::optional<DezovOzirozRules> rules;
};

const QList<int> kNoSix{2, 3, 4, 5};
}  // namespace

class DezovOzirozTest : public QObject {
    Q_OBJECT
  private slots:
    void onesTakeSixesOut_data();
    void onesTakeSixesOut();
    void outcomeAgainstTheRequirement_data();
    void outcomeAgainstTheRequirement();
    void movedDiceSitOutTheRound();
    void countsAndButtonsThroughTheRounds();
    void throwWaitsForTheRollingSound();
    void clicksThatDoNothing();
    void withoutSoundsNothingWaits_data();
    void withoutSoundsNothingWaits();
};

void DezovOzirozTest::onesTakeSixesOut_data() {
    QTest::addColumn<Throws>("rounds");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("fwEins");  // how often "FW_Eins" played

    QTest::newRow("two ones: row 2 col 2, then row 1 col 3")
        << Throws{{6, 6, 6, 2}, {6, 6, 2, 2}, {1, 1, 2, 3}} << "1100 1000 0000" << 1;
    QTest::newRow("the latest row pays first")
        << Throws{{6, 6, 6, 6}, {6, 1, 3, 3}} << "1111 0000 0000" << 1;
    QTest::newRow("second pass over the rows")
        << Throws{{6, 6, 6, 6}, {6, 1, 1, 1}} << "1100 0000 0000" << 1;
    QTest::newRow("more ones than sixes empty the grid")
        << Throws{{6, 6, 2, 2}, {1, 1, 1, 4}} << "0000 0000 0000" << 1;
    QTest::newRow("as many ones as sixes")
        << Throws{{6, 6, 3, 3}, {1, 1, 5, 5}} << "0000 0000 0000" << 1;
    QTest::newRow("ones and no sixes") << Throws{{1, 1, 2, 3}} << "0000 0000 0000" << 1;
    QTest::newRow("the ones beside moved sixes, first throw")
        << Throws{{6, 1, 1, 3}} << "0000 0000 0000" << 1;
    QTest::newRow("one six moved, one one left")
        << Throws{{6, 6, 6, 2}, {6, 2, 2, 1}} << "1110 0000 0000" << 1;
    QTest::newRow("no ones") << Throws{{6, 2, 2, 2}, {6, 6, 3, 3}} << "1000 1100 0000" << 0;
}

void DezovOzirozTest::onesTakeSixesOut() {
    QFETCH(Throws, rounds);
    QFETCH(QString, grid);
    QFETCH(int, fwEins);
    DiceRig rig;
    rig.playRounds(rounds);
    QCOMPARE(rig.grid(), grid);
    QCOMPARE(rig.transcript.only("sound SFX.DLL FW_Eins").size(), fwEins);
    QVERIFY2(rig.diceEmpty(), "the evaluated throw stays on the dice");
}

void DezovOzirozTest::outcomeAgainstTheRequirement_data() {
    QTest::addColumn<int>("sixesNeeded");
    QTest::addColumn<Throws>("rounds");
    QTest::addColumn<int>("outcome");
    const QList<int> four{6, 6, 6, 6};
    QTest::newRow("full grid") << 6 << Throws{four, four, four} << 1200;
    QTest::newRow("exactly 6 of 6") << 6 << Throws{{6, 6, 6, 2}, {6, 6, 6, 2}, kNoSix} << 600;
    QTest::newRow("5 of 6") << 6 << Throws{{6, 6, 6, 2}, {6, 6, 2, 2}, kNoSix} << -1;
    QTest::newRow("a one in the last round costs the win")
        << 6 << Throws{{6, 6, 6, 2}, {6, 6, 6, 2}, {1, 2, 3, 4}} << -1;
    QTest::newRow("exactly 8 of 8") << 8 << Throws{four, {6, 6, 6, 6}, kNoSix} << 800;
    QTest::newRow("7 of 8") << 8 << Throws{four, {6, 6, 6, 2}, kNoSix} << -1;
    // A requirement below 1 (unchecked from a profile) still needs one six, so an empty
    // grid cannot end the game with 0, which would be neither won nor lost.
    QTest::newRow("needed 0, empty grid") << 0 << Throws{kNoSix, kNoSix, kNoSix} << -1;
    QTest::newRow("needed -3, empty grid") << -3 << Throws{kNoSix, kNoSix, kNoSix} << -1;
    QTest::newRow("needed 0, one six") << 0 << Throws{{6, 2, 2, 2}, kNoSix, kNoSix} << 100;
    QTest::newRow("needed 13") << 13 << Throws{four, four, four} << -1;
}

void DezovOzirozTest::outcomeAgainstTheRequirement() {
    QFETCH(int, sixesNeeded);
    QFETCH(Throws, rounds);
    QFETCH(int, outcome);
    DiceRig rig;
    rig.playRounds(rounds.mid(0, 2));
    QVERIFY(!rig.rules->done());
    // Read when the third round ends, not when the window opened.
    rig.requirements.Sixes = sixesNeeded;
    rig.playRounds(rounds.mid(2));
    QVERIFY(rig.rules->done());
    QCOMPARE(rig.rules->outcome(), outcome);
}

void DezovOzirozTest::movedDiceSitOutTheRound() {
    DiceRig rig;
    rig.roll({6, 1, 2, 2});
    rig.rules->moveSix(1);
    QCOMPARE(rig.grid(), QStringLiteral("1000 0000 0000"));
    QCOMPARE(rig.rules->die(1), 0);
    QCOMPARE(rig.rules->die(2), 1);  // the one stays until the next throw
    QVERIFY(rig.rules->moved(1));

    rig.random.ranges.clear();
    rig.roll({3, 3, 3});  // die 1 is not thrown again; the one is re-rolled
    QCOMPARE(rig.random.ranges, (QList<int>{6, 6, 6}));
    QCOMPARE(rig.rules->die(1), 0);
    QCOMPARE(rig.rules->ones(), 0);

    rig.roll({6, 1, 4});  // the third throw: "Würfeln" is done for this round
    QVERIFY(!rig.rules->throwEnabled());
    rig.rules->throwDice();
    QCOMPARE(rig.rules->throws(), 3);
    QCOMPARE(rig.transcript.only("sound SFX.DLL FW_Wuerfeln").size(), 3);
    rig.rules->moveSix(2);  // but its six can still be moved
    QCOMPARE(rig.grid(), QStringLiteral("1100 0000 0000"));
    QCOMPARE(rig.transcript.only("sound SFX.DLL FW_Sechs").size(), 2);

    rig.rules->endRound();  // the one left on die 3 costs the latest six
    QCOMPARE(rig.grid(), QStringLiteral("1000 0000 0000"));
    rig.random.ranges.clear();
    rig.roll(kNoSix);  // a new round throws all four again
    QCOMPARE(rig.random.ranges.size(), 4);
    QVERIFY(!rig.rules->moved(1) && !rig.rules->moved(2));
}

void DezovOzirozTest::countsAndButtonsThroughTheRounds() {
    DiceRig rig;
    DezovOzirozRules& r = *rig.rules;
    auto shown = [&] {
        return QStringLiteral("lr %1 lw %2 %3%4 %5")
            .arg(r.shownRound())
            .arg(r.shownThrows())
            .arg(r.throwEnabled() ? "W" : "-", r.endRoundEnabled() ? "N" : "-",
                 r.endRoundCaption());
    };
    QCOMPARE(shown(), QStringLiteral("lr 1 lw 1 W- Nächste Runde"));
    r.endRound();  // before the first throw: not yet
    QCOMPARE(r.round(), 1);
    rig.roll(kNoSix);
    QCOMPARE(shown(), QStringLiteral("lr 1 lw 1 WN Nächste Runde"));
    rig.roll(kNoSix);
    QCOMPARE(shown(), QStringLiteral("lr 1 lw 2 WN Nächste Runde"));
    r.endRound();
    QCOMPARE(shown(), QStringLiteral("lr 2 lw 0 W- Nächste Runde"));
    r.endRound();  // again before the round's first throw: nothing
    QCOMPARE(r.round(), 2);
    rig.roll(kNoSix);
    rig.roll(kNoSix);
    rig.roll(kNoSix);
    QCOMPARE(shown(), QStringLiteral("lr 2 lw 3 -N Nächste Runde"));
    r.endRound();
    QCOMPARE(shown(), QStringLiteral("lr 3 lw 0 W- Und Tschüss..."));
    rig.roll(kNoSix);
    QCOMPARE(shown(), QStringLiteral("lr 3 lw 1 WN Und Tschüss..."));
    QVERIFY(!r.done());
    r.endRound();
    QVERIFY(r.done());
    QCOMPARE(r.outcome(), -1);
}

void DezovOzirozTest::throwWaitsForTheRollingSound() {
    DiceRig rig;
    rig.roll({6, 1, 2, 2});
    rig.rules->moveSix(1);
    rig.transcript.clear();
    bool busy = false, cleared = false;
    rig.clock.duringPause = [&] {
        busy = rig.rules->busy();
        cleared = rig.diceEmpty();
        // Neither button nor die does anything while the dice roll.
        rig.rules->throwDice();
        rig.rules->endRound();
        for (int die = 1; die <= 4; ++die) rig.rules->moveSix(die);
    };
    rig.roll({5, 5, 5});
    QVERIFY(busy && cleared);
    QVERIFY(!rig.rules->busy());
    QCOMPARE(rig.transcript.lines, (QStringList{"sound SFX.DLL FW_Wuerfeln", "pause 1410"}));
    QCOMPARE(rig.rules->throws(), 2);
    QCOMPARE(rig.rules->round(), 1);
    QCOMPARE(rig.grid(), QStringLiteral("1000 0000 0000"));
    QCOMPARE(rig.rules->die(2), 5);
}

void DezovOzirozTest::clicksThatDoNothing() {
    DiceRig rig;
    for (int die = 1; die <= 4; ++die) rig.rules->moveSix(die);  // before the first throw
    rig.roll({6, 5, 1, 6});
    rig.rules->moveSix(2);  // a five
    rig.rules->moveSix(3);  // a one
    rig.rules->moveSix(0);
    rig.rules->moveSix(5);
    QCOMPARE(rig.grid(), QStringLiteral("0000 0000 0000"));
    rig.rules->moveSix(4);
    rig.rules->moveSix(4);  // moved already: nothing more
    QCOMPARE(rig.grid(), QStringLiteral("1000 0000 0000"));
    rig.rules->endRound();  // the one takes the six back; die 1's six was not moved
    for (int die = 1; die <= 4; ++die) rig.rules->moveSix(die);  // after the round
    QCOMPARE(rig.grid(), QStringLiteral("0000 0000 0000"));
    QCOMPARE(rig.transcript.only("sound SFX.DLL FW_Sechs").size(), 1);
}

void DezovOzirozTest::withoutSoundsNothingWaits_data() {
    addRowsWithoutSounds();
}

void DezovOzirozTest::withoutSoundsNothingWaits() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryMissing);
    DiceRig rig(soundEffects, libraryMissing);
    rig.roll({6, 1, 2, 3});
    rig.rules->moveSix(1);
    QCOMPARE(rig.grid(), QStringLiteral("1000 0000 0000"));
    rig.rules->endRound();
    QCOMPARE(rig.grid(), QStringLiteral("0000 0000 0000"));
    QCOMPARE(rig.rules->round(), 2);
    QCOMPARE(rig.clock.paused, 0);
    QCOMPARE(rig.transcript.lines,
             libraryMissing ? QStringList{"message Fehler beim Laden der DLL"} : QStringList{});
}

QTEST_MAIN(DezovOzirozTest)
#include "tst_dezovoziroz.moc"
