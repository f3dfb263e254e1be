// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each of the eighteen event cards says: the build paints it on the card's picture, and
// the card window gives the same words to a screen reader.

#include "EventCardRules.h"

#include <QString>

namespace zw {

struct EventCard {
    const char* emoji;   // the pictogram
    const char* title;   // short headline, may be empty
    const char* amount;  // big number, may be empty
    bool good;           // amount in green (else red)
    const char* text;    // the sentence on the slip of paper
};

// Index 0 is event type 1.
inline constexpr EventCard kEventCards[EventCardRules::kCards] = {
    {"🔄", "Extra-Dreh!", "", true, "Sie dürfen gleich nochmal drehen."},
    {"😴", "Aussetzen!", "", false, "Sie setzen eine Runde aus."},
    {"👕", "Hoppla!", "", false, "Ein Kleidungsstück muss weg!"},
    {"🧥", "Glück gehabt!", "", true, "Ein Kleidungsstück zurück, falls eines fehlt."},
    {"💸", "", "50", false, "Sie zahlen jedem Mitspieler 50 Punkte."},
    {"💸", "", "100", false, "Sie zahlen jedem Mitspieler 100 Punkte."},
    {"💸", "", "200", false, "Sie zahlen jedem Mitspieler 200 Punkte."},
    {"💰", "", "50", true, "Jeder Mitspieler zahlt Ihnen 50 Punkte."},
    {"💰", "", "100", true, "Jeder Mitspieler zahlt Ihnen 100 Punkte."},
    {"💰", "", "200", true, "Jeder Mitspieler zahlt Ihnen 200 Punkte."},
    {"🎲", "Sonderspiel!", "", true, "Ein zufälliges Spiel wird gespielt."},
    {"📉", "", "−50", false, "Sie verlieren 50 Punkte."},
    {"📉", "", "−100", false, "Sie verlieren 100 Punkte."},
    {"📉", "", "−200", false, "Sie verlieren 200 Punkte."},
    {"🎁", "", "+50", true, "Sie bekommen 50 Extrapunkte."},
    {"🎁", "", "+100", true, "Sie bekommen 100 Extrapunkte."},
    {"🎁", "", "+200", true, "Sie bekommen 200 Extrapunkte."},
    {"🤷", "Nichts passiert.", "", true, "Sinnlos, aber schön."},
};

// The card's words as a screen reader reads them: the headline, if any, and the sentence.
inline QString eventCardWords(int type) {
    if (type < 1 || type > EventCardRules::kCards) return {};
    const EventCard& card = kEventCards[type - 1];
    const QString text = QString::fromUtf8(card.text);
    return *card.title ? QString::fromUtf8(card.title) + u' ' + text : text;
}

}  // namespace zw
