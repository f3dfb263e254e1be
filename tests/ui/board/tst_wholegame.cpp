// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of three players, from the first spin to the highscore table, through the
// board's rules with scripted windows and the real highscore file.

#include "rules/board/WindowSounds.h"
#include "support/ScriptedBoard.h"
#include "support/ScriptedPrompts.h"
#include "ui/board/FieldTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

using namespace zw;
using namespace zw::test;

namespace {

// Anna, Bert and Cleo in slots 1 to 3; slot 4 stays empty. The introduction and the outcome
// popup make their real choices; every other window is scripted.
struct Game {
    explicit Game(RandomSource& chance) : random(chance) {
        QVERIFY(highscore.prepareFile());
        state.GameRunning = true;
        const QString names[3] = {"Anna", "Bert", "Cleo"};
        for (int n = 1; n <= 3; ++n) {
            state.Participating[n] = state.InGame[n] = true;
            state.Clothes[n] = 6;
            state.PlayerNames[n] = names[n - 1];
        }
        state.Clothes[4] = 0;
        state.CurrentPlayer = 1;
        const LibraryReport report = [this](const QString& text) {
            transcript.add("message " + text);
        };
        screen.onIntro = [this, report](int field) {
            startNarration(services, narrationOf(field), report);
        };
    }

    void spin(int frame) {
        rules.spinBottle();
        frames.push_back(frame);
        rules.bottleStopped();
    }

    Transcript transcript;
    GameState state;
    Options options;
    RandomSource& random;
    std::deque<int> frames;  // for the scripted game: the stars the bottle stops at
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    ScriptedScreen screen{transcript};
    QTemporaryDir dir;
    ScriptedPrompts prompts{&transcript};
    HighscoreFile highscore{dir.path(), prompts};
    Services services{state, options, random, clock, shelf};
    BoardRules rules{services, screen, highscore};
};

HighscoreTable readTable(Game& game) {
    HighscoreTable table;
    table.fill({"nicht gelesen", -1});
    game.highscore.read(table);
    return table;
}

// One turn of the scripted game: who plays, where the bottle stops, what each window that
// opens leaves (a card number for field 8), and the draws of the popups and cards.
struct Turn {
    int player;
    int frame;
    QList<int> outcomes;
    QList<int> draws;
};

}  // namespace

class WholeGameTest : public QObject {
    Q_OBJECT
  private slots:
    void scriptedGame();
    void seededGamesEndWell_data();
    void seededGamesEndWell();
};

