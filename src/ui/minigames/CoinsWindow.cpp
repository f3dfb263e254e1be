// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoinsWindow.h"

#include "ui/kit/Accessibility.h"

namespace zw {

namespace {
constexpr QPoint kCoinPlaces[CoinsRules::kCoins] = {{184, 160}, {272, 144}, {328, 200}, {248, 200},
                                                    {136, 224}, {152, 280}, {216, 280}, {280, 256},
                                                    {360, 264}, {312, 328}, {248, 368}, {184, 344}};
constexpr QSize kCoinSize(60, 60);

QString coinName(int tag) {
    return QStringLiteral("Münze %1").arg(tag);
}
}  // namespace

CoinsWindow::CoinsWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Coins"), QSize(600, 450), Centre::Parent),
      rules_(services.random, services.clock, sounds()) {
    setObjectName(QStringLiteral("CoinsWindow"));
    setBackground(gamePicture(QStringLiteral("coins.png")));
    for (int v = 1; v <= 9; ++v)
        faces_[std::size_t(v)] = gamePicture(QStringLiteral("coin%1.png").arg(v));

    const QPixmap back = gamePicture(QStringLiteral("coin_back.png"));
    for (int tag = 1; tag <= CoinsRules::kCoins; ++tag) {
        auto* coin = new PictureBox(QStringLiteral("c%1").arg(tag),
                                    QRect(kCoinPlaces[tag - 1], kCoinSize), this);
        coin->setTag(tag);
        coin->setPixmap(back);
        coin->makeClickable(coinName(tag));
        connect(coin, &PictureBox::clicked, this, [this, tag] { c1Click(tag); });
        c[std::size_t(tag - 1)] = coin;
    }
    for (int k = 1; k <= CoinsRules::kSlots; ++k)
        z[std::size_t(k - 1)] = new PictureBox(QStringLiteral("z%1").arg(k),
                                               QRect(QPoint(528, 64 * (k - 1)), kCoinSize), this);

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

    psumme =
        new CountLabel(QStringLiteral("psumme"), CoinsRules::kSlots * CoinsRules::kMaxValue, this);
    psumme->setAccessibleName(QStringLiteral("Summe"));
    psumme->setGeometry(464, 384, 49, 25);
    psumme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    psumme->setLineWidth(2);
    psumme->setAlignment(Qt::AlignCenter);
    psumme->setFont(gameFont({.pixels = 16, .bold = true}));
    psumme->setAutoFillBackground(true);
    QPalette palette = psumme->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    psumme->setPalette(palette);

    SpeedButton1 = makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Ende"),
                                  QRect(464, 416, 49, 25), smallBold, Qt::white);
    connect(SpeedButton1, &QPushButton::clicked, this, &CoinsWindow::SpeedButton1Click);

    rules_.setRepaint([this] { showState(); });
    showState();
}

void CoinsWindow::c1Click(int tag) {
    rules_.c1Click(tag);
    showState();
    closeIfDone();
}

void CoinsWindow::SpeedButton1Click() {
    rules_.SpeedButton1Click();
    showState();
    closeIfDone();
}

void CoinsWindow::showState() {
    psumme->setValue(rules_.sum());
    for (int tag = 1; tag <= CoinsRules::kCoins; ++tag) {
        PictureBox* coin = c[std::size_t(tag - 1)];
        const bool turned = rules_.isTurned(tag);
        coin->setVisible(!turned);
        const QString name =
            turned ? coinName(tag) + QStringLiteral(": %1").arg(rules_.value(tag)) : coinName(tag);
        if (coin->accessibleName() != name) coin->makeClickable(name);
    }
    for (int k = 1; k <= CoinsRules::kSlots; ++k) {
        const int v = rules_.slotValue(k);
        z[std::size_t(k - 1)]->setPixmap(v ? faces_[std::size_t(v)] : QPixmap());
        // The turned coins leave the table; what they showed stays readable here. Only a slot
        // that changed is announced again.
        setAccessibleNameIfNew(z[std::size_t(k - 1)],
                               QStringLiteral("Aufgedeckt %1: %2")
                                   .arg(k)
                                   .arg(v ? QString::number(v) : QStringLiteral("leer")));
    }
}

void CoinsWindow::closeIfDone() {
    // A click during the closing wait gets here too, but done() only turns true after it.
    if (rules_.done()) closeWith(rules_.outcome());
}

std::unique_ptr<QDialog> makeCoinsWindow(Services& services, QWidget* parent) {
    return std::make_unique<CoinsWindow>(services, parent);
}

}  // namespace zw
