// SPDX-License-Identifier: GPL-3.0-or-later
// The round driver: spins, jingles, dispatch, passing the turn, nested runs, start-up.

#include "rules/library/OlgaLines.h"
#include "support/ScriptedBoard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using namespace zw::test;

// Qt Test runs each private slot as one test, and a slot ending in _data is run first to supply
// the rows that the slot of the same name then reads with QFETCH or QTEST, once per row.
class RoundDriverTest : public QObject {
    Q_OBJECT
  private slots:
    void startValues();
    void jingleSequenceRunsOnAcrossGames();
    void clickDuringRoundIsIgnoredButClearsExtraSpin();
    void bottleStepsToTheDrawnStar_data();
    void bottleStepsToTheDrawnStar();
    void wonGameIsCreditedAndTurnPasses();
    void resultZeroChangesNothingButPassesTurn();
    void skipTurnWithTwoPlayersLetsTheOtherPlayAgain();
    void extraSpinKeepsThePlayer();
    void buyBackFollowsTheNewPlayersPoints_data();
    void buyBackFollowsTheNewPlayersPoints();
    void introductionRules();
    void specialGamePassesTurnOnceEvenWithReplayInside();
    void eventCardsMovePointsAndClothing_data();
    void eventCardsMovePointsAndClothing();
    void missingLibrariesAreReportedAndTheRoundGoesOn();
    void olgaCommentsOnTheOutcome_data();
    void olgaCommentsOnTheOutcome();
    void greetingOnFirstActivationOnly();
    void practiceChangesNothing();
    void partnerGameSettlesBothPlayers();
    void startSettings_data();
    void startSettings();
    void unreadableStartSettingsAreSaid();
    void missingStartProfileBeepsAndKeepsDefaults();
    void startProfileIsLoaded();
};

// Checks what startProgram sets up from a program directory: it reads Settings.ini from there and
// deletes only the hidden leftover beside it. Player slots are indexed 1 to 4, each with no
// clothes count (-1), a default name and no game; no player is current yet; and the first thing
// logged is the highscore preparation.
void RoundDriverTest::startValues() {
    Rig rig;
    QTemporaryDir dir;
    // What a killed write of the preferences left goes; the settings themselves stay.
    for (const char* name : {"Settings.ini", ".Settings.ini.zw-neu.Xy12Z9"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[MM_Settings]\nSFX=0\n");
    }
    rig.rules.startProgram(dir.path());
    // QDir::Hidden is needed because the leftover's name starts with a dot; without it the listing
    // would skip that file, and the check would pass even if the file stayed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Settings.ini"});
    // SFX=0 in the file turns sound effects off, so the settings were read before anything was
    // checked.
    QVERIFY(!rig.options.SoundEffects);
    QCOMPARE(rig.state.CurrentPlayer, -1);
    QCOMPARE(rig.state.ProgramDir, dir.path() + "/");
    QCOMPARE(rig.state.SettingsPath, dir.path() + "/Settings.ini");
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(rig.state.Clothes[n], -1);
        QCOMPARE(rig.state.PlayerNames[n], QStringLiteral("Spieler %1").arg(n));
        QVERIFY(!rig.state.InGame[n] && !rig.state.Participating[n]);
    }
    QVERIFY(!rig.state.GameRunning && rig.state.FirstActivation);
    // A default-constructed Requirements means no start profile was loaded.
    QCOMPARE(rig.state.Requirements, Requirements{});
    QCOMPARE(rig.transcript.lines.first(), QStringLiteral("highscore prepare"));
}

