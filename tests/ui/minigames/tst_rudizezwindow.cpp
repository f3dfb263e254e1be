// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of Rudizez's Corner: the partner, game and result windows, and a round of the
// board that reaches field 7 and ends the game.

#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/Fakes.h"
#include "support/MatchOrders.h"
#include "ui/board/DropOutWindow.h"
#include "ui/board/FieldTable.h"
#include "ui/board/WinnerWindow.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/minigames/DuelResultDialog.h"
#include "ui/minigames/PartnerDialog.h"
#include "ui/minigames/RudizezWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace zw;
using namespace zw::test;

// Qt Test runs each private slot below as one test function, in the order they are declared. Each
// slot builds its own WindowParts or BoardRig, so no game state passes from one test to the next.
class RudizezWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void partnerWindow();
    void gameWindow();
    void resultWindow();
    void lostDuelEndsTheGame();
};

void RudizezWindowTest::partnerWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[1] = "Anna";
    g.PlayerNames[2] = "Bert";
    g.PlayerNames[3] = "Cleo";
    // Slots 1 to 3 take part and are in the game. Slot 4 is left as WindowParts builds it, and it
    // shows up as the button "Spieler 4".
    for (int slot : {1, 2, 3}) g.InGame[slot] = g.Participating[slot] = true;
    g.InGame[2] = false;  // dropped out
    g.CurrentPlayer = 1;
    // modalWindow returns a factory, which is called here with the services and no parent. The
    // dialog it makes is owned by the unique_ptr.
    std::unique_ptr<QDialog> made = modalWindow(ModalWindow::Partner)(parts.services, nullptr);
    // qobject_cast yields null if the factory made some other kind of dialog, and the QVERIFY
    // below catches that.
    auto* form = qobject_cast<PartnerDialog*>(made.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Mitspieler auswählen"));
    QCOMPARE(form->size(), QSize(361, 153));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->chooserName->text(), QStringLiteral("Anna"));
    QCOMPARE(form->chooserName->geometry(), QRect(0, 0, 361, 24));
    QCOMPARE(form->prompt->text(), QStringLiteral("Suchen Sie sich jetzt einen Mitspieler aus, der "
                                                  "mit Ihnen\nsäuf... äh - spielt."));
    QStringList captions;
    QList<bool> enabled;
    for (QPushButton* button : form->slotButtons) {
        captions << button->text();
        enabled << button->isEnabled();
    }
    QCOMPARE(captions, (QStringList{"Anna", "Bert", "Cleo", "Spieler 4"}));
    // The buttons follow the state set above. Anna is the chooser, Bert has dropped out and slot 4
    // never took part, so only Cleo's button can be pressed.
    QCOMPARE(enabled, (QList<bool>{false, false, true, false}));
    QCOMPARE(form->slotButton(4)->geometry(), QRect(188, 104, 105, 33));

    form->show();
    // Accessible lookup by name needs the window shown. On failure the whole accessible tree is
    // printed, so the missing name can be found.
    QAccessibleInterface* cleo = findAccessible(form, "Cleo");
    QVERIFY2(cleo, qPrintable(dumpAccessible(form)));
    QCOMPARE(cleo->role(), QAccessible::Button);
    // Neither a disabled button nor the window's frame lets the player out.
    QTest::mouseClick(form->slotButton(2), Qt::LeftButton);
    // close() returning false means the dialog refused the close request. It must stay open until
    // a partner is picked.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QTest::mouseClick(form->slotButton(3), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // The dialog writes the chosen slot into the GameState it shares with this test through parts.
    QCOMPARE(g.PartnerSlot, 3);
}

