// SPDX-License-Identifier: GPL-3.0-or-later
// The Coins window: its layout, keys that must not end the game, coins and the column of turned
// coins as a screen reader finds them, and "Ende".

#include "support/AccessTree.h"
#include "support/CoinDraws.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/CoinsWindow.h"

#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

class CoinsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
};

void CoinsWindowTest::window() {
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    layCoins(random, {1, 2, 7, 4, 5, 6, 7, 8, 9, 1, 2, 3});
    VirtualClock clock(&transcript);
    FakeShelf shelf(transcript);
    Services services{state, options, random, clock, shelf};
    auto made = fieldWindow(2)(services, nullptr);
    auto* form = qobject_cast<CoinsWindow*>(made.get());
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QStringLiteral("Coins"));
    QCOMPARE(form->size(), QSize(600, 450));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->coins[0]->geometry(), QRect(184, 160, 60, 60));
    QCOMPARE(form->coins[11]->geometry(), QRect(184, 344, 60, 60));
    QCOMPARE(form->turnedCoins[6]->geometry(), QRect(528, 384, 60, 60));
    QCOMPARE(form->sumCounter->geometry(), QRect(464, 384, 49, 25));
    QCOMPARE(form->sumCounter->text(), QStringLiteral("0"));
    QCOMPARE(form->endButton->geometry(), QRect(464, 416, 49, 25));
    QCOMPARE(form->endButton->text(), QStringLiteral("Ende"));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text().count('\n'), 8);
    QVERIFY(form->findChild<QLabel*>("Label1")->text().startsWith(
        "Wer seine Klamotten behalten\nwill"));

    form->show();
    // "Ende" never has the keys: a stray Space must not end the game at sum 0.
    QCOMPARE(form->endButton->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(form, Qt::Key_Space);
    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(form->isVisible());
    QCOMPARE(form->outcome(), GameOutcome{});
    QAccessibleInterface* coin = findAccessible(form, "Münze 3");
    QVERIFY2(coin, qPrintable(dumpAccessible(form)));
    QCOMPARE(coin->role(), QAccessible::Button);
    QTest::mouseClick(form->coins[2], Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(form->sumCounter->text(), QStringLiteral("7"));
    QVERIFY(form->coins[2]->isHidden());
    QCOMPARE(form->coins[2]->accessibleName(), QStringLiteral("Münze 3: 7"));
    // The column shows the turned coin, takes no click, and says what it shows.
    QAccessibleInterface* column = findAccessible(form, "Aufgedeckt 1: 7");
    QVERIFY2(column, qPrintable(dumpAccessible(form)));
    QCOMPARE(column->role(), QAccessible::Graphic);
    QVERIFY(findAccessible(form, "Aufgedeckt 2: leer"));

    QTest::mouseClick(form->endButton, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->outcome(), GameOutcome::lost());
    QCOMPARE(transcript.lines.mid(transcript.lines.size() - 2),
             (QStringList{"sound SFX.DLL C_Zuviel", "pause 920"}));
}

QTEST_MAIN(CoinsWindowTest)
#include "tst_coinswindow.moc"