// Spins eleven times with frame 1 and records each spin's jingle and bottle turns. The jingle
// number counts from d1 to d10 and wraps to d1 on the eleventh spin. It lives in the state, which
// startGame does not reset at spin 6. The number of turns follows the jingle: 8 for d1, 9 for d2,
// 10 for d6 and 11 for d8 and d10.
void RoundDriverTest::jingleSequenceRunsOnAcrossGames() {
    Rig rig;
    rig.startGame({1, 2});
    QStringList heard;
    for (int spin = 1; spin <= 11; ++spin) {
        if (spin == 6) rig.startGame({3, 4});  // a new game keeps counting
        rig.transcript.clear();
        rig.spin(1);
        // QList::value(0) yields an empty string when a kind of line is missing, so a silent spin
        // makes the comparison fail instead of reading out of range.
        heard << rig.transcript.only("sound").value(0) + " / " +
                     rig.transcript.only("bottle").value(0);
    }
    QCOMPARE(heard.value(0), QStringLiteral("sound JINGLES.DLL d1 / bottle 8 turns"));
    QCOMPARE(heard.value(1), QStringLiteral("sound JINGLES.DLL d2 / bottle 9 turns"));
    QCOMPARE(heard.value(5), QStringLiteral("sound JINGLES.DLL d6 / bottle 10 turns"));
    QCOMPARE(heard.value(7), QStringLiteral("sound JINGLES.DLL d8 / bottle 11 turns"));
    QCOMPARE(heard.value(9), QStringLiteral("sound JINGLES.DLL d10 / bottle 11 turns"));
    QCOMPARE(heard.value(10), QStringLiteral("sound JINGLES.DLL d1 / bottle 8 turns"));

    // Without sound effects the bottle still spins, silently, and the count goes on.
    rig.options.SoundEffects = false;
    rig.transcript.clear();
    rig.spin(1);
    QVERIFY(rig.transcript.only("sound").isEmpty());
    // The eleventh spin used d1, so this twelfth one advances to 2 even without sound, and its 9
    // turns match d2 in the table above.
    QCOMPARE(rig.state.JingleNo, 2);
    QCOMPARE(rig.screen.bottleTurns, 9);
}

// The callback for field 2 runs while that game is open. It simulates a click on the bottle, which
// must neither start a second spin nor advance the jingle, but must clear ExtraSpin.
void RoundDriverTest::clickDuringRoundIsIgnoredButClearsExtraSpin() {
    Rig rig;
    rig.startGame({1, 2});
    rig.screen.fields[2] = [&] {
        rig.state.ExtraSpin = true;
        rig.rules.spinBottle();  // a click on the bottle while the game window is open
        // QVERIFY and QCOMPARE expand to a bare return on failure, which cannot compile inside a
        // lambda that returns GameOutcome, so the checks sit in their own void lambda.
        [&] {
            QVERIFY(!rig.state.ExtraSpin);
            QCOMPARE(rig.state.JingleNo, 1);
        }();
        return GameOutcome{};
    };
    rig.spin(1);
    // A single bottle line shows that the nested click did not spin the bottle a second time.
    QCOMPARE(rig.transcript.only("bottle").size(), 1);
    QVERIFY(!rig.state.Spinning);

    // No game: the click is ignored, also clearing ExtraSpin.
    rig.state.GameRunning = false;
    rig.state.ExtraSpin = true;
    rig.rules.spinBottle();
    QVERIFY(!rig.state.ExtraSpin && !rig.state.Spinning);
    QCOMPARE(rig.transcript.only("bottle").size(), 1);
}

void RoundDriverTest::bottleStepsToTheDrawnStar_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("steps");
    // Each row pairs the drawn frame with the expected log. Frame 0 goes straight to field 1;
    // frame 3 steps through frames 1 to 3 with a 50 ms pause before each step and ends on field 4.
    QTest::newRow("frame 0: field 1 at once") << 0 << QStringList{"frame 0", "field 1"};
    QTest::newRow("frame 3: three steps")
        << 3 << QStringList{"frame 0",  "frame 1", "pause 50", "frame 2",
                            "pause 50", "frame 3", "pause 50", "field 4"};
}

void RoundDriverTest::bottleStepsToTheDrawnStar() {
    QFETCH(int, target);
    QFETCH(QStringList, steps);
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2});
    // bottleStopped follows spinBottle as in a real round. The transcript is cleared between them
    // so that only the stopping sequence is compared.
    rig.rules.spinBottle();
    rig.transcript.clear();
    rig.random.push({target});
    rig.rules.bottleStopped();
    // Only the prefix of the log is compared; the lines of the game that follows are not part of
    // this test.
    QCOMPARE(rig.transcript.lines.mid(0, steps.size()), steps);
    QCOMPARE(rig.state.LastField, target + 1);
    // The first draw uses range 8, so frames run from 0 to 7, and LastField is the frame plus one.
    QCOMPARE(rig.random.ranges.value(0), 8);
}

