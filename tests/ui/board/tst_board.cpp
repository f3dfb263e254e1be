// SPDX-License-Identifier: GPL-3.0-or-later
// The board window and the new-game dialog, offscreen: layout, wiring, accessibility.

#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/ScriptedBoard.h"
#include "ui/board/BoardWindow.h"
#include "ui/board/FieldTable.h"
#include "ui/board/StartUp.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/kit/ScreenCheck.h"
#include "ui/kit/WindowKit.h"
#include "ui/minigames/EventCardWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using namespace zw::test;

// Qt Test runs each private slot as one test function, and runs a slot that has a `_data` partner
// once per row added there. Every test builds its own rig or dialog as a local, so no test shares
// a board with another.
class BoardTest : public QObject {
    Q_OBJECT
  private slots:
    void boardLayout();
    void menuBar();
    void everyFieldHasItsPracticeItemAndHelpPage();
    void countersReadBackThroughAccessibility();
    void nameColoursAreHeard_data();
    void nameColoursAreHeard();
    void longNameStaysInItsPane();
    void newGameDialogLayoutAndEnabling();
    void newGameNeedsTwoPlayersWhateverTicksTheBoxes();
    void checkBoxesShowInBothStates();
    void enterStartsTheGame();
    void newGameThroughTheDialog();
    void cancelledDialogLeavesAnEmptyBoard();
    void bottleClickStartsASpin();
    void bottleTakesItsWholeStripForItsFirstTurn_data();
    void bottleTakesItsWholeStripForItsFirstTurn();
    void startUpHandsOverWhatTheFirstFrameNeeds();
    void closingAsksFirst();
    void menuCommandsHoldTheSpin();
    void greetingAfterTheFirstFrame();
    void gameCommandsWaitForTheRound();
    void doubleClickOnTheCardSpinsNothing();
    void boardTakesTheFocusBackFromAWindow();
};

// Pins the board's fixed pixel layout. The board's central area is 700×525, and each player slot
// is placed at absolute coordinates.
void BoardTest::boardLayout() {
    BoardRig rig;
    QCOMPARE(rig.board.windowTitle(), QStringLiteral("Zwiebeltanz! V1.0"));
    QCOMPARE(rig.board.centralWidget()->size(), QSize(700, 525));
    QCOMPARE(rig.board.bottle->geometry(), QRect(120, 208, 200, 200));
    // Name labels step down by 80 px from 160, and each points label sits 24 px below its name.
    // For example, slot 3 has its name at y 320 and its points at 344. The clothes picture shares
    // the name's top.
    const int nameTop[4] = {160, 240, 320, 400};
    const int pointsTop[4] = {184, 264, 344, 424};
    for (int i = 0; i < 4; ++i) {
        // playerSlot counts players from 1, while the expectation arrays count from 0, hence `i +
        // 1`.
        QCOMPARE(rig.board.playerSlot(i + 1).name->pos(), QPoint(480, nameTop[i]));
        QCOMPARE(rig.board.playerSlot(i + 1).name->text(),
                 QStringLiteral("Spieler %1:").arg(i + 1));
        QCOMPARE(rig.board.playerSlot(i + 1).points->geometry(), QRect(480, pointsTop[i], 121, 30));
        QCOMPARE(rig.board.playerSlot(i + 1).clothes->geometry(), QRect(624, nameTop[i], 43, 64));
    }
    // The subtitle is found by its object name, and it is checked for null before use so that a
    // missing label fails the test rather than crashing it.
    auto* subtitle = rig.board.findChild<QLabel*>("Label1");
    QVERIFY(subtitle);
    QCOMPARE(subtitle->text(), QStringLiteral("Das frivole Partyspiel für 2 bis 4 Personen"));
    QCOMPARE(rig.board.findChild<QLabel*>("Label7")->text(), QStringLiteral("Klamotten-\nfaktor"));
}

