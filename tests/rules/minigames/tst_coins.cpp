// SPDX-License-Identifier: GPL-3.0-or-later
// Coins: the five ways a game ends, the closing wait with its ignored clicks, and the silent
// game.

#include "rules/minigames/CoinsRules.h"
#include "support/CoinDraws.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
// Tests the coin game's rules through a rig that scripts the twelve coin draws and records sounds,
// messages, repaints and pauses in one transcript, with waits run on a virtual clock. Each test
// turns coins by number, may call stop() for "Ende", then checks done(), outcome(), sum() and the
// transcript. In the rows, 21 gives 500, seven coins below 21 give 250, Ende at 17 to 20 gives
// 100, and going over 21 or Ende below 17 gives -1. The closing wait must ignore every click.
struct CoinsRig {
    // The coins are queued and the missing library marked before sounds and rules are emplaced,
    // because the rules draw all twelve values as they are built (see the twelve ranges checked in
    // coinValuesAreDrawnInOrder).
    explicit CoinsRig(const QList<int>& values, bool soundEffects = true,
                      bool libraryMissing = false) {
        layCoins(random, values);
        if (libraryMissing) shelf.missing.insert("SFX.DLL");
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(random, clock, *sounds);
        // The repaint logs the current sum, so a test can see where the screen update falls
        // between the sounds and the pause.
        rules->setRepaint(
            [this] { transcript.add(QStringLiteral("repaint %1").arg(rules->sum())); });
    }
    // Turns these coins, in order.
    void turn(const QList<int>& coins) {
        for (int coin : coins) rules->turnCoin(coin);
    }

    // Declared first because the clock and shelf below take the transcript while they are built.
    Transcript transcript;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    // Kept optional so they are built in the constructor body, after the coins and shelf are set
    // up.
    std::optional<GameSounds> sounds;
    std::optional<CoinsRules> rules;
};

// Seven of these sum to 7, well below 21, which leads to the seven-coin ending.
const QList<int> kTwelveOnes(12, 1);
}  // namespace

class CoinsTest : public QObject {
    Q_OBJECT
  private slots:
    void coinValuesAreDrawnInOrder();
    void endings_data();
    void endings();
    void decidingCoinCutsItsOwnSound();
    void clicksDuringTheClosingWaitChangeNothing_data();
    void clicksDuringTheClosingWaitChangeNothing();
    void withoutSoundsTheGameEndsAtOnce_data();
    void withoutSoundsTheGameEndsAtOnce();
};

void CoinsTest::coinValuesAreDrawnInOrder() {
    CoinsRig rig({3, 9, 1, 3, 5, 5, 7, 2, 8, 4, 6, 3});
    // One draw with range 9 for each of the twelve coins.
    QCOMPARE(rig.random.ranges, QList<int>(12, 9));
    QCOMPARE(rig.rules->value(1), 3);
    QCOMPARE(rig.rules->value(2), 9);
    QCOMPARE(rig.rules->value(12), 3);
    // A coin is turned once: a second click on it counts nothing.
    rig.turn({2, 2});
    QCOMPARE(rig.rules->sum(), 9);
    QCOMPARE(rig.rules->turned(), 1);
    QCOMPARE(rig.rules->slotValue(1), 9);
    QCOMPARE(rig.rules->slotValue(2), 0);
}

