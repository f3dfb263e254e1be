// SPDX-License-Identifier: GPL-3.0-or-later
// Rudizezs Corner: the fences of the nine glasses, a match that frees two glasses, the move
// passing after every match, Olga's comments and the match sound, the game's end after the
// 24th match, the verdicts; the partner, game and result windows; and a round of the board
// that reaches field 7 and ends the game.

#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/Fakes.h"
#include "ui/board/DropOutWindow.h"
#include "ui/board/WindowTables.h"
#include "ui/board/WinnerWindow.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/minigames/DuelResultDialog.h"
#include "ui/minigames/PartnerDialog.h"
#include "ui/minigames/RudizezWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
// Builds the duel's rules without a window, logging sounds and messages to one transcript. The
// sounds and rules are optionals so they are built in the constructor body, after OlgaComments is
// set. The shelf is built from the transcript, which is declared before it. Both callbacks log
// text as "message <text>".
struct DuelRig {
    explicit DuelRig(bool olga = true, bool soundEffects = true) {
        options.OlgaComments = olga;
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(options, random, shelf, *sounds,
                      [this](const QString& text) { transcript.add("message " + text); });
    }
    // Plays each tag in order as one h11Click. It does not check whether a tag is still on the
    // table.
    void take(const QList<int>& tags) {
        for (int tag : tags) rules->h11Click(tag);
    }

    Transcript transcript;
    Options options;
    ScriptedRandom random;
    FakeShelf shelf{transcript};
    std::optional<GameSounds> sounds;
    std::optional<RudizezRules> rules;
};

// Tags read kind·100 + row·10 + column. Kind 1 gives 4 rows of 3 (111…143) and kind 2 gives 3 rows
// of 4 (211…234), 24 in all. The game window maps 221 to v[1][0], so kind 2 names the v matches.
QList<int> allMatches() {
    QList<int> tags;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column) tags << 100 + 10 * row + column;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column) tags << 200 + 10 * row + column;
    return tags;
}

// Taken in this order, the current player drinks 5 glasses and the partner 4.
QList<int> firstPlayerDrinksMore() {
    // All twelve kind-2 matches are taken first, from 234 back to 211, then the kind-1 matches
    // from 143 back to 111. The glasses close only in the second half.
    return {234, 233, 232, 231, 224, 223, 222, 221, 214, 213, 212, 211,
            143, 142, 133, 141, 132, 131, 123, 122, 121, 113, 112, 111};
}
}  // namespace

// Covers RudizezRules through a DuelRig, then each window through the fakes of WindowParts or a
// BoardRig.
class RudizezTest : public QObject {
    Q_OBJECT
  private slots:
    void glassesAndTheirFences();
    void oneMatchFreesTwoGlassesForTheSamePlayer();
    void moveAlwaysPassesToTheOtherPlayer();
    void soundsOfAMatch_data();
    void soundsOfAMatch();
    void everyGameTakesExactly24Moves();
    void judgingAnUnfinishedTableStillSetsBothOutcomes();
    void partnerWindow();
    void gameWindow();
    void resultWindow();
    void lostDuelEndsTheGame();
};

void RudizezTest::glassesAndTheirFences() {
    // Above, left, below, right of each glass, as the table of the board has them.
    const QList<std::array<int, 4>> fences = {
        {111, 211, 121, 212}, {112, 212, 122, 213}, {113, 213, 123, 214},
        {121, 221, 131, 222}, {122, 222, 132, 223}, {123, 223, 133, 224},
        {131, 231, 141, 232}, {132, 232, 142, 233}, {133, 233, 143, 234}};
    // Glass n is checked against fences[n - 1]. For glass 5 that is 122 above, 222 left, 132 below
    // and 223 right.
    for (int glass = 1; glass <= 9; ++glass)
        QCOMPARE(RudizezRules::matchesAround(glass), fences[glass - 1]);
    DuelRig rig;
    QCOMPARE(allMatches().size(), 24);
    // Every tag from allMatches stands on a fresh table.
    for (int tag : allMatches()) QVERIFY(rig.rules->hasMatch(tag));
    // Places off the board: row 4 has no vertical matches, column 4 no horizontal ones.
    for (int tag : {0, 110, 144, 241, 210, 204, 311, 1111, -111})
        QVERIFY(!rig.rules->hasMatch(tag));
    // h and v take row·10 + column. Row 4 column 3 exists only as 143 and row 3 column 4 only as
    // 234.
    QVERIFY(rig.rules->h(43) && rig.rules->v(34) && !rig.rules->h(34) && !rig.rules->v(43));
    // A fresh table has all nine glasses standing.
    QCOMPARE(rig.rules->glaeser(), 9);
    QCOMPARE(rig.rules->Austrinken(), -1);
}

