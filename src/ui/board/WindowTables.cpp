// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTables.h"

#include "DropOutWindow.h"
#include "IntroWindow.h"
#include "OutcomePopup.h"
#include "WinnerWindow.h"
#include "ui/dialogs/CreditsWindow.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/dialogs/RequirementsDialog.h"

#include "ui/minigames/CoinsWindow.h"
#include "ui/minigames/DazUdivarWindow.h"
#include "ui/minigames/DezovOzirozWindow.h"
#include "ui/minigames/DuelResultDialog.h"
#include "ui/minigames/EventCardWindow.h"
#include "ui/minigames/GesangsstundeWindow.h"
#include "ui/minigames/PartnerDialog.h"
#include "ui/minigames/RidozazoviWindow.h"
#include "ui/minigames/RozidWindow.h"
#include "ui/minigames/RudizezWindow.h"

namespace zw {

namespace {
// One row per field: the function that makes its window and the name the practice menu offers. The
// row's position is the field number minus one, and the event card is the last row, with no name.
struct FieldGame {
    WindowFactory window;
    const char* name;  // as the practice menu offers it; none for the event card
};

// Index 0 is field 1 (the top star), clockwise to field 8, the event card.
const FieldGame kFields[kEventField] = {
    {makeDazUdivarWindow, "Daz-Udivar"},
    {makeCoinsWindow, "Coins"},
    {makeRidozazoviWindow, "Ridozazovi's Rache"},
    {makeDezovOzirozWindow, "Dezov Oziroz"},
    {makeGesangsstundeWindow, "Olga's Gesangsstunde"},
    {makeRozidWindow, "Rozid"},
    {makeRudizezWindow, "Rudizezs Corner"},
    {makeEventCardWindow, nullptr},
};
}  // namespace

// field must be 1..kEventField, which Q_ASSERT checks in debug builds. Field n reads row n - 1, so
// field 3 gives makeRidozazoviWindow.
WindowFactory fieldWindow(int field) {
    Q_ASSERT(field >= 1 && field <= kEventField);
    return kFields[field - 1].window;
}

// Any number is accepted here. Out of range returns an empty string, and the event card's nullptr
// name also becomes an empty QString, so gameName(0) and gameName(8) are both empty.
QString gameName(int field) {
    if (field < 1 || field > kEventField) return {};
    return QString::fromUtf8(kFields[field - 1].name);
}

namespace {
// Each instantiation is a plain function with WindowFactory's signature, so modalWindow can return
// it as a pointer with nothing captured.
template <class Window>
std::unique_ptr<QDialog> make(Services& services, QWidget* parent) {
    return std::make_unique<Window>(services, parent);
}
}  // namespace

// NewGame gives nullptr because the board builds that dialog itself, so a caller must check the
// result before calling it.
WindowFactory modalWindow(ModalWindow window) {
    switch (window) {
        case ModalWindow::ProgramInfo:
            return make<CreditsWindow>;
        case ModalWindow::Intro:
            return make<IntroWindow>;
        case ModalWindow::Outcome:
            return make<OutcomePopup>;
        case ModalWindow::Winner:
            return make<WinnerWindow>;
        case ModalWindow::Partner:
            return make<PartnerDialog>;
        case ModalWindow::Result:
            return make<DuelResultDialog>;
        case ModalWindow::Highscore:
            return make<HighscoreWindow>;
        case ModalWindow::NewGame:
            return nullptr;
        case ModalWindow::Requirements:
            return make<RequirementsDialog>;
    }
    // Every listed enumerator returns inside the switch, so this is reached only by a value
    // outside them, such as one cast from an integer.
    return nullptr;
}

// The drop-out window needs a slot besides the services and the parent, so it cannot fit
// WindowFactory and has a function of its own.
std::unique_ptr<QDialog> makeDropOutWindow(Services& services, int slot, QWidget* parent) {
    return std::make_unique<DropOutWindow>(services, slot, parent);
}

}  // namespace zw
