// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTables.h"

#include "Ausgeschieden.h"
#include "Narr.h"
#include "Status.h"
#include "Winner.h"
#include "media/Programminfo.h"
#include "persist/Anforderungen.h"
#include "persist/Highscore.h"

#include "games/BatKiller.h"
#include "games/Coins.h"
#include "games/Ereignisse.h"
#include "games/FieseWuerfel.h"
#include "games/Gesang.h"
#include "games/Muelli.h"
#include "games/Resultat.h"
#include "games/Ridozazovi.h"
#include "games/Rudizez.h"
#include "games/Select.h"

namespace zw {

namespace {
// One board field: the factory that builds its window and the name the practice menu shows, which
// is null for the event card.
struct FieldGame {
    WindowFactory window;
    const char* name;  // as the practice menu offers it; none for the event card
};

// Index 0 is field 1 (the top star), clockwise to field 8, the event card.
const FieldGame kFields[kEventField] = {
    {makeBatKiller, "Daz-Udivar"},          {makeCoins, "Coins"},
    {makeRidozazovi, "Ridozazovi's Rache"}, {makeFieseWuerfel, "Dezov Oziroz"},
    {makeGesang, "Olga's Gesangsstunde"},   {makeMuelli, "Rozid"},
    {makeRudizez, "Rudizezs Corner"},       {makeEreignisse, nullptr},
};
}  // namespace

// Fields are 1-based, so field 1 maps to kFields[0]; the range is only asserted, never clamped.
WindowFactory fieldWindow(int field) {
    Q_ASSERT(field >= 1 && field <= kEventField);
    return kFields[field - 1].window;
}

// Unlike fieldWindow, an out-of-range field gets an empty string here instead of an assertion.
QString gameName(int field) {
    if (field < 1 || field > kEventField) return {};
    return QString::fromUtf8(kFields[field - 1].name);
}

namespace {
// One function per window class, each with the two-argument factory shape, so that a class can be
// handed out as a WindowFactory.
template <class Window>
std::unique_ptr<QDialog> make(Services& services, QWidget* parent) {
    return std::make_unique<Window>(services, parent);
}
}  // namespace

WindowFactory boardWindow(BoardWindow window) {
    switch (window) {
        case BoardWindow::ProgramInfo:
            return make<TForm9>;
        case BoardWindow::Intro:
            return make<TForm19>;
        case BoardWindow::Outcome:
            return make<TForm20>;
        case BoardWindow::Winner:
            return make<TForm21>;
        case BoardWindow::Partner:
            return make<TForm22>;
        case BoardWindow::Result:
            return make<TForm23>;
        case BoardWindow::Highscore:
            return make<TForm18>;
        // NewGame has no factory here, so its caller gets nullptr, the same as for a value outside
        // the enumeration.
        case BoardWindow::NewGame:
            return nullptr;
        case BoardWindow::Requirements:
            return make<TForm16>;
    }
    return nullptr;
}

// The drop-out window also needs a slot, so it does not fit the two-argument factory shape and is
// built directly.
std::unique_ptr<QDialog> makeDropOutWindow(Services& services, int slot, QWidget* parent) {
    return std::make_unique<TForm12>(services, slot, parent);
}

}  // namespace zw