void WholeGameTest::scriptedGame() {
    ScriptedRandom chance;
    Game game(chance);
    {
        HighscoreTable before;
        before[0] = {"Olga", 7000};
        before[1] = {"Rudi", 3000};
        before[2] = {"Zora", 150};
        before[3] = {"Bat", 100};
        QVERIFY(game.highscore.write(before));
    }
    std::deque<int> outcomes;
    for (int field = 1; field <= 8; ++field) {
        game.screen.fields[field] = [&outcomes, field] {
            if (outcomes.empty()) {
                QTest::qFail("a field opened that the script did not expect", __FILE__, __LINE__);
                return GameOutcome{};
            }
            const int outcome = outcomes.front();
            outcomes.pop_front();
            if (field == kEventField) return GameOutcome::eventCard(outcome);
            if (field == kPartnerField)
                return GameOutcome::duel(outcome, outcome == kGameLost ? 400 : kGameLost);
            return GameOutcome::fromResult(outcome);
        };
    }
    game.screen.windows[int(ModalWindow::Partner)] = [&game] { game.state.PartnerSlot = 3; };

    // Points after each turn are noted as Anna/Bert/Cleo, items likewise.
    const Turn turns[] = {
        {1, 1, {300}, {4}},                 // Coins won: 300/0/0, comment 5
        {2, 0, {-1}, {0}},                  // Daz-Udivar lost: Bert 5 items
        {3, 7, {7}, {}},                    // Cleo pays 200 each: 500/200/-400, debt: Cleo 5 items
        {1, 7, {11, 400, 250}, {3, 2, 9}},  // special game 4 won, comment 3: replay won: 1150
        {2, 7, {10}, {}},                   // Bert collects 200: 950/600/-200, debt: Cleo 4 items
        {3, 2, {-1}, {5}},                  // Cleo 3 items
        {1, 4, {-1}, {0}},                  // Anna 5 items
        {2, 7, {2}, {}},                    // Bert misses his next turn
        {3, 7, {14}, {}},                   // Cleo loses 200 of 0: debt, 2 items
        {1, 5, {150}, {17}},                // Rozid won: 1100, comment 18: the mock demand
        {3, 7, {3}, {}},                    // Bert sat out; Cleo 1 item
        {1, 7, {1}, {}},                    // Anna spins again
        {1, 7, {12}, {}},                   // 1050
        {2, 6, {400}, {}},                  // Rudizezs Corner won against Cleo: 1000, Cleo is out
        {1, 7, {8}, {}},                    // Anna collects 50 from Bert only: 1100/950/0
        {2, 7, {5}, {}},                    // Bert pays 50 each, Cleo too gets hers: 1150/850/50
        {1, 3, {500}, {0}},                 // 1650, comment 1
        {2, 0, {-1}, {1}},                  // Bert 4 items
        {1, 7, {18}, {}},                   // nothing
        {2, 1, {-1}, {2}},                  // Bert 3 items
        {1, 7, {15}, {}},                   // 1700
        {2, 2, {-1}, {3}},                  // Bert 2 items
        {1, 7, {4}, {}},                    // Anna 6 items again
        {2, 7, {13}, {}},                   // Bert 750
        {1, 7, {6}, {}},                    // Anna pays 100 each: 1500/850/150
        {2, 5, {-1}, {4}},                  // Bert 1 item
        {1, 7, {9}, {}},                    // Anna collects 100 from Bert and Cleo: 1700/750/50
        {2, 4, {-1}, {}},                   // Bert's last item: Anna wins
    };
    game.prompts.typed = {QString(), "Bertie", QString()};
    game.prompts.answers = {true, false, true};
    int turnNo = 0;
    for (const Turn& turn : turns) {
        ++turnNo;
        QVERIFY2(game.state.GameRunning, qPrintable(QString("turn %1").arg(turnNo)));
        QCOMPARE(game.state.CurrentPlayer, turn.player);
        chance.push({turn.frame});
        for (int draw : turn.draws) chance.push({draw});
        outcomes.insert(outcomes.end(), turn.outcomes.begin(), turn.outcomes.end());
        game.rules.spinBottle();
        game.rules.bottleStopped();
        QVERIFY2(outcomes.empty() && chance.exhausted(),
                 qPrintable(QString("turn %1").arg(turnNo)));
    }

    // The final standings: Anna won with 1700 + 5000; Bert and Cleo bought six items back.
    QVERIFY(!game.state.GameRunning);
    QCOMPARE(game.screen.points, (std::array<int, 4>{6700, 150, -550, 0}));
    QCOMPARE(game.screen.clothes, (std::array<int, 4>{6, 6, 6, 0}));
    QCOMPARE(game.state.CurrentPlayer, 1);
    QCOMPARE(game.screen.colours[0], NameColour::Lime);
    QVERIFY(game.state.InGame[1] && !game.state.InGame[2] && !game.state.InGame[3]);

    const HighscoreTable table = readTable(game);
    const HighscoreTable expected{
        {{"Olga", 7000}, {"Anna", 6700}, {"Rudi", 3000}, {"Bert", 150}, {"Zora", 150}}};
    QCOMPARE(table, expected);

    const Transcript& t = game.transcript;
    QCOMPARE(t.only("dropout"), (QStringList{"dropout 3", "dropout 2"}));
    QCOMPARE(t.only("information Minuspunkte"),
             QStringList(3, "information " + debtMessage("Cleo")));
    QCOMPARE(t.only("sound Narrations.DLL"),
             (QStringList{"sound Narrations.DLL Coins", "sound Narrations.DLL Bat",
                          "sound Narrations.DLL Wuerfel", "sound Narrations.DLL DB",
                          "sound Narrations.DLL Gesang", "sound Narrations.DLL Muelli",
                          "sound Narrations.DLL Rudizez", "sound Narrations.DLL Wuerfel",
                          "sound Narrations.DLL Bat", "sound Narrations.DLL Coins",
                          "sound Narrations.DLL DB", "sound Narrations.DLL Muelli",
                          "sound Narrations.DLL Gesang"}));
    QCOMPARE(t.only("information Olga"),
             QStringList{"information Olga will es so:\nAnna: Das selbe Spiel nochmal!"});
    QCOMPARE(t.only("confirm-yes-only").size(), 1);
    QCOMPARE(t.only("sound OLGA06.DLL Dochnicht").size(), 1);
    QVERIFY(t.only("message").isEmpty());

    // The end: the last drop-out, the winner, the settling step by step, then the entries.
    QStringList end{"dropout 2", "window Winner"};
    for (int step = 0; step < 12; ++step)
        end << "sound SFX.DLL Repay"
            << "pause 450";
    end << "ask Anna -> Abbrechen"
        << "question \"Anna\" übernehmen? -> Ja"
        << "ask Bert -> Bertie"
        << "question \"Bertie\" übernehmen? -> Nein"
        << "ask Bert -> Abbrechen"
        << "question \"Bert\" übernehmen? -> Ja";
    QCOMPARE(t.lines.mid(t.lines.size() - end.size()), end);
}