void CoinsTest::endings_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("coins");  // coins turned, in order
    QTest::addColumn<bool>("ende");         // "Ende" afterwards
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("endSound");
    QTest::addColumn<int>("wait");

    const QList<int> seven{1, 2, 3, 4, 5, 6, 7};
    // No coin turned: Ende on a sum of 0 loses, with "C_Zuviel" and a 920 ms wait.
    QTest::newRow("Ende at once") << kTwelveOnes << QList<int>{} << true << -1 << 0 << "C_Zuviel"
                                  << 920;
    QTest::newRow("seven small coins")
        << kTwelveOnes << seven << false << 250 << 7 << "C_21" << 1000;
    // 1+1+1+1+1+7 = 12, and the seventh coin's 9 makes 21, so this scores 500 and not the
    // seven-coin 250.
    QTest::newRow("21 on the seventh coin") << QList<int>{1, 1, 1, 1, 1, 7, 9, 1, 1, 1, 1, 1}
                                            << seven << false << 500 << 21 << "C_21" << 1000;
    // 5 + 8 + 9 = 22 on the seventh coin, one over 21, so the game is lost.
    QTest::newRow("22 on the seventh coin") << QList<int>{1, 1, 1, 1, 1, 8, 9, 1, 1, 1, 1, 1}
                                            << seven << false << -1 << 22 << "C_Zuviel" << 920;
    // Coins 12, 1 and 10 give 9 + 9 + 3 = 21, which ends the game after three coins.
    QTest::newRow("21 on the third coin")
        << QList<int>{9, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 9} << QList<int>{12, 1, 10} << false << 500
        << 21 << "C_21" << 1000;
    QTest::newRow("over 21") << QList<int>{1, 1, 1, 9, 9, 9, 1, 1, 1, 1, 1, 1}
                             << QList<int>{4, 5, 6} << false << -1 << 27 << "C_Zuviel" << 920;
    QTest::newRow("Ende with 17") << QList<int>{9, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                  << QList<int>{1, 2} << true << 100 << 17 << "C_21" << 1000;
    QTest::newRow("Ende with 20") << QList<int>{9, 9, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                  << QList<int>{1, 2, 3} << true << 100 << 20 << "C_21" << 1000;
    QTest::newRow("Ende with 16") << QList<int>{9, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                  << QList<int>{1, 2} << true << -1 << 16 << "C_Zuviel" << 920;
    QTest::newRow("Ende with six coins")
        << QList<int>{3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1} << QList<int>{1, 2, 3, 4, 5, 6} << true
        << 100 << 18 << "C_21" << 1000;
}

void CoinsTest::endings() {
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, coins);
    QFETCH(bool, ende);
    QFETCH(int, outcome);
    QFETCH(int, sum);
    QFETCH(QString, endSound);
    QFETCH(int, wait);

    CoinsRig rig(values);
    // playing() is checked before each turn, so a game that ends too early fails here. slotValue(i
    // + 1) holds the value of the i-th coin turned.
    for (int i = 0; i < coins.size(); ++i) {
        QVERIFY2(rig.rules->playing(), "the game ended before the last coin");
        rig.rules->turnCoin(coins[i]);
        QCOMPARE(rig.rules->slotValue(i + 1), values[coins[i] - 1]);
        QVERIFY(rig.rules->isTurned(coins[i]));
    }
    if (ende) rig.rules->stop();

    QVERIFY(rig.rules->done());
    QVERIFY(!rig.rules->playing());
    QCOMPARE(rig.rules->outcome(), outcome);
    QCOMPARE(rig.rules->sum(), sum);
    QCOMPARE(rig.rules->turned(), coins.size());
    // Each turn plays "C_move", then comes the end sound and one pause of the ending's length.
    QStringList expected(coins.size(), "sound SFX.DLL C_move");
    expected << "sound SFX.DLL " + endSound << QStringLiteral("pause %1").arg(wait);
    QCOMPARE(rig.transcript.only("sound") + rig.transcript.only("pause"), expected);
    QCOMPARE(rig.clock.paused, wait);
}

void CoinsTest::decidingCoinCutsItsOwnSound() {
    CoinsRig rig({9, 9, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    rig.turn({1, 2});
    rig.transcript.clear();
    // 9 + 9 + 3 = 21 on this coin, so the move sound, the end sound, the repaint and the wait all
    // come from this one turn.
    rig.turn({3});
    // The end sound follows "C_move" at once, and the sum is on screen before the wait.
    QCOMPARE(rig.transcript.lines, (QStringList{"sound SFX.DLL C_move", "sound SFX.DLL C_21",
                                                "repaint 21", "pause 1000"}));
}

void CoinsTest::clicksDuringTheClosingWaitChangeNothing_data() {
    QTest::addColumn<QList<int>>("coins");
    QTest::addColumn<bool>("ende");
    QTest::addColumn<int>("outcome");
    QTest::newRow("after 21") << QList<int>{1, 2, 3} << false << 500;
    QTest::newRow("after too much") << QList<int>{1, 2, 4} << false << -1;
    QTest::newRow("after Ende with 18") << QList<int>{1, 2} << true << 100;
    QTest::newRow("after Ende with 9") << QList<int>{1} << true << -1;
}

void CoinsTest::clicksDuringTheClosingWaitChangeNothing() {
    QFETCH(QList<int>, coins);
    QFETCH(bool, ende);
    QFETCH(int, outcome);
    // Coins 1,2,3 sum to 21. Coins 1,2,4 give 26, which is too much. Ende on 1,2 stops at 18, and
    // Ende on coin 1 alone stops at 9.
    CoinsRig rig({9, 9, 3, 8, 2, 2, 2, 2, 2, 2, 2, 2});
    bool doneDuringWait = true;
    // Runs inside the closing wait. It records whether the game already counts as done, then
    // clicks every coin and Ende, and the checks below prove none of it counted.
    rig.clock.duringPause = [&] {
        doneDuringWait = rig.rules->done();
        for (int coin = 1; coin <= 12; ++coin) rig.rules->turnCoin(coin);
        rig.rules->stop();
    };
    rig.turn(coins);
    if (ende) rig.rules->stop();

    QVERIFY2(!doneDuringWait, "the window must not close before the wait is over");
    QVERIFY(rig.rules->done());
    QCOMPARE(rig.rules->outcome(), outcome);
    QCOMPARE(rig.rules->turned(), coins.size());
    for (int coin = 1; coin <= 12; ++coin)
        QCOMPARE(rig.rules->isTurned(coin), coins.contains(coin));
    QCOMPARE(rig.transcript.only("pause").size(), 1);
    QCOMPARE(rig.transcript.only("sound SFX.DLL C_move").size(), coins.size());
}

void CoinsTest::withoutSoundsTheGameEndsAtOnce_data() {
    addRowsWithoutSounds();
}

void CoinsTest::withoutSoundsTheGameEndsAtOnce() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryMissing);
    // Coins 1 to 3 sum to 27 and lose. Without sounds there is no wait, and the transcript holds
    // only the load message when the library is missing.
    CoinsRig rig({9, 9, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, soundEffects, libraryMissing);
    rig.turn({1, 2, 3});
    QVERIFY(rig.rules->done());
    QCOMPARE(rig.rules->outcome(), -1);
    QCOMPARE(rig.clock.paused, 0);
    QCOMPARE(rig.transcript.lines,
             libraryMissing ? QStringList{"message Fehler beim Laden der DLL"} : QStringList{});
}

QTEST_MAIN(CoinsTest)
#include "tst_coins.moc"
