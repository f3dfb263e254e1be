// SPDX-License-Identifier: GPL-3.0-or-later
#include "RudizezWindow.h"

#include "ui/kit/Accessibility.h"

namespace zw {

namespace {
// By column and row from 1: the left of a lying match (a standing one is 16 further left, a
// glass 10 further right), the tops of lying and standing matches and of glasses.
constexpr std::array<int, 4> kMatchColumnX = {32, 160, 288, 416};
// Four rows of lying matches but three of standing matches and glasses. The glass in row 1, column
// 1 is at (42, 106), between the lying match at (32, 80) and the standing one at (16, 96).
constexpr std::array<int, 4> kLyingY = {80, 208, 344, 480};
constexpr std::array<int, 3> kStandingY = {96, 232, 368};
constexpr std::array<int, 3> kGlassY = {106, 242, 378};
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

// The player's name, lime for the player to move, red for the other; a screen reader hears
// "am Zug" instead.
void showToMove(QLabel* label, const QString& name, bool toMove) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toMove ? kLime : kRed);
    label->setPalette(palette);
    // The label's width is passed on, so a long name is fitted to it.
    showName(label, name, label->width(), toMove ? QStringLiteral("am Zug") : QString());
}
}  // namespace

// One template serves both const and non-const windows: auto& yields a reference into the right
// array, so the constructor can assign through it and match() can read. Standing or lying picks
// the array; row, then column, picks the slot, both from 1.
template <class Window>
auto& RudizezWindow::control(Window& window, Match match) {
    return match.lie == Match::Standing
               ? numbered(numbered(window.standingMatches, match.row), match.column)
               : numbered(numbered(window.lyingMatches, match.row), match.column);
}

// Centre::Parent opens the window over the board; the rules show their messages through the
// callback, over this window.
RudizezWindow::RudizezWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Rudizez's Corner"), QSize(640, 510),
                     Centre::Parent),
      state_(services.state),
      rules_(services.options, services.random, services.shelf, sounds(),
             [this](const QString& text) { Boxes::message(this, text); }) {
    setObjectName(QStringLiteral("RudizezWindow"));
    setBackground(gamePicture(QStringLiteral("rudizez.png")));

    const QPixmap full = gamePicture(QStringLiteral("glass.png"));
    for (int number = 1; number <= RudizezRules::kGlasses; ++number) {
        // placeOf turns a glass number into its row and column.
        const auto [row, column] = RudizezRules::placeOf(number);
        auto* box = new PictureBox(
            QStringLiteral("g%1").arg(number),
            QRect(numbered(kMatchColumnX, column) + 10, numbered(kGlassY, row), 100, 100), this);
        box->setPixmap(full);
        box->setAccessibleName(QStringLiteral("Glas %1").arg(number));
        numbered(glasses, number) = box;
    }
    const QPixmap lying = gamePicture(QStringLiteral("match_h.png"));
    const QPixmap standing = gamePicture(QStringLiteral("match_v.png"));
    for (const Match match : RudizezRules::allMatches()) {
        // The layout names them h11..h43 and v11..v34 by lie, row and column.
        const bool isLying = match.lie == Match::Lying;
        // The last two digits of the tag give the layout name, so a lying match with tag digits 23
        // becomes "h23".
        const QString name = (isLying ? QStringLiteral("h") : QStringLiteral("v")) +
                             QString::number(match.tag() % 100);
        // A lying match is 120x25; a standing one is 25x120 and 16 pixels further left.
        const QRect place = isLying ? QRect(numbered(kMatchColumnX, match.column),
                                            numbered(kLyingY, match.row), 120, 25)
                                    : QRect(numbered(kMatchColumnX, match.column) - 16,
                                            numbered(kStandingY, match.row), 25, 120);
        auto* box = new PictureBox(name, place, this);
        box->setTag(match.tag());
        box->setPixmap(isLying ? lying : standing);
        box->makeClickable(QStringLiteral("Streichholz ") + name);
        connect(box, &PictureBox::clicked, this, [this, match] { takeMatch(match); });
        // control stores the box in lyingMatches or standingMatches, according to the match's lie.
        control(*this, match) = box;
    }

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("So geht's:"), QRect(440, 88, 193, 13),
              smallBold, Qt::white);
    fitWidth(makeLabel(this, QStringLiteral("Label5"),
                       QStringLiteral("Tragen Sie abwechselnd die Streichhöl-\r\nzer ab, indem Sie "
                                      "diese anklicken.\r\nDerjenige, der das letzte Streichholz "
                                      "ent-\r\nfernt, das ein Glas umschließt, muß einen\r\nheben."
                                      "\r\nVerloren hat derjenige, der am Ende der \r\nSpielrunde "
                                      "die meisten Breitmänner intus\r\nhat."),
                       QRect(440, 104, 193, 104), small, Qt::white),
             196);  // within the dark plaque, which ends at the window's right edge

    // A raised frame that holds both sunken score panels, at tops 2 and 114.
    scorePanels = new QFrame(this);
    scorePanels->setObjectName(QStringLiteral("Panel1"));
    scorePanels->setGeometry(444, 270, 193, 228);
    scorePanels->setFrameStyle(QFrame::Panel | QFrame::Raised);
    scorePanels->setLineWidth(2);
    // The out-parameters fill the player's label, glass picture and count, and the same for the
    // partner below.
    makeScorePanel(1, 2, playerName, playerGlass, playerGlasses)
        ->setObjectName(QStringLiteral("Panel2"));
    makeScorePanel(2, 114, partnerName, partnerGlass, partnerGlasses)
        ->setObjectName(QStringLiteral("Panel3"));
    // The names belong to the first activation; they are there from the start as well, so a
    // window manager that never activates the window cannot leave "Spieler1" on the panels.
    namePanels();
    showState();
}

