// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozidWindow.h"

namespace zw {

namespace {
constexpr QPoint kBinPlaces[RozidRules::kKinds] = {{16, 208}, {136, 208}, {256, 208}, {368, 208}};
constexpr QSize kBinSize(120, 180);
}  // namespace

QString RozidWindow::binName(int bin) {
    static const char* const kColours[RozidRules::kKinds] = {"blau", "braun", "gelb", "grün"};
    return QStringLiteral("Tonne ") + QString::fromUtf8(kColours[bin - 1]);
}

RozidWindow::RozidWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Rozid"), QSize(550, 412), Centre::Screen,
                     {.indispensable = QStringLiteral("Abfall.dll")}),
      rules_(services.state.Requirements, services.random, services.clock, sounds(), timer_) {
    setObjectName(QStringLiteral("RozidWindow"));
    setBackground(gamePicture(QStringLiteral("muelli.png")));

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    // The labels go first: the bins stand in front of them and take every click on a bin.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Treffer:"), QRect(488, 248, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Vergurkt:"), QRect(488, 312, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("So geht's:"), QRect(2, 370, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    fitWidth(
        makeLabel(this, QStringLiteral("Label6"),
                  QStringLiteral(
                      "Sortieren Sie den angezeigten Müll korrekt. Altpapier gehört in die blaue, "
                      "Biomüll in die braune, recyclingfähiges Ver-\r\npackungsmaterial in die "
                      "gelbe und Restmüll in die grüne Tonne. Umweltsünden werden mit "
                      "Striptease bestraft."),
                  QRect(2, 384, 544, 26), small, Qt::white),
        width() - 4);
    ltreffer = makeGreenCounter(this, QStringLiteral("ltreffer"), QStringLiteral("Treffer"),
                                QRect(488, 264, 47, 38));
    ldaneben = makeGreenCounter(this, QStringLiteral("ldaneben"), QStringLiteral("Vergurkt"),
                                QRect(487, 328, 47, 38));

    Image1 = new PictureBox(QStringLiteral("Image1"), QRect(216, 16, 150, 150), this);
    for (int bin = 1; bin <= RozidRules::kKinds; ++bin) {
        for (int frame = 0; frame < 2; ++frame)
            lids_[std::size_t(bin - 1)][std::size_t(frame)] =
                gamePicture(QStringLiteral("bin%1_%2.png").arg(bin).arg(frame));
        auto* picture = new PictureBox(QStringLiteral("m%1").arg(bin),
                                       QRect(kBinPlaces[bin - 1], kBinSize), this);
        picture->setTag(bin);
        picture->makeClickable(binName(bin));
        connect(picture, &PictureBox::buttonDown, this, [this, bin] { m1MouseDown(bin); });
        connect(picture, &PictureBox::buttonUp, this, [this, bin] { m1MouseUp(bin); });
        connect(picture, &PictureBox::clicked, this, [this, bin] { m1Click(bin); });
        m[std::size_t(bin - 1)] = picture;
    }

    Timer1 = &timer_.timer;
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &RozidWindow::Timer1Timer);

    rules_.setRepaint([this] { showState(); });
    showState();
}

void RozidWindow::m1MouseDown(int bin) {
    rules_.m1MouseDown(bin);
    showState();
}

void RozidWindow::m1MouseUp(int bin) {
    rules_.m1MouseUp(bin);
    showState();
}

void RozidWindow::m1Click(int bin) {
    rules_.m1Click(bin);
    showState();
}

void RozidWindow::Timer1Timer() {
    rules_.Timer1Timer();
    showState();
}

void RozidWindow::ShowTrash() {
    const QString piece = rules_.pictureName();
    if (piece == pieceShown_) return;
    pieceShown_ = piece;
    // A picture the library lacks leaves the place empty; the piece still has its kind.
    Library* library = indispensable();
    Image1->setPixmap(library ? libraryPicture(library->picture(piece), Image1->size())
                              : QPixmap());
    Image1->setAccessibleName(RozidRules::pieceName(rules_.kind(), rules_.number()));
}

void RozidWindow::showState() {
    ShowTrash();
    for (int bin = 1; bin <= RozidRules::kKinds; ++bin)
        m[std::size_t(bin - 1)]->setPixmap(
            lids_[std::size_t(bin - 1)][rules_.lidLifted(bin) ? 1 : 0]);
    ltreffer->setValue(rules_.hits());
    ldaneben->setValue(rules_.missesShown());
    if (!rules_.ended()) return;
    // The last hit or miss is on the counters before the window goes.
    ltreffer->repaint();
    ldaneben->repaint();
    closeWith(rules_.outcome());
}

std::unique_ptr<QDialog> makeRozidWindow(Services& services, QWidget* parent) {
    return std::make_unique<RozidWindow>(services, parent);
}

}  // namespace zw
