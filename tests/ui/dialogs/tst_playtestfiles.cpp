// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the play-tests as a player meets them on the board: a named pipe chosen in the
// menus' file dialogs or lying in place of the highscore table, names crafted with control
// characters, points past what a counter or a label holds.

#include "rules/files/Files.h"
#include "rules/files/HighscoreFile.h"
#include "rules/files/SavedGame.h"
#include "support/BoardRig.h"
#include "support/FileDialogs.h"
#include "support/TestFiles.h"
#include "ui/dialogs/HighscoreWindow.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

QString fixture(const QString& name) {
    return qEnvironmentVariable("ZW_SOURCE_DIR") + "/tests/fixtures/files/" + name;
}

SavedGame savedGameFrom(const QString& name) {
    SavedGame game;
    QString failure;
    if (!readSavedGame(fixture(name), game, &failure)) qWarning("%s", qPrintable(failure));
    return game;
}

const QString kPipe =
    QStringLiteral("Das ist keine gewöhnliche Datei, sondern eine benannte Pipe.");

}  // namespace

class PlayTestFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void pipeChosenInAMenu_data();
    void pipeChosenInAMenu();
    void pipeInPlaceOfTheHighscoreTable();
    void craftedNamesStayOnTheirLine();
    void pointsPastTheCountersShowTheirLimit();
    void highscoreTableAtTheEndsOfItsNumbers();
};

void PlayTestFilesTest::pipeChosenInAMenu_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Spielstand wiederherstellen") << "Spielstand wiederherstellen";
    QTest::newRow("Profil laden") << "Profil laden";
}

void PlayTestFilesTest::pipeChosenInAMenu() {
    // Once the window froze for good, and the running game was lost with it.
    QFETCH(QString, command);
    BoardRig rig;
    rig.state.FirstActivation = false;
    SavedGame running = savedGameFrom("seven-items.zws");
    running.clothes[1] = 6;
    rig.board.rules().continueSavedGame(running);
    const GameState before = rig.state;
    const QString path = rig.dir.filePath(command == "Profil laden" ? "p.zwp" : "p.zws");
    WatchedPipe pipe(path);
    QVERIFY(pipe.made());
    DialogSeen seen;
    QString shown;
    chooseInNextFileDialog(path, &seen);
    const ModalWait warning = whenModal<QMessageBox>([&shown](QMessageBox* box) {
        // The question before a running game is replaced, then the error.
        if (box->button(QMessageBox::Yes)) {
            answerMessage(&shown);
            box->button(QMessageBox::Yes)->click();
            return;
        }
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    (command == "Profil laden" ? rig.board.loadProfileItem : rig.board.restoreGameItem)->trigger();
    QVERIFY2(!pipe.someoneWaited(), "the game waited for a program to write into the pipe");
    QCOMPARE(shown, unreadableFile(path, kPipe));
    QCOMPARE(rig.state.Requirements, before.Requirements);
    QCOMPARE(rig.state.PlayerNames[2], before.PlayerNames[2]);
    QCOMPARE(rig.state.GameRunning, true);
}

void PlayTestFilesTest::pipeInPlaceOfTheHighscoreTable() {
    BoardRig rig;
    rig.state.FirstActivation = false;
    const QString path = rig.dir.filePath("Highscore.zwh");
    WatchedPipe pipe(path);
    QVERIFY(pipe.made());
    QString error;
    QStringList names;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        error = box->text();
        whenModal<HighscoreWindow>([&names](HighscoreWindow* window) {
            for (QLabel* name : window->nameLabels) names << name->text();
            window->closeButton->click();
        });
        box->button(QMessageBox::Ok)->click();
    });
    rig.board.showHighscoreItem->trigger();
    QVERIFY2(!pipe.someoneWaited(), "the game waited for a program to write into the pipe");
    QCOMPARE(error, unreadableFile(path, kPipe));
    QCOMPARE(names, QStringList(5, "leer"));
}

void PlayTestFilesTest::craftedNamesStayOnTheirLine() {
    // A name with a line break once ran over the points counter beneath it; a length byte past
    // the text, and the bytes the code page leaves unused, showed as boxes.
    BoardRig rig;
    rig.board.rules().continueSavedGame(savedGameFrom("crafted-names.zws"));
    const QStringList expected = {"Zeile?Umbruch?", "Kurz?????????", "Gr??e ?", "Tab?Ende"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QLabel* name = rig.board.playerSlot(slot).name;
        QCOMPARE(name->text(), expected[slot - 1]);
        QVERIFY2(name->height() < 2 * name->fontMetrics().lineSpacing(), qPrintable(name->text()));
        const LedCounter* points = rig.board.playerSlot(slot).points;
        QVERIFY(!name->geometry().intersects(points->geometry()));
    }
}

void PlayTestFilesTest::pointsPastTheCountersShowTheirLimit() {
    // Saved games may hold up to a billion points either way; the board's counters have six
    // digits, a minus sign taking one.
    BoardRig rig;
    rig.board.rules().continueSavedGame(savedGameFrom("rich.zws"));
    QStringList shown;
    for (int slot = 1; slot <= kSlots; ++slot) shown << rig.board.playerSlot(slot).points->text();
    QCOMPARE(shown, (QStringList{"999999", "-99999", "999999", "-99999"}));
    QCOMPARE(rig.board.playerSlot(1).points->value(), 1000000000);  // what a screen reader hears
}

void PlayTestFilesTest::highscoreTableAtTheEndsOfItsNumbers() {
    BoardRig rig;
    QVERIFY(QFile::copy(fixture("crafted.zwh"), rig.dir.filePath("Highscore.zwh")));
    QStringList names, points;
    QList<bool> fit;
    whenModal<HighscoreWindow>([&](HighscoreWindow* window) {
        for (int i = 0; i < 5; ++i) {
            names << window->nameLabels[i]->text();
            QLabel* label = window->pointsLabels[i];
            points << label->text();
            fit << (label->sizeHint().width() <= label->width() &&
                    label->sizeHint().height() <= label->height());
        }
        window->closeButton->click();
    });
    rig.board.showHighscoreItem->trigger();
    QCOMPARE(names, (QStringList{"Erste?Zeile", "Kurz????????", "?????", "leer", "Minus"}));
    QCOMPARE(points, (QStringList{"2147483647", "1000000000", "5000", "0", "-2147483648"}));
    QCOMPARE(fit, QList<bool>(5, true));
}

QTEST_MAIN(PlayTestFilesTest)
#include "tst_playtestfiles.moc"
