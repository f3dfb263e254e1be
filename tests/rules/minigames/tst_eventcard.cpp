// SPDX-License-Identifier: GPL-3.0-or-later
// The event card: the draw and its order, the flags of cards 1 and 2, the picture and Olga's
// comment with their missing libraries, and each card's words against what it does.

#include "rules/minigames/EventCardRules.h"
#include "rules/minigames/EventCards.h"
#include "support/Fakes.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {
// One card window's rules on fakes. A message line names the library opened last, so the
// transcript shows which library each message is about.
struct CardRig {
    // Collects every sound, message and library line in call order; the tests compare its lines
    // with expected lists.
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    // Members are built in declaration order, so transcript exists before shelf takes it, and
    // rules is built last, after everything it is handed.
    FakeShelf shelf{transcript};
    EventCardRules rules{
        state, options, random, shelf, [this](const QString& text) {
            // The last entry of shelf.opened is appended to each message, so a failure message
            // names the library opened most recently.
            transcript.add("message " + text + " / " + shelf.opened.value(shelf.opened.size() - 1));
        }};
    // Slot 3 is the current player, so card 2's skipped turn is expected on slot 3 alone.
    CardRig() { state.CurrentPlayer = 3; }
};
}  // namespace

class EventCardTest : public QObject {
    Q_OBJECT
  private slots:
    void everyCardWithItsComment_data();
    void everyCardWithItsComment();
    void oneDrawPerWindow();
    void commentsOffOpensNoCommentLibrary();
    void missingLibraries_data();
    void missingLibraries();
    void cardTwoWithoutCurrentPlayerTouchesNoSlot();
    void wordsMatchTheEffect_data();
    void wordsMatchTheEffect();
};

// Each row pairs a card with the number drawn for it and the one sound line expected; the sound
// name ends in that number, e.g. card 5 with n 4 gives "Olga10.dll pas4".
void EventCardTest::everyCardWithItsComment_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sound");
    const struct {
        int card;
        int n;
        const char* sound;
    } rows[] = {
        {1, 1, "Olga03.dll Extradreh1"},
        {2, 10, "Olga01.dll Aussetzen10"},
        {3, 2, "Olga08.dll kl_ab2"},
        {4, 3, "Olga09.dll kl_zur3"},
        {5, 4, "Olga10.dll pas4"},
        {6, 5, "Olga10.dll pas5"},
        {7, 6, "Olga10.dll pas6"},
        {8, 7, "Olga11.dll pvs7"},
        {9, 8, "Olga11.dll pvs8"},
        {10, 9, "Olga11.dll pvs9"},
        {11, 10, "Olga14.dll Sonderspiel10"},
        {12, 1, "Olga12.dll pweg1"},
        {13, 2, "Olga12.dll pweg2"},
        {14, 3, "Olga12.dll pweg3"},
        {15, 4, "Olga04.dll Extrapunkte4"},
        {16, 5, "Olga04.dll Extrapunkte5"},
        {17, 6, "Olga04.dll Extrapunkte6"},
        {18, 7, "Olga13.dll Sinnlos7"},
    };
    for (const auto& row : rows)
        QTest::addRow("card %d", row.card) << row.card << row.n << QString::fromUtf8(row.sound);
}

