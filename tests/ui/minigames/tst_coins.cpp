// SPDX-License-Identifier: GPL-3.0-or-later
// Coins: the five ways a game ends, the closing wait with its ignored clicks, the silent game,
// and the window.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "support/SoundRows.h"
#include "ui/board/WindowTables.h"
#include "ui/minigames/CoinsWindow.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
// Chance that lays the given values under coins 1, 2, ... in order.
void layCoins(ScriptedRandom& random, const QList<int>& values) {
    // Each value is pushed one lower because the rules add one to what chance returns, so pushing
    // 2 gives coin 1 the value 3; coinValuesAreDrawnInOrder confirms that every draw asks for a
    // range of 9, so values 1 to 9 are the ones that can occur.
    for (int v : values) random.push({v - 1});
}

// Builds a coins game on fakes and records sounds, pauses, messages and repaints in one
// transcript, in the order they happen.
struct CoinsRig {
    // soundEffects and libraryMissing choose the sound setup, so one rig covers both the normal
    // game and the silent game.
    explicit CoinsRig(const QList<int>& values, bool soundEffects = true,
                      bool libraryMissing = false) {
        // The coins must be laid before the rules are built, because the rules draw all twelve
        // values when they are constructed, before any click.
        layCoins(random, values);
        // The library is marked missing before the sounds are built, so the sounds take it into
        // account from their start.
        if (libraryMissing) shelf.missing.insert("SFX.DLL");
        // Messages go into the transcript, so a test can check that the load error text appears
        // instead of any sound.
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(random, clock, *sounds);
        // Each repaint writes the sum at that moment, so a test can see that the screen shows the
        // sum before the closing pause.
        rules->setRepaint(
            [this] { transcript.add(QStringLiteral("repaint %1").arg(rules->sum())); });
    }
    // Turns the coins with these tags, in order.
    void turn(const QList<int>& tags) {
        // Tags are 1-based coin numbers, the same numbering that value() and isTurned() use.
        for (int tag : tags) rules->c1Click(tag);
    }

    // Declared first, because the clock and the shelf hold on to it and members are built in
    // declaration order.
    Transcript transcript;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    // Both are optional so that they can be built in the constructor body, after the coins are
    // laid and the shelf is set up.
    std::optional<GameSounds> sounds;
    std::optional<CoinsRules> rules;
};

// Twelve coins worth one each, so no run of clicks can reach 21 before the seventh coin.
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
    void window();
};

// Construction alone uses up twelve draws, one per coin, in coin order.
void CoinsTest::coinValuesAreDrawnInOrder() {
    CoinsRig rig({3, 9, 1, 3, 5, 5, 7, 2, 8, 4, 6, 3});
    QCOMPARE(rig.random.ranges, QList<int>(12, 9));
    QCOMPARE(rig.rules->value(1), 3);
    QCOMPARE(rig.rules->value(2), 9);
    QCOMPARE(rig.rules->value(12), 3);
    // A coin is turned once: a second click on it counts nothing.
    rig.turn({2, 2});
    QCOMPARE(rig.rules->sum(), 9);
    QCOMPARE(rig.rules->turned(), 1);
    // Columns fill in the order coins are turned: column 1 holds coin 2's value and column 2 is
    // still empty at 0.
    QCOMPARE(rig.rules->slotValue(1), 9);
    QCOMPARE(rig.rules->slotValue(2), 0);
}

// Each row ends a game in a different way. A sum of exactly 21 pays 500, a seventh coin at 21 or
// less pays 250 (21 still pays 500), "Ende" at 17 to 20 pays 100, and over 21, or "Ende" below 17,
// loses with -1. Wins play C_21 and wait 1000; losses play C_Zuviel and wait 920.
void CoinsTest::endings_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("tags");  // coins turned, in order
    QTest::addColumn<bool>("ende");        // "Ende" afterwards
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("endSound");
    QTest::addColumn<int>("wait");

    const QList<int> seven{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("Ende at once") << kTwelveOnes << QList<int>{} << true << -1 << 0 << "C_Zuviel"
                                  << 920;
    QTest::newRow("seven small coins")
        << kTwelveOnes << seven << false << 250 << 7 << "C_21" << 1000;
    QTest::newRow("21 on the seventh coin") << QList<int>{1, 1, 1, 1, 1, 7, 9, 1, 1, 1, 1, 1}
                                            << seven << false << 500 << 21 << "C_21" << 1000;
    QTest::newRow("22 on the seventh coin") << QList<int>{1, 1, 1, 1, 1, 8, 9, 1, 1, 1, 1, 1}
                                            << seven << false << -1 << 22 << "C_Zuviel" << 920;
    // Coins 12, 1 and 10 hold 9, 9 and 3, so turning them out of order still reaches 21 on the
    // third coin.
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
    // Six coins of 3 give 18, so "Ende" pays 100 before the seventh coin can end the game.
    QTest::newRow("Ende with six coins")
        << QList<int>{3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1} << QList<int>{1, 2, 3, 4, 5, 6} << true
        << 100 << 18 << "C_21" << 1000;
}

