// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedBoard.h"

#include "rules/minigames/RudizezRules.h"

namespace zw::test {

// Gives the name that follows "window" in the transcript; a value outside the enum gives "?".
QString windowName(ModalWindow window) {
    switch (window) {
        case ModalWindow::ProgramInfo:
            return "ProgramInfo";
        case ModalWindow::NewGame:
            return "NewGame";
        case ModalWindow::Partner:
            return "Partner";
        case ModalWindow::Highscore:
            return "Highscore";
        case ModalWindow::Requirements:
            return "Requirements";
    }
    return "?";
}

// Gives the dialog titles as the transcript shows them; a value outside the enum gives "?".
QString fileDialogName(FileDialog dialog) {
    switch (dialog) {
        case FileDialog::OpenSavedGame:
            return "Spielstand laden";
        case FileDialog::SaveSavedGame:
            return "Spielstand speichern";
        case FileDialog::LoadProfile:
            return "Profil laden";
    }
    return "?";
}

// Takes the next scripted file from the front of the queue. An empty queue and an empty entry both
// return an empty string, which the transcript shows as Abbrechen.
QString ScriptedScreen::chooseFile(FileDialog dialog) {
    const QString file = files.isEmpty() ? QString() : files.takeFirst();
    t_.add(QStringLiteral("file dialog %1 -> %2")
               .arg(fileDialogName(dialog), file.isEmpty() ? "Abbrechen" : file));
    return file;
}

// Always keeps the last points for a test to check, but writes a transcript line only when
// logDisplays is set, so most transcripts stay free of display updates.
void ScriptedScreen::showPoints(const std::array<int, 4>& p) {
    points = p;
    if (logDisplays)
        t_.add(QStringLiteral("points %1 %2 %3 %4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]));
}

void ScriptedScreen::showClothes(const std::array<int, 4>& c) {
    clothes = c;
    if (logDisplays)
        t_.add(QStringLiteral("clothes %1 %2 %3 %4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]));
}

void ScriptedScreen::startBottle(int turns) {
    bottleTurns = turns;
    t_.add(QStringLiteral("bottle %1 turns").arg(turns));
}

void ScriptedScreen::showBottleFrame(int frame) {
    bottleFrame = frame;
    t_.add(QStringLiteral("frame %1").arg(frame));
}

// Writes the line before running the scripted action, so any lines the action adds come after it.
// A window without a script only leaves its line.
void ScriptedScreen::runWindow(ModalWindow window) {
    t_.add("window " + windowName(window));
    if (auto it = windows.find(int(window)); it != windows.end()) (*it)();
}

// A field without a script returns a default GameOutcome.
GameOutcome ScriptedScreen::runField(int field) {
    t_.add(QStringLiteral("field %1").arg(field));
    if (auto it = fields.find(field); it != fields.end()) return (*it)();
    return {};
}

void ScriptedScreen::showIntro(int field) {
    t_.add("window Intro");
    introField = field;
    if (onIntro) onIntro(field);
}

void ScriptedScreen::showOutcome(bool won) {
    t_.add("window Outcome");
    if (onOutcome) onOutcome(won);
}

void ScriptedScreen::showDuelResult(const GameOutcome&) {
    t_.add("window Result");
}

void ScriptedScreen::showWinner(int slot) {
    t_.add("window Winner");
    winnerSlot = slot;
    if (onWinner) onWinner(slot);
}

void ScriptedScreen::runDropOut(int slot) {
    t_.add(QStringLiteral("dropout %1").arg(slot));
}

// Each question takes the next scripted answer; once the queue is empty every answer is Ja.
bool ScriptedScreen::answer(const QString& kind, const QString& text) {
    const bool yes = answers.isEmpty() ? true : answers.takeFirst();
    t_.add(QStringLiteral("%1 %2 -> %3").arg(kind, text, yes ? "Ja" : "Nein"));
    return yes;
}

bool ScriptedScreen::confirm(const QString& text) {
    return answer("confirm", text);
}
bool ScriptedScreen::warnConfirm(const QString& text) {
    return answer("warning", text);
}

// Clears every slot first, so nothing from an earlier game stays. players must not be empty,
// because its first entry becomes the current player.
void Rig::startGame(std::initializer_list<int> players) {
    state.GameRunning = true;
    for (int n = 1; n <= kSlots; ++n) {
        state.Participating[n] = state.InGame[n] = false;
        state.Clothes[n] = 0;
        state.Points[n] = 0;
    }
    for (int n : players) {
        state.Participating[n] = state.InGame[n] = true;
        state.Clothes[n] = 6;
    }
    state.CurrentPlayer = *players.begin();
}

// The target frame is pushed after spinBottle and before bottleStopped, so it is waiting when the
// bottle stops.
void Rig::spin(int targetFrame) {
    rules.spinBottle();
    random.push({targetFrame});
    rules.bottleStopped();
}

// On the partner field the partner gets the other side. onField(kPartnerField, 400) gives
// duel(400, kGameLost); a result of kGameLost gives the partner RudizezRules::kWon. On any other
// field the partner value is not used.
void Rig::onField(int field, int result) {
    const int partner = result == kGameLost ? RudizezRules::kWon : kGameLost;
    screen.fields[field] = [field, result, partner] {
        return field == kPartnerField ? GameOutcome::duel(result, partner)
                                      : GameOutcome::fromResult(result);
    };
}

void Rig::onCard(int card) {
    screen.fields[kEventField] = [card] { return GameOutcome::eventCard(card); };
}

}  // namespace zw::test