void BoardTest::menuBar() {
    BoardRig rig;
    QStringList captions;
    // Collects the top-level menu captions in menu-bar order; `&` marks each caption's mnemonic
    // letter.
    for (QAction* menu : rig.board.menuBar()->actions()) captions << menu->text();
    QCOMPARE(captions, (QStringList{"&Spiel", "&Optionen", "Ü&ben", "&Hilfe"}));
    QCOMPARE(rig.board.helpItem->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(rig.board.creditsItem->shortcut(), QKeySequence(Qt::Key_F2));
    // The three options start ticked, so the trigger further down must untick the olga option.
    QVERIFY(rig.board.soundEffectsItem->isChecked() && rig.board.olgaCommentsItem->isChecked() &&
            rig.board.shortIntrosItem->isChecked());
    QVERIFY(!rig.board.buyBackItem->isEnabled());
    // Index 3 is field 4's item: practiceItems is indexed by field number minus one.
    QCOMPARE(rig.board.practiceItems[3]->text(), QStringLiteral("&Dezov Oziroz"));
    // The check mark is the option itself.
    rig.board.olgaCommentsItem->trigger();
    QVERIFY(!rig.options.OlgaComments);
}

// The field table names each field's practice item and help page: the practice menu offers the
// seven games under their names, and every page is in the help and linked from its field list.
void BoardTest::everyFieldHasItsPracticeItemAndHelpPage() {
    BoardRig rig;
    QFile fields(QStringLiteral(":/help/felder.html"));
    QVERIFY(fields.open(QIODevice::ReadOnly));
    const QString list = QString::fromUtf8(fields.readAll());
    // Runs from field 1 up to and including kEventField. Every field, the event field among them,
    // needs a help page that is linked from the field list.
    for (int number = 1; number <= kEventField; ++number) {
        const QString page = helpPageOf(number);
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + page), qPrintable(page));
        QVERIFY2(list.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
        // The event field has a help page but no practice item, so the menu checks stop here for
        // it.
        if (number == kEventField) continue;
        QAction* item = rig.board.practiceItems[number - 1];
        QCOMPARE(item->objectName(), QString::fromLatin1(field(number).practiceItem));
        // A practice item's caption is the game's name with a leading `&` for its mnemonic.
        QCOMPARE(item->text(), u'&' + gameName(number));
    }
}