void CoinsTest::endings() {
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, tags);
    QFETCH(bool, ende);
    QFETCH(int, outcome);
    QFETCH(int, sum);
    QFETCH(QString, endSound);
    QFETCH(int, wait);

    CoinsRig rig(values);
    // The game must still be playing before each listed click, so no row may end earlier than its
    // last tag.
    for (int i = 0; i < tags.size(); ++i) {
        QVERIFY2(rig.rules->playing(), "the game ended before the last coin");
        rig.rules->c1Click(tags[i]);
        // Column i+1 must show the value of the i-th coin turned, not of the coin at that
        // position.
        QCOMPARE(rig.rules->slotValue(i + 1), values[tags[i] - 1]);
        QVERIFY(rig.rules->isTurned(tags[i]));
    }
    if (ende) rig.rules->SpeedButton1Click();

    QVERIFY(rig.rules->done());
    QVERIFY(!rig.rules->playing());
    QCOMPARE(rig.rules->outcome(), outcome);
    QCOMPARE(rig.rules->sum(), sum);
    QCOMPARE(rig.rules->turned(), tags.size());
    // One C_move per turned coin, then exactly one end sound and one pause of the row's length.
    QStringList expected(tags.size(), "sound SFX.DLL C_move");
    expected << "sound SFX.DLL " + endSound << QStringLiteral("pause %1").arg(wait);
    // Sounds come first and pauses after, so this checks the order among the sounds but not how
    // they interleave with the pause.
    QCOMPARE(rig.transcript.only("sound") + rig.transcript.only("pause"), expected);
    QCOMPARE(rig.clock.paused, wait);
}

