// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Olga's Gesangsstunde: its layout, what a screen reader hears of the heads while
// Olga sings, and a short lesson played with the mouse.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/GesangsstundeWindow.h"

#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

class GesangsstundeWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
};

void GesangsstundeWindowTest::window() {
    WindowParts rig;
    rig.state.Requirements.SequenceLength = 2;
    rig.options.SoundEffects = false;  // the tones are the game: they sound all the same
    rig.random.push({2, 0});

    std::unique_ptr<QDialog> dialog = fieldWindow(5)(rig.services, nullptr);
    auto* window = qobject_cast<GesangsstundeWindow*>(dialog.get());
    QVERIFY(window);
    QCOMPARE(rig.shelf.opened, QStringList{"OLGA05.DLL"});
    QCOMPARE(window->windowTitle(), QStringLiteral("Olga's Gesangsstunde"));
    QCOMPARE(window->size(), QSize(600, 450));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    for (int head = 1; head <= 5; ++head)
        QCOMPARE(window->head(head)->geometry(), QRect(48 + 100 * (head - 1), 208, 100, 167));
    QCOMPARE(window->roundCounter->geometry(), QRect(536, 408, 48, 38));
    QCOMPARE(window->findChild<QLabel*>("Label5")->pos(), QPoint(42, 74));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("Runde:"));
    auto* rules = window->findChild<QLabel*>("Label6");
    QCOMPARE(rules->pos(), QPoint(42, 88));
    QCOMPARE(rules->text().count('\n'), 3);
    QVERIFY(rules->text().endsWith("von seiner enthüllenden Seite..."));

    // What the heads say in each wait: the one Olga strikes sings, and only while it is struck.
    QStringList heard;
    rig.clock.duringPause = [window, &heard] {
        QStringList descriptions;
        for (PictureBox* head : window->heads)
            descriptions << QAccessible::queryAccessibleInterface(head)->text(
                QAccessible::Description);
        heard << descriptions.join(',');
    };
    window->show();
    QTRY_VERIFY(window->rules().inputEnabled());
    QCOMPARE(heard, (QStringList{",,,,", ",,singt,,", ",,,,"}));  // greeting, tone, gap
    QCOMPARE(rig.transcript.only("sound"),
             (QStringList{"sound OLGA05.DLL Hallo", "sound OLGA05.DLL waah3"}));
    QCOMPARE(window->roundCounter->text(), QStringLiteral("1"));

    QAccessibleInterface* head = findAccessible(window, "Kopf 3");
    QVERIFY2(head, qPrintable(dumpAccessible(window)));
    QCOMPARE(head->role(), QAccessible::Button);
    QAccessibleInterface* round = findAccessible(window, "Runde");
    QVERIFY(round);
    QCOMPARE(round->text(QAccessible::Value), QStringLiteral("1"));

    // The mouse button goes down on head 2 and comes up beside it: the hammer stays down.
    QTest::mousePress(window->head(2), Qt::LeftButton, {}, QPoint(50, 80));
    QTest::mouseRelease(window->head(2), Qt::LeftButton, {}, QPoint(150, 80));
    QVERIFY(window->rules().struck(2));

    heard.clear();
    QTest::mouseClick(window->head(3), Qt::LeftButton, {}, QPoint(50, 80));
    QCOMPARE(window->roundCounter->text(), QStringLiteral("2"));
    // The player's tone and hammer sing nothing; Olga then plays heads 3 and 1.
    QCOMPARE(heard, (QStringList{",,,,", ",,,,", ",,singt,,", ",,,,", "singt,,,,", ",,,,"}));
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->head(3), Qt::LeftButton, {}, QPoint(50, 80));
    QTest::mouseClick(window->head(1), Qt::LeftButton, {}, QPoint(50, 80));
    QVERIFY(!window->isVisible());
    QCOMPARE(window->outcome(), GameOutcome::won(400));
}

QTEST_MAIN(GesangsstundeWindowTest)
#include "tst_gesangsstundewindow.moc"
