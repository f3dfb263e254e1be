// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozidWindow.h"

namespace zw {

namespace {
// Left edges of bins 1..4 on one floor line at y 208.
constexpr std::array<QPoint, RozidRules::kKinds> kBinPlaces = {
    {{16, 208}, {136, 208}, {256, 208}, {368, 208}}};
constexpr QSize kBinSize(120, 180);
}  // namespace

// The colour list follows bin order, so binName(3) is "Tonne gelb"; fromUtf8 keeps the umlaut of
// "grün" intact.
QString RozidWindow::binName(int bin) {
    static const std::array<const char*, RozidRules::kKinds> kColours = {"blau", "braun", "gelb",
                                                                         "grün"};
    return QStringLiteral("Tonne ") + QString::fromUtf8(numbered(kColours, bin));
}

// "Abfall.dll" is opened before the sounds and the rules, and without it the program ends; its
// pictures are the pieces of rubbish. The sounds come from the usual source, as
// soundsInIndispensable stays false.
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
    // Each label is made at zero size and grown by adjustSize to fit its text.
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Vergurkt:"), QRect(488, 312, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("So geht's:"), QRect(2, 370, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    // The limit keeps 2 pixels of margin on both sides: at 550 pixels wide the text may grow to
    // 546 from x 2.
    fitWidth(
        makeLabel(this, QStringLiteral("Label6"),
                  QStringLiteral(
                      "Sortieren Sie den angezeigten Müll korrekt. Altpapier gehört in die blaue, "
                      "Biomüll in die braune, recyclingfähiges Ver-\r\npackungsmaterial in die "
                      "gelbe und Restmüll in die grüne Tonne. Umweltsünden werden mit "
                      "Striptease bestraft."),
                  QRect(2, 384, 544, 26), small, Qt::white),
        width() - 4);
    // Both counters come from makeGreenCounter, with two digits each.
    hitCounter = makeGreenCounter(this, QStringLiteral("ltreffer"), QStringLiteral("Treffer"),
                                  QRect(488, 264, 47, 38));
    missCounter = makeGreenCounter(this, QStringLiteral("ldaneben"), QStringLiteral("Vergurkt"),
                                   QRect(487, 328, 47, 38));

    piecePicture = new PictureBox(QStringLiteral("Image1"), QRect(216, 16, 150, 150), this);
    for (int bin = 1; bin <= RozidRules::kKinds; ++bin) {
        // Two pictures per bin, closed and lifted: bin 2 lifted is "bin2_1.png".
        for (int frame = 0; frame < 2; ++frame)
            numbered(lids_, bin)[std::size_t(frame)] =
                gamePicture(QStringLiteral("bin%1_%2.png").arg(bin).arg(frame));
        auto* picture = new PictureBox(QStringLiteral("m%1").arg(bin),
                                       QRect(numbered(kBinPlaces, bin), kBinSize), this);
        // The tag carries the bin number, 1..4.
        picture->setTag(bin);
        picture->makeClickable(binName(bin));
        // Pressing lifts the lid and releasing lowers it; a full click then sorts the shown piece
        // into that bin, all decided by the rules.
        connect(picture, &PictureBox::buttonDown, this, [this, bin] { pressBin(bin); });
        connect(picture, &PictureBox::buttonUp, this, [this, bin] { releaseBin(bin); });
        connect(picture, &PictureBox::clicked, this, [this, bin] { sortInto(bin); });
        numbered(bins, bin) = picture;
    }

    // The piece timer is the one in timer_, which the rules also hold; each beat asks them for the
    // next piece.
    pieceTimer = &timer_.timer;
    pieceTimer->setObjectName(QStringLiteral("Timer1"));
    connect(pieceTimer, &QTimer::timeout, this, &RozidWindow::showNextPiece);

    // The rules can have the window redrawn themselves, not only after the handlers below.
    rules_.setRepaint([this] { showState(); });
    showState();
}

void RozidWindow::pressBin(int bin) {
    rules_.pressBin(bin);
    showState();
}

void RozidWindow::releaseBin(int bin) {
    rules_.releaseBin(bin);
    showState();
}

void RozidWindow::sortInto(int bin) {
    rules_.sortInto(bin);
    showState();
}

void RozidWindow::showNextPiece() {
    rules_.showNextPiece();
    showState();
}

void RozidWindow::showPiece() {
    const QString piece = rules_.pictureName();
    // The picture is loaded only when the piece's name changes; pieceShown_ starts empty.
    if (piece == pieceShown_) return;
    pieceShown_ = piece;
    // A picture the library lacks leaves the place empty; the piece still has its kind.
    Library* library = indispensable();
    // The library picture is scaled to the 150-pixel box.
    piecePicture->setPixmap(library ? libraryPicture(library->picture(piece), piecePicture->size())
                                    : QPixmap());
    // The accessible name comes from the piece's kind and number, not from its picture, so it is
    // set even when the picture is missing.
    piecePicture->setAccessibleName(RozidRules::pieceName(rules_.kind(), rules_.number()));
}

void RozidWindow::showState() {
    showPiece();
    for (int number = 1; number <= RozidRules::kKinds; ++number)
        bin(number)->setPixmap(numbered(lids_, number)[rules_.lidLifted(number) ? 1 : 0]);
    hitCounter->setValue(rules_.hits());
    // The miss counter shows the rules' missesShown value.
    missCounter->setValue(rules_.missesShown());
    if (!rules_.ended()) return;
    // The last hit or miss is on the counters before the window goes.
    hitCounter->repaint();
    missCounter->repaint();
    closeWith(rules_.outcome());
}

// Makes the window for a caller that knows only FieldWindow.
std::unique_ptr<FieldWindow> makeRozidWindow(Services& services, QWidget* parent) {
    return std::make_unique<RozidWindow>(services, parent);
}

}  // namespace zw