void RudizezTest::oneMatchFreesTwoGlassesForTheSamePlayer() {
    DuelRig rig;
    // These six tags are the fences of glasses 2 and 5 except 122, which they share. After an even
    // number of moves it is player 1's turn again.
    rig.take({112, 212, 213, 132, 222, 223});
    QCOMPARE(rig.rules->glaeser(), 9);
    QCOMPARE(rig.rules->playerToMove(), 1);
    rig.transcript.clear();
    // Taking the shared fence closes both glasses at once.
    rig.rules->h11Click(122);
    QVERIFY(!rig.rules->hasGlass(2));
    QVERIFY(!rig.rules->hasGlass(5));
    // Both glasses go to the player who moved, yet the next assertion shows the turn still passes.
    QCOMPARE(rig.rules->glassesOf(1), 2);
    QCOMPARE(rig.rules->glassesOf(2), 0);
    QCOMPARE(rig.rules->playerToMove(), 2);
    // One comment for the match, whatever it freed.
    QCOMPARE(rig.transcript.lines.size(), 1);
    // Only the prefix is checked, as the sample's name ends in a number drawn from the unscripted
    // random.
    QVERIFY(rig.transcript.lines[0].startsWith("sound OLGA02.DLL Austrinke"));
}

void RudizezTest::moveAlwaysPassesToTheOtherPlayer() {
    DuelRig rig;
    QList<int> movers;
    // Players 1, 2, 1 take three of the four fences of glass 1.
    for (int tag : {111, 211, 121}) {
        movers << rig.rules->playerToMove();
        rig.rules->h11Click(tag);
    }
    // Player 2 takes the last match round glass 1, drinks it, and player 1 moves next.
    movers << rig.rules->playerToMove();
    // 212 is glass 1's fourth fence, so player 2 closes it and is credited with it.
    rig.rules->h11Click(212);
    QCOMPARE(movers, (QList<int>{1, 2, 1, 2}));
    QCOMPARE(rig.rules->glassesOf(2), 1);
    QCOMPARE(rig.rules->playerToMove(), 1);
    QCOMPARE(rig.rules->moves(), 4);
    // A match that is gone already is no move: nothing sounds, nobody passes.
    rig.transcript.clear();
    // 212 is already gone and 999 is no tag: neither counts as a move or makes a sound.
    rig.rules->h11Click(212);
    rig.rules->h11Click(999);
    QCOMPARE(rig.rules->playerToMove(), 1);
    QCOMPARE(rig.rules->moves(), 4);
    QCOMPARE(rig.transcript.lines, QStringList{});
}

// Each row gives the transcript of four matches (three plain, then the one freeing glass 1) and
// the ranges asked of the random.
void RudizezTest::soundsOfAMatch_data() {
    QTest::addColumn<bool>("olga");
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("olgaMissing");
    QTest::addColumn<QStringList>("heard");  // three plain matches, then the one that frees glass 1
    QTest::addColumn<QList<int>>("draws");
    const QString weg = "sound SFX.DLL S_Weg";
    // With Olga on, the freeing match plays her comment in place of S_Weg. The comment draws from
    // a range of 30.
    QTest::newRow("Olga comments on the glass")
        << true << true << false << QStringList{weg, weg, weg, "sound OLGA02.DLL Austrinke30"}
        << QList<int>{30};
    // With Olga off, every match plays S_Weg and nothing is drawn.
    QTest::newRow("Olga off: the match sound")
        << false << true << false << QStringList{weg, weg, weg, weg} << QList<int>{};
    // Without sound effects the plain matches are silent, but Olga still comments.
    QTest::newRow("Olga without sound effects")
        << true << false << false << QStringList{"sound OLGA02.DLL Austrinke30"} << QList<int>{30};
    // With both off, nothing sounds and nothing is drawn.
    QTest::newRow("all quiet") << false << false << false << QStringList{} << QList<int>{};
    // The failed load reports through the message callback and no number is drawn.
    QTest::newRow("OLGA02.DLL missing")
        << true << true << true << QStringList{weg, weg, weg, "message Fehler beim Laden der DLL"}
        << QList<int>{};
}

