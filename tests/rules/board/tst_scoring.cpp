// SPDX-License-Identifier: GPL-3.0-or-later
// Points and clothing: debts, sharing and collecting, drop-outs.

#include "support/ScriptedBoard.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

QString debt(const QString& name) {
    return "information " + debtMessage(name);
}

// A game of Anna, Bert and Cleo in slots 1 to 3; slot 4 does not take part.
void threePlayers(Rig& rig) {
    rig.startGame({1, 2, 3});
    rig.state.PlayerNames[1] = "Anna";
    rig.state.PlayerNames[2] = "Bert";
    rig.state.PlayerNames[3] = "Cleo";
}

// Slot leaves the game as a drop-out would have left it.
void dropOut(Rig& rig, int slot, int points) {
    rig.state.InGame[slot] = false;
    rig.state.Clothes[slot] = 0;
    rig.state.Points[slot] = points;
}

// The lines that show what the players see of the rules, without the waits and displays.
QStringList seen(const Transcript& t) {
    QStringList out;
    for (const QString& line : t.lines)
        if (!line.startsWith("pause") && !line.startsWith("sound SFX.DLL")) out << line;
    return out;
}

}  // namespace

class ScoringTest : public QObject {
    Q_OBJECT
  private slots:
    void minuspunkte_data();
    void minuspunkte();
    void debtThatEndsTheGameIsSettledLikeAnyOther();
    void sharePoints_data();
    void sharePoints();
    void removePoints_data();
    void removePoints();
    void removePointsDrivingTwoOutEndsTheGameAtTheSecond();
    void clothingItemsAndRedCounters();
};

void ScoringTest::minuspunkte_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("clothes");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("clothesAfter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("200 of 200 is no debt") << 200 << 6 << 200 << 6 << QStringList{};
    QTest::newRow("200 of 150: one item") << 150 << 6 << 200 << 5 << QStringList{debt("Anna")};
    QTest::newRow("50 of 0: one item as well") << 0 << 3 << 50 << 2 << QStringList{debt("Anna")};
    QTest::newRow("the last item, two others left")
        << 100 << 1 << 200 << 0 << QStringList{debt("Anna"), "dropout 1"};
}

void ScoringTest::minuspunkte() {
    QFETCH(int, points);
    QFETCH(int, clothes);
    QFETCH(int, amount);
    QFETCH(int, clothesAfter);
    QFETCH(QStringList, shown);
    Rig rig;
    threePlayers(rig);
    rig.state.Points[1] = points;
    rig.state.Clothes[1] = clothes;
    rig.rules.refreshClothes();
    rig.rules.losePoints(amount);
    QCOMPARE(rig.state.Points[1], 0);
    QCOMPARE(rig.state.Clothes[1], clothesAfter);
    QCOMPARE(rig.transcript.lines, shown);
    QCOMPARE(rig.screen.points[0], 0);
    QCOMPARE(rig.screen.clothes[0], clothesAfter);
    QVERIFY(rig.state.GameRunning);
}

void ScoringTest::debtThatEndsTheGameIsSettledLikeAnyOther() {
    // Anna's debt costs her last item and Bert wins. Her debt is forgiven before the final
    // settling charges her six items, and stays charged.
    Rig rig;
    rig.startGame({1, 2});
    rig.state.PlayerNames[1] = "Anna";
    rig.state.PlayerNames[2] = "Bert";
    rig.state.Points[1] = 50;
    rig.state.Clothes[1] = 1;
    rig.state.Points[2] = 700;
    rig.rules.losePoints(200);
    QCOMPARE(seen(rig.transcript), (QStringList{debt("Anna"), "dropout 1", "window Winner",
                                                "highscore Anna -600", "highscore Bert 5700",
                                                "highscore Spieler 3 0", "highscore Spieler 4 0"}));
    QCOMPARE(rig.state.Points[1], -600);
    QCOMPARE(rig.screen.points, (std::array<int, 4>{-600, 5700, 0, 0}));
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{6, 6, 0, 0}));
    QVERIFY(!rig.state.GameRunning);
}

