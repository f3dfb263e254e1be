// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Rozid: its layout, what a screen reader finds in it, a lid lifted and let fall
// by the mouse, and a game won with one real click.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/RozidWindow.h"

#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

class RozidWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
};

void RozidWindowTest::window() {
    registerGameFonts();  // the fonts the game shows its texts in, from the system's copies
    WindowParts rig;
    rig.state.Requirements.RozidHits = 1;
    rig.random.push({1, 0});  // the banana peel

    std::unique_ptr<QDialog> dialog = fieldWindow(6)(rig.services, nullptr);
    auto* window = qobject_cast<RozidWindow*>(dialog.get());
    QVERIFY(window);
    QCOMPARE(rig.shelf.opened, (QStringList{"Abfall.dll", "SFX.DLL"}));
    QCOMPARE(window->windowTitle(), QStringLiteral("Rozid"));
    QCOMPARE(window->size(), QSize(550, 412));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window->piecePicture->geometry(), QRect(216, 16, 150, 150));
    const QList<QRect> bins = {
        {16, 208, 120, 180}, {136, 208, 120, 180}, {256, 208, 120, 180}, {368, 208, 120, 180}};
    for (int bin = 0; bin < 4; ++bin)
        QCOMPARE(window->bins[std::size_t(bin)]->geometry(), bins[bin]);
    QCOMPARE(window->hitCounter->geometry(), QRect(488, 264, 47, 38));
    QCOMPARE(window->missCounter->geometry(), QRect(487, 328, 47, 38));
    QCOMPARE(window->findChild<QLabel*>("Label2")->text(), QStringLiteral("Vergurkt:"));
    QCOMPARE(window->findChild<QLabel*>("Label5")->pos(), QPoint(2, 370));
    auto* rules = window->findChild<QLabel*>("Label6");
    QVERIFY(rules->text().contains("Ver-\npackungsmaterial"));
    QVERIFY(rules->geometry().right() < 550);  // the whole text stays inside the window
    QVERIFY(rules->sizeHint().width() <= rules->width());
    QVERIFY(window->pieceTimer->isActive());
    QCOMPARE(window->pieceTimer->interval(), 1500);

    window->show();
    QAccessibleInterface* piece = findAccessible(window, "Bananenschale");
    QVERIFY2(piece, qPrintable(dumpAccessible(window)));
    QCOMPARE(piece->role(), QAccessible::Graphic);
    QAccessibleInterface* blue = findAccessible(window, "Tonne blau");
    QVERIFY(blue);
    QCOMPARE(blue->role(), QAccessible::Button);
    QVERIFY(findAccessible(window, "Tonne grün"));
    QAccessibleInterface* misses = findAccessible(window, "Vergurkt");
    QVERIFY(misses);
    QCOMPARE(misses->role(), QAccessible::StaticText);

    // Pressed on the yellow bin and released beside it: the lid goes up and down again.
    QTest::mousePress(window->bin(3), Qt::LeftButton, {}, QPoint(60, 90));
    QVERIFY(window->rules().lidLifted(3));
    QTest::mouseRelease(window->bin(3), Qt::LeftButton, {}, QPoint(200, 90));
    QVERIFY(!window->rules().lidLifted(3));
    QCOMPARE(window->rules().hits(), 0);

    QTest::mouseClick(window->bin(2), Qt::LeftButton, {}, QPoint(60, 90));
    QCOMPARE(window->hitCounter->text(), QStringLiteral("1"));
    QVERIFY(!window->pieceTimer->isActive());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->outcome(), GameOutcome::won(500));
    QCOMPARE(rig.transcript.only("sound"),
             (QStringList{"sound SFX.DLL M_da", "sound SFX.DLL M_Auf", "sound SFX.DLL M_zu",
                          "sound SFX.DLL M_Auf"}));
}

QTEST_MAIN(RozidWindowTest)
#include "tst_rozidwindow.moc"