void BoardTest::countersReadBackThroughAccessibility() {
    BoardRig rig;
    // The four values go to slots 1 to 4 in order, so player 2's counter holds -300.
    rig.board.showPoints({1200, -300, 0, 5});
    rig.board.showClothes({6, 0, 3, 1});
    // Named for what they count and whose, until the game has names.
    QAccessibleInterface* points2 = findAccessible(&rig.board, "Punkte Spieler 2");
    // On failure the whole accessible tree is printed, which shows the names that do exist.
    QVERIFY2(points2, qPrintable(dumpAccessible(&rig.board)));
    QCOMPARE(points2->role(), QAccessible::StaticText);
    QCOMPARE(points2->text(QAccessible::Value), QStringLiteral("-300"));
    // What the desktop's bridge passes on: the value interface and the text interface.
    QVERIFY(points2->valueInterface() && points2->textInterface());
    QCOMPARE(points2->valueInterface()->currentValue().toInt(), -300);
    // The value interface reports the counter's range as -99999 to 999999.
    QCOMPARE(points2->valueInterface()->minimumValue().toInt(), -99999);
    QCOMPARE(points2->valueInterface()->maximumValue().toInt(), 999999);
    QCOMPARE(points2->textInterface()->text(0, -1), QStringLiteral("-300"));
    // "-300" is four characters, the minus sign included.
    QCOMPARE(points2->textInterface()->characterCount(), 4);
    QAccessibleInterface* clothes3 = findAccessible(&rig.board, "Klamotten Spieler 3");
    QVERIFY(clothes3);
    QCOMPARE(clothes3->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(rig.board.playerSlot(3).clothes->objectName(), QStringLiteral("sk3"));

    rig.board.setNameCaption(1, QStringLiteral("Änne"));
    // An empty caption leaves the counter's name on its fallback, "Spieler 2", rather than "Punkte
    // " with nothing after it.
    rig.board.setNameCaption(2, QString());  // an empty name still says whose counter it is
    QCOMPARE(findAccessible(&rig.board, "Punkte Änne")->valueInterface()->currentValue().toInt(),
             1200);
    QCOMPARE(findAccessible(&rig.board, "Klamotten Änne")->textInterface()->text(0, -1),
             QStringLiteral("6"));
    QVERIFY(findAccessible(&rig.board, "Punkte Spieler 2"));

    QAccessibleInterface* bottle = findAccessible(&rig.board, "Flasche");
    QVERIFY(bottle);
    QCOMPARE(bottle->role(), QAccessible::Button);
    // The name label itself is reachable under its visible caption, colon included.
    QVERIFY(findAccessible(&rig.board, "Spieler 4:"));
}

// Three rows, one per colour. Red, the colour of a player who takes part, adds no description, so
// it expects an empty string.
void BoardTest::nameColoursAreHeard_data() {
    QTest::addColumn<NameColour>("colour");
    QTest::addColumn<QColor>("seen");
    QTest::addColumn<QString>("heard");
    QTest::newRow("lime: to move") << NameColour::Lime << QColor(0, 255, 0) << "am Zug";
    QTest::newRow("blue: not taking part")
        << NameColour::Blue << QColor(0, 0, 255) << "spielt nicht mit";
    QTest::newRow("red: taking part") << NameColour::Red << QColor(255, 0, 0) << QString();
}

void BoardTest::nameColoursAreHeard() {
    QFETCH(NameColour, colour);
    QFETCH(QColor, seen);
    QFETCH(QString, heard);
    BoardRig rig;
    QLabel* name = rig.board.playerSlot(2).name;
    // From every colour to this one: nothing of the one before stays.
    for (NameColour before : {NameColour::Lime, NameColour::Blue, NameColour::Red}) {
        rig.board.setNameColour(2, before);
        rig.board.setNameColour(2, colour);
        QCOMPARE(name->palette().color(QPalette::WindowText), seen);
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description),
                 heard);
    }
}

void BoardTest::longNameStaysInItsPane() {
    BoardRig rig;
    const QString name = QStringLiteral("Maximilian Alexander von Bergheim-Sonnenstein");
    rig.board.setNameCaption(3, name);
    QLabel* label = rig.board.playerSlot(3).name;
    // The label's right edge must lie strictly left of the clothes picture, so the elided text
    // cannot run under it.
    QVERIFY(label->geometry().right() < rig.board.playerSlot(3).clothes->geometry().left());
    QVERIFY(label->text().startsWith(QStringLiteral("Maximilian")));
    // U+2026 is the horizontal ellipsis, which marks the caption as cut short.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    // The label's accessible name keeps the full name that was elided on screen.
    QCOMPARE(label->accessibleName(), name);
    QVERIFY(findAccessible(&rig.board, "Punkte " + name));
    // A short caption afterwards shows whole, with no ellipsis left over from the long one.
    rig.board.setNameCaption(3, QStringLiteral("Änne"));
    QCOMPARE(label->text(), QStringLiteral("Änne"));
}