void ScoringTest::sharePoints_data() {
    QTest::addColumn<int>("payerPoints");
    QTest::addColumn<int>("payerAfter");
    QTest::addColumn<int>("payerClothes");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("enough") << 1000 << 600 << 6 << QStringList{};
    QTest::newRow("into debt") << 100 << 0 << 5 << QStringList{debt("Anna")};
}

void ScoringTest::sharePoints() {
    QFETCH(int, payerPoints);
    QFETCH(int, payerAfter);
    QFETCH(int, payerClothes);
    QFETCH(QStringList, shown);
    // Cleo has dropped out but still takes part, so she receives her share; slot 4 does not.
    Rig rig;
    threePlayers(rig);
    dropOut(rig, 3, 100);
    rig.state.Points[1] = payerPoints;
    rig.rules.payEveryone(200, 1);
    QCOMPARE(rig.screen.points, (std::array<int, 4>{payerAfter, 200, 300, 0}));
    QCOMPARE(rig.state.Points[1], payerAfter);
    QCOMPARE(rig.state.Clothes[1], payerClothes);
    QCOMPARE(rig.transcript.lines, shown);
}

void ScoringTest::removePoints_data() {
    QTest::addColumn<int>("bertPoints");
    QTest::addColumn<int>("bertAfter");
    QTest::addColumn<int>("bertClothes");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Bert can pay") << 100 << 50 << 6 << QStringList{};
    QTest::newRow("Bert pays with 0 and is in debt") << 0 << 0 << 5 << QStringList{debt("Bert")};
}

void ScoringTest::removePoints() {
    QFETCH(int, bertPoints);
    QFETCH(int, bertAfter);
    QFETCH(int, bertClothes);
    QFETCH(QStringList, shown);
    // Cleo has dropped out with 30 points: she pays 50 and stays at -20 without a word, because
    // only players in the game settle debts. Slot 4 has nothing and is not in the game.
    Rig rig;
    threePlayers(rig);
    dropOut(rig, 3, 30);
    rig.state.Points[1] = 100;
    rig.state.Points[2] = bertPoints;
    rig.rules.takeFromEveryone(50, 1);
    QCOMPARE(rig.state.Points[1], 200);
    QCOMPARE(rig.state.Points[2], bertAfter);
    QCOMPARE(rig.state.Clothes[2], bertClothes);
    QCOMPARE(rig.state.Points[3], -20);
    QCOMPARE(rig.state.Points[4], 0);
    QCOMPARE(rig.transcript.lines, shown);
}

void ScoringTest::removePointsDrivingTwoOutEndsTheGameAtTheSecond() {
    Rig rig;
    threePlayers(rig);
    rig.state.Points[1] = 100;
    rig.state.Clothes[2] = rig.state.Clothes[3] = 1;
    rig.state.Points[3] = 40;
    rig.rules.takeFromEveryone(100, 1);
    // Each drop-out window names the one who dropped out, and only the second one ends it.
    QCOMPARE(seen(rig.transcript),
             (QStringList{debt("Bert"), "dropout 2", debt("Cleo"), "dropout 3", "window Winner",
                          "highscore Anna 5300", "highscore Bert -600", "highscore Cleo -600",
                          "highscore Spieler 4 0"}));
    QCOMPARE(rig.screen.winnerSlot, 1);
    QVERIFY(!rig.state.GameRunning);
}

void ScoringTest::clothingItemsAndRedCounters() {
    Rig rig;
    threePlayers(rig);
    rig.state.CurrentPlayer = 2;
    rig.state.Clothes[2] = 2;
    rig.rules.loseClothingItem();
    QCOMPARE(rig.state.Clothes[2], 1);
    QVERIFY(rig.transcript.lines.isEmpty());
    QCOMPARE(rig.screen.clothesRed, (std::array<bool, 4>{}));

    // The last item: the counter of every slot at 0 turns red, the absent slot 4 included.
    rig.rules.loseClothingItem();
    QCOMPARE(rig.transcript.lines, QStringList{"dropout 2"});
    QCOMPARE(rig.screen.clothesRed, (std::array<bool, 4>{false, true, false, true}));
    QCOMPARE(rig.rules.playersLeft(), 2);
    QVERIFY(rig.state.GameRunning);
}

QTEST_GUILESS_MAIN(ScoringTest)
#include "tst_scoring.moc"