void RudizezTest::soundsOfAMatch() {
    QFETCH(bool, olga);
    QFETCH(bool, soundEffects);
    QFETCH(bool, olgaMissing);
    QFETCH(QStringList, heard);
    QFETCH(QList<int>, draws);
    DuelRig rig(olga, soundEffects);
    // The fake shelf fails to open this library from the first move on.
    if (olgaMissing) rig.shelf.missing.insert("OLGA02.DLL");
    // The queued 29 shows up in the first row as the sample ending in 30.
    rig.random.push({29});
    // The fourth tag frees glass 1 for player 2.
    rig.take({111, 211, 121, 212});
    QCOMPARE(rig.transcript.lines, heard);
    // The ranges list records each range the rules asked of the scripted random, in order.
    QCOMPARE(rig.random.ranges, draws);
    QCOMPARE(rig.rules->glassesOf(2), 1);  // drunk all the same
    // With Olga on, OLGA02.DLL is opened exactly once, even when it is missing.
    QCOMPARE(rig.shelf.opened.count("OLGA02.DLL"), olga ? 1 : 0);
}

void RudizezTest::everyGameTakesExactly24Moves() {
    // Random orders of the 24 matches: the table empties with the last one and not before.
    SeededRandom shuffle(7);
    for (int game = 0; game < 40; ++game) {
        QList<int> order = allMatches();
        // Each position from the end is swapped with one drawn by Random(i + 1), which is a
        // Fisher–Yates shuffle.
        for (int i = order.size() - 1; i > 0; --i) order.swapItemsAt(i, shuffle.Random(i + 1));
        // With Olga off, no freed glass asks this rig's random for a number, and none are queued.
        DuelRig rig(false, false);
        for (int i = 0; i < order.size(); ++i) {
            // The check comes before each click, so an early end is reported with the move count
            // at which it happened.
            QVERIFY2(!rig.rules->ended(), qPrintable(QString("ended after %1 moves").arg(i)));
            rig.rules->h11Click(order[i]);
        }
        QVERIFY(rig.rules->ended());
        QCOMPARE(rig.rules->moves(), RudizezRules::kMatches);
        const int first = rig.rules->glassesOf(1), second = rig.rules->glassesOf(2);
        QCOMPARE(first + second, 9);
        // Nine glasses cannot split evenly, so the fewer wins 400. For example, 4 : 5 gives the
        // current player 400 and the partner kGameLost.
        QCOMPARE(rig.rules->outcome(), first < second ? 400 : kGameLost);
        QCOMPARE(rig.rules->partnerOutcome(), first < second ? kGameLost : 400);
    }
    // In the scripted order, player 1 ends up with 5 glasses and loses.
    DuelRig rig;
    rig.take(firstPlayerDrinksMore());
    QCOMPARE(rig.rules->glassesOf(1), 5);
    QCOMPARE(rig.rules->outcome(), kGameLost);
    rig.rules->h11Click(111);  // after the end nothing moves
    // The count stays at kMatches, so a click after the end is no move.
    QCOMPARE(rig.rules->moves(), RudizezRules::kMatches);
}

void RudizezTest::judgingAnUnfinishedTableStillSetsBothOutcomes() {
    DuelRig rig;
    // Since 0 < 0 fails, the current player is judged lost and the partner gets 400.
    rig.rules->Auswerten();  // 0 : 0, a tie no finished table can have
    QCOMPARE(rig.rules->outcome(), kGameLost);
    QCOMPARE(rig.rules->partnerOutcome(), 400);
    // Judging sets the outcomes but does not end the game.
    QVERIFY(!rig.rules->ended());
    // Afterwards player 2 is ahead, as the flipped verdicts below show.
    rig.rules->RemoveGlas(3, 2);
    rig.rules->Auswerten();
    QCOMPARE(rig.rules->outcome(), 400);
    QCOMPARE(rig.rules->partnerOutcome(), kGameLost);
}

