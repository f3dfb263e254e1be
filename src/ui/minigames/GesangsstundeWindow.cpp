// SPDX-License-Identifier: GPL-3.0-or-later
#include "GesangsstundeWindow.h"

#include "ui/kit/Accessibility.h"

#include <QTimer>

namespace zw {

namespace {
// Heads run left to right from x 48 at y 208, one every 100 pixels: head 3 starts at x 248. The
// step equals the head's width, so neighbouring heads touch.
constexpr int kHeadLeft = 48;
constexpr int kHeadStep = 100;
constexpr int kHeadTop = 208;
constexpr QSize kHeadSize(100, 167);

QString headName(int head) {
    return QStringLiteral("Kopf %1").arg(head);
}
}  // namespace

GesangsstundeWindow::GesangsstundeWindow(Services& services, QWidget* parent)
    : MiniGameDialog(
          services, parent, QStringLiteral("Olga's Gesangsstunde"), QSize(600, 450), Centre::Screen,
          {.indispensable = QStringLiteral("OLGA05.DLL"), .soundsInIndispensable = true}),
      rules_(services.random, services.clock, sounds(), services.state.Requirements) {
    setObjectName(QStringLiteral("GesangsstundeWindow"));
    setBackground(gamePicture(QStringLiteral("gesang.png")));
    // frames_[0] is the resting head and frames_[1] the struck one; showState picks between them.
    frames_ = {gamePicture(QStringLiteral("head0.png")), gamePicture(QStringLiteral("head1.png"))};

    for (int head = 1; head <= GesangsstundeRules::kHeads; ++head) {
        auto* picture = new PictureBox(
            QStringLiteral("e%1").arg(head),
            QRect(QPoint(kHeadLeft + kHeadStep * (head - 1), kHeadTop), kHeadSize), this);
        picture->setTag(head);
        picture->makeClickable(headName(head));
        // A button press and a full click are separate calls to the rules, and each is followed by
        // a repaint.
        connect(picture, &PictureBox::buttonDown, this, [this, head] { pressHead(head); });
        connect(picture, &PictureBox::clicked, this, [this, head] { strikeHead(head); });
        // Stored by the player's 1-based number, so heads[0] is head 1, object "e1".
        numbered(heads, head) = picture;
    }

    const FontSpec small{.pixels = 11, .family = QStringLiteral("MS Sans Serif")};
    FontSpec smallBold = small;
    smallBold.bold = true;
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("So geht's:"), QRect(42, 74, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();
    fitWidth(makeLabel(
        this, QStringLiteral("Label6"),
        QStringLiteral("Olga gibt Ihnen eine Tonfolge vor. Diese müssen Sie nachbilden, indem Sie "
                       "ihr mit dem Hammer auf den\r\nentsprechenden Kopf eine verplätten "
                       "(einfach Kopf oder Hammer anklicken).\r\nDas Spiel beginnt mit einem Ton "
                       "und mit jeder Runde kommt ein weiterer Ton hinzu. Wenn Sie sich "
                       "\r\nverhauen, zeigt sich das Spiel von seiner enthüllenden Seite..."),
        QRect(42, 88, 489, 52), small, Qt::white));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Runde:"), QRect(536, 392, 0, 0),
              smallBold, Qt::white)
        ->adjustSize();

    roundCounter = makeGreenCounter(this, QStringLiteral("lrunde"), QStringLiteral("Runde"),
                                    QRect(536, 408, 48, 38));

    // The rules call back here to redraw while they wait, so each note Olga plays shows as it
    // sounds.
    rules_.setRepaint([this] { showState(); });
    showState();
}

void GesangsstundeWindow::startLesson() {
    // The lesson runs in its waits; the event that started it must not wait for all of it.
    QTimer::singleShot(0, this, [this] {
        rules_.startLesson();
        showState();
    });
}

void GesangsstundeWindow::pressHead(int head) {
    rules_.pressHead(head);
    showState();
}

void GesangsstundeWindow::strikeHead(int head) {
    rules_.strikeHead(head);
    showState();
}

// Each head shows its struck or resting frame, and the round counter follows the rules; once the
// rules report the end, the counter is painted at once before the window closes with their
// outcome.
void GesangsstundeWindow::showState() {
    for (int number = 1; number <= GesangsstundeRules::kHeads; ++number) {
        head(number)->setPixmap(frames_[rules_.struck(number) ? 1 : 0]);
        // The head Olga strikes, for those who cannot see the hammer come down.
        setAccessibleState(head(number), headName(number),
                           rules_.olgaStrikes() == number ? QStringLiteral("singt") : QString());
    }
    roundCounter->setValue(rules_.roundShown());
    if (!rules_.ended()) return;
    roundCounter->repaint();
    closeWith(rules_.outcome());
}

std::unique_ptr<FieldWindow> makeGesangsstundeWindow(Services& services, QWidget* parent) {
    return std::make_unique<GesangsstundeWindow>(services, parent);
}

}  // namespace zw
