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

WindowFactory fieldWindow(int field) {
    // Index 0 is field 1 (the top star), clockwise to field 8, the event card.
    static const WindowFactory kFields[kEventField] = {
        makeBatKiller,     // 1 Daz-Udivar
        makeCoins,         // 2 Coins
        makeRidozazovi,    // 3 Ridozazovi's Rache
        makeFieseWuerfel,  // 4 Dezov Oziroz
        makeGesang,        // 5 Olga's Gesangsstunde
        makeMuelli,        // 6 Rozid
        makeRudizez,       // 7 Rudizezs Corner
        makeEreignisse,    // 8 event card
    };
    Q_ASSERT(field >= 1 && field <= kEventField);
    return kFields[field - 1];
}

namespace {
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
        case BoardWindow::NewGame:
            return nullptr;
        case BoardWindow::Requirements:
            return make<TForm16>;
    }
    return nullptr;
}

std::unique_ptr<QDialog> makeDropOutWindow(Services& services, int slot, QWidget* parent) {
    return std::make_unique<TForm12>(services, slot, parent);
}

}  // namespace zw