// Field 2 is set to report a win of 250. spin(1) lands there, because frame k leads to field k+1.
void RoundDriverTest::wonGameIsCreditedAndTurnPasses() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.options.OlgaComments = false;
    rig.startGame({1, 2, 3});
    rig.onField(2, 250);
    rig.spin(1);
    QCOMPARE(rig.state.Points[1], 250);
    // screen.points is indexed from 0, so slot 1 shows in position 0.
    QCOMPARE(rig.screen.points, (std::array<int, 4>{250, 0, 0, 0}));
    QCOMPARE(rig.state.CurrentPlayer, 2);
    // After the turn passes, slot 1's name shows Red and the new current slot 2 shows Lime.
    QCOMPARE(rig.screen.colours[0], NameColour::Red);
    QCOMPARE(rig.screen.colours[1], NameColour::Lime);
    QVERIFY(rig.transcript.lines.contains("window Outcome"));
}

// With a result of 0 on field 5, slot 1 keeps its points and its 6 items and no Outcome window
// opens, yet the turn still passes.
void RoundDriverTest::resultZeroChangesNothingButPassesTurn() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2});
    rig.onField(5, 0);
    rig.spin(4);
    QCOMPARE(rig.state.Points[1], 0);
    QCOMPARE(rig.state.Clothes[1], 6);
    QVERIFY(!rig.transcript.lines.contains("window Outcome"));
    QCOMPARE(rig.state.CurrentPlayer, 2);
}

// Slots 1 and 3 play, so slot 2 is passed over anyway. SkipTurn[3] makes the turn go from 1 back
// to 1 and is cleared in doing so, which is why the next spin hands the turn to 3.
void RoundDriverTest::skipTurnWithTwoPlayersLetsTheOtherPlayAgain() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 3});
    rig.state.SkipTurn[3] = true;
    rig.onField(1, 0);
    rig.spin(0);
    QCOMPARE(rig.state.CurrentPlayer, 1);  // 3 sat out once
    QVERIFY(!rig.state.SkipTurn[3]);
    rig.spin(0);
    QCOMPARE(rig.state.CurrentPlayer, 3);
}

// Card 1 on field 8 grants an extra spin. The turn does not pass, so slot 1 stays current and slot
// 2's SkipTurn flag is still unused afterwards.
void RoundDriverTest::extraSpinKeepsThePlayer() {
    Rig rig;
    rig.options.OlgaComments = false;
    rig.startGame({1, 2});
    rig.state.SkipTurn[2] = true;
    rig.onCard(1);
    rig.spin(7);
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QVERIFY(rig.state.ExtraSpin);
    QVERIFY(rig.state.SkipTurn[2]);
    // Field 8 is switched to a plain result of 0, so that the second spin ends the turn normally
    // instead of drawing the card again.
    rig.onField(8, 0);
    rig.spin(7);  // the click clears the extra spin; now the turn passes over slot 2
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QVERIFY(!rig.state.SkipTurn[2]);
}

// The buy-back control follows whether the new current player holds at least 1000 points: 999
// leaves it off and 1000 turns it on.
void RoundDriverTest::buyBackFollowsTheNewPlayersPoints_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("999") << 999 << false;
    QTest::newRow("1000") << 1000 << true;
}

void RoundDriverTest::buyBackFollowsTheNewPlayersPoints() {
    QFETCH(int, points);
    QFETCH(bool, enabled);
    Rig rig;
    rig.startGame({1, 2});
    rig.state.Points[2] = points;
    // The screen starts in the opposite state, so the comparison proves that passTurn set the
    // control and did not merely leave it as it was.
    rig.screen.buyBack = !enabled;
    rig.rules.passTurn();
    QCOMPARE(rig.screen.buyBack, enabled);
}

