// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldTable.h"

#include "rules/state/Numbered.h"
#include "ui/dialogs/CreditsWindow.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/dialogs/RequirementsDialog.h"
#include "ui/minigames/CoinsWindow.h"
#include "ui/minigames/DazUdivarWindow.h"
#include "ui/minigames/DezovOzirozWindow.h"
#include "ui/minigames/EventCardWindow.h"
#include "ui/minigames/GesangsstundeWindow.h"
#include "ui/minigames/PartnerDialog.h"
#include "ui/minigames/RidozazoviWindow.h"
#include "ui/minigames/RozidWindow.h"
#include "ui/minigames/RudizezWindow.h"

#include <array>

namespace zw {

namespace {
// Field 1 first, clockwise; field 8 is the event card.
constexpr std::array<Field, kEventField> kFields = {{
    {makeDazUdivarWindow, "Daz-Udivar", "Bat", "dazudivar.html", "BatKiller1"},
    {makeCoinsWindow, "Coins", "Coins", "coins.html", "Coins1"},
    {makeRidozazoviWindow, "Ridozazovi's Rache", "DB", "ridozazovi.html", "RidozazovisRache1"},
    {makeDezovOzirozWindow, "Dezov Oziroz", "Wuerfel", "dezovoziroz.html", "FieseWrfel1"},
    {makeGesangsstundeWindow, "Olga's Gesangsstunde", "Gesang", "gesangsstunde.html",
     "OlgasGesangsstunde1"},
    {makeRozidWindow, "Rozid", "Muelli", "rozid.html", "Mlli1"},
    {makeRudizezWindow, "Rudizezs Corner", "Rudizez", "rudizezscorner.html", "RudizezsCorner1"},
    {makeEventCardWindow, "", "", "ereigniskarten.html", ""},
}};

// Field numbers run from 1 to kEventField, the size of kFields; the name, narration and help-page
// lookups check this range before touching the table.
bool isField(int number) {
    return number >= 1 && number <= kEventField;
}

// Turns any window constructed from (services, parent) into a function of the WindowFactory shape,
// so that the switch below can return it.
template <class Window>
std::unique_ptr<QDialog> make(Services& services, QWidget* parent) {
    return std::make_unique<Window>(services, parent);
}
}  // namespace

const Field& field(int number) {
    // fieldWindow and the three text lookups all go through here; only the text lookups check the
    // range first.
    return numbered(kFields, number);
}

FieldWindowFactory fieldWindow(int number) {
    return field(number).makeWindow;
}

QString gameName(int number) {
    // The names contain apostrophes and are read as UTF-8, while narration and help pages are read
    // as Latin-1; the event card's empty name and narration give empty strings.
    return isField(number) ? QString::fromUtf8(field(number).name) : QString();
}

QString narrationOf(int number) {
    return isField(number) ? QString::fromLatin1(field(number).narration) : QString();
}

QString helpPageOf(int number) {
    return isField(number) ? QString::fromLatin1(field(number).helpPage) : QString();
}

// NewGame has no factory here because BoardWindow builds it itself with a callback; the final
// return covers values outside the listed cases.
WindowFactory modalWindow(ModalWindow window) {
    switch (window) {
        case ModalWindow::ProgramInfo:
            return make<CreditsWindow>;
        case ModalWindow::Partner:
            return make<PartnerDialog>;
        case ModalWindow::Highscore:
            return make<HighscoreWindow>;
        case ModalWindow::Requirements:
            return make<RequirementsDialog>;
        case ModalWindow::NewGame:
            return nullptr;
    }
    return nullptr;
}

}  // namespace zw
