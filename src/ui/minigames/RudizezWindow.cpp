// SPDX-License-Identifier: GPL-3.0-or-later
#include "RudizezWindow.h"

#include "ui/kit/Accessibility.h"

namespace zw {

namespace {
constexpr int kMatchColumnX[4] = {32, 160, 288, 416};  // horizontal matches; vertical ones 16 left
constexpr int kHorizontalY[4] = {80, 208, 344, 480};
constexpr int kVerticalY[3] = {96, 232, 368};
constexpr int kGlassY[3] = {106, 242, 378};
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

// The player's name, lime for the player to move, red for the other; a screen reader hears
// "am Zug" instead.
void showToMove(QLabel* label, const QString& name, bool toMove) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toMove ? kLime : kRed);
    label->setPalette(palette);
    showName(label, name, label->width(), toMove ? QStringLiteral("am Zug") : QString());
}
}  // namespace

RudizezWindow::RudizezWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Rudizez's Corner"), QSize(640, 510),
                     Centre::Parent),
      state_(services.state),
      rules_(services.options, services.random, services.shelf, sounds(),
             [this](const QString& text) { Boxes::message(this, text); }) {
    setObjectName(QStringLiteral("RudizezWindow"));
    setBackground(gamePicture(QStringLiteral("rudizez.png")));

    const QPixmap glass = gamePicture(QStringLiteral("glass.png"));
    for (int k = 1; k <= RudizezRules::kGlasses; ++k) {
        const int row = (k - 1) / 3, column = (k - 1) % 3;
        auto* box = new PictureBox(QStringLiteral("g%1").arg(k),
                                   QRect(kMatchColumnX[column] + 10, kGlassY[row], 100, 100), this);
        box->setPixmap(glass);
        box->setAccessibleName(QStringLiteral("Glas %1").arg(k));
        g[std::size_t(k - 1)] = box;
    }
    auto makeMatch = [this](int tag, const QRect& place, const QPixmap& picture) {
        const QString name = (tag / 100 == 1 ? QStringLiteral("h") : QStringLiteral("v")) +
                             QString::number(tag % 100);
        auto* match = new PictureBox(name, place, this);
        match->setTag(tag);
        match->setPixmap(picture);
        match->makeClickable(QStringLiteral("Streichholz ") + name);
        connect(match, &PictureBox::clicked, this, [this, tag] { h11Click(tag); });
        return match;
    };
    const QPixmap lying = gamePicture(QStringLiteral("match_h.png"));
    const QPixmap standing = gamePicture(QStringLiteral("match_v.png"));
    for (int row = 1; row <= RudizezRules::kRows + 1; ++row)
        for (int column = 1; column <= RudizezRules::kColumns; ++column)
            h[std::size_t(row - 1)][std::size_t(column - 1)] =
                makeMatch(100 + 10 * row + column,
                          QRect(kMatchColumnX[column - 1], kHorizontalY[row - 1], 120, 25), lying);
    for (int row = 1; row <= RudizezRules::kRows; ++row)
        for (int column = 1; column <= RudizezRules::kColumns + 1; ++column)
            v[std::size_t(row - 1)][std::size_t(column - 1)] = makeMatch(
                200 + 10 * row + column,
                QRect(kMatchColumnX[column - 1] - 16, kVerticalY[row - 1], 25, 120), standing);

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

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(444, 270, 193, 228);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    makeScorePanel(1, 2, lpn1, Image35, lp1)->setObjectName(QStringLiteral("Panel2"));
    makeScorePanel(2, 114, lpn2, Image36, lp2)->setObjectName(QStringLiteral("Panel3"));
    // The names belong to the first activation; they are there from the start as well, so a
    // window manager that never activates the window cannot leave "Spieler1" on the panels.
    FormActivate();
    showState();
}

QFrame* RudizezWindow::makeScorePanel(int player, int top, QLabel*& name, PictureBox*& glass,
                                      CountLabel*& count) {
    auto* panel = new QFrame(Panel1);
    panel->setGeometry(2, top, 189, 112);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    // The glass picture is 100x100, centred in the 100x108 space on the panel's left.
    glass =
        new PictureBox(QStringLiteral("Image%1").arg(34 + player), QRect(2, 6, 100, 100), panel);
    glass->setPixmap(gamePicture(QStringLiteral("glass.png")));
    name = makeLabel(
        panel, QStringLiteral("lpn%1").arg(player), QStringLiteral("Spieler%1").arg(player),
        QRect(88, 8, 99, 14),
        {.pixels = 11, .bold = true, .underline = true, .family = QStringLiteral("MS Sans Serif")},
        player == 1 ? kLime : kRed);
    count = new CountLabel(QStringLiteral("lp%1").arg(player), RudizezRules::kGlasses, panel);
    placeLabel(count, QRect(136, 24, 51, 84), {.pixels = 72}, kLime);
    return panel;
}

PictureBox* RudizezWindow::matchByTag(int tag) const {
    if (!RudizezRules::validTag(tag)) return nullptr;
    const std::size_t row = std::size_t(tag / 10 % 10 - 1), column = std::size_t(tag % 10 - 1);
    return tag / 100 == 1 ? h[row][column] : v[row][column];
}

void RudizezWindow::FormActivate() {
    const QString first = state_.PlayerNames[state_.CurrentPlayer];
    const QString second = state_.PlayerNames[state_.PartnerSlot];
    showPlayers();
    // Every activation comes here: only a new name is handed on.
    setAccessibleNameIfNew(lp1, QStringLiteral("Gläser von %1").arg(first));
    setAccessibleNameIfNew(lp2, QStringLiteral("Gläser von %1").arg(second));
    setAccessibleNameIfNew(Image35, QStringLiteral("Glas im Feld von %1").arg(first));
    setAccessibleNameIfNew(Image36, QStringLiteral("Glas im Feld von %1").arg(second));
}

void RudizezWindow::showPlayers() {
    const bool first = rules_.playerToMove() == 1;
    showToMove(lpn1, state_.PlayerNames[state_.CurrentPlayer], first);
    showToMove(lpn2, state_.PlayerNames[state_.PartnerSlot], !first);
}

void RudizezWindow::h11Click(int tag) {
    rules_.h11Click(tag);
    showState();
}

void RudizezWindow::showState() {
    for (const auto& row : h)
        for (PictureBox* match : row) match->setVisible(rules_.hasMatch(match->tag()));
    for (const auto& row : v)
        for (PictureBox* match : row) match->setVisible(rules_.hasMatch(match->tag()));
    for (int k = 1; k <= RudizezRules::kGlasses; ++k)
        g[std::size_t(k - 1)]->setVisible(rules_.hasGlass(k));
    lp1->setValue(rules_.glassesOf(1));
    lp2->setValue(rules_.glassesOf(2));
    showPlayers();
    if (!rules_.ended()) return;
    state_.PartnerResult = rules_.partnerOutcome();
    closeWith(rules_.outcome());
}

std::unique_ptr<QDialog> makeRudizezWindow(Services& services, QWidget* parent) {
    return std::make_unique<RudizezWindow>(services, parent);
}

}  // namespace zw
