// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu commands: abort, buying back, saving and restoring a game, loading a
// profile, the requirements guard, and the start profile's failures.

#include "rules/files/Profile.h"
#include "rules/files/SavedGame.h"
#include "support/ScriptedBoard.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <utility>

using namespace zw;
using namespace zw::test;

namespace {

// The prompt is compared whole, with its » « quotes and its line break. The transcript records it
// as "warning <text> -> Ja" or "-> Nein".
const QString kAbort = QStringLiteral(
    "Sie haben »Spiel abbrechen« gewählt. Dieser Schritt ist irreversibel.\nWirklich fortfahren?");
// Shown before a restore replaces a running game.
const QString kOverwrite = QStringLiteral(
    "Durch das Wiederherstellen eines gesicherten Spielstandes wird der aktuelle "
    "Spielstand irreversibel überschrieben.\nFortfahren?");

// Bob (slot 2) on turn with 1500 points and 4 items, Änne (slot 4) dropped out, Cem skips.
SavedGame standing() {
    // The arrays run by slot minus one, so names[1] and points[1] are Bob's.
    SavedGame s;
    s.names = {QStringLiteral("Spieler 1"), QStringLiteral("Bob"), QStringLiteral("Cem"),
               QStringLiteral("Änne")};
    s.points = {0, 1500, 200, -100};
    // Änne, who is out of the game, has 0 items, while Bob and Cem, still in it, have 4 and 6.
    s.clothes = {0, 4, 6, 0};
    // Slot 1 takes no part, while slot 4 took part but has dropped out.
    s.participating = {false, true, true, true};
    s.inGame = {false, true, true, false};
    s.skipTurn = {false, false, true, false};
    s.currentPlayer = 2;
    s.requirements = Requirements{4, 10, 180, 30, 20, 15, 10};
    return s;
}

}  // namespace

// Each slot builds its own Rig. Files and answers queued on rig.screen are used in order by the
// file dialogs and questions, and each dialog or message leaves one transcript line.
class MenuTest : public QObject {
    Q_OBJECT
  private slots:
    void abortEmptiesTheBoard_data();
    void abortEmptiesTheBoard();
    void abortAnsweredNoChangesNothing();
    void buyBack_data();
    void buyBack();
    void savedGameComesBackInANewRun();
    void restoreSetsTheBoard_data();
    void restoreSetsTheBoard();
    void restoreAsksOnlyDuringAGame();
    void refusedRestoresChangeNothing_data();
    void refusedRestoresChangeNothing();
    void cancelledDialogsDoNothing();
    void failedSaveIsReported();
    void profileFromTheMenu();
    void requirementsOnlyBetweenGames();
    void startProfileThatCannotBeUsed_data();
    void startProfileThatCannotBeUsed();
};

void MenuTest::abortEmptiesTheBoard_data() {
    // Abort is checked both with and without a running game.
    QTest::addColumn<bool>("running");
    QTest::newRow("game running") << true;
    QTest::newRow("no game") << false;
}

void MenuTest::abortEmptiesTheBoard() {
    QFETCH(bool, running);
    // Slots 2 and 3 play, and every value abort might reset is then given something other than its
    // default.
    Rig rig;
    rig.startGame({2, 3});
    rig.state.GameRunning = running;
    rig.state.PlayerNames[2] = "Bob";
    rig.state.Points[2] = 900;
    rig.state.Clothes[2] = 3;
    rig.state.SkipTurn[3] = true;
    rig.state.CurrentPlayer = 3;
    rig.screen.buyBack = true;
    rig.screen.clothesRed[1] = true;
    rig.screen.colours[2] = NameColour::Lime;

    // No answer is queued, and the transcript shows the question answered Ja.
    rig.rules.abortGame();

    QCOMPARE(rig.transcript.only("warning"), QStringList{"warning " + kAbort + " -> Ja"});
    QVERIFY(!rig.state.GameRunning);
    // The state counts slots from 1, the screen arrays from 0.
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(rig.state.PlayerNames[n], QStringLiteral("Spieler %1").arg(n));
        QCOMPARE(rig.state.Points[n], 0);
        QVERIFY(!rig.state.Participating[n] && !rig.state.InGame[n] && !rig.state.SkipTurn[n]);
        QCOMPARE(rig.screen.captions[std::size_t(n - 1)], QStringLiteral("Spieler %1").arg(n));
        // After an abort every name is red, including the one on turn.
        QCOMPARE(rig.screen.colours[std::size_t(n - 1)], NameColour::Red);
        QVERIFY(!rig.screen.clothesRed[std::size_t(n - 1)]);
    }
    QCOMPARE(rig.screen.points, (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{0, 0, 0, 0}));
    // Left as they were: clothing, the current player and the buy-back item.
    QCOMPARE(rig.state.Clothes[2], 3);
    QCOMPARE(rig.state.CurrentPlayer, 3);
    QVERIFY(rig.screen.buyBack);
    // Bob's 900 points make no highscore entry on abort.
    QVERIFY(rig.transcript.only("highscore").isEmpty());

    // The item may still look enabled; without a game it does nothing.
    rig.rules.buyBackClothing();
    // The items stay at 3, and no error appears.
    QCOMPARE(rig.state.Clothes[2], 3);
    QVERIFY(rig.transcript.only("error").isEmpty());
}