void RudizezTest::partnerWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[1] = "Anna";
    g.PlayerNames[2] = "Bert";
    g.PlayerNames[3] = "Cleo";
    // Three slots are seated and then Bert is dropped out, while slot 4 takes no part.
    for (int slot : {1, 2, 3}) g.InGame[slot] = g.Participating[slot] = true;
    g.InGame[2] = false;  // dropped out
    g.CurrentPlayer = 1;
    std::unique_ptr<QDialog> made = modalWindow(ModalWindow::Partner)(parts.services, nullptr);
    auto* form = qobject_cast<PartnerDialog*>(made.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Mitspieler auswählen"));
    QCOMPARE(form->size(), QSize(361, 153));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->Label1->text(), QStringLiteral("Anna"));
    QCOMPARE(form->Label1->geometry(), QRect(0, 0, 361, 24));
    QCOMPARE(form->Label2->text(), QStringLiteral("Suchen Sie sich jetzt einen Mitspieler aus, der "
                                                  "mit Ihnen\nsäuf... äh - spielt."));
    QStringList captions;
    QList<bool> enabled;
    for (QPushButton* button : form->bs) {
        captions << button->text();
        enabled << button->isEnabled();
    }
    QCOMPARE(captions, (QStringList{"Anna", "Bert", "Cleo", "Spieler 4"}));
    // Anna is the current player, Bert is out and slot 4 is not playing, so only Cleo can be
    // chosen.
    QCOMPARE(enabled, (QList<bool>{false, false, true, false}));
    QCOMPARE(form->bs[3]->geometry(), QRect(188, 104, 105, 33));

    form->show();
    QAccessibleInterface* cleo = findAccessible(form, "Cleo");
    QVERIFY2(cleo, qPrintable(dumpAccessible(form)));
    QCOMPARE(cleo->role(), QAccessible::Button);
    // Neither a disabled button nor the window's frame lets the player out.
    QTest::mouseClick(form->bs[1], Qt::LeftButton);
    // close() returns false: the dialog refuses to close without a choice.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    // Choosing Cleo closes the dialog and stores her slot.
    QTest::mouseClick(form->bs[2], Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(g.PartnerSlot, 3);
}

