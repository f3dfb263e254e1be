// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: the winner, the final settling, the highscore entries.

#include "support/ScriptedBoard.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

// Slot 1 has just won with items and points as given; Bert (slot 2) dropped out with 300
// points, Dora (slot 4) with nothing; slot 3 does not take part.
void wonBy(Rig& rig, int clothes, int points) {
    rig.startGame({1, 2, 4});
    rig.state.PlayerNames[1] = "Anna";
    rig.state.PlayerNames[2] = "Bert";
    rig.state.PlayerNames[4] = "Dora";
    rig.state.Clothes[1] = clothes;
    rig.state.Points[1] = points;
    rig.state.InGame[2] = rig.state.InGame[4] = false;
    rig.state.Clothes[2] = rig.state.Clothes[4] = 0;
    rig.state.Points[2] = 300;
}

}  // namespace

class VictoryTest : public QObject {
    Q_OBJECT
  private slots:
    void onlyTheLastOneLeftWins_data();
    void onlyTheLastOneLeftWins();
    void finalSettling_data();
    void finalSettling();
    void settlingWithoutSound_data();
    void settlingWithoutSound();
    void settlingHearsTheSoundOptionAsItIsNow();
    void eventCardEndsTheGameInOrder();
    void highscoreFileErrorEndsTheGameCleanly();
    void partnerGameLostWithTheLastItemPaysThePartnerFirst();
};

void VictoryTest::onlyTheLastOneLeftWins_data() {
    QTest::addColumn<QList<int>>("inGame");
    QTest::addColumn<int>("winner");
    QTest::newRow("nobody") << QList<int>{} << 0;
    QTest::newRow("slot 3 alone") << QList<int>{3} << 3;
    QTest::newRow("two left") << QList<int>{2, 4} << -1;
    QTest::newRow("all four") << QList<int>{1, 2, 3, 4} << -1;
}

void VictoryTest::onlyTheLastOneLeftWins() {
    QFETCH(QList<int>, inGame);
    QFETCH(int, winner);
    Rig rig;
    rig.startGame({1, 2, 3, 4});
    for (int n = 1; n <= 4; ++n) rig.state.InGame[n] = inGame.contains(n);
    QCOMPARE(rig.rules.winnerSlot(), winner);

    rig.rules.crownWinner();
    if (winner > 0) {
        QCOMPARE(rig.state.Points[winner], 5000);
        QVERIFY(!rig.state.GameRunning);
    } else {
        QVERIFY(rig.transcript.lines.isEmpty());  // no winner, no end
        QVERIFY(rig.state.GameRunning);
    }
}

void VictoryTest::finalSettling_data() {
    QTest::addColumn<int>("clothes");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("annaAfter");
    QTest::addColumn<int>("annaSteps");
    QTest::addColumn<QStringList>("firstStep");
    QTest::newRow("winner with 4 items") << 4 << 1200 << 6000 << 2
                                         << QStringList{"clothes 5 0 0 0", "points 6100 300 0 0",
                                                        "sound SFX.DLL Repay", "pause 450"};
    QTest::newRow("winner fully dressed") << 6 << 1200 << 6200 << 0
                                          << QStringList{"clothes 6 1 0 0", "points 6200 200 0 0",
                                                         "sound SFX.DLL Repay", "pause 450"};
}

void VictoryTest::finalSettling() {
    QFETCH(int, clothes);
    QFETCH(int, points);
    QFETCH(int, annaAfter);
    QFETCH(int, annaSteps);
    QFETCH(QStringList, firstStep);
    Rig rig;
    wonBy(rig, clothes, points);
    rig.screen.logDisplays = true;
    rig.rules.crownWinner();

    QCOMPARE(rig.state.PlayerNames[rig.screen.winnerSlot], QStringLiteral("Anna"));
    // Bert buys back six items with his 300 points, Dora on credit; slot 3 is left alone.
    const std::array<int, 4> finalPoints{annaAfter, -300, 0, -600};
    for (int n = 1; n <= 4; ++n) QCOMPARE(rig.state.Points[n], finalPoints[std::size_t(n - 1)]);
    QCOMPARE(rig.screen.points, finalPoints);
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{6, 6, 0, 6}));
    QVERIFY(!rig.state.GameRunning);

    // The bonus is on the board before the winner window opens.
    const QStringList& lines = rig.transcript.lines;
    const qsizetype winnerAt = lines.indexOf("window Winner");
    QCOMPARE(lines.value(winnerAt - 1), QStringLiteral("points %1 300 0 0").arg(points + 5000));
    // Every step: one item on, 100 points off, the sound, the wait.
    const int steps = annaSteps + 6 + 6;
    QCOMPARE(rig.transcript.only("sound SFX.DLL Repay").size(), steps);
    QCOMPARE(rig.transcript.only("pause").size(), steps);
    QCOMPARE(rig.clock.paused, steps * 450);
    QCOMPARE(lines.mid(winnerAt + 1, 4), firstStep);
    // The highscore is offered slot by slot, not by score, and after the settling.
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{QStringLiteral("highscore Anna %1").arg(annaAfter), "highscore Bert -300",
                          "highscore Spieler 3 0", "highscore Dora -600"}));
    QCOMPARE(lines.value(lines.size() - 5), QStringLiteral("pause 450"));
}

