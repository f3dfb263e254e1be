// SPDX-License-Identifier: GPL-3.0-or-later
// Rudizezs Corner: the fences of the nine glasses, a match that frees two glasses, the move
// passing after every match, Olga's comments and the match sound, the game's end after the
// 24th match, and the verdicts.

#include "rules/minigames/RudizezRules.h"
#include "support/Fakes.h"
#include "support/MatchOrders.h"

#include <QTest>

#include <optional>

using namespace zw;
using namespace zw::test;

namespace {
using Match = RudizezRules::Match;

// The match whose control carries this tag.
Match tagged(int tag) {
    // Only called with tags that name a place on the board, since fromTag yields nothing for
    // places off it, as glassesAndTheirFences checks.
    return Match::fromTag(tag).value();
}

struct DuelRig {
    // OlgaComments is set before the rules are made from options, and sound messages and library
    // reports share the transcript with the sounds, so one list shows everything a match caused.
    explicit DuelRig(bool olga = true, bool soundEffects = true) {
        options.OlgaComments = olga;
        sounds.emplace(shelf, soundEffects,
                       [this](const QString& text) { transcript.add("message " + text); });
        rules.emplace(options, random, shelf, *sounds,
                      [this](const QString& text) { transcript.add("message " + text); });
    }
    // Matches are taken in the given order, and the move passing decides which player takes each
    // one.
    void take(const QList<int>& tags) {
        for (int tag : tags) rules->takeMatch(tagged(tag));
    }

    Transcript transcript;
    Options options;
    ScriptedRandom random;
    FakeShelf shelf{transcript};
    std::optional<GameSounds> sounds;
    std::optional<RudizezRules> rules;
};

// Tags are the hundreds for lying (1) or standing (2), then row, then column: 12 lying matches
// over rows 1–4 and columns 1–3, then 12 standing ones over rows 1–3 and columns 1–4. Row 2,
// column 3, lying gives 123.
QList<int> allMatches() {
    QList<int> tags;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column) tags << 100 + 10 * row + column;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column) tags << 200 + 10 * row + column;
    return tags;
}

template <std::size_t n>
QList<int> tagsOf(const std::array<Match, n>& matches) {
    QList<int> tags;
    for (const Match& match : matches) tags << match.tag();
    return tags;
}
}  // namespace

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
};

void RudizezTest::glassesAndTheirFences() {
    // Above, left, below, right of each glass, as the table of the board has them.
    const QList<std::array<int, 4>> fences = {
        {111, 211, 121, 212}, {112, 212, 122, 213}, {113, 213, 123, 214},
        {121, 221, 131, 222}, {122, 222, 132, 223}, {123, 223, 133, 224},
        {131, 231, 141, 232}, {132, 232, 142, 233}, {133, 233, 143, 234}};
    for (int glass = 1; glass <= 9; ++glass) {
        const std::array<int, 4> fence = fences[glass - 1];
        QCOMPARE(tagsOf(RudizezRules::matchesAround(glass)),
                 QList<int>(fence.begin(), fence.end()));
    }
    DuelRig rig;
    QCOMPARE(allMatches().size(), 24);
    QCOMPARE(tagsOf(RudizezRules::allMatches()), allMatches());
    for (int tag : allMatches()) QVERIFY(rig.rules->hasMatch(tagged(tag)));
    // Places off the board: row 4 has no vertical matches, column 4 no horizontal ones.
    for (int tag : {0, 110, 144, 241, 210, 204, 311, 1111, -111}) QVERIFY(!Match::fromTag(tag));
    QVERIFY(rig.rules->hasMatch({Match::Lying, 4, 3}) &&
            rig.rules->hasMatch({Match::Standing, 3, 4}) &&
            !rig.rules->hasMatch({Match::Lying, 3, 4}) &&
            !rig.rules->hasMatch({Match::Standing, 4, 3}));
    QCOMPARE(rig.rules->glassesLeft(), 9);
    // -1 while no glass has been freed.
    QCOMPARE(rig.rules->freedGlass(), -1);
}

void RudizezTest::oneMatchFreesTwoGlassesForTheSamePlayer() {
    DuelRig rig;
    // These six moves alternate back to player 1 and leave 122 as the last fence of both glass 2
    // (112, 212, 122, 213) and glass 5 (122, 222, 132, 223).
    rig.take({112, 212, 213, 132, 222, 223});
    QCOMPARE(rig.rules->glassesLeft(), 9);
    QCOMPARE(rig.rules->playerToMove(), 1);
    rig.transcript.clear();
    rig.rules->takeMatch(tagged(122));
    QVERIFY(!rig.rules->hasGlass(2));
    QVERIFY(!rig.rules->hasGlass(5));
    QCOMPARE(rig.rules->glassesOf(1), 2);
    QCOMPARE(rig.rules->glassesOf(2), 0);
    QCOMPARE(rig.rules->playerToMove(), 2);
    // One comment for the match, whatever it freed.
    QCOMPARE(rig.transcript.lines.size(), 1);
    // Only the prefix is checked: no draw is queued here, so the number after it comes from the
    // seeded fallback.
    QVERIFY(rig.transcript.lines[0].startsWith("sound OLGA02.DLL Austrinke"));
}

