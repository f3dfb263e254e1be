#include "WindowTables.h"

namespace zw {

WindowFactory fieldWindow(int field) {
    // Index 0 is field 1 (the top star), clockwise to field 8, the event card.
    static const WindowFactory kFields[8] = {
        nullptr,  // 1 Daz-Udivar
        nullptr,  // 2 Coins
        nullptr,  // 3 Ridozazovi's Rache
        nullptr,  // 4 Dezov Oziroz
        nullptr,  // 5 Olga's Gesangsstunde
        nullptr,  // 6 Rozid
        nullptr,  // 7 Rudizezs Corner
        nullptr,  // 8 event card
    };
    return field >= 1 && field <= 8 ? kFields[field - 1] : nullptr;
}

WindowFactory boardWindow(BoardWindow window) {
    switch (window) {
        case BoardWindow::ProgramInfo: return nullptr;
        case BoardWindow::Intro: return nullptr;
        case BoardWindow::Outcome: return nullptr;
        case BoardWindow::Winner: return nullptr;
        case BoardWindow::Partner: return nullptr;
        case BoardWindow::Result: return nullptr;
        case BoardWindow::Highscore: return nullptr;
        case BoardWindow::NewGame: return nullptr;
    }
    return nullptr;
}

std::unique_ptr<QDialog> makeDropOutWindow(Services&, int, QWidget*) { return nullptr; }

}  // namespace zw