void BoardTest::newGameDialogLayoutAndEnabling() {
    // The callback takes two arguments and does nothing; the other tests show that it runs when a
    // game is confirmed.
    NewGameDialog dialog(nullptr, [](auto&, auto&) {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Neues Spiel"));
    QCOMPARE(dialog.size(), QSize(341, 311));
    // The dialog has no title-bar close button, so it can only be left through its own buttons.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.startButton->geometry(), QRect(224, 216, 105, 25));
    QCOMPARE(dialog.playerName[3]->geometry(), QRect(26, 280, 153, 21));
    // The default names are "Spieler N", where N is the index plus one.
    QCOMPARE(dialog.playerName[2]->text(), QStringLiteral("Spieler 3"));
    QVERIFY(dialog.startButton->isEnabled());
    // Two unticked keep "Los geht's" enabled, a third disables it, ticking one enables again.
    const bool expected[4] = {true, true, false, true};
    const int box[4] = {0, 1, 2, 2};
    for (int step = 0; step < 4; ++step) {
        dialog.takesPart[box[step]]->click();
        QCOMPARE(dialog.startButton->isEnabled(), expected[step]);
    }
    // Players 3 and 4 remain, since box 2 was toggled twice.
    QCOMPARE(dialog.playersTakingPart(), 2);
    QVERIFY(findAccessible(&dialog, "Los geht's"));
}

void BoardTest::newGameNeedsTwoPlayersWhateverTicksTheBoxes() {
    bool confirmed = false;
    NewGameDialog dialog(nullptr, [&confirmed](auto&, auto&) { confirmed = true; });
    dialog.show();
    // A screen reader ticks a box through its toggle action, which sends no click.
    auto toggle = [&dialog](const char* name) {
        QAccessibleInterface* box = findAccessible(&dialog, QString::fromLatin1(name));
        QVERIFY(box && box->actionInterface());
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // Four ticked minus two gives two players, still enough to start.
    toggle("Spieler 2");
    toggle("Spieler 3");
    QVERIFY(dialog.startButton->isEnabled());
    toggle("Spieler 4");
    QCOMPARE(dialog.playersTakingPart(), 1);
    QVERIFY(!dialog.startButton->isEnabled());
    // Nor does a press that reaches the button some other way start a game of one.
    dialog.startGame();
    QVERIFY(!confirmed);
    QVERIFY(dialog.isVisible());
    // Re-ticking player 4 brings the count back to two and re-enables the button.
    toggle("Spieler 4");
    QVERIFY(dialog.startButton->isEnabled());
}

namespace {
// The pixels of the check box's indicator as the dialog shows them.
QImage indicatorOf(NewGameDialog& dialog, QCheckBox* box) {
    // The style computes the indicator's rectangle in the box's own coordinates. Adding
    // `box->pos()` moves it into the parent's coordinates, which are the dialog's when the box
    // sits directly in it.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()
                                ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                .translated(box->pos());
    // The grab is converted to RGB32 so that both images compare pixel for pixel in one format.
    return dialog.grab(indicator).toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares only the area the two images share, so extra rows or columns in the larger one are
// ignored. Two empty images give 0.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}
}  // namespace

void BoardTest::checkBoxesShowInBothStates() {
    NewGameDialog dialog(nullptr, [](auto&, auto&) {});
    dialog.show();
    QCheckBox* box = dialog.takesPart[2];
    // Box 2 starts ticked, so this first grab is the ticked state.
    const QImage ticked = indicatorOf(dialog, box);
    box->setChecked(false);
    const QImage unticked = indicatorOf(dialog, box);
    // Hiding the box leaves only the dialog's background, called the planks here, in the same
    // rectangle.
    box->hide();
    const QImage planks = indicatorOf(dialog, box);
    QVERIFY(!planks.isNull());
    // The thresholds scale with the indicator's size. For a 13×13 indicator (169 pixels), each
    // state must differ from the background in more than 84 pixels, and ticked must differ from
    // unticked in more than 16.
    const int area = planks.width() * planks.height();
    // An unticked box is a box: most of its place differs from the bare planks.
    QVERIFY2(differingPixels(unticked, planks) > area / 2,
             qPrintable(QString::number(differingPixels(unticked, planks))));
    QVERIFY(differingPixels(ticked, planks) > area / 2);
    QVERIFY(differingPixels(ticked, unticked) > area / 10);  // the check mark
}

void BoardTest::enterStartsTheGame() {
    bool confirmed = false;
    NewGameDialog dialog(nullptr, [&confirmed](auto&, auto&) { confirmed = true; });
    dialog.show();
    // QDialog presses its default button when Return is pressed in a child that does not consume
    // the key itself, such as a line edit.
    QVERIFY(dialog.startButton->isDefault());
    dialog.playerName[1]->setFocus();
    QTest::keyClick(dialog.playerName[1], Qt::Key_Return);
    QVERIFY(confirmed);
    // Confirming hides the dialog.
    QVERIFY(!dialog.isVisible());
}

void BoardTest::newGameThroughTheDialog() {
    BoardRig rig;
    // The handler is registered before the trigger, because opening the modal dialog blocks the
    // trigger call until the dialog is closed.
    whenModal<NewGameDialog>([](NewGameDialog* form) {
        // Unticks players 1 and 3, leaving 2 and 4. Slot 2 gets markup as its name and slot 4 gets
        // an empty one.
        QTest::mouseClick(form->takesPart[0], Qt::LeftButton);
        QTest::mouseClick(form->takesPart[2], Qt::LeftButton);
        form->playerName[1]->setText("<b>Anna</b>");
        form->playerName[3]->setText("");
        QTest::mouseClick(form->startButton, Qt::LeftButton);
    });
    rig.board.newGameItem->trigger();
    QVERIFY(rig.state.GameRunning);
    // Player 2 is the lowest slot still taking part and moves first.
    QCOMPARE(rig.state.CurrentPlayer, 2);
    QCOMPARE(rig.board.playerSlot(2).name->text(), QStringLiteral("<b>Anna</b>"));
    QCOMPARE(rig.board.playerSlot(2).name->textFormat(),
             Qt::PlainText);  // shown as typed, not as markup
    QCOMPARE(rig.board.playerSlot(4).name->text(), QString());
    // The colours follow the table above: slot 1 is blue (not playing), slot 2 lime (to move),
    // slot 4 red (playing).
    QCOMPARE(rig.board.playerSlot(1).name->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    QCOMPARE(rig.board.playerSlot(2).name->palette().color(QPalette::WindowText),
             QColor(0, 255, 0));
    QCOMPARE(rig.board.playerSlot(4).name->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    // Players who take part start with 6 clothes; a slot that does not take part shows 0.
    QCOMPARE(rig.board.playerSlot(2).clothes->value(), 6);
    QCOMPARE(rig.board.playerSlot(3).clothes->value(), 0);
    // `state.Clothes` is indexed by player number, like the slots.
    QCOMPARE(rig.state.Clothes[4], 6);
}

void BoardTest::cancelledDialogLeavesAnEmptyBoard() {
    Rig rig;
    rig.startGame({1, 2});
    rig.state.Points[1] = 700;
    // Scripts a single "No" for the question that newGame asks while a game runs.
    rig.screen.answers = {false};
    rig.rules.newGame();  // No keeps the game
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.Points[1], 700);

    rig.rules.newGame();  // Ja, then "Doch nicht..."
    QVERIFY(!rig.state.GameRunning);
    QCOMPARE(rig.state.Points[1], 0);
    QCOMPARE(rig.screen.captions[0], QStringLiteral("Spieler 1"));
    QCOMPARE(rig.screen.clothes, (std::array<int, 4>{0, 0, 0, 0}));
    // The state keeps player 1's 6 clothes while the screen's counters have been reset to zeros.
    QCOMPARE(rig.state.Clothes[1], 6);  // kept, although the counters show 0
    // Across both calls only one window was opened, and it was the new-game dialog.
    QCOMPARE(rig.transcript.only("window"), QStringList{"window NewGame"});
}

void BoardTest::bottleClickStartsASpin() {
    BoardRig rig;
    // Sets up the state of a running two-player game directly, without going through the new-game
    // dialog.
    rig.state.GameRunning = true;
    rig.state.InGame[1] = rig.state.InGame[2] = true;
    rig.state.CurrentPlayer = 1;
    // (100, 100) is the centre of the 200×200 bottle.
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.state.Spinning);
    QVERIFY(rig.board.bottle->isRunning());
    QCOMPARE(rig.board.bottle->repetitions(), 8);
    // The spin plays exactly one sound.
    QCOMPARE(rig.transcript.only("sound"), QStringList{"sound JINGLES.DLL d1"});
}

void BoardTest::closingAsksFirst() {
    BoardRig rig;
    rig.state.FirstActivation = false;  // no credits in the way of the question
    rig.board.show();
    QString asked;
    // Each call registers a handler for the next message box only, so the handler is registered
    // again before each way of closing.
    auto answer = [&asked](QMessageBox::StandardButton button) {
        whenModal<QMessageBox>([&asked, button](QMessageBox* box) {
            asked = box->text();
            box->button(button)->click();
        });
    };
    // Answering No leaves the board open, and no stop is logged.
    answer(QMessageBox::No);
    rig.board.quitItem->trigger();
    QCOMPARE(asked, QStringLiteral("Programm beenden?"));
    QVERIFY(rig.board.isVisible());
    QVERIFY(rig.transcript.only("stop").isEmpty());

    asked.clear();
    answer(QMessageBox::Yes);
    // close() goes through the close event, which asks the same question.
    rig.board.close();  // any other way of closing asks the same
    QCOMPARE(asked, QStringLiteral("Programm beenden?"));
    QVERIFY(!rig.board.isVisible());
    QCOMPARE(rig.transcript.only("stop").size(), 1);
}

void BoardTest::menuCommandsHoldTheSpin() {
    BoardRig rig;
    rig.state.GameRunning = true;
    rig.state.InGame[1] = rig.state.InGame[2] = true;
    rig.state.CurrentPlayer = 1;
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.board.bottle->isRunning());
    // Starts true, so the check below also fails if the message box, and with it the handler,
    // never appeared.
    bool spinningMeanwhile = true;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        spinningMeanwhile = rig.board.bottle->isRunning();
        // The wait outlasts a frame, so a bottle still running during the question would have
        // moved on.
        QTest::qWait(100);  // longer than a frame: the bottle must not move on
        box->button(QMessageBox::No)->click();
    });
    // The frame is taken before the question, and must be the same once the question is answered.
    const int frame = rig.board.bottle->currentFrame();
    rig.board.quitItem->trigger();
    QVERIFY(!spinningMeanwhile);
    QCOMPARE(rig.board.bottle->currentFrame(), frame);
    QVERIFY(rig.board.bottle->isRunning());  // the spin goes on after No
    QVERIFY(rig.state.Spinning);
}

namespace {
// Writes "frame" into the transcript whenever the watched widget is painted.
class FrameRecorder : public QObject {
  public:
    // Installs itself as an event filter on the widget. It is declared after the rig in each test,
    // so it is destroyed before the transcript it writes to.
    FrameRecorder(QWidget* widget, Transcript& transcript) : transcript_(transcript) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Returns false, so the paint still reaches the widget; the filter only takes notes.
        if (event->type() == QEvent::Paint) transcript_.add(QStringLiteral("frame"));
        return false;
    }

  private:
    Transcript& transcript_;
};
}  // namespace

