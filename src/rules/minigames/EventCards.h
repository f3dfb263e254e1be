// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The eighteen event cards, one row each: what the card does, Olga's comments on it, and its
// face, which the build paints on the card's picture and the card window gives to a screen
// reader. A test holds each card's words to its effect.

#include "rules/state/Numbered.h"

#include <QString>

#include <array>

namespace zw {

// What an event card does to the player who drew it.
enum class CardEffect {
    ExtraSpin,         // spins again right away
    MissTurn,          // is passed over at the next change of turn
    LoseItem,          // loses a clothing item
    RegainItem,        // gets a clothing item back, unless fully dressed
    PayEveryone,       // pays `points` to every other player of the game
    TakeFromEveryone,  // takes `points` from every other player
    RandomGame,        // plays a mini-game drawn at random
    LosePoints,        // loses `points`; a debt costs a clothing item
    WinPoints,         // wins `points`
    Nothing,
};

struct EventCard {
    CardEffect effect;
    int points;  // what PayEveryone, TakeFromEveryone, LosePoints and WinPoints move
    // Olga's comments on the card: lines prefix1..prefix10 of the library.
    const char* commentLibrary;
    const char* commentPrefix;
    // The face.
    const char* emoji;   // the pictogram
    const char* title;   // short headline, may be empty
    const char* amount;  // big number, may be empty
    bool good;           // amount in green (else red)
    const char* text;    // the sentence on the slip of paper, in Olga's "du"
};

inline constexpr int kEventCardCount = 18;

// Card 1 first.
inline constexpr std::array<EventCard, kEventCardCount> kEventCards = {{
    {CardEffect::ExtraSpin, 0, "Olga03.dll", "Extradreh", "🔄", "Extra-Dreh!", "", true,
     "Du darfst gleich nochmal drehen."},
    {CardEffect::MissTurn, 0, "Olga01.dll", "Aussetzen", "😴", "Aussetzen!", "", false,
     "Du setzt eine Runde aus."},
    {CardEffect::LoseItem, 0, "Olga08.dll", "kl_ab", "👕", "Hoppla!", "", false,
     "Ein Kleidungsstück muss weg!"},
    {CardEffect::RegainItem, 0, "Olga09.dll", "kl_zur", "🧥", "Glück gehabt!", "", true,
     "Ein Kleidungsstück zurück, falls eines fehlt."},
    {CardEffect::PayEveryone, 50, "Olga10.dll", "pas", "💸", "", "50", false,
     "Du zahlst jedem Mitspieler 50 Punkte."},
    {CardEffect::PayEveryone, 100, "Olga10.dll", "pas", "💸", "", "100", false,
     "Du zahlst jedem Mitspieler 100 Punkte."},
    {CardEffect::PayEveryone, 200, "Olga10.dll", "pas", "💸", "", "200", false,
     "Du zahlst jedem Mitspieler 200 Punkte."},
    {CardEffect::TakeFromEveryone, 50, "Olga11.dll", "pvs", "💰", "", "50", true,
     "Jeder Mitspieler zahlt dir 50 Punkte."},
    {CardEffect::TakeFromEveryone, 100, "Olga11.dll", "pvs", "💰", "", "100", true,
     "Jeder Mitspieler zahlt dir 100 Punkte."},
    {CardEffect::TakeFromEveryone, 200, "Olga11.dll", "pvs", "💰", "", "200", true,
     "Jeder Mitspieler zahlt dir 200 Punkte."},
    {CardEffect::RandomGame, 0, "Olga14.dll", "Sonderspiel", "🎲", "Sonderspiel!", "", true,
     "Ein zufälliges Spiel wird gespielt."},
    {CardEffect::LosePoints, 50, "Olga12.dll", "pweg", "📉", "", "−50", false,
     "Du verlierst 50 Punkte."},
    {CardEffect::LosePoints, 100, "Olga12.dll", "pweg", "📉", "", "−100", false,
     "Du verlierst 100 Punkte."},
    {CardEffect::LosePoints, 200, "Olga12.dll", "pweg", "📉", "", "−200", false,
     "Du verlierst 200 Punkte."},
    {CardEffect::WinPoints, 50, "Olga04.dll", "Extrapunkte", "🎁", "", "+50", true,
     "Du bekommst 50 Extrapunkte."},
    {CardEffect::WinPoints, 100, "Olga04.dll", "Extrapunkte", "🎁", "", "+100", true,
     "Du bekommst 100 Extrapunkte."},
    {CardEffect::WinPoints, 200, "Olga04.dll", "Extrapunkte", "🎁", "", "+200", true,
     "Du bekommst 200 Extrapunkte."},
    {CardEffect::Nothing, 0, "Olga13.dll", "Sinnlos", "🤷", "Nichts passiert.", "", true,
     "Sinnlos, aber schön."},
}};

// Card 1..18.
inline const EventCard& eventCard(int number) {
    return numbered(kEventCards, number);
}

// The card's words as a screen reader reads them: the headline, if any, and the sentence.
inline QString eventCardWords(int number) {
    if (number < 1 || number > kEventCardCount) return {};
    const EventCard& card = eventCard(number);
    const QString text = QString::fromUtf8(card.text);
    return *card.title ? QString::fromUtf8(card.title) + u' ' + text : text;
}

}  // namespace zw
