// SPDX-License-Identifier: GPL-3.0-or-later
#include "DezovOzirozWindow.h"

#include "ui/kit/Accessibility.h"

#include <QGraphicsDropShadowEffect>

namespace zw {

namespace {
// Top-left pixel of each grid column and row, indexed by number minus one: row 2, column 3 sits at
// (118, 69).
constexpr int kColumnX[DezovOzirozRules::kColumns] = {21, 70, 118, 166};
constexpr int kRowY[DezovOzirozRules::kRows] = {22, 69, 116};
// Fixed places of the four dice on the round board, in die order.
constexpr QPoint kDiePlaces[DezovOzirozRules::kDice] = {
    {240, 112}, {280, 80}, {288, 120}, {328, 96}};
constexpr QSize kDieSize(31, 31);
// Each tumbling frame stays 70 ms, about fourteen frames a second.
constexpr int kRollFrameMs = 70;

// The frames of the tumbling dice, side by side in one strip; a strip painted for a
// high-density screen is cut in its own, finer pixels.
QList<QPixmap> cutStrip(const QPixmap& strip, QSize frameSize) {
    // The frame size is scaled by the strip's pixel ratio: 31x31 at ratio 2 cuts 62x62 pixels. The
    // loop stops once less than a whole frame is left, so a partial frame at the end is dropped,
    // and a strip narrower than one frame gives an empty list.
    QList<QPixmap> frames;
    const qreal ratio = strip.devicePixelRatio();
    const QSize frame = (QSizeF(frameSize) * ratio).toSize();
    for (int x = 0; x + frame.width() <= strip.width(); x += frame.width()) {
        QPixmap cut = strip.copy(QRect(QPoint(x, 0), frame));
        // Each cut keeps the strip's ratio, so it still draws at 31x31 on screen.
        cut.setDevicePixelRatio(ratio);
        frames.append(cut);
    }
    return frames;
}

QString dieName(int die) {
    return QStringLiteral("Würfel %1").arg(die);
}
}  // namespace

DezovOzirozWindow::DezovOzirozWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Dezov Oziroz"), QSize(400, 300),
                     Centre::Parent),
      rules_(services.random, services.clock, sounds(), services.state.Requirements) {
    setObjectName(QStringLiteral("DezovOzirozWindow"));
    setBackground(gamePicture(QStringLiteral("dice_bg.png")));
    // Only faces_[1] to faces_[6] are loaded; faces_[0] stays an empty pixmap.
    for (int v = 1; v <= 6; ++v)
        faces_[std::size_t(v)] = gamePicture(QStringLiteral("die%1.png").arg(v));
    // If the strip gives no frames, tumbling_ stays empty and showDice never rolls, showing values
    // straight away.
    tumbling_ = cutStrip(gamePicture(QStringLiteral("dice_roll.png")), kDieSize);
    // The rules wait out the rolling sound in a pause that serves this window's timers, so the
    // dice tumble until the throw shows its values.
    rollTimer = new QTimer(this);
    rollTimer->setObjectName(QStringLiteral("rollTimer"));
    rollTimer->setInterval(kRollFrameMs);
    connect(rollTimer, &QTimer::timeout, this, [this] {
        // rollStep_ only grows; showDice takes it modulo the frame count to pick each die's frame.
        ++rollStep_;
        showDice();
    });

    // Cells are named p<row><column>, so p23 is row 2, column 3, placed at (118, 69).
    for (int row = 1; row <= DezovOzirozRules::kRows; ++row)
        for (int column = 1; column <= DezovOzirozRules::kColumns; ++column)
            gridCell(row, column) = new PictureBox(
                QStringLiteral("p%1%2").arg(row).arg(column),
                QRect(QPoint(kColumnX[indexOfNumber(column)], kRowY[indexOfNumber(row)]), kDieSize),
                this);
    for (int number = 1; number <= DezovOzirozRules::kDice; ++number) {
        PictureBox*& box = die(number);
        box = new PictureBox(QStringLiteral("id%1").arg(number),
                             QRect(kDiePlaces[indexOfNumber(number)], kDieSize), this);
        box->setTag(number);
        box->makeClickable(dieName(number));
        // The die number is captured by value, so each box asks the rules to move its own die.
        connect(box, &PictureBox::clicked, this, [this, number] { moveSix(number); });
    }

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    const FontSpec count{.pixels = 16, .bold = true, .family = QStringLiteral("MS Sans Serif")};
    const QColor yellow(255, 255, 0);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Runde:"), QRect(4, 168, 42, 13),
              smallBold, Qt::white, Qt::AlignRight | Qt::AlignTop);
    roundCounter = new CountLabel(QStringLiteral("lr"), 3, this);
    placeLabel(roundCounter, QRect(48, 163, 24, 19), count, yellow);
    roundCounter->setAccessibleName(QStringLiteral("Runde"));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Wurf:"), QRect(4, 188, 42, 13),
              smallBold, Qt::white, Qt::AlignRight | Qt::AlignTop);
    throwCounter = new CountLabel(QStringLiteral("lw"), 3, this);
    placeLabel(throwCounter, QRect(48, 183, 24, 19), count, yellow);
    throwCounter->setAccessibleName(QStringLiteral("Wurf"));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("So geht's:"), QRect(4, 230, 58, 13),
              smallBold, Qt::white);
    fitWidth(makeLabel(
        this, QStringLiteral("Label6"),
        QStringLiteral("In drei Spielrunden mit je drei Würfen müssen so viele Sechsen\r\nwie "
                       "möglich in das Gitter verfrachtet werden.\r\nEine Runde kann "
                       "vorzeitig beendet werden. Für jede übrig gebliebene\r\nEins wird "
                       "wieder eine Sechs aus dem Gitter entfernt."),
        QRect(4, 246, 330, 52), small, Qt::white));

    throwButton = makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Würfeln"),
                                 QRect(260, 160, 97, 22), smallBold, Qt::white);
    endRoundButton = makeFlatButton(this, QStringLiteral("SpeedButton2"), rules_.endRoundCaption(),
                                    QRect(260, 192, 97, 22), smallBold, QColor(255, 0, 0));
    // White and red text on the light board read better with a dark edge.
    for (QPushButton* button : {throwButton, endRoundButton}) {
        auto* shadow = new QGraphicsDropShadowEffect(button);
        shadow->setBlurRadius(3);
        shadow->setOffset(1, 1);
        shadow->setColor(QColor(0, 0, 0, 220));
        button->setGraphicsEffect(shadow);
    }
    connect(throwButton, &QPushButton::clicked, this, &DezovOzirozWindow::throwDice);
    connect(endRoundButton, &QPushButton::clicked, this, &DezovOzirozWindow::endRound);

    // With this hook the rules can redraw the window while they wait inside their own calls, not
    // only after a button handler returns.
    rules_.setRepaint([this] { showState(); });
    showState();
}