void BoardTest::greetingAfterTheFirstFrame() {
    BoardRig rig;
    FrameRecorder frames(rig.board.centralWidget(), rig.transcript);
    // The window the first activation opens is noted and closed again.
    whenModal<GameDialog>([&rig](GameDialog* window) {
        rig.transcript.add(QStringLiteral("window ") + window->windowTitle());
        window->finish();
    });
    // Clears what the rig's construction wrote, so the first line left comes from showing the
    // board.
    rig.transcript.clear();  // what the board's creation did
    rig.board.show();
    rig.board.activateWindow();
    // Waits until both sounds, the credits music and Olga's greeting, have been logged.
    QTRY_COMPARE(rig.transcript.only(QStringLiteral("sound")).size(), 2);
    // The frame comes before any sound or window.
    QCOMPARE(rig.transcript.lines.first(), QStringLiteral("frame"));
    // The credits with their music come first, Olga's greeting once they are closed.
    QCOMPARE(rig.transcript.only(QStringLiteral("window")),
             QStringList{QStringLiteral("window Programminfo")});
    const QStringList sounds = rig.transcript.only(QStringLiteral("sound"));
    QCOMPARE(sounds.first(), QStringLiteral("sound MMRES001.DLL Intro"));
    QVERIFY(sounds.last().startsWith(QStringLiteral("sound OLGA07.DLL Hallo")));
    // The credits window appears in the transcript before the greeting sound does.
    QVERIFY(rig.transcript.lines.indexOf(QStringLiteral("window Programminfo")) <
            rig.transcript.lines.indexOf(sounds.last()));
}