void MenuTest::abortAnsweredNoChangesNothing() {
    Rig rig;
    rig.startGame({1, 2});
    // One No is queued, so the game, its points and its players all stay.
    rig.state.Points[1] = 700;
    rig.screen.answers = {false};
    rig.rules.abortGame();
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.Points[1], 700);
    QVERIFY(rig.state.Participating[1]);
}

void MenuTest::buyBack_data() {
    QTest::addColumn<int>("clothes");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("clothesAfter");
    QTest::addColumn<int>("pointsAfter");
    QTest::addColumn<bool>("itemAfter");
    QTest::addColumn<QString>("error");
    // One item costs 500 points: 3 items and 1000 points become 4 items and 500 points.
    QTest::newRow("3 items, 1000 points") << 3 << 1000 << 4 << 500 << false << QString();
    // The buy-back item turns off after a buy, even with 1900 points left.
    QTest::newRow("5 items, 2400 points") << 5 << 2400 << 6 << 1900 << false << QString();
    // Six items is all there are, so nothing changes, the item stays on and the error says why.
    QTest::newRow("all 6 on")
        << 6 << 5000 << 6 << 5000 << true
        << "error Sehr witzig! Sie haben doch noch alles an. Es gibt nix zum zurückkaufen.";
}

void MenuTest::buyBack() {
    QFETCH(int, clothes);
    QFETCH(int, points);
    Rig rig;
    rig.startGame({1, 3});
    // Slot 3 is on turn, so its screen entries sit at index 2.
    rig.state.CurrentPlayer = 3;
    rig.state.Clothes[3] = clothes;
    rig.state.Points[3] = points;
    rig.screen.buyBack = true;
    rig.screen.clothesRed[2] = true;

    rig.rules.buyBackClothing();

    QTEST(rig.state.Clothes[3], "clothesAfter");
    QTEST(rig.state.Points[3], "pointsAfter");
    QTEST(rig.screen.buyBack, "itemAfter");
    QFETCH(QString, error);
    // There is either no error line or exactly the one the row gives.
    QCOMPARE(rig.transcript.only("error"), error.isEmpty() ? QStringList() : QStringList{error});
    if (error.isEmpty()) {
        QCOMPARE(rig.screen.clothes[2], clothes + 1);
        QCOMPARE(rig.screen.points[2], points - 500);
    }
    QVERIFY(rig.screen.clothesRed[2]);  // the counter keeps its colour
}