// Field 8 shows no introduction, but card 11 starts a special game on a drawn field, and that game
// gets one. Its introduction window comes after the field 8 line and right after a 1000 ms pause.
void RoundDriverTest::introductionRules() {
    Rig rig;
    rig.options.OlgaComments = true;
    rig.startGame({1, 2});
    // Field 8 never has an introduction, but the special game of card 11 has one.
    rig.screen.fields[8] = [&] {
        // The draw is queued only once field 8 is playing, so it is the next draw after the
        // bottle's and picks field 3 (2 + 1).
        rig.random.push({2});  // the special game: field 3
        return GameOutcome::eventCard(11);
    };
    rig.onField(3, 0);
    rig.spin(7);
    QCOMPARE(rig.transcript.only("window").value(0), QStringLiteral("window Intro"));
    QCOMPARE(rig.transcript.only("field"), (QStringList{"field 8", "field 3"}));
    QCOMPARE(rig.screen.introField, 3);
    const qsizetype introAt = rig.transcript.lines.indexOf("window Intro");
    QCOMPARE(rig.transcript.lines.value(introAt - 1), QStringLiteral("pause 1000"));
    QVERIFY(rig.transcript.lines.indexOf("field 8") < introAt);

    // Olga's replay after a won game shows no second introduction.
    rig.transcript.clear();
    rig.screen.fields[2] = [&] {
        // Olga's comment on the first win is the one that demands the game again.
        rig.random.push({rig.transcript.only("field").size() == 1 ? kOlgaDemandsReplay - 1 : 6});
        return GameOutcome::won(100);
    };
    rig.spin(1);
    // The first spin passed the turn to slot 2, so this spin is slot 2's. The replay adds no
    // introduction, and two wins of 100 give the 200 points.
    QCOMPARE(rig.transcript.only("window Intro").size(), 1);
    QCOMPARE(rig.transcript.only("field"), (QStringList{"field 2", "field 2"}));
    QVERIFY(rig.transcript.lines.contains(
        "information Olga will es so:\nSpieler 2: Das selbe Spiel nochmal!"));
    QCOMPARE(rig.state.Points[2], 200);
}

// Card 11 starts the game on field 1, whose first win is replayed. Both wins of 500 go to slot 1,
// for 1000 points, while the turn still passes just once, to slot 2 and not to slot 3.
void RoundDriverTest::specialGamePassesTurnOnceEvenWithReplayInside() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2, 3});
    rig.screen.fields[8] = [&] {
        rig.random.push({0});  // field 1
        return GameOutcome::eventCard(11);
    };
    int played = 0;
    rig.screen.fields[1] = [&] {
        ++played;
        // Olga's comment: the first win she wants again, the second not.
        rig.random.push({played == 1 ? kOlgaDemandsReplay - 1 : 0});
        return GameOutcome::won(500);
    };
    rig.spin(7);
    QCOMPARE(played, 2);
    QCOMPARE(rig.state.Points[1], 1000);
    QCOMPARE(rig.state.CurrentPlayer, 2);
    QVERIFY(rig.state.AdvanceTurn);
    QVERIFY(!rig.state.Spinning);
}

void RoundDriverTest::eventCardsMovePointsAndClothing_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QList<int>>("clothes");
    QTest::addColumn<bool>("skip");
    // Slot 1 plays with 300 points and 5 items; slots 2 and 3 hold 100 points each.
    QTest::newRow("2 miss a turn") << 2 << QList<int>{300, 100, 100} << QList<int>{5, 6, 6} << true;
    QTest::newRow("3 item off") << 3 << QList<int>{300, 100, 100} << QList<int>{4, 6, 6} << false;
    QTest::newRow("4 item back") << 4 << QList<int>{300, 100, 100} << QList<int>{6, 6, 6} << false;
    QTest::newRow("6 pay 100 each")
        << 6 << QList<int>{100, 200, 200} << QList<int>{5, 6, 6} << false;
    QTest::newRow("10 collect 200") << 10 << QList<int>{700, 0, 0} << QList<int>{5, 5, 5} << false;
    QTest::newRow("13 lose 100") << 13 << QList<int>{200, 100, 100} << QList<int>{5, 6, 6} << false;
    QTest::newRow("17 gain 200") << 17 << QList<int>{500, 100, 100} << QList<int>{5, 6, 6} << false;
    QTest::newRow("18 nothing") << 18 << QList<int>{300, 100, 100} << QList<int>{5, 6, 6} << false;
}

