// SPDX-License-Identifier: GPL-3.0-or-later
#include "DezovOzirozWindow.h"

#include "ui/kit/Accessibility.h"

#include <QGraphicsDropShadowEffect>

namespace zw {

namespace {
constexpr int kColumnX[DezovOzirozRules::kColumns] = {21, 70, 118, 166};
constexpr int kRowY[DezovOzirozRules::kRows] = {22, 69, 116};
constexpr QPoint kDiePlaces[DezovOzirozRules::kDice] = {
    {240, 112}, {280, 80}, {288, 120}, {328, 96}};
constexpr QSize kDieSize(31, 31);
constexpr int kRollFrameMs = 70;

// The frames of the tumbling dice, side by side in one strip; a strip painted for a
// high-density screen is cut in its own, finer pixels.
QList<QPixmap> cutStrip(const QPixmap& strip, QSize frameSize) {
    QList<QPixmap> frames;
    const qreal ratio = strip.devicePixelRatio();
    const QSize frame = (QSizeF(frameSize) * ratio).toSize();
    for (int x = 0; x + frame.width() <= strip.width(); x += frame.width()) {
        QPixmap cut = strip.copy(QRect(QPoint(x, 0), frame));
        cut.setDevicePixelRatio(ratio);
        frames.append(cut);
    }
    return frames;
}

QString dieName(int tag) {
    return QStringLiteral("Würfel %1").arg(tag);
}
}  // namespace

DezovOzirozWindow::DezovOzirozWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Dezov Oziroz"), QSize(400, 300),
                     Centre::Parent),
      rules_(services.random, services.clock, sounds(), services.state.Requirements) {
    setObjectName(QStringLiteral("DezovOzirozWindow"));
    setBackground(gamePicture(QStringLiteral("dice_bg.png")));
    for (int v = 1; v <= 6; ++v)
        faces_[std::size_t(v)] = gamePicture(QStringLiteral("die%1.png").arg(v));
    tumbling_ = cutStrip(gamePicture(QStringLiteral("dice_roll.png")), kDieSize);
    // The rules wait out the rolling sound in a pause that serves this window's timers, so the
    // dice tumble until the throw shows its values.
    rollTimer = new QTimer(this);
    rollTimer->setObjectName(QStringLiteral("rollTimer"));
    rollTimer->setInterval(kRollFrameMs);
    connect(rollTimer, &QTimer::timeout, this, [this] {
        ++rollStep_;
        showDice();
    });

    for (int r = 1; r <= DezovOzirozRules::kRows; ++r)
        for (int col = 1; col <= DezovOzirozRules::kColumns; ++col)
            p[std::size_t(r - 1)][std::size_t(col - 1)] =
                new PictureBox(QStringLiteral("p%1%2").arg(r).arg(col),
                               QRect(QPoint(kColumnX[col - 1], kRowY[r - 1]), kDieSize), this);
    for (int tag = 1; tag <= DezovOzirozRules::kDice; ++tag) {
        auto* die = new PictureBox(QStringLiteral("id%1").arg(tag),
                                   QRect(kDiePlaces[tag - 1], kDieSize), this);
        die->setTag(tag);
        die->makeClickable(dieName(tag));
        connect(die, &PictureBox::clicked, this, [this, tag] { id1Click(tag); });
        id[std::size_t(tag - 1)] = die;
    }

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    const FontSpec count{.pixels = 16, .bold = true, .family = QStringLiteral("MS Sans Serif")};
    const QColor yellow(255, 255, 0);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Runde:"), QRect(4, 168, 42, 13),
              smallBold, Qt::white, Qt::AlignRight | Qt::AlignTop);
    lr = new CountLabel(QStringLiteral("lr"), 3, this);
    placeLabel(lr, QRect(48, 163, 24, 19), count, yellow);
    lr->setAccessibleName(QStringLiteral("Runde"));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Wurf:"), QRect(4, 188, 42, 13),
              smallBold, Qt::white, Qt::AlignRight | Qt::AlignTop);
    lw = new CountLabel(QStringLiteral("lw"), 3, this);
    placeLabel(lw, QRect(48, 183, 24, 19), count, yellow);
    lw->setAccessibleName(QStringLiteral("Wurf"));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("So geht's:"), QRect(4, 230, 58, 13),
              smallBold, Qt::white);
    fitWidth(makeLabel(
        this, QStringLiteral("Label6"),
        QStringLiteral("In drei Spielrunden mit je drei Würfen müssen so viele Sechsen\r\nwie "
                       "möglich in das Gitter verfrachtet werden.\r\nEine Runde kann "
                       "vorzeitig beendet werden. Für jede übrig gebliebene\r\nEins wird "
                       "wieder eine Sechs aus dem Gitter entfernt."),
        QRect(4, 246, 330, 52), small, Qt::white));

    SpeedButton1 = makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Würfeln"),
                                  QRect(260, 160, 97, 22), smallBold, Qt::white);
    SpeedButton2 = makeFlatButton(this, QStringLiteral("SpeedButton2"), rules_.endRoundCaption(),
                                  QRect(260, 192, 97, 22), smallBold, QColor(255, 0, 0));
    // White and red text on the light board read better with a dark edge.
    for (QPushButton* button : {SpeedButton1, SpeedButton2}) {
        auto* shadow = new QGraphicsDropShadowEffect(button);
        shadow->setBlurRadius(3);
        shadow->setOffset(1, 1);
        shadow->setColor(QColor(0, 0, 0, 220));
        button->setGraphicsEffect(shadow);
    }
    connect(SpeedButton1, &QPushButton::clicked, this, &DezovOzirozWindow::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DezovOzirozWindow::SpeedButton2Click);

    rules_.setRepaint([this] { showState(); });
    showState();
}

