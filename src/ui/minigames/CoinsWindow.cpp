// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoinsWindow.h"

#include "ui/kit/Accessibility.h"

namespace zw {

namespace {
// Top-left corner of each coin's box on the table, looked up through indexOfNumber(number) rather
// than by the coin's number itself. Together with kCoinSize, each corner gives a 60×60 box.
constexpr QPoint kCoinPlaces[CoinsRules::kCoins] = {{184, 160}, {272, 144}, {328, 200}, {248, 200},
                                                    {136, 224}, {152, 280}, {216, 280}, {280, 256},
                                                    {360, 264}, {312, 328}, {248, 368}, {184, 344}};
constexpr QSize kCoinSize(60, 60);

// The base of a coin's accessible name. showState adds ": value" to it once the coin is turned, so
// the name changes exactly when the coin does.
QString coinName(int coin) {
    return QStringLiteral("Münze %1").arg(coin);
}
}  // namespace

// The rules get the shared random source, clock and sounds. The window only draws what the rules
// report and passes clicks on to them.
CoinsWindow::CoinsWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Coins"), QSize(600, 450), Centre::Parent),
      rules_(services.random, services.clock, sounds()) {
    setObjectName(QStringLiteral("CoinsWindow"));
    setBackground(gamePicture(QStringLiteral("coins.png")));
    // faces_ is indexed by the coin's value, 1 to 9, so index 0 is never filled. showState treats
    // a slot value of 0 as empty and never reads that entry.
    for (int v = 1; v <= 9; ++v)
        faces_[std::size_t(v)] = gamePicture(QStringLiteral("coin%1.png").arg(v));

    const QPixmap back = gamePicture(QStringLiteral("coin_back.png"));
    // Every coin starts face down. The lambda captures the coin's number, so a click tells
    // turnCoin which coin it was and does not rely on the box's tag.
    for (int number = 1; number <= CoinsRules::kCoins; ++number) {
        PictureBox*& box = coin(number);
        box = new PictureBox(QStringLiteral("c%1").arg(number),
                             QRect(kCoinPlaces[indexOfNumber(number)], kCoinSize), this);
        box->setTag(number);
        box->setPixmap(back);
        box->makeClickable(coinName(number));
        connect(box, &PictureBox::clicked, this, [this, number] { turnCoin(number); });
    }
    // The column of turned coins, slot 1 at the top.
    for (int slot = 1; slot <= CoinsRules::kSlots; ++slot)
        turnedCoin(slot) = new PictureBox(QStringLiteral("z%1").arg(slot),
                                          QRect(QPoint(528, 64 * (slot - 1)), kCoinSize), this);

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("So geht's:"), QRect(352, 0, 58, 13),
              smallBold, Qt::white);
    fitWidth(makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Wer seine Klamotten behalten\r\nwill, sorgt besser dafür, dass "
                       "\r\ner/sie die Summe von 21 nicht\r\nüberschreitet.\r\nGewonnen hat "
                       "man diese Run-\r\nde bei einer Summe von min-\r\ndestens 17 oder "
                       "wenn sieben\r\nMünzen aufgedeckt sind, und\r\nweniger als 21 "
                       "gezählt wurden."),
        QRect(352, 16, 147, 117), small, Qt::white));

    // The counter's upper bound is every slot holding the highest value, the largest sum the
    // column can show.
    sumCounter =
        new CountLabel(QStringLiteral("psumme"), CoinsRules::kSlots * CoinsRules::kMaxValue, this);
    sumCounter->setAccessibleName(QStringLiteral("Summe"));
    sumCounter->setGeometry(464, 384, 49, 25);
    sumCounter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sumCounter->setLineWidth(2);
    sumCounter->setAlignment(Qt::AlignCenter);
    sumCounter->setFont(gameFont({.pixels = 16, .bold = true}));
    sumCounter->setAutoFillBackground(true);
    QPalette palette = sumCounter->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    sumCounter->setPalette(palette);

    endButton = makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Ende"),
                               QRect(464, 416, 49, 25), smallBold, Qt::white);
    connect(endButton, &QPushButton::clicked, this, &CoinsWindow::stop);

    // The rules call this whenever they ask for a repaint, so the window redraws for those changes
    // as well as after a click.
    rules_.setRepaint([this] { showState(); });
    showState();
}

// Order matters here: redraw first, so the last coin shows, and only then check whether the round
// is over.
void CoinsWindow::turnCoin(int coin) {
    rules_.turnCoin(coin);
    showState();
    closeIfDone();
}

// The end button stops the round through the rules, then follows the same redraw-and-check path as
// a click on a coin.
void CoinsWindow::stop() {
    rules_.stop();
    showState();
    closeIfDone();
}

void CoinsWindow::showState() {
    sumCounter->setValue(rules_.sum());
    for (int number = 1; number <= CoinsRules::kCoins; ++number) {
        PictureBox* box = coin(number);
        const bool turned = rules_.isTurned(number);
        // A turned coin leaves the table. Its value appears in the slot column instead.
        box->setVisible(!turned);
        const QString name =
            turned ? coinName(number) + QStringLiteral(": %1").arg(rules_.value(number))
                   : coinName(number);
        // The name is set again only when it has changed, because each makeClickable call makes a
        // screen reader announce the coin anew.
        if (box->accessibleName() != name) box->makeClickable(name);
    }
    for (int slot = 1; slot <= CoinsRules::kSlots; ++slot) {
        const int v = rules_.slotValue(slot);
        // A value of 0 marks an empty slot, which gets an empty pixmap instead of a face.
        turnedCoin(slot)->setPixmap(v ? faces_[std::size_t(v)] : QPixmap());
        // The turned coins leave the table; what they showed stays readable here. Only a slot
        // that changed is announced again.
        setAccessibleNameIfNew(turnedCoin(slot),
                               QStringLiteral("Aufgedeckt %1: %2")
                                   .arg(slot)
                                   .arg(v ? QString::number(v) : QStringLiteral("leer")));
    }
}

// Called after every move. closeWith receives the rules' outcome, so the result is decided by the
// rules and not by the window.
void CoinsWindow::closeIfDone() {
    // A click during the closing wait gets here too, but done() only turns true after it.
    if (rules_.done()) closeWith(rules_.outcome());
}

// The window is returned as a FieldWindow, and the caller owns it.
std::unique_ptr<FieldWindow> makeCoinsWindow(Services& services, QWidget* parent) {
    return std::make_unique<CoinsWindow>(services, parent);
}

}  // namespace zw