void MenuTest::savedGameComesBackInANewRun() {
    // The two rigs share nothing but the file, as two runs of the program would.
    QTemporaryDir dir;
    const QString path = dir.filePath("Abend.zws");
    Rig first;
    first.startGame({1, 2, 4});
    // The name has 300 characters, to show it cut to 255 on the way back.
    first.state.PlayerNames[1] = QString(300, u'ö');
    first.state.PlayerNames[2] = "Bob";
    first.state.Points = {};
    first.state.Points[2] = 1000;
    first.state.Clothes[1] = 2;
    first.state.InGame[4] = false;
    // Slot 4 is out of the game with no items, a pairing the restore accepts.
    first.state.Clothes[4] = 0;
    first.state.SkipTurn[1] = true;
    first.state.CurrentPlayer = 2;
    first.state.Requirements = Requirements{5, 12, 100, 16, 11, 17, 12};
    first.screen.files = {path};
    first.rules.saveGame();
    // Saving asks nothing but the file name.
    QCOMPARE(first.transcript.lines, QStringList{"file dialog Spielstand speichern -> " + path});

    Rig second;
    second.options.SoundEffects = false;
    second.screen.files = {path};
    second.rules.restoreGame();
    // Without a running game, the restore asks no overwrite question.
    QCOMPARE(second.transcript.lines, QStringList{"file dialog Spielstand laden -> " + path});
    QVERIFY(second.state.GameRunning);
    QCOMPARE(second.state.PlayerNames[1], QString(255, u'ö'));
    for (int n = 2; n <= 4; ++n) QCOMPARE(second.state.PlayerNames[n], first.state.PlayerNames[n]);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(second.state.Points[n], first.state.Points[n]);
        QCOMPARE(second.state.Clothes[n], first.state.Clothes[n]);
        QCOMPARE(second.state.Participating[n], first.state.Participating[n]);
        QCOMPARE(second.state.InGame[n], first.state.InGame[n]);
        QCOMPARE(second.state.SkipTurn[n], first.state.SkipTurn[n]);
    }
    QCOMPARE(second.state.CurrentPlayer, 2);
    QCOMPARE(second.state.Requirements, first.state.Requirements);
    QVERIFY(!second.options.SoundEffects);  // the options are those of the new run
    // Exactly 1000 points: buying back is offered only above 1000 after a restore.
    QVERIFY(!second.screen.buyBack);

    // The restored game goes on with the restored player; slot 1 misses its turn as saved and
    // slot 4 is out, so Bob plays again.
    second.onField(1, 300);
    second.spin(0);
    // Bob's 1000 saved points plus 300 make 1300, and he stays on turn.
    QCOMPARE(second.state.Points[2], 1300);
    QCOMPARE(second.state.CurrentPlayer, 2);
    // Slot 1's skip is used up once its turn has been passed over.
    QVERIFY(!second.state.SkipTurn[1]);
}

void MenuTest::restoreSetsTheBoard_data() {
    // The buy-back threshold is strict: 1001 points offer it and 1000 do not.
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("buyBack");
    QTest::newRow("1001 points") << 1001 << true;
    QTest::newRow("1000 points") << 1000 << false;
}

void MenuTest::restoreSetsTheBoard() {
    QFETCH(int, points);
    Rig rig;
    SavedGame s = standing();
    // Index 1 holds slot 2, Bob.
    s.points[1] = points;
    // These colours are preset, and the restore must leave them as they were.
    rig.screen.clothesRed = {true, false, true, false};
    // continueSavedGame takes the record directly, with no file and no dialog.
    rig.rules.continueSavedGame(s);
    QCOMPARE(rig.screen.points, (std::array<int, 4>{0, points, 200, -100}));
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{0, 4, 6, 0}));
    QCOMPARE(rig.screen.captions,
             (std::array<QString, 4>{"Spieler 1", "Bob", "Cem", QStringLiteral("Änne")}));
    // Taking part is red, dropped out too; not taking part is blue; on turn is lime.
    QCOMPARE(rig.screen.colours, (std::array<NameColour, 4>{NameColour::Blue, NameColour::Lime,
                                                            NameColour::Red, NameColour::Red}));
    QTEST(rig.screen.buyBack, "buyBack");
    QCOMPARE(rig.screen.clothesRed, (std::array<bool, 4>{true, false, true, false}));
}

void MenuTest::restoreAsksOnlyDuringAGame() {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.zws");
    // The file holds the standing() record.
    writeAll(path, encodeSavedGame(standing()));

    Rig rig;
    rig.startGame({1, 3});
    rig.state.Points[1] = 77;
    // Two files are queued for two restores, and one answer, No, for the first overwrite question.
    rig.screen.files = {path, path};
    rig.screen.answers = {false};
    rig.rules.restoreGame();
    // The file is chosen first, and only then is the overwrite asked.
    QCOMPARE(rig.transcript.lines, (QStringList{"file dialog Spielstand laden -> " + path,
                                                "warning " + kOverwrite + " -> Nein"}));
    QCOMPARE(rig.state.Points[1], 77);
    QCOMPARE(rig.state.CurrentPlayer, 1);

    rig.transcript.clear();
    // The answer queue is empty now, and the restore goes through: Bob is on turn with 1500
    // points.
    rig.rules.restoreGame();  // Ja
    QCOMPARE(rig.transcript.only("warning").size(), 1);
    QCOMPARE(rig.state.CurrentPlayer, 2);
    QCOMPARE(rig.state.Points[2], 1500);
}