void EventCardTest::everyCardWithItsComment() {
    QFETCH(int, card);
    QFETCH(int, n);
    QFETCH(QString, sound);
    CardRig rig;
    rig.options.SoundEffects = false;  // Olga's comment does not depend on it
    // The scripted draws are 0-based, so pushing {card - 1, n - 1} makes drawCard pick that card
    // and that number; e.g. card 12 with n 1 pushes {11, 0}.
    rig.random.push({card - 1, n - 1});

    QVERIFY(rig.rules.drawCard());
    // ranges records the bound of each draw: 18 for the card draw, then 10 for the number draw.
    QCOMPARE(rig.random.ranges, (QList<int>{18, 10}));
    QCOMPARE(rig.rules.card(), card);
    // Only card 1 sets ExtraSpin, and only card 2 sets SkipTurn, on the current player's slot
    // alone; slots are checked from 1 to kSlots.
    QCOMPARE(rig.state.ExtraSpin, card == 1);
    for (int slot = 1; slot <= kSlots; ++slot)
        QCOMPARE(rig.state.SkipTurn[slot], card == 2 && slot == rig.state.CurrentPlayer);
    QCOMPARE(rig.rules.picture(),
             std::optional<QByteArray>(QStringLiteral("ev%1").arg(card).toUtf8()));
    // Events.dll is the first library opened, before any comment library.
    QCOMPARE(rig.shelf.opened.value(0), QStringLiteral("Events.dll"));
    QCOMPARE(rig.transcript.lines, QStringList{"sound " + sound});
}

void EventCardTest::oneDrawPerWindow() {
    CardRig rig;
    // Only the first two draws belong to this window; 17 and 9 stay queued for the second window
    // below.
    rig.random.push({0, 0, 17, 9});
    QVERIFY(rig.rules.drawCard());
    // Further calls in the same window return false and draw nothing, so ranges keeps two entries
    // and the card stays 1.
    for (int layout = 0; layout < 3; ++layout) QVERIFY(!rig.rules.drawCard());
    QCOMPARE(rig.random.ranges.size(), 2);
    QCOMPARE(rig.rules.card(), 1);
    QCOMPARE(rig.transcript.lines, QStringList{"sound Olga03.dll Extradreh1"});

    // The next card needs a new window.
    EventCardRules next(rig.state, rig.options, rig.random, rig.shelf, [](const QString&) {});
    QVERIFY(next.drawCard());
    QCOMPARE(next.card(), 18);
    QCOMPARE(rig.transcript.lines.last(), QStringLiteral("sound Olga13.dll Sinnlos10"));
}

void EventCardTest::commentsOffOpensNoCommentLibrary() {
    CardRig rig;
    rig.options.OlgaComments = false;
    // Olga04.dll is marked missing so that opening it would add a message; the empty transcript
    // shows it is never opened.
    rig.shelf.missing = {"Olga04.dll"};
    // {15, 4} selects card 16 with number 5.
    rig.random.push({15, 4});
    rig.rules.drawCard();
    QCOMPARE(rig.shelf.opened, QStringList{"Events.dll"});
    QVERIFY(rig.transcript.lines.isEmpty());
    // The comment's number is drawn all the same.
    QCOMPARE(rig.random.ranges, (QList<int>{18, 10}));
    QCOMPARE(rig.rules.card(), 16);
}

void EventCardTest::missingLibraries_data() {
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("picture");
    // Each expected message ends with the library that was opened last, as the rig's callback
    // appends it.
    const QString message = "message " + kLibraryError + " / ";
    // {0, 3} draws card 1 with number 4; without Events.dll the picture is empty, but the comment
    // still sounds.
    QTest::newRow("pictures") << QStringList{"Events.dll"}
                              << QStringList{message + "Events.dll", "sound Olga03.dll Extradreh4"}
                              << false;
    // Without the comment library, the message replaces the sound line, while the picture is still
    // loaded.
    QTest::newRow("comments") << QStringList{"Olga03.dll"} << QStringList{message + "Olga03.dll"}
                              << true;
    // The message order shows that the picture library is opened before the comment library.
    QTest::newRow("both, the picture's first")
        << QStringList{"Events.dll", "Olga03.dll"}
        << QStringList{message + "Events.dll", message + "Olga03.dll"} << false;
}

void EventCardTest::missingLibraries() {
    QFETCH(QStringList, missing);
    QFETCH(QStringList, lines);
    QFETCH(bool, picture);
    CardRig rig;
    rig.shelf.missing = QSet<QString>(missing.begin(), missing.end());
    rig.random.push({0, 3});
    rig.rules.drawCard();
    QCOMPARE(rig.transcript.lines, lines);
    QCOMPARE(rig.rules.picture().has_value(), picture);
    // The card takes effect all the same.
    QCOMPARE(rig.rules.card(), 1);
    QVERIFY(rig.state.ExtraSpin);
}