// Coins 1 and 2 give 18, and coin 3 adds 3 to make 21, so the third click decides the game.
void CoinsTest::decidingCoinCutsItsOwnSound() {
    CoinsRig rig({9, 9, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    rig.turn({1, 2});
    rig.transcript.clear();
    rig.turn({3});
    // The end sound follows "C_move" at once, and the sum is on screen before the wait.
    QCOMPARE(rig.transcript.lines, (QStringList{"sound SFX.DLL C_move", "sound SFX.DLL C_21",
                                                "repaint 21", "pause 1000"}));
}

// With coins 9, 9, 3 and 8: tags 1, 2, 3 make 21 and win 500; tags 1, 2, 4 make 26 and lose;
// "Ende" at 18 pays 100 and at 9 loses.
void CoinsTest::clicksDuringTheClosingWaitChangeNothing_data() {
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<bool>("ende");
    QTest::addColumn<int>("outcome");
    QTest::newRow("after 21") << QList<int>{1, 2, 3} << false << 500;
    QTest::newRow("after too much") << QList<int>{1, 2, 4} << false << -1;
    QTest::newRow("after Ende with 18") << QList<int>{1, 2} << true << 100;
    QTest::newRow("after Ende with 9") << QList<int>{1} << true << -1;
}

void CoinsTest::clicksDuringTheClosingWaitChangeNothing() {
    QFETCH(QList<int>, tags);
    QFETCH(bool, ende);
    QFETCH(int, outcome);
    CoinsRig rig({9, 9, 3, 8, 2, 2, 2, 2, 2, 2, 2, 2});
    // This starts true, so the check below also fails if the pause never runs the hook.
    bool doneDuringWait = true;
    // In the middle of the closing pause, every coin and "Ende" are clicked once more.
    rig.clock.duringPause = [&] {
        doneDuringWait = rig.rules->done();
        for (int tag = 1; tag <= 12; ++tag) rig.rules->c1Click(tag);
        rig.rules->SpeedButton1Click();
    };
    rig.turn(tags);
    if (ende) rig.rules->SpeedButton1Click();

    QVERIFY2(!doneDuringWait, "the window must not close before the wait is over");
    QVERIFY(rig.rules->done());
    QCOMPARE(rig.rules->outcome(), outcome);
    QCOMPARE(rig.rules->turned(), tags.size());
    // Only the coins turned before the pause count as turned; every click during the pause is
    // ignored.
    for (int tag = 1; tag <= 12; ++tag) QCOMPARE(rig.rules->isTurned(tag), tags.contains(tag));
    QCOMPARE(rig.transcript.only("pause").size(), 1);
    QCOMPARE(rig.transcript.only("sound SFX.DLL C_move").size(), tags.size());
}

void CoinsTest::withoutSoundsTheGameEndsAtOnce_data() {
    // The rows supply the soundEffects and libraryMissing cases used below.
    addRowsWithoutSounds();
}

void CoinsTest::withoutSoundsTheGameEndsAtOnce() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryMissing);
    // Coins 9, 9, 9 reach 27 on the third click, which is a loss.
    CoinsRig rig({9, 9, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, soundEffects, libraryMissing);
    rig.turn({1, 2, 3});
    QVERIFY(rig.rules->done());
    QCOMPARE(rig.rules->outcome(), -1);
    // Without sounds there is no closing pause at all.
    QCOMPARE(rig.clock.paused, 0);
    // The transcript must hold nothing but the load error message, and it must be empty when the
    // library is present.
    QCOMPARE(rig.transcript.lines,
             libraryMissing ? QStringList{"message Fehler beim Laden der DLL"} : QStringList{});
}

void CoinsTest::window() {
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    // Coin 3 holds 7, which is the coin clicked below.
    layCoins(random, {1, 2, 7, 4, 5, 6, 7, 8, 9, 1, 2, 3});
    VirtualClock clock(&transcript);
    FakeShelf shelf(transcript);
    Services services{state, options, random, clock, shelf};
    // Field 2 of the board table has to build a CoinsWindow.
    auto made = fieldWindow(2)(services, nullptr);
    auto* form = qobject_cast<CoinsWindow*>(made.get());
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QStringLiteral("Coins"));
    QCOMPARE(form->size(), QSize(600, 450));
    // Without a close button, the window can only be closed by ending the game.
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->c[0]->geometry(), QRect(184, 160, 60, 60));
    QCOMPARE(form->c[11]->geometry(), QRect(184, 344, 60, 60));
    QCOMPARE(form->z[6]->geometry(), QRect(528, 384, 60, 60));
    QCOMPARE(form->psumme->geometry(), QRect(464, 384, 49, 25));
    QCOMPARE(form->psumme->text(), QStringLiteral("0"));
    QCOMPARE(form->SpeedButton1->geometry(), QRect(464, 416, 49, 25));
    QCOMPARE(form->SpeedButton1->text(), QStringLiteral("Ende"));
    // Eight line breaks mean the instructions run over nine lines.
    QCOMPARE(form->findChild<QLabel*>("Label1")->text().count('\n'), 8);
    QVERIFY(form->findChild<QLabel*>("Label1")->text().startsWith(
        "Wer seine Klamotten behalten\nwill"));

    form->show();
    // "Ende" never has the keys: a stray Space must not end the game at sum 0.
    QCOMPARE(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(form, Qt::Key_Space);
    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(form->isVisible());
    QCOMPARE(state.GameResult, 0);
    // Before it is turned, the coin's accessible name holds no value.
    QAccessibleInterface* coin = findAccessible(form, "Münze 3");
    QVERIFY2(coin, qPrintable(dumpAccessible(form)));
    QCOMPARE(coin->role(), QAccessible::Button);
    // The click lands in the middle of the 60 by 60 coin.
    QTest::mouseClick(form->c[2], Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(form->psumme->text(), QStringLiteral("7"));
    QVERIFY(form->c[2]->isHidden());
    QCOMPARE(form->c[2]->accessibleName(), QStringLiteral("Münze 3: 7"));
    // The column shows the turned coin, takes no click, and says what it shows.
    QAccessibleInterface* column = findAccessible(form, "Aufgedeckt 1: 7");
    QVERIFY2(column, qPrintable(dumpAccessible(form)));
    QCOMPARE(column->role(), QAccessible::Graphic);
    QVERIFY(findAccessible(form, "Aufgedeckt 2: leer"));

    // "Ende" at sum 7 is below 17, so the game is lost and the window closes after the losing
    // sound and its wait.
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(state.GameResult, -1);
    QCOMPARE(transcript.lines.mid(transcript.lines.size() - 2),
             (QStringList{"sound SFX.DLL C_Zuviel", "pause 920"}));
}

// Runs each private slot of CoinsTest as a test, in the order they are declared.
QTEST_MAIN(CoinsTest)
#include "tst_coins.moc"