void MenuTest::refusedRestoresChangeNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // Each row starts from the playable standing() record and breaks one thing.
    QByteArray whole = encodeSavedGame(standing());
    QTest::newRow("one byte short")
        << whole.left(1099) << QStringLiteral("ist zu kurz für einen Spielstand.");
    SavedGame beforeAnyGame;
    // An otherwise default record, with currentPlayer at -1.
    beforeAnyGame.currentPlayer = -1;
    QTest::newRow("saved before the first game")
        << encodeSavedGame(beforeAnyGame) << QStringLiteral("kein Spieler mehr im Spiel");
    SavedGame afterVictory = standing();
    // Only Bob is left in the game.
    afterVictory.inGame = {false, true, false, false};
    QTest::newRow("saved after a victory")
        << encodeSavedGame(afterVictory) << QStringLiteral("nur noch ein Spieler im Spiel");
    SavedGame outOfTurn = standing();
    outOfTurn.currentPlayer = 4;  // dropped out
    QTest::newRow("current player dropped out")
        << encodeSavedGame(outOfTurn) << QStringLiteral("kein Spieler am Zug");
    SavedGame slot9 = standing();
    // A slot number past the four there are.
    slot9.currentPlayer = 9;
    QTest::newRow("slot 9") << encodeSavedGame(slot9) << QStringLiteral("kein Spieler am Zug");
    // A player in the game with no item left never drops out; one who took part with
    // minus two billion items keeps the victory buying them back for ever.
    for (auto [slot, clothes] : {std::pair{2, 0}, std::pair{3, 7}, std::pair{4, INT_MIN}}) {
        // Bob in the game gets 0 items, Cem 7, and Änne, who took part, INT_MIN. The error names
        // the slot, the name and the count, for example "hat Spieler 3 (Cem) 7 Kleidungsstücke".
        SavedGame wrongClothes = standing();
        wrongClothes.clothes[std::size_t(slot - 1)] = clothes;
        // Row names read like "slot 3 with 7 items".
        QTest::addRow("slot %d with %d items", slot, clothes)
            << encodeSavedGame(wrongClothes)
            << QStringLiteral("hat Spieler %1 (%2) %3 Kleidungsstücke")
                   .arg(QString::number(slot), wrongClothes.names[std::size_t(slot - 1)],
                        QString::number(clothes));
    }
    // Points at the edge of a 32-bit number would run over at the next win.
    SavedGame rich = standing();
    // Bob at INT_MAX is refused, while 1500 in the same record is accepted.
    rich.points[1] = INT_MAX;
    QTest::newRow("points at the edge")
        << encodeSavedGame(rich) << QStringLiteral("hat Spieler 2 (Bob) %1 Punkte").arg(INT_MAX);
}

void MenuTest::refusedRestoresChangeNothing() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("kaputt.zws");
    writeAll(path, file);
    Rig rig;
    rig.startGame({1, 3});
    // The running game gets marked values, so the test can show that the refused restore left
    // every one of them alone.
    rig.state.Points[3] = 42;
    rig.state.Requirements.Sixes = 7;
    rig.screen.buyBack = true;
    rig.screen.files = {path};
    rig.rules.restoreGame();
    const QStringList errors = rig.transcript.only("error");
    QCOMPARE(errors.size(), 1);
    // The error names the file by its native path and gives the row's reason.
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(path)) && errors[0].contains(error),
             qPrintable(errors[0]));
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.Points[3], 42);
    QCOMPARE(rig.state.CurrentPlayer, 1);
    QCOMPARE(rig.state.Requirements.Sixes, 7);
    QVERIFY(rig.screen.buyBack);
    // The captions are still the empty strings the scripted screen began with.
    QCOMPARE(rig.screen.captions, (std::array<QString, 4>{}));
}

void MenuTest::cancelledDialogsDoNothing() {
    // No files are queued, so each file dialog ends with Abbrechen and nothing else follows.
    Rig rig;
    rig.startGame({1, 2});
    rig.rules.saveGame();
    rig.rules.restoreGame();
    rig.rules.loadProfile();
    QCOMPARE(rig.transcript.lines, (QStringList{"file dialog Spielstand speichern -> Abbrechen",
                                                "file dialog Spielstand laden -> Abbrechen",
                                                "file dialog Profil laden -> Abbrechen"}));
}