void RudizezTest::gameWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[2] = "Bert";
    g.PlayerNames[4] = "Dora";
    g.CurrentPlayer = 2;
    g.PartnerSlot = 4;
    // The preset 77 shows later that the window itself wrote the result.
    g.GameResult = 77;
    std::unique_ptr<QDialog> made = fieldWindow(7)(parts.services, nullptr);
    auto* form = qobject_cast<RudizezWindow*>(made.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Rudizez's Corner"));
    QCOMPARE(form->size(), QSize(640, 510));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    // h and v are indexed [row - 1][column - 1], so h[3][2] is tag 143.
    QCOMPARE(form->h[0][0]->geometry(), QRect(32, 80, 120, 25));
    QCOMPARE(form->h[3][2]->geometry(), QRect(288, 480, 120, 25));
    QCOMPARE(form->v[0][0]->geometry(), QRect(16, 96, 25, 120));
    QCOMPARE(form->v[2][3]->geometry(), QRect(400, 368, 25, 120));
    QCOMPARE(form->g[0]->geometry(), QRect(42, 106, 100, 100));
    QCOMPARE(form->g[8]->geometry(), QRect(298, 378, 100, 100));
    // The tag's digits, 2 and 1, less one each, give v[1][0].
    QCOMPARE(form->matchByTag(221), form->v[1][0]);
    QCOMPARE(form->matchByTag(221)->tag(), 221);
    QCOMPARE(form->Panel1->geometry(), QRect(444, 270, 193, 228));
    // The rules stay on their dark plaque, inside the window, whatever font stands in.
    const QLabel* rules = form->findChild<QLabel*>("Label5");
    // The rules label's position is fixed; only its right edge is checked against the window.
    QCOMPARE(rules->pos(), QPoint(440, 104));
    QVERIFY2(rules->geometry().right() < 637, qPrintable(QString::number(rules->width())));
    QCOMPARE(form->lp1->font().pixelSize(), 72);
    QCOMPARE(form->lp2->pos(), QPoint(136, 24));
    QCOMPARE(form->lpn1->text(), QStringLiteral("Bert"));

    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(form->lpn1->text(), QStringLiteral("Bert"));
    QCOMPARE(form->lpn2->text(), QStringLiteral("Dora"));
    // Whose move it is, as seen (lime, red) and as heard (the names' descriptions).
    auto turn = [form] {
        QStringList read;
        for (QLabel* name : {form->lpn1, form->lpn2}) {
            const QColor colour = name->palette().color(QPalette::WindowText);
            read << (colour == QColor(0, 255, 0)   ? QStringLiteral("lime")
                     : colour == QColor(255, 0, 0) ? QStringLiteral("red")
                                                   : colour.name()) +
                        "/" +
                        QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description);
        }
        return read.join(' ');
    };
    // lpn1 shows the current player (Bert), so Bert moving reads lime with "am Zug".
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
    for (QWidget* picture : {form->Image35, form->Image36}) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(node->role(), QAccessible::Graphic);
        QCOMPARE(node->text(QAccessible::Name), picture == form->Image35
                                                    ? QStringLiteral("Glas im Feld von Bert")
                                                    : QStringLiteral("Glas im Feld von Dora"));
    }
    QAccessibleInterface* count = findAccessible(form, "Gläser von Dora");
    QVERIFY(count);
    // The count is read as a counter: by its value and by its text.
    QCOMPARE(count->role(), QAccessible::StaticText);
    QVERIFY(count->valueInterface());
    QCOMPARE(count->valueInterface()->currentValue().toInt(), 0);
    QVERIFY(count->textInterface());
    QCOMPARE(count->textInterface()->text(0, count->textInterface()->characterCount()),
             QStringLiteral("0"));

    // Real clicks, in an order that leaves the current player with more glasses.
    int moves = 0;
    for (int tag : firstPlayerDrinksMore()) {
        QVERIFY(form->isVisible());
        QTest::mouseClick(form->matchByTag(tag), Qt::LeftButton, {}, QPoint(10, 10));
        // A taken match is hidden.
        if (tag == 234) QVERIFY(form->matchByTag(234)->isHidden());
        // Every move passes the turn, the last one ends the game.
        if (form->isVisible()) QCOMPARE(turn(), ++moves % 2 ? secondToMove : firstToMove);
        // 133 is the last fence of glass 9, so the sixteenth click hides g[8].
        if (tag == 133) QVERIFY(form->g[8]->isHidden());
    }
    // The 24th click closes the window. lp1 and lp2 then hold the glass counts 5 and 4.
    QVERIFY(!form->isVisible());
    QCOMPARE(form->lp1->text(), QStringLiteral("5"));
    QCOMPARE(form->lp2->text(), QStringLiteral("4"));
    // Bert drank more and loses, and the partner slot is paid 400.
    QCOMPARE(g.GameResult, kGameLost);
    QCOMPARE(g.PartnerResult, 400);
}

void RudizezTest::resultWindow() {
    WindowParts parts;
    GameState& g = parts.state;
    g.PlayerNames[1] = "Anna";
    g.PlayerNames[3] = "Cleo";
    g.CurrentPlayer = 3;
    g.PartnerSlot = 1;
    // The dialog only reads these results: 400 gives the praise with its points, kGameLost gives
    // the demand for clothes.
    g.GameResult = 400;
    g.PartnerResult = kGameLost;
    std::unique_ptr<QDialog> made = modalWindow(ModalWindow::Result)(parts.services, nullptr);
    auto* form = qobject_cast<DuelResultDialog*>(made.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Endergebnis"));
    QCOMPARE(form->size(), QSize(417, 241));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QStringLiteral("Kampftrinkerwettbewerb"));
    QCOMPARE(form->findChild<QLabel*>("Label1")->font().pixelSize(), 32);
    QCOMPARE(form->ls1->text(), QStringLiteral("Cleo"));
    QCOMPARE(form->le1->text(), QStringLiteral("Gut gemacht! Dafür gibt's 400 Punkte."));
    QCOMPARE(form->ls2->text(), QStringLiteral("Anna"));
    QCOMPARE(form->le2->text(), QStringLiteral("Zu viel getrunken wie? Also Klamotten abgeben!"));
    QCOMPARE(form->ls2->geometry(), QRect(0, 131, 417, 19));
    QCOMPARE(form->le2->geometry(), QRect(0, 150, 417, 19));
    QCOMPARE(form->Button1->geometry(), QRect(171, 208, 75, 25));
    // Button1 is the default, so Return presses it.
    QVERIFY(form->Button1->isDefault());
    form->show();
    // The frame cannot close the dialog; only the button can.
    QVERIFY(!form->close());
    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(g.GameResult, 400);  // the window only shows
}