void RudizezWindowTest::gameWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[2] = "Bert";
    g.PlayerNames[4] = "Dora";
    g.CurrentPlayer = 2;
    g.PartnerSlot = 4;
    // Field 7 builds the game window. The current player is Bert in slot 2, and his partner is
    // Dora in slot 4.
    std::unique_ptr<FieldWindow> made = fieldWindow(7)(parts.services, nullptr);
    auto* form = qobject_cast<RudizezWindow*>(made.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Rudizez's Corner"));
    QCOMPARE(form->size(), QSize(640, 510));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->lyingMatches[0][0]->geometry(), QRect(32, 80, 120, 25));
    QCOMPARE(form->lyingMatches[3][2]->geometry(), QRect(288, 480, 120, 25));
    QCOMPARE(form->standingMatches[0][0]->geometry(), QRect(16, 96, 25, 120));
    QCOMPARE(form->standingMatches[2][3]->geometry(), QRect(400, 368, 25, 120));
    QCOMPARE(form->glass(1)->geometry(), QRect(42, 106, 100, 100));
    QCOMPARE(form->glass(9)->geometry(), QRect(298, 378, 100, 100));
    QCOMPARE(form->matchByTag(221), form->standingMatches[1][0]);
    QCOMPARE(form->matchByTag(221)->tag(), 221);
    QCOMPARE(form->scorePanels->geometry(), QRect(444, 270, 193, 228));
    // The rules stay on their dark plaque, inside the window, whatever font stands in.
    const QLabel* rules = form->findChild<QLabel*>("Label5");
    QCOMPARE(rules->pos(), QPoint(440, 104));
    // The window is 640 wide, so the plaque's right edge must stay below 637. If it does not, the
    // width is printed to show how far the font pushed it.
    QVERIFY2(rules->geometry().right() < 637, qPrintable(QString::number(rules->width())));
    QCOMPARE(form->playerGlasses->font().pixelSize(), 72);
    QCOMPARE(form->partnerGlasses->pos(), QPoint(136, 24));
    QCOMPARE(form->playerName->text(), QStringLiteral("Bert"));

    form->show();
    form->activateWindow();
    // Waits until the window is really active before the turn colours and names are read again.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(form->playerName->text(), QStringLiteral("Bert"));
    QCOMPARE(form->partnerName->text(), QStringLiteral("Dora"));
    // Whose move it is, as seen (lime, red) and as heard (the names' descriptions).
    auto turn = [form] {
        QStringList read;
        for (QLabel* name : {form->playerName, form->partnerName}) {
            const QColor colour = name->palette().color(QPalette::WindowText);
            read << (colour == QColor(0, 255, 0)   ? QStringLiteral("lime")
                     : colour == QColor(255, 0, 0) ? QStringLiteral("red")
                                                   : colour.name()) +
                        "/" +
                        QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description);
        }
        return read.join(' ');
    };
    const QString firstToMove = QStringLiteral("lime/am Zug red/");
    const QString secondToMove = QStringLiteral("red/ lime/am Zug");
    QCOMPARE(turn(), firstToMove);

    QAccessibleInterface* match = findAccessible(form, "Streichholz h21");
    QVERIFY2(match, qPrintable(dumpAccessible(form)));
    QCOMPARE(match->role(), QAccessible::Button);
    QAccessibleInterface* glass = findAccessible(form, "Glas 9");
    QVERIFY(glass);
    QCOMPARE(glass->role(), QAccessible::Graphic);
    // The panels' glasses say what they show and whose panel they are on.
    for (QWidget* picture : {form->playerGlass, form->partnerGlass}) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(node->role(), QAccessible::Graphic);
        QCOMPARE(node->text(QAccessible::Name), picture == form->playerGlass
                                                    ? QStringLiteral("Glas im Feld von Bert")
                                                    : QStringLiteral("Glas im Feld von Dora"));
    }
    QAccessibleInterface* count = findAccessible(form, "Gläser von Dora");
    QVERIFY(count);
    // The count is read as a counter: by its value and by its text.
    QCOMPARE(count->role(), QAccessible::StaticText);
    // The counter must expose both a value interface and a text interface, and both must agree on
    // the starting count of 0.
    QVERIFY(count->valueInterface());
    QCOMPARE(count->valueInterface()->currentValue().toInt(), 0);
    QVERIFY(count->textInterface());
    QCOMPARE(count->textInterface()->text(0, count->textInterface()->characterCount()),
             QStringLiteral("0"));

    // Real clicks, in an order that leaves the current player with more glasses.
    int moves = 0;
    // firstPlayerDrinksMore gives the order of match tags to click. Each click lands at (10,10),
    // inside the match widget.
    for (int tag : firstPlayerDrinksMore()) {
        QVERIFY(form->isVisible());
        QTest::mouseClick(form->matchByTag(tag), Qt::LeftButton, {}, QPoint(10, 10));
        // Clicking match 234 must hide that match.
        if (tag == 234) QVERIFY(form->matchByTag(234)->isHidden());
        // Every move passes the turn, the last one ends the game.
        if (form->isVisible()) QCOMPARE(turn(), ++moves % 2 ? secondToMove : firstToMove);
        // Clicking match 133 must hide glass 9.
        if (tag == 133) QVERIFY(form->glass(9)->isHidden());
    }
    QVERIFY(!form->isVisible());
    QCOMPARE(form->playerGlasses->text(), QStringLiteral("5"));
    QCOMPARE(form->partnerGlasses->text(), QStringLiteral("4"));
    // Bert ends with 5 glasses against Dora's 4. The first value of duel belongs to the current
    // player, so Bert gets kGameLost and Dora gets 400.
    QCOMPARE(form->outcome(), GameOutcome::duel(kGameLost, 400));
}