// name, picture and count are references to the caller's member pointers, so the new widgets land
// in those members. The label starts as "Spieler1" or "Spieler2" until namePanels runs, and the
// image names are Image35 and Image36.
QFrame* RudizezWindow::makeScorePanel(int player, int top, QLabel*& name, PictureBox*& picture,
                                      CountLabel*& count) {
    auto* panel = new QFrame(scorePanels);
    panel->setGeometry(2, top, 189, 112);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    // The glass picture is 100x100, centred in the 100x108 space on the panel's left.
    picture =
        new PictureBox(QStringLiteral("Image%1").arg(34 + player), QRect(2, 6, 100, 100), panel);
    picture->setPixmap(gamePicture(QStringLiteral("glass.png")));
    name = makeLabel(
        panel, QStringLiteral("lpn%1").arg(player), QStringLiteral("Spieler%1").arg(player),
        QRect(88, 8, 99, 14),
        {.pixels = 11, .bold = true, .underline = true, .family = QStringLiteral("MS Sans Serif")},
        player == 1 ? kLime : kRed);
    // The count label is built with kGlasses as its limit.
    count = new CountLabel(QStringLiteral("lp%1").arg(player), RudizezRules::kGlasses, panel);
    placeLabel(count, QRect(136, 24, 51, 84), {.pixels = 72}, kLime);
    return panel;
}

// A match not on the table gets no box: this returns null.
PictureBox* RudizezWindow::match(Match match) const {
    return match.onTable() ? control(*this, match) : nullptr;
}

// A tag that names no match gives null rather than a box.
PictureBox* RudizezWindow::matchByTag(int tag) const {
    const std::optional<Match> match = Match::fromTag(tag);
    return match ? control(*this, *match) : nullptr;
}

// The first player is the one whose turn it is in the game; the second is the slot chosen in the
// partner dialog.
void RudizezWindow::namePanels() {
    const QString first = state_.PlayerNames[state_.CurrentPlayer];
    const QString second = state_.PlayerNames[state_.PartnerSlot];
    showPlayers();
    // Every activation comes here: only a new name is handed on.
    setAccessibleNameIfNew(playerGlasses, QStringLiteral("Gläser von %1").arg(first));
    setAccessibleNameIfNew(partnerGlasses, QStringLiteral("Gläser von %1").arg(second));
    setAccessibleNameIfNew(playerGlass, QStringLiteral("Glas im Feld von %1").arg(first));
    setAccessibleNameIfNew(partnerGlass, QStringLiteral("Glas im Feld von %1").arg(second));
}

// Player 1 of the rules is the current game player and player 2 the partner, so exactly one name
// is lime.
void RudizezWindow::showPlayers() {
    const bool first = rules_.playerToMove() == 1;
    showToMove(playerName, state_.PlayerNames[state_.CurrentPlayer], first);
    showToMove(partnerName, state_.PlayerNames[state_.PartnerSlot], !first);
}

void RudizezWindow::takeMatch(Match match) {
    rules_.takeMatch(match);
    showState();
}

// Everything is redrawn from the rules: taken matches and emptied glasses are hidden, not deleted,
// and both counts follow.
void RudizezWindow::showState() {
    for (const Match match : RudizezRules::allMatches())
        control(*this, match)->setVisible(rules_.hasMatch(match));
    for (int number = 1; number <= RudizezRules::kGlasses; ++number)
        glass(number)->setVisible(rules_.hasGlass(number));
    playerGlasses->setValue(rules_.glassesOf(1));
    partnerGlasses->setValue(rules_.glassesOf(2));
    showPlayers();
    if (!rules_.ended()) return;
    // Both players' results go into one duel outcome, so the partner's glasses count as well as
    // the chooser's.
    closeWith(GameOutcome::duel(rules_.outcome(), rules_.partnerOutcome()));
}

// Makes the window for a caller that knows only FieldWindow.
std::unique_ptr<FieldWindow> makeRudizezWindow(Services& services, QWidget* parent) {
    return std::make_unique<RudizezWindow>(services, parent);
}

}  // namespace zw
