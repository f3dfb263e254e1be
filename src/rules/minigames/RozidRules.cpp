// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozidRules.h"

#include <algorithm>

namespace zw {

namespace {
// Every piece of "Abfall.dll" by kind and number, named for the player who cannot see it.
const std::array<std::array<const char*, RozidRules::kPiecesPerKind>, RozidRules::kKinds> kPieces =
    {{
        {"Zeitung", "Pappkarton", "Briefumschlag", "Schreibheft", "Notizblock", "Abreißkalender",
         "Aktendeckel", "Papierflieger", "Eierkarton", "Papiertüte"},
        {"Bananenschale", "Apfelbutzen", "Eierschalen", "Teebeutel", "Salatblatt", "Verwelkte Rose",
         "Herbstlaub", "Melonenstück", "Altes Brot", "Erdnüsse"},
        {"Joghurtbecher", "Konservendose", "Saftkarton", "Shampooflasche", "Plastiktüte",
         "Alufolie", "Chipstüte", "Plastikbecher", "Spraydose", "Zahnpastatube"},
        {"Kaputte Tasse", "Windel", "Zigarette", "Zerbrochener Teller", "Glühbirne", "Zahnbürste",
         "Küchenschwamm", "Pflaster", "Kugelschreiber", "Einwegrasierer"},
    }};
}  // namespace

QString RozidRules::prefix(int kind) {
    static const std::array<const char*, kKinds> kPrefixes = {"ap", "bio", "gs", "rm"};
    return isBin(kind) ? QLatin1String(numbered(kPrefixes, kind)) : QString();
}

QString RozidRules::pieceName(int kind, int number) {
    if (!isBin(kind) || number < 1 || number > kPiecesPerKind) return {};
    return QString::fromUtf8(numbered(numbered(kPieces, kind), number));
}

RozidRules::RozidRules(const Requirements& requirements, RandomSource& random, Clock& clock,
                       GameSounds& sounds, GameTimer& timer)
    : requirements_(requirements), random_(random), clock_(clock), sounds_(sounds), timer_(timer) {
    drawPiece();
    timer_.start(interval_);
}

void RozidRules::drawPiece() {
    sounds_.play(QStringLiteral("M_da"));
    kind_ = random_.Random(kKinds) + 1;
    // Two pieces in a row never share a number, whatever their kinds: the new piece must
    // look new.
    int number = 0;
    do {
        number = random_.Random(kPiecesPerKind) + 1;
    } while (number == number_);
    number_ = number;
}

void RozidRules::showNextPiece() {
    if (ended_) return;
    ++ticks_;
    if (ticks_ % kTicksPerSpeedUp == 0) {
        const int faster = std::max(interval_ - kSpeedUp, kIntervalFloor);
        if (faster != interval_) {
            interval_ = faster;
            timer_.start(interval_);
        }
    }
    drawPiece();
    if (!handled_) {
        // The piece before went by unsorted; the new one waits out the freeze.
        handled_ = true;
        sounds_.play(QStringLiteral("M_Falsch"));
        ++misses_;
        wait(kMissWait);
        if (ended_) return;
        missesShown_ = misses_;
        if (misses_ >= missesToLose()) {
            end(kGameLost);
            return;
        }
    }
    handled_ = false;
}

void RozidRules::sortInto(int bin) {
    if (ended_ || handled_ || !isBin(bin)) return;
    handled_ = true;
    if (bin == kind_) {
        ++hits_;
        if (hits_ >= hitsToWin()) end(misses_ == 0 ? kWonClean : kWonWithMisses);
        return;
    }
    sounds_.play(QStringLiteral("M_Falsch"));
    ++misses_;
    missesShown_ = misses_;
    wait(kMissWait);
    // A miss made in the wait (the next piece came and went wrong too) may have ended the
    // game already. Counting past the requirement still ends it: a count that only ended the
    // game on reaching it exactly could be stepped over here.
    if (!ended_ && misses_ >= missesToLose()) end(kGameLost);
}

void RozidRules::pressBin(int bin) {
    if (ended_ || !isBin(bin) || handled_) return;
    sounds_.play(QStringLiteral("M_Auf"));
    numbered(lids_, bin) = true;
}

void RozidRules::releaseBin(int bin) {
    if (!isBin(bin)) return;
    if (!handled_ && !ended_) sounds_.play(QStringLiteral("M_zu"));
    numbered(lids_, bin) = false;
}

void RozidRules::end(int outcome) {
    if (ended_) return;
    ended_ = true;
    outcome_ = outcome;
    timer_.stop();
}

void RozidRules::wait(int ms) {
    if (repaint_) repaint_();
    clock_.pause(ms);
}

int RozidRules::hitsToWin() const {
    return std::min(atLeastOne(requirements_.RozidHits), kMaxCount);
}

int RozidRules::missesToLose() const {
    return std::min(atLeastOne(requirements_.RozidMisses), kMaxCount);
}

}  // namespace zw