void RudizezWindowTest::resultWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[1] = "Anna";
    g.PlayerNames[3] = "Cleo";
    g.CurrentPlayer = 3;
    g.PartnerSlot = 1;
    // The dialog is built directly on the stack. The first outcome value goes with the current
    // player, Cleo, and the second with the partner, Anna, as the verdict texts below show.
    DuelResultDialog dialog(parts.services, GameOutcome::duel(400, kGameLost), nullptr);
    DuelResultDialog* form = &dialog;
    QCOMPARE(form->windowTitle(), QStringLiteral("Endergebnis"));
    QCOMPARE(form->size(), QSize(417, 241));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QStringLiteral("Kampftrinkerwettbewerb"));
    QCOMPARE(form->findChild<QLabel*>("Label1")->font().pixelSize(), 32);
    QCOMPARE(form->playerName->text(), QStringLiteral("Cleo"));
    QCOMPARE(form->playerVerdict->text(), QStringLiteral("Gut gemacht! Dafür gibt's 400 Punkte."));
    QCOMPARE(form->partnerName->text(), QStringLiteral("Anna"));
    QCOMPARE(form->partnerVerdict->text(),
             QStringLiteral("Zu viel getrunken wie? Also Klamotten abgeben!"));
    QCOMPARE(form->partnerName->geometry(), QRect(0, 131, 417, 19));
    QCOMPARE(form->partnerVerdict->geometry(), QRect(0, 150, 417, 19));
    QCOMPARE(form->okButton->geometry(), QRect(171, 208, 75, 25));
    QVERIFY(form->okButton->isDefault());
    form->show();
    // The frame's close request is refused here too. Only the default button closes this dialog.
    QVERIFY(!form->close());
    // Return presses okButton because it is the default button, and that hides the dialog.
    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(!form->isVisible());
}

void RudizezWindowTest::lostDuelEndsTheGame() {
    // Anna, with her last item, plays Cleo; Bert has dropped out. Anna loses: Cleo is paid
    // first, then Anna drops out and Cleo has won the game.
    BoardRig rig;
    rig.options.ShortIntros = false;
    rig.options.OlgaComments = false;
    // Sets which of the four slots take part and their names. Slot 4 takes no part and has an
    // empty name.
    rig.board.rules().confirmNewGame({true, true, true, false}, {"Anna", "Bert", "Cleo", ""});
    GameState& g = rig.state;
    g.CurrentPlayer = 1;
    g.Clothes[1] = 1;
    g.Clothes[2] = 0;
    g.InGame[2] = false;
    g.Clothes[3] = 6;
    g.Clothes[4] = 0;
    g.Points[3] = 100;

    QStringList seen;
    // Each handler arms the handler for the next window before the click that opens that window.
    // Because of this, seen records the windows in the order they appear: partner, duel, result,
    // drop-out, winner.
    whenModal<PartnerDialog>([&](PartnerDialog* partner) {
        seen << "partner " + partner->chooserName->text();
        QVERIFY(!partner->slotButton(2)->isEnabled());
        whenModal<RudizezWindow>([&](RudizezWindow* duel) {
            seen << "duel " + duel->playerName->text() + " " + duel->partnerName->text();
            whenModal<DuelResultDialog>([&](DuelResultDialog* result) {
                seen << "result " + result->playerVerdict->text();
                whenModal<DropOutWindow>([&](DropOutWindow* out) {
                    seen << "out " + out->playerName->text();
                    whenModal<WinnerWindow>([&](WinnerWindow* winner) {
                        seen << "winner " + winner->winnerName->text();
                        winner->closeButton->click();
                    });
                    out->closeButton->click();
                });
                QTest::mouseClick(result->okButton, Qt::LeftButton);
            });
            // The same click order as in gameWindow leaves Anna, the current player, with more
            // glasses, so she loses the duel.
            for (int tag : firstPlayerDrinksMore())
                QTest::mouseClick(duel->matchByTag(tag), Qt::LeftButton, {}, QPoint(10, 10));
        });
        QTest::mouseClick(partner->slotButton(3), Qt::LeftButton);
    });
    // The value is queued before bottleStopped, so that call draws it from the rig's random
    // source.
    rig.random.push({6});  // the bottle stops on field 7
    rig.board.rules().bottleStopped();

    QCOMPARE(seen, (QStringList{"partner Anna", "duel Anna Cleo",
                                "result Zu viel getrunken wie? Also Klamotten abgeben!", "out Anna",
                                "winner Cleo"}));
    QCOMPARE(g.PartnerSlot, 3);
    QVERIFY(!g.InGame[1]);
    // Anna was out of clothes when she lost, so she drops out. With Bert already out, Cleo is the
    // only player left and the game ends.
    QVERIFY(!g.GameRunning);
    // Cleo's 400 are in before the bonus ends the game and the scores go to the table.
    QCOMPARE(g.Points[3], 100 + 400 + 5000);
    // 5500 is the total checked just above. The transcript shows the score was passed to the
    // highscore table only after the duel points and the bonus were added.
    QVERIFY(rig.transcript.lines.contains("highscore Cleo 5500"));
}

// QTEST_MAIN provides main, which creates the application and runs the test class. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RudizezWindowTest)
#include "tst_rudizezwindow.moc"