void BoardTest::gameCommandsWaitForTheRound() {
    BoardRig rig;
    rig.state.FirstActivation = false;  // no credits in the way of the refusals
    rig.board.show();
    // Confirms a game for Anna and Bert directly, without the dialog.
    rig.board.rules().confirmNewGame({true, true, false, false},
                                     {"Anna", "Bert", "Spieler 3", "Spieler 4"});
    rig.state.CurrentPlayer = 1;
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.state.Spinning);
    // The handler is registered again in each pass, because each command raises its own message
    // box.
    for (QAction* command :
         {rig.board.newGameItem, rig.board.abortGameItem, rig.board.practiceItems[1]}) {
        QString said;
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        command->trigger();
        QCOMPARE(said, kRoundRunning);
    }
    // None of the refused commands changed the game: names, players and mode stay as they were,
    // and the bottle keeps turning.
    QVERIFY(rig.state.GameRunning);
    QCOMPARE(rig.state.PlayerNames[1], QStringLiteral("Anna"));
    QVERIFY(rig.state.InGame[2] && !rig.state.PracticeMode);
    QVERIFY(rig.board.bottle->isRunning());  // the spin goes on
}

void BoardTest::doubleClickOnTheCardSpinsNothing() {
    BoardRig rig;
    // Turns Olga's comments off, so no comment window or sound comes between the spin and the
    // card.
    rig.options.OlgaComments = false;
    rig.board.rules().confirmNewGame({true, true, false, false},
                                     {"Anna", "Bert", "Spieler 3", "Spieler 4"});
    rig.state.CurrentPlayer = 1;
    rig.random.push({7, 17});  // the event card, card 18: nothing happens
    bool cardClosed = false;
    whenModal<EventCardWindow>([&cardClosed](EventCardWindow* card) {
        // The handler clicks the card's picture and notes that the card was handled.
        QTest::mouseClick(card->picture, Qt::LeftButton, {}, QPoint(100, 100));
        cardClosed = true;
    });
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    // Waits up to 10 seconds for the card to close and the spin to end.
    QTRY_VERIFY_WITH_TIMEOUT(cardClosed && !rig.state.Spinning, 10000);
    // The turn has passed to Bert.
    QCOMPARE(rig.state.CurrentPlayer, 2);

    // The second press of the double click comes as Qt reports it, on the bottle beneath.
    auto send = [&rig](QEvent::Type type) {
        const QPointF at(100, 100);
        QMouseEvent event(type, at, rig.board.bottle->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(rig.board.bottle, &event);
    };
    // Qt reports a double click as press, double-click and release, with the double-click in place
    // of the second press. None of these may start a spin.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    QVERIFY(!rig.state.Spinning);
    QVERIFY(!rig.board.bottle->isRunning());

    // A separate, ordinary click still spins.
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.state.Spinning);  // a click of its own spins
}