void RoundDriverTest::eventCardsMovePointsAndClothing() {
    QFETCH(int, card);
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, clothes);
    QFETCH(bool, skip);
    Rig rig;
    rig.options.OlgaComments = false;
    rig.startGame({1, 2, 3});
    // The starting values are set after startGame, so they are what the card acts on.
    rig.state.Points[1] = 300;
    rig.state.Points[2] = rig.state.Points[3] = 100;
    rig.state.Clothes[1] = 5;
    rig.onCard(card);
    rig.spin(7);
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(rig.state.Points[n], points[n - 1]);
        QCOMPARE(rig.state.Clothes[n], clothes[n - 1]);
    }
    QCOMPARE(rig.state.SkipTurn[1], skip);
}

// JINGLES.DLL is missing before the spin, and OLGA06.DLL disappears when the outcome is shown.
// Each produces one load error, the bottle still turns, the confirmation box still appears, and
// afterwards the game is still running and the turn has passed to slot 2.
void RoundDriverTest::missingLibrariesAreReportedAndTheRoundGoesOn() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.shelf.missing = {"JINGLES.DLL"};
    rig.startGame({1, 2});
    rig.screen.fields[3] = [&] {
        rig.random.push({kOlgaPretendsToEndGame - 1});
        return GameOutcome::won(100);
    };
    // Her library goes missing after her comment, before she takes her demand back.
    rig.screen.onOutcome = [&](bool) { rig.shelf.missing.insert("OLGA06.DLL"); };
    rig.spin(2);
    QCOMPARE(rig.transcript.only("message"), (QStringList{"message Fehler beim Laden der DLL",
                                                          "message Fehler beim Laden der DLL"}));
    QCOMPARE(rig.screen.bottleTurns, 8);  // spins all the same
    QVERIFY(rig.transcript.lines.contains(
        "confirm-yes-only Olga möchte, daß dieses Spiel sofort beendet wird.\nSoll es wirklich "
        "abgebrochen werden?\nJa oder Nein?"));
    const qsizetype box =
        rig.transcript.lines.indexOf(rig.transcript.only("confirm-yes-only").value(0));
    // The three lines just before the confirmation box are a busy cursor, a 2500 ms pause and the
    // normal cursor again.
    QCOMPARE(rig.transcript.lines.mid(box - 3, 3),
             (QStringList{"cursor busy", "pause 2500", "cursor normal"}));
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.CurrentPlayer, 2);
}

void RoundDriverTest::olgaCommentsOnTheOutcome_data() {
    QTest::addColumn<int>("result");  // points won, kGameLost, or 0 for an event card
    QTest::addColumn<bool>("olga");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("reported");
    // failed holds the one library error message expected when a comment library is missing.
    const QStringList none, failed{"message " + kLibraryError};
    QTest::newRow("won: comment 2 drawn")
        << 250 << true << "" << QStringList{"sound OLGA06.DLL Gewonnen2"} << none;
    QTest::newRow("won, Olga off: no number drawn") << 250 << false << "" << none << none;
    QTest::newRow("won, OLGA06 missing: no number drawn")
        << 250 << true << "OLGA06.DLL" << none << failed;
    QTest::newRow("lost") << kGameLost << true << "" << QStringList{"sound OLGA15.DLL Verloren2"}
                          << none;
    QTest::newRow("lost, OLGA15 missing") << kGameLost << true << "OLGA15.DLL" << none << failed;
    QTest::newRow("lost, Olga off") << kGameLost << false << "" << none << none;
    QTest::newRow("event card: no popup, no comment") << 0 << true << "" << none << none;
}