void MenuTest::failedSaveIsReported() {
    QTemporaryDir dir;
    // The subdirectory "fehlt" is never created, so writing into it fails.
    const QString path = dir.filePath("fehlt/s.zws");
    Rig rig;
    rig.screen.files = {path};
    rig.rules.saveGame();  // saving works outside a game too
    // A failed save beeps once and shows one error with the native path and, after the colon, the
    // reason.
    QCOMPARE(rig.transcript.only("beep").size(), 1);
    const QStringList errors = rig.transcript.only("error");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith("error Die Datei »" + QDir::toNativeSeparators(path) +
                                  "« kann nicht geschrieben werden: "),
             qPrintable(errors[0]));
}

void MenuTest::profileFromTheMenu() {
    QTemporaryDir dir;
    // The short profile keeps only the first 20 bytes of the encoded one.
    const QString good = dir.filePath("leicht.ZWP"), shortFile = dir.filePath("kurz.ZWP");
    const Requirements easy{4, 10, 180, 15, 20, 15, 20};
    writeAll(good, encodeRequirements(easy));
    writeAll(shortFile, encodeRequirements(easy).left(20));
    Rig rig;
    rig.startGame({1, 2});  // allowed during a game
    // The short file is offered on the first load, the good one on the second.
    rig.screen.files = {shortFile, good};
    rig.rules.loadProfile();
    // The refused profile leaves the default requirements.
    QCOMPARE(rig.state.Requirements, Requirements{});
    QCOMPARE(rig.transcript.only("error").size(), 1);
    rig.transcript.clear();
    rig.rules.loadProfile();
    QCOMPARE(rig.state.Requirements, easy);
    // A good profile loads with no message, only the file dialog line.
    QCOMPARE(rig.transcript.lines, QStringList{"file dialog Profil laden -> " + good});
}

void MenuTest::requirementsOnlyBetweenGames() {
    Rig rig;
    // Between games, the requirements window opens.
    rig.rules.openRequirements();
    QCOMPARE(rig.transcript.lines, QStringList{"window Requirements"});
    rig.transcript.clear();
    rig.startGame({1, 2});
    // During a game there is a beep and an error instead, and no window.
    rig.rules.openRequirements();
    QCOMPARE(rig.transcript.lines,
             (QStringList{"beep",
                          "error Die Schwierigkeitsoptionen können während eines "
                          "laufenden Spieles nicht geändert werden."}));
}

void MenuTest::startProfileThatCannotBeUsed_data() {
    QTest::addColumn<QByteArray>("filename");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("error");
    // With no file at all, the message shows an empty name between the quotes.
    QTest::newRow("empty name")
        << QByteArray() << QByteArray()
        << "Die Datei »« kann nicht gefunden werden. Das Programm startet mit den Vorgabewerten.";
    // The profile is 27 bytes, one short of seven 32-bit values.
    QTest::newRow("too short") << QByteArray("kurz.zwp") << QByteArray(27, '\1')
                               << "ist zu kurz für ein Anforderungsprofil.";
}

void MenuTest::startProfileThatCannotBeUsed() {
    QFETCH(QByteArray, filename);
    QFETCH(QByteArray, profile);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QByteArray path;
    // With an empty name no file is written, and Filename stays empty.
    if (!filename.isEmpty()) {
        path = dir.filePath(filename).toUtf8();
        writeAll(path, profile);
    }
    // Settings.ini asks for the profile to be loaded at start.
    writeAll(dir.filePath("Settings.ini"), "[Profile]\nPreload=1\nFilename=" + path + "\n");
    Rig rig;
    // The program starts from the temporary directory, where it finds Settings.ini.
    rig.rules.startProgram(dir.path());
    const QStringList errors = rig.transcript.only("error");
    QCOMPARE(errors.size(), 1);
    // The start of the message may carry the file's path, so only its end is compared.
    QVERIFY2(errors[0].endsWith(error), qPrintable(errors[0]));
    // A start profile that fails leaves the default requirements.
    QCOMPARE(rig.state.Requirements, Requirements{});
}

// QTEST_GUILESS_MAIN creates only a core application, since no window is shown here.
QTEST_GUILESS_MAIN(MenuTest)
#include "tst_menu.moc"