void RudizezTest::lostDuelEndsTheGame() {
    // Anna, with her last item, plays Cleo; Bert has dropped out. Anna loses: Cleo is paid
    // first, then Anna drops out and Cleo has won the game.
    BoardRig rig;
    // Long intros and Olga off keep the path to field 7 free of other windows and samples.
    rig.options.ShortIntros = false;
    rig.options.OlgaComments = false;
    // Three of the four slots take part, and slot 4 is nameless.
    rig.board.rules().confirmNewGame({true, true, true, false}, {"Anna", "Bert", "Cleo", ""});
    GameState& g = rig.state;
    g.CurrentPlayer = 1;
    // Anna has one item left, so losing the duel drops her out.
    g.Clothes[1] = 1;
    g.Clothes[2] = 0;
    g.InGame[2] = false;
    g.Clothes[3] = 6;
    g.Clothes[4] = 0;
    g.Points[3] = 100;

    QStringList seen;
    // Each handler sets up the next window's handler before making the click that leads to it, so
    // every modal window is answered as it appears.
    whenModal<PartnerDialog>([&](PartnerDialog* partner) {
        seen << "partner " + partner->Label1->text();
        QVERIFY(!partner->bs[1]->isEnabled());
        whenModal<RudizezWindow>([&](RudizezWindow* duel) {
            seen << "duel " + duel->lpn1->text() + " " + duel->lpn2->text();
            whenModal<DuelResultDialog>([&](DuelResultDialog* result) {
                seen << "result " + result->le1->text();
                whenModal<DropOutWindow>([&](DropOutWindow* out) {
                    seen << "out " + out->playerName->text();
                    whenModal<WinnerWindow>([&](WinnerWindow* winner) {
                        seen << "winner";
                        winner->closeButton->click();
                    });
                    out->closeButton->click();
                });
                QTest::mouseClick(result->Button1, Qt::LeftButton);
            });
            // This is the order in which the current player, Anna, drinks 5 glasses and loses.
            for (int tag : firstPlayerDrinksMore())
                QTest::mouseClick(duel->matchByTag(tag), Qt::LeftButton, {}, QPoint(10, 10));
        });
        QTest::mouseClick(partner->bs[2], Qt::LeftButton);
    });
    rig.random.push({6});  // the bottle stops on field 7
    // Stopping the bottle lands on field 7 and starts the whole chain.
    rig.board.rules().actStop();

    // The windows came in this order: partner, duel, result, drop-out, winner.
    QCOMPARE(seen, (QStringList{"partner Anna", "duel Anna Cleo",
                                "result Zu viel getrunken wie? Also Klamotten abgeben!", "out Anna",
                                "winner"}));
    QCOMPARE(g.PartnerSlot, 3);
    // Anna is out, Bert was already out, and so the game is over with Cleo as winner.
    QVERIFY(!g.InGame[1]);
    QVERIFY(!g.GameRunning);
    QCOMPARE(g.WinnerName, QStringLiteral("Cleo"));
    // Cleo's 400 are in before the bonus ends the game and the scores go to the table.
    QCOMPARE(g.Points[3], 100 + 400 + 5000);
    // Cleo's final score, 5500, is what went to the highscore table.
    QVERIFY(rig.transcript.lines.contains("highscore Cleo 5500"));
}

QTEST_MAIN(RudizezTest)
#include "tst_rudizez.moc"
