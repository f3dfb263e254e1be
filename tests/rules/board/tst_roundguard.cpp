// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that replace or end the game, and buying clothing back, wait for the end of the
// round: at every kind of wait inside a round they beep, say why and change nothing, and the
// round ends as it would have.

#include "rules/library/OlgaLines.h"
#include "support/ScriptedBoard.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

// One point inside a round at which the test fires every command; each data row picks one, and the
// switch in commandsWaitForTheRound turns it into a hook.
enum class Wait { Spin, BottleSteps, BeforeIntro, MiniGame, BeforeOlgasBox, VictorySteps };

// Every command of the board that replaces or ends the game, and the buy-back, as the menu
// calls them.
const QList<QPair<QString, std::function<void(BoardRules&)>>>& gameCommands() {
    // Built once, on the first call, by the lambda run in place; later calls return the same list,
    // so every pass of tryAll fires the five named commands and then practice fields 1 to 7,
    // twelve in all.
    static const QList<QPair<QString, std::function<void(BoardRules&)>>> commands = [] {
        QList<QPair<QString, std::function<void(BoardRules&)>>> list{
            {"Neu", [](BoardRules& r) { r.newGame(); }},
            {"Spiel abbrechen", [](BoardRules& r) { r.abortGame(); }},
            {"Spielstand wiederherstellen", [](BoardRules& r) { r.restoreGame(); }},
            {"Anforderungen", [](BoardRules& r) { r.openRequirements(); }},
            {"Klamotten zurückkaufen", [](BoardRules& r) { r.buyBackClothing(); }},
        };
        // Each practice entry captures its field by value, so every lambda keeps its own number
        // after the loop moves on.
        for (int field = 1; field <= 7; ++field)
            list.append({QStringLiteral("Üben %1").arg(field),
                         [field](BoardRules& r) { r.practise(field); }});
        return list;
    }();
    return commands;
}

}  // namespace

class RoundGuardTest : public QObject {
    Q_OBJECT
  private slots:
    void commandsWaitForTheRound_data();
    void commandsWaitForTheRound();
    void commandsWorkBetweenRounds();
};

void RoundGuardTest::commandsWaitForTheRound_data() {
    QTest::addColumn<Wait>("wait");
    QTest::newRow("spin") << Wait::Spin;
    QTest::newRow("bottle's last steps") << Wait::BottleSteps;
    QTest::newRow("pause before the introduction") << Wait::BeforeIntro;
    QTest::newRow("inside the mini-game") << Wait::MiniGame;
    QTest::newRow("pause before Olga's box") << Wait::BeforeOlgasBox;
    QTest::newRow("victory steps") << Wait::VictorySteps;
}

