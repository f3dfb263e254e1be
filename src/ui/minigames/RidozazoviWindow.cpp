// SPDX-License-Identifier: GPL-3.0-or-later
#include "RidozazoviWindow.h"

#include "ui/kit/Accessibility.h"

#include <QApplication>
#include <QFrame>

namespace zw {

namespace {
// Column lefts and row tops step by 120, the blob size, so the frames tile without gaps: three
// rows of four.
constexpr int kColumnX[4] = {8, 128, 248, 368};
constexpr int kRowY[3] = {80, 200, 320};
constexpr QSize kBlobSize(120, 120);

QString blobName(int number) {
    return QStringLiteral("Gebilde %1").arg(number);
}
}  // namespace

// sounds() is built by the base class before rules_, and timer_ is declared before rules_, so both
// exist when the rules receive them; *this is handed on as the GameAnimations through which the
// rules run, stop and read the blobs.
RidozazoviWindow::RidozazoviWindow(Services& services, QWidget* parent)
    : MiniGameDialog(services, parent, QStringLiteral("Ridozazovi's Rache"), QSize(600, 450),
                     Centre::Screen),
      rules_(services.state.Requirements, services.random, services.clock, sounds(), timer_,
             *this) {
    setObjectName(QStringLiteral("RidozazoviWindow"));
    setBackground(gamePicture(QStringLiteral("ridozazovi.png")));

    const QPixmap strip = gamePicture(QStringLiteral("blobs.png"));
    QPalette woodEdges = palette();
    woodEdges.setColor(QPalette::Light, QColor(0xc0, 0x60, 0x48));
    woodEdges.setColor(QPalette::Dark, QColor(0x20, 0x00, 0x00));
    for (int number = 1; number <= RidozazoviRules::kBlobs; ++number) {
        // Blobs fill row by row: blob 6 has index 5, so column 5 % 4 = 1 (x 128) and row 5 / 4 = 1
        // (y 200).
        const QRect place(QPoint(kColumnX[(number - 1) % 4], kRowY[(number - 1) / 4]), kBlobSize);
        // The thin lowered frame lies behind the blob, which is drawn transparent over it; its
        // edges are shades of the wood rather than white lines across the board.
        auto* frame = new QFrame(this);
        frame->setGeometry(place);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        frame->setPalette(woodEdges);
        // Made after its frame, the blob is the later sibling and so is stacked above it.
        auto* blob = new FrameAnimation(QStringLiteral("a%1").arg(number), kBlobSize, this);
        blob->move(place.topLeft());
        blob->setStrip(strip);
        blob->setInterval(RidozazoviRules::kFrameMs);
        // Each blob starts still on its first frame until the rules set it running.
        blob->showFrame(0);
        blob->setAccessibleName(blobName(number));
        blob->setCursor(Qt::PointingHandCursor);
        connect(blob, &FrameAnimation::clicked, this, [this, number] { toggleBlob(number); });
        numbered(blobs, number) = blob;
    }

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("So geht's:"), QRect(499, 80, 97, 13),
              smallBold, Qt::white);
    fitWidth(
        makeLabel(this, QStringLiteral("Label5"),
                  QStringLiteral(
                      "Halten Sie diese ani-\r\nmierten Gebilde an, \r\nund zwar so, daß al-\r\n"
                      "le an einer beliebi-\r\ngen identischen Po-\r\nsition stehen blei-\r\n"
                      "ben.\r\nBehalten Sie dabei \r\ndie Uhr rechts un-\r\nten im Auge, denn "
                      "\r\nwenn Sie es inner-\r\nhalb der gegebe-\r\nnen Zeit nicht \r\n"
                      "schaffen, dann \r\nist ein kleiner\r\nStriptease fällig..."),
                  QRect(499, 96, 97, 208), small, Qt::white),
        97);  // the dark panel of the wood ends there
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Zeit:"), QRect(504, 392, 60, 13),
              smallBold, Qt::white);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(504, 408, 65, 33);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Three red digits for the seconds left, fitted to the panel's contents rectangle so they stay
    // inside its 2-pixel sunken bevel.
    secondsCounter = new LedCounter(QStringLiteral("ltime"),
                                    {.digits = 3,
                                     .lit = Qt::red,
                                     .unlit = QColor(70, 0, 0),
                                     .segment = QSize(9, 5),
                                     .frame = 1},
                                    panel);
    secondsCounter->setGeometry(panel->contentsRect());
    secondsCounter->setAccessibleName(QStringLiteral("Zeit"));

    // The clock timer is the one inside timer_, which the rules also hold; its beats reach the
    // rules through tick.
    clockTimer = &timer_.timer;
    clockTimer->setObjectName(QStringLiteral("Timer1"));
    connect(clockTimer, &QTimer::timeout, this, &RidozazoviWindow::tick);

    // While the rules are busy the wait cursor shows; Qt stacks override cursors, so each busy
    // report must be matched by a not-busy one.
    rules_.setBusy([](bool busy) {
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
    // The counter shows the starting seconds before the lesson starts.
    showState();
}

// Showing and each activation both call this; startPending lets start run only at the first of
// them.
void RidozazoviWindow::shownOrActivated() {
    // The start-up waits inside; it comes after the window has handled its own activation.
    if (!rules_.startPending()) return;
    rules_.start();
    showState();
}

void RidozazoviWindow::toggleBlob(int number) {
    rules_.toggleBlob(number);
    showState();
}

void RidozazoviWindow::tick() {
    rules_.tick();
    showState();
}

// An empty state tells a screen reader the blob is running again, undoing "steht".
void RidozazoviWindow::run(int number) {
    blob(number)->loop();
    setAccessibleState(blob(number), blobName(number), QString());
}

void RidozazoviWindow::stop(int number) {
    blob(number)->stop();
    setAccessibleState(blob(number), blobName(number), QStringLiteral("steht"));
}

// The counter is refreshed on every event, and only an ended game closes the window.
void RidozazoviWindow::showState() {
    secondsCounter->setValue(rules_.secondsLeft());
    if (!rules_.ended()) return;
    // The last second or the last stop is on screen before the window goes.
    secondsCounter->repaint();
    closeWith(rules_.outcome());
}

// The factory through which a caller gets this game as a plain FieldWindow.
std::unique_ptr<FieldWindow> makeRidozazoviWindow(Services& services, QWidget* parent) {
    return std::make_unique<RidozazoviWindow>(services, parent);
}

}  // namespace zw