void VictoryTest::settlingWithoutSound_data() {
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("sfxMissing");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("sound effects off") << false << false << QStringList{};
    QTest::newRow("SFX.DLL missing")
        << true << true << QStringList{"message Fehler beim Laden der DLL"};
    QTest::newRow("SFX.DLL missing, sound effects off")
        << false << true << QStringList{"message Fehler beim Laden der DLL"};
}

void VictoryTest::settlingWithoutSound() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, sfxMissing);
    QFETCH(QStringList, messages);
    Rig rig;
    rig.options.SoundEffects = soundEffects;
    if (sfxMissing) rig.shelf.missing = {"SFX.DLL"};
    wonBy(rig, 4, 1200);
    rig.rules.crownWinner();
    QVERIFY(rig.transcript.only("sound").isEmpty());
    QCOMPARE(rig.transcript.only("pause").size(), 14);  // the waits stay
    QCOMPARE(rig.transcript.only("message"), messages);
    QCOMPARE(rig.shelf.opened, QStringList{"SFX.DLL"});
    if (!messages.isEmpty())
        QCOMPARE(rig.transcript.lines.indexOf(messages[0]),
                 rig.transcript.lines.indexOf("window Winner") + 1);
    QCOMPARE(rig.state.Points[1], 6000);
}

void VictoryTest::settlingHearsTheSoundOptionAsItIsNow() {
    // The menu answers during the settling's waits: from the item after a change on, the
    // sound follows it.
    Rig rig;
    wonBy(rig, 4, 1200);
    int waits = 0;
    rig.clock.duringPause = [&] {
        ++waits;
        if (waits == 1) rig.options.SoundEffects = false;
        if (waits == 5) rig.options.SoundEffects = true;
    };
    rig.rules.crownWinner();
    QCOMPARE(rig.transcript.only("pause").size(), 14);
    QCOMPARE(rig.transcript.only("sound SFX.DLL Repay").size(), 1 + (14 - 5));
}

void VictoryTest::eventCardEndsTheGameInOrder() {
    // Slot 1 draws "collect 50"; slot 2 cannot pay, loses the last item and the game ends.
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2});
    rig.state.Clothes[2] = 1;
    rig.onCard(8);
    rig.spin(7);
    QStringList shown;
    for (const QString& line : rig.transcript.lines)
        if (!line.startsWith("pause") && !line.startsWith("frame") && !line.startsWith("bottle") &&
            !line.startsWith("sound JINGLES"))
            shown << line;
    QStringList expected{"field 8", "information " + debtMessage("Spieler 2"), "dropout 2",
                         "window Winner"};
    for (int i = 0; i < 6; ++i) expected << "sound SFX.DLL Repay";
    expected << "highscore Spieler 1 5050"
             << "highscore Spieler 2 -600"
             << "highscore Spieler 3 0"
             << "highscore Spieler 4 0";
    QCOMPARE(shown, expected);

    // The round ends: the winner is current, and the bottle no longer turns.
    QVERIFY(!rig.state.GameRunning);
    QVERIFY(!rig.state.Spinning);
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QCOMPARE(rig.screen.colours[0], NameColour::Lime);
    rig.transcript.clear();
    rig.rules.spinBottle();
    QVERIFY(rig.transcript.lines.isEmpty());
}

void VictoryTest::highscoreFileErrorEndsTheGameCleanly() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2, 3});
    rig.state.InGame[3] = false;
    rig.state.Clothes[3] = 0;
    rig.state.CurrentPlayer = 2;
    rig.state.Clothes[2] = 1;
    rig.onField(1, kGameLost);
    rig.highscore.failAt = 2;  // the second entry reports a file error
    rig.spin(0);
    QCOMPARE(rig.transcript.only("highscore"),
             (QStringList{"highscore Spieler 1 5000", "highscore Spieler 2 -600"}));
    // A loss that ends the game shows no outcome popup.
    QVERIFY(!rig.transcript.lines.contains("window Outcome"));
    QVERIFY(!rig.state.GameRunning);
    QVERIFY(!rig.state.Spinning);
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QCOMPARE(rig.state.Clothes[3], 6);  // the settling was done before
}

void VictoryTest::partnerGameLostWithTheLastItemPaysThePartnerFirst() {
    // Slot 1 loses Rudizezs Corner with the last item against slot 2, who wins the game: the
    // 400 points are part of the winner's final score and of the highscore entry.
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2});
    rig.state.Clothes[1] = 1;
    rig.state.Points[2] = 100;
    rig.screen.windows[int(ModalWindow::Partner)] = [&] { rig.state.PartnerSlot = 2; };
    rig.onField(7, kGameLost);
    rig.spin(6);
    QVERIFY(!rig.state.GameRunning);
    QCOMPARE(rig.state.Points[2], 5500);
    QCOMPARE(rig.transcript.only("highscore").value(1), QStringLiteral("highscore Spieler 2 5500"));
    QCOMPARE(rig.screen.points, (std::array<int, 4>{-600, 5500, 0, 0}));
}

QTEST_GUILESS_MAIN(VictoryTest)
#include "tst_victory.moc"