void EventCardTest::cardTwoWithoutCurrentPlayerTouchesNoSlot() {
    CardRig rig;
    // With no valid current player, card 2 must leave every slot from 1 to kSlots unset.
    rig.state.CurrentPlayer = -1;
    rig.random.push({1, 0});
    rig.rules.drawCard();
    QCOMPARE(rig.rules.card(), 2);
    for (int slot = 1; slot <= kSlots; ++slot) QVERIFY(!rig.state.SkipTurn[slot]);
}

void EventCardTest::wordsMatchTheEffect_data() {
    QTest::addColumn<int>("card");
    // Adds one row per card, from 1 up to kEventCardCount.
    for (int card = 1; card <= kEventCardCount; ++card) QTest::addRow("card %d", card) << card;
}

// What the face says, as the player reads it, against the effect the board's rules apply: the
// sentence names what happens and the amount moved, the big number shows that amount with its
// sign, and it is green exactly when the player gains.
void EventCardTest::wordsMatchTheEffect() {
    QFETCH(int, card);
    const EventCard& c = eventCard(card);
    const QString words = eventCardWords(card);
    const QString amount = QString::fromUtf8(c.amount);
    const QString points = QString::number(c.points);
    // says must appear in the card's words. sign must precede the points in amount; an empty sign
    // asks for a bare number, and nullptr asks for no number. gain must equal the card's good
    // flag.
    struct Expected {
        const char* says;  // in the words
        const char* sign;  // before the big number; nullptr: no number
        bool gain;
    };
    Expected e{};
    switch (c.effect) {
        case CardEffect::ExtraSpin:
            e = {"nochmal drehen", nullptr, true};
            break;
        case CardEffect::MissTurn:
            e = {"setzt eine Runde aus", nullptr, false};
            break;
        case CardEffect::LoseItem:
            e = {"Kleidungsstück muss weg", nullptr, false};
            break;
        case CardEffect::RegainItem:
            e = {"Kleidungsstück zurück", nullptr, true};
            break;
        case CardEffect::PayEveryone:
            // The pay and take cards show their number without a sign.
            e = {"Du zahlst jedem Mitspieler", "", false};
            break;
        case CardEffect::TakeFromEveryone:
            e = {"Jeder Mitspieler zahlt dir", "", true};
            break;
        case CardEffect::RandomGame:
            e = {"zufälliges Spiel", nullptr, true};
            break;
        case CardEffect::LosePoints:
            // This sign is the Unicode minus, not an ASCII hyphen, so amount must hold the same
            // character.
            e = {"Du verlierst", "−", false};
            break;
        case CardEffect::WinPoints:
            e = {"Du bekommst", "+", true};
            break;
        case CardEffect::Nothing:
            e = {"Nichts passiert", nullptr, true};
            break;
    }
    QVERIFY2(words.contains(QString::fromUtf8(e.says)), qPrintable(words));
    QCOMPARE(c.good, e.gain);
    if (e.sign) {
        QVERIFY(c.points > 0);
        // Example: a WinPoints card with 5 points needs amount "+5" and words that contain "5 ".
        QCOMPARE(amount, QString::fromUtf8(e.sign) + points);
        QVERIFY2(words.contains(points + QStringLiteral(" ")), qPrintable(words));
    } else {
        // Cards without a number must carry 0 points and an empty amount.
        QCOMPARE(c.points, 0);
        QVERIFY(amount.isEmpty());
    }
    // Olga speaks to the player as the card does.
    QVERIFY2(!words.contains(QStringLiteral("Sie ")) && !words.contains(QStringLiteral("Ihnen")),
             qPrintable(words));
}

// The .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(EventCardTest)
#include "tst_eventcard.moc"