void DezovOzirozWindow::throwDice() {
    rules_.throwDice();
    showState();
}

void DezovOzirozWindow::moveSix(int die) {
    rules_.moveSix(die);
    showState();
}

void DezovOzirozWindow::endRound() {
    rules_.endRound();
    showState();
    // showState runs first so the final grid and counts are on screen; the window closes only when
    // the rules report the game done.
    if (rules_.done()) closeWith(rules_.outcome());
}

// Rebuilds the whole view from the rules: grid, dice, both counts, and the two buttons' enabled
// state and caption.
void DezovOzirozWindow::showState() {
    for (int row = 1; row <= DezovOzirozRules::kRows; ++row)
        for (int column = 1; column <= DezovOzirozRules::kColumns; ++column) {
            PictureBox* cell = gridCell(row, column);
            const bool six = rules_.cell(row, column);
            cell->setPixmap(six ? faces_[6] : QPixmap());
            // What the grid holds, for those who cannot see it; every repaint comes here, and
            // only a cell that changed is announced again.
            setAccessibleNameIfNew(
                cell, QStringLiteral("Gitter %1-%2: %3")
                          .arg(row)
                          .arg(column)
                          .arg(six ? QStringLiteral("Sechs") : QStringLiteral("leer")));
        }
    showDice();
    roundCounter->setValue(rules_.shownRound());
    throwCounter->setValue(rules_.shownThrows());
    throwButton->setEnabled(rules_.throwEnabled());
    endRoundButton->setEnabled(rules_.endRoundEnabled());
    endRoundButton->setText(rules_.endRoundCaption());
}

void DezovOzirozWindow::showDice() {
    // The dice tumble only while the rules are busy and frames exist.
    const bool rolling = rules_.busy() && !tumbling_.isEmpty();
    // QTimer::start restarts a running timer, so it is called only when the timer is idle;
    // otherwise every repaint would push the next frame back.
    if (rolling && !rollTimer->isActive()) rollTimer->start();
    if (!rolling) rollTimer->stop();
    for (int number = 1; number <= DezovOzirozRules::kDice; ++number) {
        PictureBox* box = die(number);
        const int v = rules_.die(number);
        // A die the rules report as moved keeps its face while the others tumble.
        if (rolling && !rules_.moved(number)) {
            // Each die at its own point of the tumble, so the four do not turn in step.
            box->setPixmap(tumbling_[(rollStep_ + 2 * number) % tumbling_.size()]);
        } else {
            // A value of 0 leaves the box empty.
            box->setPixmap(v ? faces_[std::size_t(v)] : QPixmap());
        }
        // Reads as "Würfel 2: 5" once the die has a value, and as "Würfel 2" otherwise;
        // makeClickable runs only when that name changes.
        const QString name = v ? dieName(number) + QStringLiteral(": %1").arg(v) : dieName(number);
        if (box->accessibleName() != name) box->makeClickable(name);
    }
}

std::unique_ptr<FieldWindow> makeDezovOzirozWindow(Services& services, QWidget* parent) {
    return std::make_unique<DezovOzirozWindow>(services, parent);
}

}  // namespace zw