void BoardTest::boardTakesTheFocusBackFromAWindow() {
    // Nothing on the board takes the focus, so the board itself does, as the program's first
    // window and again when a window over it closes: a screen reader hears of it then.
    BoardRig rig;
    rig.state.FirstActivation = false;  // no credits
    rig.board.show();
    rig.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.board));
    // QTRY is needed because focus arrives through asynchronous window activation.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&rig.board));
    {
        GameDialog window(&rig.board, QStringLiteral("Ereigniskarte"), QSize(250, 300),
                          GameDialog::Centre::Screen);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&window));
    }
    rig.board.activateWindow();  // what the window manager does
    QVERIFY(QTest::qWaitForWindowActive(&rig.board));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&rig.board));
}

// Runs the check with the bottle turned first either before anything is shown, or after the first
// frame has been painted.
void BoardTest::bottleTakesItsWholeStripForItsFirstTurn_data() {
    QTest::addColumn<bool>("painted");
    QTest::newRow("asked for before the first frame") << false;
    QTest::newRow("unpacked after the first frame") << true;
}

void BoardTest::bottleTakesItsWholeStripForItsFirstTurn() {
#ifndef ZW_PROGRAM_RESOURCES
    QSKIP("this build makes no pictures");
#else
    QFETCH(bool, painted);
    // `resources` stays alive for the whole test, and is checked to be non-empty before anything
    // uses it.
    const auto resources = mountProgramResources(QStringLiteral(ZW_PROGRAM_RESOURCES));
    QVERIFY(resources);
    BoardRig rig;
    rig.state.FirstActivation = false;
    // The first frame shows the bottle at rest, a picture of its own.
    QCOMPARE(rig.board.bottle->frameCount(), 1);
    if (painted) {
        FrameRecorder frames(rig.board.centralWidget(), rig.transcript);
        rig.board.show();
        QTRY_VERIFY(rig.transcript.lines.contains(QStringLiteral("frame")));
        QTest::qWait(50);  // the work after the first frame, the strip's unpacking among it
        // Unpacking the strip after the first frame must not replace the frame at rest yet.
        QCOMPARE(rig.board.bottle->frameCount(), 1);  // kept until the bottle turns
    }
    rig.state.GameRunning = true;
    rig.state.InGame[1] = rig.state.InGame[2] = true;
    rig.state.CurrentPlayer = 1;
    QTest::mouseClick(rig.board.bottle, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(rig.board.bottle->isRunning());
    // The first click loads the full strip of 8 frames.
    QCOMPARE(rig.board.bottle->frameCount(), 8);
#endif
}

void BoardTest::startUpHandsOverWhatTheFirstFrameNeeds() {
    {
        bool fontsAsked = false;
        // With a path that does not exist, there is no library and no valid pictures, and the font
        // callback is never called.
        StartUp missing(QStringLiteral("/nonexistent/Zwiebeltanz.rcc"), 1,
                        [&fontsAsked] { fontsAsked = true; });
        const FirstFrameFiles files = missing.files();
        QVERIFY(!files.library);
        QVERIFY(!files.pictures.valid());
        QVERIFY(!fontsAsked);
    }
#ifdef ZW_PROGRAM_RESOURCES
    bool fontsAsked = false;
    StartUp startUp(QStringLiteral(ZW_PROGRAM_RESOURCES), 1, [&fontsAsked] { fontsAsked = true; });
    FirstFrameFiles files = startUp.files();
    QVERIFY(files.library);
    QVERIFY(fontsAsked);
    QVERIFY(QFile::exists(QStringLiteral(":/pics/board.zpx")));
    // The first frame's face is registered, and the layouts' names lead to it.
    QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(),
             QStringLiteral("liberation sans"));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    const BoardPictures pictures = files.pictures.get();
    QCOMPARE(pictures.board.size(), QSize(700, 525));
    QCOMPARE(pictures.frame.size(), QSize(249, 409));
    QCOMPARE(pictures.bottleAtRest.size(), QSize(200, 200));
    // A picture without see-through pixels comes as one, so that Qt need not look for any on
    // the window thread; its pixels are those packed.
    QCOMPARE(pictures.board.format(), QImage::Format_RGB32);
    QCOMPARE(pictures.board.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             gameImage(QStringLiteral("board.zpx"), 1));
    // The bottle at rest keeps an alpha channel, stored premultiplied.
    QCOMPARE(pictures.bottleAtRest.format(), QImage::Format_ARGB32_Premultiplied);
    // Releasing the library removes the mounted files, so the board picture is gone from the
    // resource tree.
    files.library.reset();  // served for as long as the library lives
    QVERIFY(!QFile::exists(QStringLiteral(":/pics/board.zpx")));
#endif
}

// Creates the application object and runs every test slot of BoardTest.
QTEST_MAIN(BoardTest)
#include "tst_board.moc"