void DezovOzirozWindow::SpeedButton1Click() {
    rules_.SpeedButton1Click();
    showState();
}

void DezovOzirozWindow::id1Click(int tag) {
    rules_.id1Click(tag);
    showState();
}

void DezovOzirozWindow::SpeedButton2Click() {
    rules_.SpeedButton2Click();
    showState();
    if (rules_.done()) closeWith(rules_.outcome());
}

void DezovOzirozWindow::showState() {
    for (int r = 1; r <= DezovOzirozRules::kRows; ++r)
        for (int col = 1; col <= DezovOzirozRules::kColumns; ++col) {
            PictureBox* cell = p[std::size_t(r - 1)][std::size_t(col - 1)];
            const bool six = rules_.cell(r, col);
            cell->setPixmap(six ? faces_[6] : QPixmap());
            // What the grid holds, for those who cannot see it; every repaint comes here, and
            // only a cell that changed is announced again.
            setAccessibleNameIfNew(
                cell, QStringLiteral("Gitter %1-%2: %3")
                          .arg(r)
                          .arg(col)
                          .arg(six ? QStringLiteral("Sechs") : QStringLiteral("leer")));
        }
    showDice();
    lr->setValue(rules_.shownRound());
    lw->setValue(rules_.shownThrows());
    SpeedButton1->setEnabled(rules_.throwEnabled());
    SpeedButton2->setEnabled(rules_.endRoundEnabled());
    SpeedButton2->setText(rules_.endRoundCaption());
}

void DezovOzirozWindow::showDice() {
    const bool rolling = rules_.busy() && !tumbling_.isEmpty();
    if (rolling && !rollTimer->isActive()) rollTimer->start();
    if (!rolling) rollTimer->stop();
    for (int tag = 1; tag <= DezovOzirozRules::kDice; ++tag) {
        PictureBox* die = id[std::size_t(tag - 1)];
        const int v = rules_.die(tag);
        if (rolling && !rules_.moved(tag)) {
            // Each die at its own point of the tumble, so the four do not turn in step.
            die->setPixmap(tumbling_[(rollStep_ + 2 * tag) % tumbling_.size()]);
        } else {
            die->setPixmap(v ? faces_[std::size_t(v)] : QPixmap());
        }
        const QString name = v ? dieName(tag) + QStringLiteral(": %1").arg(v) : dieName(tag);
        if (die->accessibleName() != name) die->makeClickable(name);
    }
}

std::unique_ptr<QDialog> makeDezovOzirozWindow(Services& services, QWidget* parent) {
    return std::make_unique<DezovOzirozWindow>(services, parent);
}

}  // namespace zw
