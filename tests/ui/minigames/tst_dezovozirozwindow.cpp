// SPDX-License-Identifier: GPL-3.0-or-later
// The Dezov Oziroz window: its layout, keys that throw nothing, dice and grid as a screen reader
// finds them, a whole game by mouse, and the dice that tumble while they roll.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/DezovOzirozWindow.h"

#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

class DezovOzirozWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
    void diceTumbleWhileTheyRoll();
};

// Builds the window through field 4's factory, checks its layout, finds that keys throw nothing,
// plays the first round by mouse and then ends rounds 2 and 3 to reach the win of 100.
void DezovOzirozWindowTest::window() {
    Transcript transcript;
    GameState state;
    state.Requirements.Sixes = 1;
    Options options;
    ScriptedRandom random;
    VirtualClock clock(&transcript);
    FakeShelf shelf(transcript);
    Services services{state, options, random, clock, shelf};
    // The cast below fails unless the board table builds this window for field 4.
    auto made = fieldWindow(4)(services, nullptr);
    auto* form = qobject_cast<DezovOzirozWindow*>(made.get());
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QStringLiteral("Dezov Oziroz"));
    QCOMPARE(form->size(), QSize(400, 300));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->grid[0][0]->geometry(), QRect(21, 22, 31, 31));
    QCOMPARE(form->grid[2][3]->geometry(), QRect(166, 116, 31, 31));
    QCOMPARE(form->grid[1][2]->objectName(), QStringLiteral("p23"));
    QCOMPARE(form->dice[0]->geometry(), QRect(240, 112, 31, 31));
    QCOMPARE(form->dice[3]->geometry(), QRect(328, 96, 31, 31));
    QCOMPARE(form->roundCounter->text(), QStringLiteral("1"));
    QCOMPARE(form->throwCounter->text(), QStringLiteral("1"));
    QCOMPARE(form->throwButton->geometry(), QRect(260, 160, 97, 22));
    QCOMPARE(form->throwButton->text(), QStringLiteral("Würfeln"));
    QCOMPARE(form->endRoundButton->geometry(), QRect(260, 192, 97, 22));
    QCOMPARE(form->endRoundButton->text(), QStringLiteral("Nächste Runde"));
    QVERIFY(!form->endRoundButton->isEnabled());
    // Three line breaks mean the rules label holds four lines of text.
    QCOMPARE(form->findChild<QLabel*>("Label6")->text().count('\n'), 3);

    form->show();
    // Space throws nothing and Tab reaches no button to end the round with.
    QTest::keyClick(form, Qt::Key_Space);
    QTest::keyClick(form, Qt::Key_Tab);
    QTest::keyClick(form, Qt::Key_Space);
    // Die 1 still holds 0, so neither Space press threw the dice.
    QCOMPARE(form->rules().die(1), 0);
    QCOMPARE(form->roundCounter->text(), QStringLiteral("1"));
    QAccessibleInterface* die = findAccessible(form, "Würfel 2");
    QVERIFY2(die, qPrintable(dumpAccessible(form)));
    QCOMPARE(die->role(), QAccessible::Button);

    // Scripted values come out one higher on the dice: 5 shows as "Würfel 1: 6", and 1, 2, 3 show
    // as 2, 3, 4.
    random.push({5, 1, 2, 3});
    QTest::mouseClick(form->throwButton, Qt::LeftButton);
    QVERIFY(findAccessible(form, "Würfel 1: 6"));
    QVERIFY(form->endRoundButton->isEnabled());
    QVERIFY(findAccessible(form, "Gitter 1-1: leer"));
    // Clicking die 1 at (15, 15) puts its six into grid cell 1-1, which the next two checks read
    // back.
    QTest::mouseClick(form->dice[0], Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(form->rules().cell(1, 1));
    // The grid says what it holds.
    QVERIFY2(findAccessible(form, "Gitter 1-1: Sechs"), qPrintable(dumpAccessible(form)));
    // Once the six has moved into the grid, the die's name no longer carries a value.
    QCOMPARE(form->dice[0]->accessibleName(), QStringLiteral("Würfel 1"));
    QTest::mouseClick(form->endRoundButton, Qt::LeftButton);
    QCOMPARE(form->roundCounter->text(), QStringLiteral("2"));
    // The new round starts with the throw counter at 0, not 1.
    QCOMPARE(form->throwCounter->text(), QStringLiteral("0"));

    // Rounds 2 and 3 each throw four twos and end at once; ending round 3 ends the game.
    for (int round = 2; round <= 3; ++round) {
        random.push({1, 1, 1, 1});
        QTest::mouseClick(form->throwButton, Qt::LeftButton);
        QTest::mouseClick(form->endRoundButton, Qt::LeftButton);
    }
    QCOMPARE(form->endRoundButton->text(), QStringLiteral("Und Tschüss..."));
    QVERIFY(!form->isVisible());
    QCOMPARE(form->outcome(), GameOutcome::won(100));
    // Three throws were made, and each left one 1410 ms pause in the transcript.
    QCOMPARE(transcript.only("pause"), QStringList(3, "pause 1410"));
}

// Keeps a six, then throws the other three dice and looks at their pictures during the roll's
// pause.
void DezovOzirozWindowTest::diceTumbleWhileTheyRoll() {
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    VirtualClock clock(&transcript);
    FakeShelf shelf(transcript);
    Services services{state, options, random, clock, shelf};
    DezovOzirozWindow form(services, nullptr);
    form.show();
    random.push({5, 0, 1, 2});
    QTest::mouseClick(form.throwButton, Qt::LeftButton);
    QTest::mouseClick(form.dice[0], Qt::LeftButton, {}, QPoint(15, 15));  // the six is kept

    QList<qint64> shown;  // die 2's picture, before and after a few frames of the roll
    bool movedDieEmpty = false;
    // The pause runs this during the second throw: die 1 must be blank because its six went to the
    // grid, and die 2's picture must change over four 70 ms waits.
    clock.duringPause = [&] {
        movedDieEmpty = !form.dice[0]->hasPicture();
        QVERIFY(form.dice[1]->hasPicture());
        shown << form.dice[1]->pixmap().cacheKey();
        QTest::qWait(4 * 70);  // the pause serves the window's timers, as the real one does
        shown << form.dice[1]->pixmap().cacheKey();
        QVERIFY(form.dice[3]->hasPicture());
    };
    // Only three values are needed, one for each die still in play; each 3 shows as 4.
    random.push({3, 3, 3});
    QTest::mouseClick(form.throwButton, Qt::LeftButton);
    QVERIFY(movedDieEmpty);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0] != shown[1], "the dice should turn while they roll");
    // The roll timer has stopped by the time the throw returns.
    QVERIFY(!form.rollTimer->isActive());
    for (int die = 2; die <= 4; ++die)
        QCOMPARE(form.dice[die - 1]->accessibleName(), QStringLiteral("Würfel %1: 4").arg(die));
    QVERIFY(form.dice[1]->pixmap().cacheKey() != shown[1]);  // the tumble is over
}

QTEST_MAIN(DezovOzirozWindowTest)
#include "tst_dezovozirozwindow.moc"