void RoundGuardTest::commandsWaitForTheRound() {
    QFETCH(Wait, wait);
    Rig rig;
    rig.startGame({1, 3});
    rig.state.PlayerNames[1] = "Anna";
    rig.state.PlayerNames[3] = "Carl";
    rig.state.Points[1] = 250;
    // Short intros are on only in the BeforeIntro row and Olga's comments only in the
    // BeforeOlgasBox row, so the pause that each of those rows waits for happens only there.
    rig.options.ShortIntros = wait == Wait::BeforeIntro;
    rig.options.OlgaComments = wait == Wait::BeforeOlgasBox;
    const bool victory = wait == Wait::VictorySteps;
    // Anna loses her last item and Carl wins; otherwise she has one to buy back.
    rig.state.Clothes[1] = victory ? 1 : 5;
    // In the victory row field 4 is lost, so slot 1 loses her only item and slot 3 is left alone;
    // in every other row it wins 120 points, and 250 + 120 = 370 is checked at the end.
    rig.onField(4, victory ? kGameLost : 120);
    if (wait == Wait::BeforeOlgasBox)
        rig.screen.fields[4] = [&] {
            rig.random.push({kOlgaPretendsToEndGame - 1});  // her comment that asks to end
            return GameOutcome::won(120);
        };

    // Counts passes of tryAll; the check that it is 1 shows the hook fired at exactly one wait, so
    // exactly one beep and one error per command are expected.
    int tried = 0;
    auto tryAll = [&] {
        ++tried;
        for (const auto& command : gameCommands()) command.second(rig.rules);
    };
    auto atPause = [&](const QString& pause) {
        // The hook runs at every pause but fires only at the first one whose last transcript line
        // is the awaited text; done keeps later pauses with the same text from firing again. The
        // text is captured by value because atPause's parameter ends with the call.
        rig.clock.duringPause = [&rig, &tryAll, pause, done = false]() mutable {
            if (done || rig.transcript.lines.last() != pause) return;
            done = true;
            tryAll();
        };
    };
    switch (wait) {
        case Wait::Spin:
            break;
        case Wait::BottleSteps:
            atPause("pause 50");
            break;
        case Wait::BeforeIntro:
            atPause("pause 1000");
            break;
        case Wait::MiniGame:
            // Here the field's own handler fires the commands while its game is open, then wins
            // 120 points like the default setup.
            rig.screen.fields[4] = [&] {
                tryAll();
                return GameOutcome::won(120);
            };
            break;
        case Wait::BeforeOlgasBox:
            atPause("pause 2500");
            break;
        case Wait::VictorySteps:
            atPause("pause 450");
            break;
    }

    rig.rules.spinBottle();
    // The spin row fires right after spinBottle and before bottleStopped, while the bottle still
    // turns.
    if (wait == Wait::Spin) tryAll();
    // The bottle stops on 3, which leads to field 4, the only field the transcript may show.
    rig.random.push({3});
    rig.rules.bottleStopped();

    QCOMPARE(tried, 1);
    const int commands = int(gameCommands().size());
    QCOMPARE(rig.transcript.only("beep").size(), commands);
    QCOMPARE(rig.transcript.only("error ").size(), commands);
    for (const QString& error : rig.transcript.only("error "))
        QCOMPARE(error, "error " + kRoundRunning);
    // Nothing was asked, no dialog or practice game opened, no field but the round's own ran.
    QVERIFY(rig.transcript.only("confirm ").isEmpty());
    QVERIFY(rig.transcript.only("file dialog").isEmpty());
    QVERIFY(!rig.transcript.lines.contains("window Requirements"));
    QVERIFY(rig.transcript.only("warning").isEmpty());
    QVERIFY(!rig.transcript.lines.contains("window NewGame"));
    QCOMPARE(rig.transcript.only("field "), QStringList{"field 4"});
    QVERIFY(!rig.state.PracticeMode);

    // The round ended as it would have without the commands.
    QVERIFY(!rig.rules.roundRunning());
    QCOMPARE(rig.state.PlayerNames[1], QStringLiteral("Anna"));
    QVERIFY(rig.state.Participating[1] && rig.state.Participating[3]);
    // Slot 1 had 250 points and buys back six items at 100 each in the settling, 250 − 600 = −350;
    // slot 3 gets the 5000 bonus, and slot 2, not taking part, keeps its default name and 0.
    if (victory) {
        QVERIFY(!rig.state.GameRunning);
        QCOMPARE(rig.state.Points[3], 5000);
        const QStringList entries = rig.transcript.only("highscore ");
        QCOMPARE(entries.size(), 4);
        QCOMPARE(
            entries.mid(0, 3).join(" / "),
            QStringLiteral("highscore Anna -350 / highscore Spieler 2 0 / highscore Carl 5000"));
    } else {
        QVERIFY(rig.state.GameRunning);
        QCOMPARE(rig.state.Points[1], 370);
        QCOMPARE(rig.state.Clothes[1], 5);
        // Play passes to slot 3, whose name colour sits at index 2.
        QCOMPARE(rig.state.CurrentPlayer, 3);
        QCOMPARE(rig.screen.colours[2], NameColour::Lime);
    }
}

void RoundGuardTest::commandsWorkBetweenRounds() {
    Rig rig;
    rig.startGame({1, 2});
    rig.onField(1, 50);
    // A whole round on field 1 runs first, so the commands below come between rounds, not during
    // one.
    rig.spin(0);
    QVERIFY(!rig.rules.roundRunning());
    rig.transcript.clear();

    // The single true answers the abort warning with Ja; the filter then shows that none of the
    // three commands beeped and each did its work.
    rig.screen.answers = {true};
    rig.rules.abortGame();
    QVERIFY(!rig.state.GameRunning);
    rig.rules.newGame();
    rig.rules.practise(2);
    QCOMPARE(rig.transcript.lines.filter(QRegularExpression("^(warning|window|field|beep)")),
             (QStringList{"warning Sie haben »Spiel abbrechen« gewählt. Dieser Schritt ist "
                          "irreversibel.\nWirklich fortfahren? -> Ja",
                          "window NewGame", "field 2"}));
}

QTEST_MAIN(RoundGuardTest)
#include "tst_roundguard.moc"
