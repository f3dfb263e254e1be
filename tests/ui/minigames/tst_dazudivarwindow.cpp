// SPDX-License-Identifier: GPL-3.0-or-later
// The Daz-Udivar window: its layout and timer, the greeting when it becomes active, the bat and
// the counters as a screen reader finds them, a press released beside the bat, and the hit that
// wins.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/DazUdivarWindow.h"

#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

class DazUdivarWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void batWindow();
};

void DazUdivarWindowTest::batWindow() {
    Transcript transcript;
    GameState state;
    state.Requirements.DazUdivarHits = 1;
    state.BatAppearances = 7;
    Options options;
    ScriptedRandom random{0, 10, 20};
    VirtualClock clock;
    FakeShelf shelf{transcript};
    Services services{state, options, random, clock, shelf};

    std::unique_ptr<QDialog> dialog = fieldWindow(1)(services, nullptr);
    auto* window = qobject_cast<DazUdivarWindow*>(dialog.get());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Daz-Udivar"));
    QCOMPARE(window->size(), QSize(640, 480));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window->bat->geometry(), QRect(59, 61, 70, 70));
    QCOMPARE(window->hitCounter->geometry(), QRect(298, 370, 43, 28));
    QCOMPARE(window->missCounter->geometry(), QRect(298, 418, 43, 28));
    QCOMPARE(window->findChild<QLabel*>("Label2")->pos(), QPoint(296, 352));
    QCOMPARE(window->findChild<QLabel*>("Label3")->text(), QStringLiteral("Vergeigt:"));
    QVERIFY(window->batTimer->isActive());
    QCOMPARE(window->batTimer->interval(), 750);

    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(transcript.only("sound"), QStringList{"sound SFX.DLL Bat_Hallo"});

    QAccessibleInterface* bat = findAccessible(window, "Fledermaus");
    QVERIFY2(bat, qPrintable(dumpAccessible(window)));
    QCOMPARE(bat->role(), QAccessible::Button);
    QAccessibleInterface* hits = findAccessible(window, "Treffer");
    QVERIFY2(hits && hits->valueInterface(), qPrintable(dumpAccessible(window)));
    QVERIFY(findAccessible(window, "Vergeigt"));
    QCOMPARE(window->hitCounter->objectName(), QStringLiteral("lt"));

    // The button goes down on the bat and comes up beside it: pressed, but no hit.
    QTest::mousePress(window->bat, Qt::LeftButton, {}, QPoint(35, 35));
    QTest::mouseRelease(window->bat, Qt::LeftButton, {}, QPoint(90, 35));
    QVERIFY(window->rules().batPressed());
    QCOMPARE(window->rules().hits(), 0);
    QVERIFY(window->isVisible());

    QTest::mouseClick(window->bat, Qt::LeftButton, {}, QPoint(35, 35));
    QCOMPARE(window->hitCounter->text(), QStringLiteral("1"));
    QCOMPARE(hits->valueInterface()->currentValue().toInt(), 1);
    QVERIFY(!window->batTimer->isActive());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->outcome(), GameOutcome::won(500));
    QCOMPARE(transcript.only("sound").last(), QStringLiteral("sound SFX.DLL Bat_Hit"));
    QCOMPARE(state.BatAppearances, 7);  // the run's count stays with the game state
}

QTEST_MAIN(DazUdivarWindowTest)
#include "tst_dazudivarwindow.moc"