// Olga comments on the outcome that the popup shows, drawing her comment as Random(20) + 1,
// and only when it is heard.
void RoundDriverTest::olgaCommentsOnTheOutcome() {
    QFETCH(int, result);
    QFETCH(bool, olga);
    QFETCH(QString, missing);
    QFETCH(QStringList, heard);
    Rig rig;
    rig.options.ShortIntros = false;
    // Sound effects are off in every row, yet a comment is still heard in two rows, so the
    // comments do not depend on that option.
    rig.options.SoundEffects = false;
    rig.options.OlgaComments = olga;
    if (!missing.isEmpty()) rig.shelf.missing = {missing};
    rig.startGame({1, 2});
    // A result of 0 selects the event field and card 18, which changes nothing, so no popup opens.
    const int field = result == 0 ? kEventField : 2;
    rig.screen.fields[field] = [&] {
        // The queued 1 becomes comment 2 through the plus one, which gives Gewonnen2 or Verloren2.
        rig.random.push({1});
        return result == 0 ? GameOutcome::eventCard(18) : GameOutcome::fromResult(result);
    };
    // Frame field - 1 lands the bottle on that field.
    rig.spin(field - 1);
    QCOMPARE(rig.transcript.only("sound"), heard);
    QTEST(rig.transcript.only("message"), "reported");
    // Range 8 is the bottle's draw. The range-20 comment draw happens only when a comment is
    // heard; it is skipped when comments are off, when the library is missing or when there is no
    // popup.
    QCOMPARE(rig.random.ranges, heard.isEmpty() ? QList<int>{8} : (QList<int>{8, 20}));
    QCOMPARE(rig.transcript.lines.contains("window Outcome"), result != 0);
}

// Only the first boardShown shows the program info and a greeting; the second call adds nothing.
// The queued 9 becomes Hallo10 through a range-10 draw plus one.
void RoundDriverTest::greetingOnFirstActivationOnly() {
    Rig rig;
    rig.options.SoundEffects = false;  // the greeting plays whatever the options say
    rig.random.push({9});
    rig.rules.boardShown();
    rig.rules.boardShown();
    QCOMPARE(rig.transcript.lines, (QStringList{"window ProgramInfo", "sound OLGA07.DLL Hallo10"}));
    QCOMPARE(rig.random.ranges, QList<int>{10});
}

// Practice outside a game only plays the chosen field and credits nothing, even for field 2's win
// of 500.
void RoundDriverTest::practiceChangesNothing() {
    Rig rig;
    rig.onField(2, 500);
    rig.rules.practise(2);
    QCOMPARE(rig.transcript.lines, QStringList{"field 2"});
    QCOMPARE(rig.state.Points[1], 0);
    QVERIFY(rig.state.PracticeMode);

    rig.transcript.clear();
    // Field 7 asks for a partner in a real round. In practice it plays without either window and
    // makes slot 1 current with slot 2 as its partner.
    rig.rules.practise(7);
    QCOMPARE(rig.transcript.lines, QStringList{"field 7"});  // no partner or result window
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QCOMPARE(rig.state.PartnerSlot, 2);

    rig.transcript.clear();
    rig.startGame({1, 2});
    // Inside a running game, practice is refused with a beep and an error, and no field is played.
    rig.rules.practise(1);
    QCOMPARE(rig.transcript.lines,
             (QStringList{"beep",
                          "error Der Üben-Modus kann während eines regulär laufenden "
                          "Spieles nicht aktiviert werden."}));
}

// Slot 1 has one item left, picks slot 3 through the Partner window and loses on field 7. Slot 1
// drops out, slot 3 is credited 400, and the turn goes to slot 2.
void RoundDriverTest::partnerGameSettlesBothPlayers() {
    Rig rig;
    rig.options.ShortIntros = false;
    rig.startGame({1, 2, 3});
    rig.state.Clothes[1] = 1;
    rig.screen.windows[int(ModalWindow::Partner)] = [&] { rig.state.PartnerSlot = 3; };
    rig.onField(7, kGameLost);
    rig.spin(6);
    QCOMPARE(rig.transcript.only("window"), (QStringList{"window Partner", "window Result"}));
    QVERIFY(rig.transcript.lines.contains("dropout 1"));
    QVERIFY(!rig.state.InGame[1]);
    QCOMPARE(rig.state.Points[3], 400);  // the partner is paid, the drop-out notwithstanding
    QCOMPARE(rig.state.CurrentPlayer, 2);

    // PartnerSlot is still 3 from the callback. Slot 2 wins 400 with slot 3 as partner, slot 3
    // goes from 6 to 5 items, and the turn passes to 3, since slot 1 is out.
    rig.onField(7, 400);
    rig.transcript.clear();
    rig.spin(6);
    QCOMPARE(rig.state.Points[2], 400);
    QCOMPARE(rig.state.Clothes[3], 5);
    QCOMPARE(rig.state.CurrentPlayer, 3);
}