void RudizezTest::moveAlwaysPassesToTheOtherPlayer() {
    DuelRig rig;
    QList<int> movers;
    for (int tag : {111, 211, 121}) {
        movers << rig.rules->playerToMove();
        // Players 1, 2 and 1 take three of glass 1's four fences; 212 is the fourth.
        rig.rules->takeMatch(tagged(tag));
    }
    // Player 2 takes the last match round glass 1, drinks it, and player 1 moves next.
    movers << rig.rules->playerToMove();
    rig.rules->takeMatch(tagged(212));
    QCOMPARE(movers, (QList<int>{1, 2, 1, 2}));
    QCOMPARE(rig.rules->glassesOf(2), 1);
    QCOMPARE(rig.rules->playerToMove(), 1);
    QCOMPARE(rig.rules->moves(), 4);
    // A match that is gone already is no move: nothing sounds, nobody passes.
    rig.transcript.clear();
    rig.rules->takeMatch(tagged(212));
    // Row 9, column 9 is off the board.
    rig.rules->takeMatch({Match::Standing, 9, 9});
    QCOMPARE(rig.rules->playerToMove(), 1);
    QCOMPARE(rig.rules->moves(), 4);
    QCOMPARE(rig.transcript.lines, QStringList{});
}

void RudizezTest::soundsOfAMatch_data() {
    QTest::addColumn<bool>("olga");
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("olgaMissing");
    QTest::addColumn<QStringList>("heard");  // three plain matches, then the one that frees glass 1
    // The n of each chance draw: 30 is one pick among Olga's comments.
    QTest::addColumn<QList<int>>("draws");
    const QString weg = "sound SFX.DLL S_Weg";
    QTest::newRow("Olga comments on the glass")
        << true << true << false << QStringList{weg, weg, weg, "sound OLGA02.DLL Austrinke30"}
        << QList<int>{30};
    QTest::newRow("Olga off: the match sound")
        << false << true << false << QStringList{weg, weg, weg, weg} << QList<int>{};
    QTest::newRow("Olga without sound effects")
        << true << false << false << QStringList{"sound OLGA02.DLL Austrinke30"} << QList<int>{30};
    QTest::newRow("all quiet") << false << false << false << QStringList{} << QList<int>{};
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
    if (olgaMissing) rig.shelf.missing.insert("OLGA02.DLL");
    rig.random.push({29});
    rig.take({111, 211, 121, 212});
    QCOMPARE(rig.transcript.lines, heard);
    QCOMPARE(rig.random.ranges, draws);
    QCOMPARE(rig.rules->glassesOf(2), 1);  // drunk all the same
    // The shelf records a library asked for even when it is missing, so a missing OLGA02.DLL still
    // counts once here.
    QCOMPARE(rig.shelf.opened.count("OLGA02.DLL"), olga ? 1 : 0);
}

void RudizezTest::everyGameTakesExactly24Moves() {
    // Random orders of the 24 matches: the table empties with the last one and not before.
    SeededRandom shuffle(7);
    for (int game = 0; game < 40; ++game) {
        QList<int> order = allMatches();
        // Each place from the end is swapped with one drawn from those at or before it.
        for (int i = int(order.size()) - 1; i > 0; --i) order.swapItemsAt(i, shuffle.Random(i + 1));
        DuelRig rig(false, false);
        for (int i = 0; i < order.size(); ++i) {
            QVERIFY2(!rig.rules->ended(), qPrintable(QString("ended after %1 moves").arg(i)));
            rig.rules->takeMatch(tagged(order[i]));
        }
        QVERIFY(rig.rules->ended());
        QCOMPARE(rig.rules->moves(), RudizezRules::kMatches);
        const int first = rig.rules->glassesOf(1), second = rig.rules->glassesOf(2);
        // Nine glasses cannot split evenly, so a finished table has no tie.
        QCOMPARE(first + second, 9);
        // Player 1 wins with 400 only with fewer glasses than player 2; partnerOutcome is the same
        // verdict seen from player 2.
        QCOMPARE(rig.rules->outcome(), first < second ? 400 : kGameLost);
        QCOMPARE(rig.rules->partnerOutcome(), first < second ? kGameLost : 400);
    }
    DuelRig rig;
    // firstPlayerDrinksMore leaves player 1 with five glasses, more than player 2's four, so
    // player 1 loses.
    rig.take(firstPlayerDrinksMore());
    QCOMPARE(rig.rules->glassesOf(1), 5);
    QCOMPARE(rig.rules->outcome(), kGameLost);
    rig.rules->takeMatch(tagged(111));  // after the end nothing moves
    QCOMPARE(rig.rules->moves(), RudizezRules::kMatches);
}

void RudizezTest::judgingAnUnfinishedTableStillSetsBothOutcomes() {
    DuelRig rig;
    // first < second fails at 0 : 0, so player 1 loses and player 2 gets 400.
    rig.rules->judge();  // 0 : 0, a tie no finished table can have
    QCOMPARE(rig.rules->outcome(), kGameLost);
    QCOMPARE(rig.rules->partnerOutcome(), 400);
    QVERIFY(!rig.rules->ended());
    // Glass 3 goes to player 2, making 0 : 1, and player 1 now wins, yet judge does not end the
    // game.
    rig.rules->drinkGlass(3, 2);
    rig.rules->judge();
    QCOMPARE(rig.rules->outcome(), 400);
    QCOMPARE(rig.rules->partnerOutcome(), kGameLost);
}

QTEST_MAIN(RudizezTest)
#include "tst_rudizez.moc"