void WholeGameTest::seededGamesEndWell_data() {
    QTest::addColumn<quint64>("seed");
    for (quint64 seed : {1u, 7u, 42u, 1999u, 20240u}) QTest::addRow("seed %llu", seed) << seed;
}

void WholeGameTest::seededGamesEndWell() {
    // Every draw comes from one seeded generator, the windows' included: the bottle, the
    // outcomes, the event cards, the partners, Olga's comments.
    QFETCH(quint64, seed);
    SeededRandom chance(seed);
    Game game(chance);
    for (int field = 1; field <= 8; ++field) {
        game.screen.fields[field] = [&chance, field] {
            if (field == kEventField) return GameOutcome::eventCard(chance.Random(18) + 1);
            if (field == kPartnerField) {
                const bool won = chance.Random(2);
                return GameOutcome::duel(won ? 400 : kGameLost, won ? kGameLost : 400);
            }
            return chance.Random(2) ? GameOutcome::won((chance.Random(5) + 1) * 100)
                                    : GameOutcome::lost();
        };
    }
    game.screen.windows[int(ModalWindow::Partner)] = [&game, &chance] {
        QList<int> others;
        for (int n = 1; n <= 4; ++n)
            if (game.state.InGame[n] && n != game.state.CurrentPlayer) others << n;
        QVERIFY(!others.isEmpty());
        game.state.PartnerSlot = others[chance.Random(int(others.size()))];
    };

    int spins = 0;
    while (game.state.GameRunning && spins < 5000) {
        game.rules.spinBottle();
        game.rules.bottleStopped();
        ++spins;
    }
    QVERIFY2(!game.state.GameRunning, "the game did not end");

    int winner = 0;
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(game.state.Clothes[n], 6);
        if (game.state.InGame[n]) {
            QCOMPARE(winner, 0);
            winner = n;
        }
    }
    QVERIFY(winner != 0);
    QCOMPARE(game.state.CurrentPlayer, winner);
    QCOMPARE(game.screen.winnerSlot, winner);
    QCOMPARE(game.state.Points[4], 0);
    QCOMPARE(game.state.Clothes[4], 0);
    QVERIFY(game.state.Points[winner] >= 4500);

    // Two drop-outs, each once, the last one just before the winner window.
    const Transcript& t = game.transcript;
    const QStringList dropouts = t.only("dropout");
    QCOMPARE(dropouts.size(), 2);
    QVERIFY(dropouts[0] != dropouts[1]);
    QVERIFY(!dropouts.contains(QStringLiteral("dropout %1").arg(winner)));
    QCOMPARE(t.only("window Winner").size(), 1);
    QCOMPARE(t.lines.indexOf("window Winner") - 1, t.lines.indexOf(dropouts[1]));

    // Every positive final score is in the table, best first, and the rest stays empty.
    QList<HighscoreEntry> scores;
    for (int n = 1; n <= 3; ++n)
        if (game.state.Points[n] > 0)
            scores.append({game.state.PlayerNames[n], game.state.Points[n]});
    const HighscoreTable table = readTable(game);
    for (int place = 0; place < 5; ++place) {
        const HighscoreEntry& entry = table[std::size_t(place)];
        if (place < scores.size()) {
            QVERIFY2(scores.contains(entry),
                     qPrintable(QStringLiteral("%1 %2").arg(entry.name).arg(entry.points)));
            if (place > 0) QVERIFY(table[std::size_t(place - 1)].points >= entry.points);
        } else {
            QCOMPARE(entry, (HighscoreEntry{"leer", 0}));
        }
    }
    QCOMPARE(game.prompts.questions.size(), scores.size());
}

QTEST_GUILESS_MAIN(WholeGameTest)
#include "tst_wholegame.moc"