void RoundDriverTest::startSettings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("sfx");
    QTest::addColumn<bool>("olga");
    QTest::addColumn<bool>("intros");
    // Settings come from the [MM_Settings] section. CRLF line endings are read too, 2 counts as
    // on, and the unreadable value ja falls back to the default of on. SFX=0 under [Profile] is
    // ignored, and Narrations controls ShortIntros.
    QTest::newRow("no file") << QByteArray() << true << true << true;
    QTest::newRow("all off") << QByteArray("[MM_Settings]\r\nSFX=0\r\nOlga=0\r\nNarrations=0\r\n")
                             << false << false << false;
    QTest::newRow("2 is true, ja is the default")
        << QByteArray("[MM_Settings]\nSFX=2\nOlga=ja\nNarrations=0\n") << true << true << false;
    QTest::newRow("keys of another section")
        << QByteArray("[Profile]\nSFX=0\n[MM_Settings]\nOlga=0\n") << true << false << true;
}

void RoundDriverTest::startSettings() {
    QFETCH(QByteArray, ini);
    Rig rig;
    QTemporaryDir dir;
    // An empty row writes no file at all, which gives the no-file case.
    if (!ini.isEmpty()) {
        QFile file(dir.filePath("Settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    rig.rules.startProgram(dir.path());
    QTEST(rig.options.SoundEffects, "sfx");
    QTEST(rig.options.OlgaComments, "olga");
    QTEST(rig.options.ShortIntros, "intros");
}

// The rest of the error message comes from the system and may vary, so only its start is compared,
// and qPrintable prints the full message on failure.
void RoundDriverTest::unreadableStartSettingsAreSaid() {
    // A settings file that is there but cannot be read (here a folder of that name): the game
    // says so and starts with the defaults.
    Rig rig;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Settings.ini"));
    rig.rules.startProgram(dir.path());
    const QStringList errors = rig.transcript.only("error");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith("error Die Datei »" + dir.filePath("Settings.ini") +
                                  "« kann nicht gelesen werden: "),
             qPrintable(errors[0]));
    QVERIFY(rig.options.SoundEffects && rig.options.OlgaComments && rig.options.ShortIntros);
}

// A profile that must be preloaded but does not exist causes one beep and one error, and
// Requirements stay at their defaults.
void RoundDriverTest::missingStartProfileBeepsAndKeepsDefaults() {
    Rig rig;
    QTemporaryDir dir;
    QFile file(dir.filePath("Settings.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Profile]\nPreload=1\nFilename=/nirgends/schwer.zwp\n");
    // The file is closed so its contents are flushed before startProgram reads them.
    file.close();
    rig.rules.startProgram(dir.path());
    QCOMPARE(rig.transcript.only("beep").size(), 1);
    QCOMPARE(rig.transcript.only("error"),
             QStringList{"error Die Datei »/nirgends/schwer.zwp« kann nicht gefunden werden. Das "
                         "Programm startet mit den Vorgabewerten."});
    QCOMPARE(rig.state.Requirements, Requirements{});
}

void RoundDriverTest::startProfileIsLoaded() {
    Rig rig;
    QTemporaryDir dir;
    QFile profile(dir.filePath("leicht.zwp"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    // The values are written as raw int32 in the machine's byte order. The first seven fill
    // Requirements in order.
    const qint32 values[8] = {4, 10, 180, 15, 20, 15, 20, 99};  // one int32 too many: ignored
    profile.write(reinterpret_cast<const char*>(values), sizeof values);
    profile.close();
    QFile ini(dir.filePath("Settings.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Filename holds the profile's full path, so it is found wherever the temporary directory
    // lies.
    ini.write("[Profile]\nPreload=1\nFilename=" + profile.fileName().toUtf8() + "\n");
    ini.close();
    rig.rules.startProgram(dir.path());
    QCOMPARE(rig.state.Requirements, (Requirements{4, 10, 180, 15, 20, 15, 20}));
    QVERIFY(rig.transcript.only("error").isEmpty());
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(RoundDriverTest)
#include "tst_rounddriver.moc"
