// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardRules.h"

#include "WindowSounds.h"

#include "rules/library/OlgaLines.h"
#include "rules/minigames/EventCards.h"
#include "rules/minigames/RudizezRules.h"

#include "rules/files/Files.h"
#include "rules/files/Profile.h"
#include "rules/files/StartSettings.h"

#include <QDir>
#include <QFileInfo>

namespace zw {

// The German notice that a player's points went below zero; losePoints and settleDebts show it
// before they take an item.
QString debtMessage(const QString& name) {
    return QStringLiteral("Minuspunkte eingefahren. ") + name +
           QStringLiteral(" macht jetzt einen Striptease.");
}

// The rules keep the shared game state, options, random source, clock and sound shelf from
// services, together with the screen and the highscore book, and act only through them.
BoardRules::BoardRules(Services services, BoardScreen& screen, HighscoreBook& highscore)
    : g_(services.state),
      options_(services.options),
      random_(services.random),
      clock_(services.clock),
      shelf_(services.shelf),
      screen_(screen),
      highscore_(highscore) {}

// Prepares a fresh program start: paths, default requirements, options from the settings file, and
// a board with no current player and no game.
void BoardRules::startProgram(const QString& programDir) {
    // Adding the slash once here lets every later path just append a file name.
    g_.ProgramDir = programDir.endsWith(u'/') ? programDir : programDir + u'/';
    g_.SettingsPath = g_.ProgramDir + QStringLiteral("Settings.ini");
    highscore_.prepareFile();
    // The preferences write the settings file: a write killed half-way leaves its temporary
    // file beside it until the next write clears it, which may be long in coming, so the start
    // clears it too.
    removeStaleTemporaryFiles(g_.SettingsPath);
    // Requirements start at their defaults, so a missing or unreadable profile leaves them there.
    g_.Requirements = Requirements{};

    QString unreadable;
    const StartSettings settings = readStartSettings(g_.SettingsPath, &unreadable);
    if (!unreadable.isEmpty()) screen_.error(unreadable);
    if (settings.preload) {
        const QString& file = settings.profileFile;
        // A name stored as "….ZWP" finds "….zwp", and the other way round.
        if (QFileInfo(foundProfile(file)).isFile()) {
            QString failure;
            if (!readProfile(file, g_.Requirements, &failure)) screen_.error(failure);
        } else {
            screen_.beep();
            screen_.error(QStringLiteral("Die Datei »") + file +
                          QStringLiteral("« kann nicht gefunden werden. Das Programm startet mit "
                                         "den Vorgabewerten."));
        }
    }
    // The three options are taken from the settings in every case, whether or not a profile was
    // preloaded.
    options_.SoundEffects = settings.soundEffects;
    options_.OlgaComments = settings.olgaComments;
    options_.ShortIntros = settings.shortIntros;

    // CurrentPlayer -1 means no one has the turn; FirstActivation lets boardShown show the program
    // info only once.
    g_.resetSlots();
    g_.CurrentPlayer = -1;
    g_.GameRunning = false;
    g_.FirstActivation = true;
    g_.JingleNo = 0;
    g_.ExtraSpin = false;
    g_.PracticeMode = false;
    g_.Spinning = false;
}

void BoardRules::boardShown() {
    if (!g_.FirstActivation) return;
    g_.FirstActivation = false;
    screen_.runWindow(ModalWindow::ProgramInfo);
    // Olga greets whatever the options say.
    playFrom(kOlgaGreetings.libraryName(),
             kOlgaGreetings.line(random_.Random(kOlgaGreetings.count) + 1));
}

// Plays one sound from a library; any text that playOnce hands back is shown as a message.
void BoardRules::playFrom(const QString& library, const QString& sound) {
    playOnce(shelf_, library, sound, [this](const QString& text) { screen_.message(text); });
}

// A spin starts only while a game runs and no other spin is in progress; bottleStopped clears
// Spinning again.
void BoardRules::spinBottle() {
    // ExtraSpin is cleared first, so an extra turn from an event card is used up even when the
    // click is ignored.
    g_.ExtraSpin = false;
    if (!g_.GameRunning || g_.Spinning) return;
    g_.Spinning = true;
    // Jingles cycle from 1 to 10: from 0 the first spin plays d1, and after d10 comes 10 % 10 + 1
    // = 1 again.
    g_.JingleNo = g_.JingleNo % 10 + 1;
    if (options_.SoundEffects)
        playFrom(QStringLiteral("JINGLES.DLL"), QStringLiteral("d%1").arg(g_.JingleNo));
    // The jingle number also picks how far the bottle turns, so the sound and the animation belong
    // together.
    screen_.startBottle(kJingleTurns[std::size_t(g_.JingleNo)]);
}

void BoardRules::bottleStopped() {
    // Whatever ends the round, the bottle takes clicks again afterwards.
    struct SpinGuard {
        GameState& g;
        ~SpinGuard() { g.Spinning = false; }
    } guard{g_};

    // Frames are shown one by one, kFrameMs apart: a target of 3 shows frames 1, 2 and 3 and lands
    // on field 4.
    const int target = random_.Random(kEventField);  // frames 0..7 stop on fields 1..8
    screen_.showBottleFrame(0);
    for (int frame = 1; frame <= target; ++frame) {
        screen_.showBottleFrame(frame);
        clock_.pause(kFrameMs);
    }
    // A real spin always ends practice mode, lets the turn move on afterwards and allows one short
    // intro.
    g_.PracticeMode = false;
    g_.LastField = target + 1;
    g_.AdvanceTurn = true;
    g_.IntroPending = true;
    playField(target + 1);
}

// Plays one field's game and books its outcome; in practice mode the game runs but nothing is
// booked and the turn stays.
void BoardRules::playField(int field) {
    // The intro appears at most once per spin because IntroPending is cleared; it never appears in
    // practice or for the event field.
    if (options_.ShortIntros && !g_.PracticeMode && g_.IntroPending && field != kEventField) {
        clock_.pause(1000);
        screen_.showIntro(field);
        g_.IntroPending = false;
    }
    // The partner game needs an opponent: practice sets slot 1 against slot 2, and a real game
    // asks for one in the Partner window.
    if (field == kPartnerField) {
        if (g_.PracticeMode) {
            g_.CurrentPlayer = 1;
            g_.PartnerSlot = 2;
        } else {
            screen_.runWindow(ModalWindow::Partner);
        }
    }
    const GameOutcome outcome = screen_.runField(field);
    if (g_.PracticeMode) return;

    if (field == kPartnerField) {
        finishPartnerGame(outcome);
        return;
    }
    // comment stays 0 unless a won game drew an Olga comment; that comment's number decides on an
    // intervention below.
    int comment = 0;
    switch (outcome.kind) {
        case GameOutcome::Kind::Won:
            comment = commentOnOutcome(true);
            screen_.showOutcome(true);
            g_.Points[g_.CurrentPlayer] += outcome.points;
            refreshPoints();
            break;
        case GameOutcome::Kind::Lost:
            loseClothingItem();
            // Nobody is told of a loss that ended the player's or the whole game: the drop-out
            // and the winner have said it.
            if (g_.Clothes[g_.CurrentPlayer] > 0 && playersLeft() > 1) {
                commentOnOutcome(false);
                screen_.showOutcome(false);
            }
            break;
        case GameOutcome::Kind::EventCard:
            applyEventCard(outcome.card);
            break;
        case GameOutcome::Kind::None:
            break;
    }
    // The interventions run before finishTurn, so a replayed game still counts as the current
    // player's turn.
    if (options_.OlgaComments) olgaInterventions(comment);
    finishTurn();
}

// Plays a random win or loss comment; returns its number only for a win, and 0 for a loss, with
// comments off or when the library will not open.
int BoardRules::commentOnOutcome(bool won) {
    if (!options_.OlgaComments) return 0;
    const OlgaLines& comments = won ? kOlgaWinComments : kOlgaLossComments;
    auto olga = shelf_.open(comments.libraryName());
    if (!olga) {
        screen_.message(kLibraryError);
        return 0;
    }
    const int number = random_.Random(comments.count) + 1;
    olga->play(comments.line(number));
    return won ? number : 0;
}

// Plays a field inside the current turn: with AdvanceTurn off, the nested finishTurn passes
// nothing, and the earlier value is restored afterwards.
void BoardRules::runNested(int field) {
    const bool advance = g_.AdvanceTurn;
    g_.AdvanceTurn = false;
    playField(field);
    g_.AdvanceTurn = advance;
}

// Only two win comments have consequences: one replays the same field, the other asks about ending
// the game and then takes it back.
void BoardRules::olgaInterventions(int winComment) {
    if (winComment == kOlgaDemandsReplay) {
        screen_.setBusyCursor(true);
        clock_.pause(1500);
        screen_.setBusyCursor(false);
        screen_.information(QStringLiteral("Olga will es so:\n") +
                            g_.PlayerNames[g_.CurrentPlayer] +
                            QStringLiteral(": Das selbe Spiel nochmal!"));
        // LastField still holds the field just played, so the same player plays the same game
        // again.
        runNested(g_.LastField);
    }
    if (winComment == kOlgaPretendsToEndGame) {
        screen_.setBusyCursor(true);
        clock_.pause(2500);
        screen_.setBusyCursor(false);
        // Whatever the answer, Olga's take-back line plays next and the game goes on.
        screen_.confirmYesOnly(
            QStringLiteral("Olga möchte, daß dieses Spiel sofort beendet wird.\nSoll es wirklich "
                           "abgebrochen werden?\nJa oder Nein?"));
        playFrom(kOlgaWinComments.libraryName(), QString::fromLatin1(kOlgaTakesItBack));
    }
}

// Settles the partner duel: whoever of the current player and the partner loses the duel gives up
// one item, and the other gets RudizezRules::kWon points.
void BoardRules::finishPartnerGame(const GameOutcome& duel) {
    screen_.showDuelResult(duel);
    if (duel.isLost()) {
        // The partner is paid first: should the lost item end the game, the prize belongs in
        // the final score that the highscore table gets.
        g_.Points[g_.PartnerSlot] += RudizezRules::kWon;
        loseClothingItem();
    }
    if (duel.isWon()) {
        g_.Points[g_.CurrentPlayer] += RudizezRules::kWon;
        // The partner loses the item, so a drop-out window has to name the partner.
        const int current = g_.CurrentPlayer;
        // loseClothingItem and dropOut act on CurrentPlayer, so the partner stands in for the loss
        // and the turn goes back before finishTurn.
        g_.CurrentPlayer = g_.PartnerSlot;
        loseClothingItem();
        g_.CurrentPlayer = current;
    }
    refreshPoints();
    refreshClothes();
    finishTurn();
}

// Card numbers outside 1..kEventCardCount do nothing.
void BoardRules::applyEventCard(int number) {
    if (number < 1 || number > kEventCardCount) return;
    const EventCard& card = eventCard(number);
    const int current = g_.CurrentPlayer;
    switch (card.effect) {
        case CardEffect::ExtraSpin:
            g_.ExtraSpin = true;
            break;
        case CardEffect::MissTurn:
            g_.SkipTurn[current] = true;
            break;
        case CardEffect::LoseItem:
            loseClothingItem();
            break;
        case CardEffect::RegainItem:
            // Regaining stops at kFullyDressed: a fully dressed player gains nothing.
            if (g_.Clothes[current] < kFullyDressed) {
                g_.Clothes[current] += 1;
                refreshClothes();
            }
            break;
        case CardEffect::PayEveryone:
            payEveryone(card.points, current);
            break;
        case CardEffect::TakeFromEveryone:
            takeFromEveryone(card.points, current);
            break;
        case CardEffect::RandomGame:
            // Random(kEventField - 1) + 1 picks a field from 1 to kEventField - 1, never the event
            // field, so a card cannot draw another card.
            g_.LastField = random_.Random(kEventField - 1) + 1;  // a mini-game, no card
            runNested(g_.LastField);
            break;
        case CardEffect::LosePoints:
            losePoints(card.points);
            break;
        case CardEffect::WinPoints:
            winPoints(card.points);
            break;
        case CardEffect::Nothing:
            break;
    }
}

// The turn stays put during an extra spin or a nested game; otherwise it passes on, skipping each
// player marked to miss a turn and clearing that mark.
void BoardRules::finishTurn() {
    if (g_.ExtraSpin || !g_.AdvanceTurn) return;
    passTurn();
    // At most kSlots skips, so the loop ends even if every player left in the game is marked.
    for (int i = 0; i < kSlots; ++i) {
        if (!g_.SkipTurn[g_.CurrentPlayer]) break;
        g_.SkipTurn[g_.CurrentPlayer] = false;
        passTurn();
    }
}

// Hands the turn to the next slot that is still in the game, wrapping round; from -1 or 0 the
// search starts at slot 1.
void BoardRules::passTurn() {
    const int from = (g_.CurrentPlayer >= 1 && g_.CurrentPlayer <= kSlots) ? g_.CurrentPlayer : 0;
    for (int step = 1; step <= kSlots; ++step) {
        // With four slots and from = 3, the steps try slots 4, 1, 2 and then 3, so the current
        // player keeps the turn only if no one else is left.
        const int slot = (from + step - 1) % kSlots + 1;
        if (g_.InGame[slot]) {
            g_.CurrentPlayer = slot;
            break;
        }
    }
    // If no slot is still in the game, CurrentPlayer keeps its old value and the display is left
    // as it was.
    if (g_.CurrentPlayer < 1 || g_.CurrentPlayer > kSlots) return;
    screen_.enableBuyBack(g_.Points[g_.CurrentPlayer] >= kBuyBackPoints);
    // Every participant's name turns red, then the player whose turn it is turns lime.
    for (int n = 1; n <= kSlots; ++n)
        if (g_.Participating[n]) screen_.setNameColour(n, NameColour::Red);
    screen_.setNameColour(g_.CurrentPlayer, NameColour::Lime);
}

// The state counts slots from 1; the screen takes a 0-based array of four.
std::array<int, 4> BoardRules::slotValues(const Slots<std::int32_t>& values) const {
    return {values[1], values[2], values[3], values[4]};
}

void BoardRules::refreshPoints() {
    screen_.showPoints(slotValues(g_.Points));
}
void BoardRules::refreshClothes() {
    screen_.showClothes(slotValues(g_.Clothes));
}

// --- Points and clothing ---------------------------------------------------------------------

void BoardRules::winPoints(int amount) {
    g_.Points[g_.CurrentPlayer] += amount;
    refreshPoints();
}

// Debt is checked after the deduction: 30 points minus 50 shows the notice, resets the points to 0
// and costs one item.
void BoardRules::losePoints(int amount) {
    const int current = g_.CurrentPlayer;
    g_.Points[current] -= amount;
    refreshPoints();
    if (g_.Points[current] >= 0) return;
    screen_.information(debtMessage(g_.PlayerNames[current]));
    // A debt costs exactly one item, whatever its size. It is forgiven before the item goes:
    // should the item end the game, the final settling must not be undone afterwards.
    g_.Points[current] = 0;
    refreshPoints();
    loseClothingItem();
    refreshClothes();
}

// The slot pays amount to each other participant and the sum is deducted at once: three others at
// 50 each cost the payer 150, and settleDebts handles a payer left below zero.
void BoardRules::payEveryone(int amount, int slot) {
    int total = 0;
    for (int n = 1; n <= kSlots; ++n) {
        if (n == slot || !g_.Participating[n]) continue;
        g_.Points[n] += amount;
        total += amount;
    }
    g_.Points[slot] -= total;
    refreshPoints();
    settleDebts();
}

// Collects from each other slot that has points or is still in the game, which can push those
// slots below zero; settleDebts then charges each of them an item.
void BoardRules::takeFromEveryone(int amount, int slot) {
    int total = 0;
    for (int n = 1; n <= kSlots; ++n) {
        if (n == slot || !(g_.Points[n] > 0 || g_.InGame[n])) continue;
        g_.Points[n] -= amount;
        total += amount;
    }
    g_.Points[slot] += total;
    refreshPoints();
    settleDebts();
}

// Each slot still in the game that is below zero is reset to 0 and loses one item, and drops out
// with none left; slots already out keep their negative points.
void BoardRules::settleDebts() {
    for (int n = 1; n <= kSlots; ++n) {
        if (!g_.InGame[n] || g_.Points[n] >= 0) continue;
        screen_.information(debtMessage(g_.PlayerNames[n]));
        g_.Clothes[n] -= 1;
        refreshClothes();
        g_.Points[n] = 0;
        refreshPoints();
        // A drop-out here may crown a winner partway through the loop; the slots after it are
        // still checked.
        if (g_.Clothes[n] == 0) dropOut(n);
    }
}

// Reaching zero items drops the current player out, which may end the game.
void BoardRules::loseClothingItem() {
    const int current = g_.CurrentPlayer;
    g_.Clothes[current] -= 1;
    refreshClothes();
    if (g_.Clothes[current] == 0) dropOut(current);
}

// Marks the slot out, shows its drop-out, turns the clothes red for every player with none left,
// and crowns the winner once only one player remains.
void BoardRules::dropOut(int slot) {
    g_.InGame[slot] = false;
    screen_.runDropOut(slot);
    for (int n = 1; n <= kSlots; ++n)
        if (g_.Clothes[n] == 0) screen_.setClothesRed(n, true);
    if (playersLeft() == 1) crownWinner();
}

int BoardRules::playersLeft() const {
    int count = 0;
    for (int n = 1; n <= kSlots; ++n) count += g_.InGame[n] ? 1 : 0;
    return count;
}

// --- Victory ---------------------------------------------------------------------------------

int BoardRules::winnerSlot() const {
    // Gives -1 while several players remain, the last slot still in the game otherwise, and 0 if
    // none is.
    if (playersLeft() > 1) return -1;
    for (int n = 1; n <= kSlots; ++n)
        if (g_.InGame[n]) return n;
    return 0;
}

// Ends a game: the winner gets kWinnerBonus, every participant buys back the missing items at
// kItemPrice each, then the highscore book is offered each slot's points.
void BoardRules::crownWinner() {
    const int winner = winnerSlot();
    if (winner < 1 || winner > kSlots) return;
    // The game is over whatever happens below, so a failing file cannot leave it half-running.
    struct EndGuard {
        GameState& g;
        ~EndGuard() { g.GameRunning = false; }
    } guard{g_};

    g_.Points[winner] += kWinnerBonus;
    refreshPoints();
    screen_.showWinner(winner);

    auto sfx = shelf_.open(QStringLiteral("SFX.DLL"));
    if (!sfx) screen_.message(kLibraryError);
    // A participant missing two items pays 2 × kItemPrice, one item and one sound per 450 ms step.
    for (int n = 1; n <= kSlots; ++n) {
        if (!g_.Participating[n]) continue;
        while (g_.Clothes[n] < kFullyDressed) {
            g_.Clothes[n] += 1;
            g_.Points[n] -= kItemPrice;
            refreshClothes();
            refreshPoints();
            // The option as it is now: the menu answers during the waits.
            if (sfx && options_.SoundEffects) sfx->play(QStringLiteral("Repay"));
            clock_.pause(450);
        }
    }
    // The sound library is released before the highscore windows open.
    sfx.reset();

    // Offers go in slot order and stop at the first one that offerScore answers with false.
    for (int n = 1; n <= kSlots; ++n)
        if (!highscore_.offerScore(g_.Points[n], g_.PlayerNames[n])) break;
}

// --- Menu commands ---------------------------------------------------------------------------

bool BoardRules::mayChangeGame() {
    // While roundRunning reports a round in progress, any command that changes the game is refused
    // with a beep and an error.
    if (!roundRunning()) return true;
    screen_.beep();
    screen_.error(kRoundRunning);
    return false;
}

// Resets every slot to its default name, no points, no clothes and no skip, with matching captions
// and colours.
void BoardRules::emptyBoard() {
    for (int n = 1; n <= kSlots; ++n) {
        g_.Participating[n] = false;
        g_.InGame[n] = false;
        g_.PlayerNames[n] = GameState::defaultName(n);
        g_.Points[n] = 0;
        g_.SkipTurn[n] = false;
        screen_.setNameCaption(n, GameState::defaultName(n));
        screen_.setClothesRed(n, false);
    }
    refreshPoints();
    screen_.showClothes({0, 0, 0, 0});
}

void BoardRules::newGame() {
    if (!mayChangeGame()) return;
    if (g_.GameRunning &&
        !screen_.confirm(QStringLiteral("Soll das aktuelle Spiel wirklich abgebrochen werden?")))
        return;
    g_.GameRunning = false;
    emptyBoard();

    screen_.runWindow(ModalWindow::NewGame);
    // Only if GameRunning is true once the NewGame window closes does the game begin;
    // confirmNewGame is where the shown code sets it.
    if (!g_.GameRunning) return;

    // Participants start fully dressed with red names and non-participants at zero items in blue;
    // the first participant in slot order gets the turn.
    for (int n = 1; n <= kSlots; ++n) {
        screen_.setNameCaption(n, g_.PlayerNames[n]);
        screen_.setNameColour(n, g_.Participating[n] ? NameColour::Red : NameColour::Blue);
        g_.Clothes[n] = g_.Participating[n] ? kFullyDressed : 0;
    }
    refreshClothes();
    for (int n = 1; n <= kSlots; ++n) {
        if (!g_.Participating[n]) continue;
        g_.CurrentPlayer = n;
        screen_.setNameColour(n, NameColour::Lime);
        break;
    }
}

// ticked and names count from 0 while slots count from 1, hence n - 1.
void BoardRules::confirmNewGame(const std::array<bool, 4>& ticked,
                                const std::array<QString, 4>& names) {
    for (int n = 1; n <= kSlots; ++n) {
        screen_.setClothesRed(n, false);
        g_.Participating[n] = ticked[std::size_t(n - 1)];
        g_.InGame[n] = ticked[std::size_t(n - 1)];
        g_.PlayerNames[n] = names[std::size_t(n - 1)];
    }
    g_.GameRunning = true;
}

// After the warning is confirmed, the game ends and the board is emptied, with every name left
// red.
void BoardRules::abortGame() {
    if (!mayChangeGame()) return;
    if (!screen_.warnConfirm(QStringLiteral("Sie haben »Spiel abbrechen« gewählt. Dieser Schritt "
                                            "ist irreversibel.\nWirklich fortfahren?")))
        return;
    g_.GameRunning = false;
    emptyBoard();
    for (int n = 1; n <= kSlots; ++n) screen_.setNameColour(n, NameColour::Red);
}

// Buys back one item for kBuyBackPrice; a fully dressed player is refused.
void BoardRules::buyBackClothing() {
    if (!g_.GameRunning) return;
    // The offer belongs to the turn before its spin: within the round the item may still be
    // enabled from the last change of turn, and in the victory's settling it would charge 500
    // for an item that the settling itself gives back at 100.
    if (!mayChangeGame()) return;
    const int current = g_.CurrentPlayer;
    if (g_.Clothes[current] >= kFullyDressed) {
        screen_.error(QStringLiteral(
            "Sehr witzig! Sie haben doch noch alles an. Es gibt nix zum zurückkaufen."));
        return;
    }
    g_.Points[current] -= kBuyBackPrice;
    g_.Clothes[current] += 1;
    refreshClothes();
    refreshPoints();
    // One buy-back per turn: the offer stays disabled until the next change of turn enables it
    // again.
    screen_.enableBuyBack(false);
}

// Practice plays a single field outside a game; playField then books nothing and passes no turn.
void BoardRules::practise(int field) {
    if (!mayChangeGame()) return;
    if (g_.GameRunning) {
        screen_.beep();
        screen_.error(
            QStringLiteral("Der Üben-Modus kann während eines regulär laufenden Spieles "
                           "nicht aktiviert werden."));
        return;
    }
    g_.PracticeMode = true;
    playField(field);
}

// Saving is allowed at any time, even while a round runs.
void BoardRules::saveGame() {
    const QString path = screen_.chooseFile(FileDialog::SaveSavedGame);
    if (path.isEmpty()) return;
    QString failure;
    if (!writeSavedGame(path, savedGameOf(g_), &failure)) {
        screen_.beep();
        screen_.error(failure);
    }
}

// Asks before overwriting a running game, then refuses, with its reason, a record that cannot be
// read or cannot be continued.
void BoardRules::restoreGame() {
    if (!mayChangeGame()) return;
    const QString path = screen_.chooseFile(FileDialog::OpenSavedGame);
    if (path.isEmpty()) return;
    if (g_.GameRunning && !screen_.warnConfirm(QStringLiteral(
                              "Durch das Wiederherstellen eines gesicherten Spielstandes wird der "
                              "aktuelle Spielstand irreversibel überschrieben.\nFortfahren?")))
        return;
    SavedGame game;
    QString failure;
    if (!readSavedGame(path, game, &failure)) {
        screen_.beep();
        screen_.error(failure);
        return;
    }
    // A record saved outside a running game would leave a game nobody can go on with.
    if (const QString reason = unplayableReason(game); !reason.isEmpty()) {
        screen_.beep();
        screen_.error(QStringLiteral("Der Spielstand in »%1« kann nicht fortgesetzt werden. %2")
                          .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    continueSavedGame(game);
}

// Puts the saved record into the state, then redraws points, clothes and names, the buy-back offer
// and the current player.
void BoardRules::continueSavedGame(const SavedGame& game) {
    g_.GameRunning = true;
    copySavedGame(game, g_);

    refreshPoints();
    refreshClothes();
    for (int n = 1; n <= kSlots; ++n) {
        screen_.setNameCaption(n, g_.PlayerNames[n]);
        screen_.setNameColour(n, g_.Participating[n] ? NameColour::Red : NameColour::Blue);
    }
    // More than kBuyBackPoints here, where a change of turn asks for that many or more.
    screen_.enableBuyBack(g_.Points[g_.CurrentPlayer] > kBuyBackPoints);
    screen_.setNameColour(g_.CurrentPlayer, NameColour::Lime);
}

// A profile that cannot be read is reported and leaves the requirements as they were.
void BoardRules::loadProfile() {
    const QString path = screen_.chooseFile(FileDialog::LoadProfile);
    if (path.isEmpty()) return;
    QString failure;
    if (!readProfile(path, g_.Requirements, &failure)) {
        screen_.beep();
        screen_.error(failure);
    }
}

// Requirements can change only while no game is running.
void BoardRules::openRequirements() {
    if (!mayChangeGame()) return;
    if (g_.GameRunning) {
        screen_.beep();
        screen_.error(
            QStringLiteral("Die Schwierigkeitsoptionen können während eines laufenden "
                           "Spieles nicht geändert werden."));
        return;
    }
    screen_.runWindow(ModalWindow::Requirements);
}

}  // namespace zw
