// SPDX-License-Identifier: GPL-3.0-or-later
// Event cards: a wooden board in a ring of red question-mark discs. The blank
// card is the back; the eighteen fronts say in words and with a pictogram
// what happens.

#include <QLinearGradient>
#include <QRadialGradient>

#include "kit.h"
#include "pictures.h"
#include "rules/minigames/EventCards.h"

namespace zw {
namespace {

constexpr int kWidth = 250, kHeight = 300;
const QRectF kBoard(29, 29, 192, 242);

void drawDisc(QPainter& p, QPointF c, qreal r) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QRadialGradient red(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    red.setColorAt(0, QColor(0xff, 0x6a, 0x5a));
    red.setColorAt(0.45, QColor(0xe0, 0x14, 0x1c));
    red.setColorAt(1, QColor(0x78, 0x02, 0x08));
    p.setPen(QPen(QColor(0x40, 0x00, 0x04), 1.2));
    p.setBrush(red);
    p.drawPath(disc);
    QPainterPath mark =
        centredText("?", font(kSans, r * 1.45, true), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    drawLettering(p, mark,
                  {QColor(0xff, 0xe0, 0x20),
                   QColor(0x50, 0x20, 0x00),
                   1.3,
                   QColor(0, 0, 0, 0),
                   {0, 0},
                   0,
                   false});
}

// The card body shared by the back and all fronts. It fills its whole rectangle: the card's
// window has no frame, and anything left transparent would show the window behind it.
QImage cardBase() {
    QImage img = canvas(kWidth, kHeight);
    QPainter p(&img);
    prepare(p);
    const QRectF edge(0, 0, kWidth, kHeight);
    p.fillRect(edge, QColor(0x3a, 0x12, 0x0a));
    drawBevel(p, edge, 2, QColor(0x90, 0x50, 0x30), QColor(0x10, 0x02, 0x00));

    WoodStyle board;
    board.dark = QColor(0x6a, 0x3c, 0x18);
    board.light = QColor(0xb8, 0x7c, 0x40);
    board.plankHeight = 0;
    board.seed = 91;
    QPainterPath boardPath;
    boardPath.addRoundedRect(kBoard, 8, 8);
    p.save();
    p.setClipPath(boardPath);
    p.drawImage(kBoard.topLeft(), wood(int(kBoard.width()), int(kBoard.height()), board));
    p.restore();
    drawBevel(p, kBoard, 3, QColor(0x1c, 0x08, 0x00), QColor(0xd8, 0xa0, 0x68), false, 8);

    // Discs evenly round the edge: 9 across, 11 down, the corners shared.
    const qreal inset = 14.5, r = 11.5;
    const int across = 9, down = 11;
    for (int i = 0; i < across; ++i) {
        qreal x = inset + (kWidth - 2 * inset) * i / (across - 1);
        drawDisc(p, {x, inset}, r);
        drawDisc(p, {x, kHeight - inset}, r);
    }
    for (int i = 1; i < down - 1; ++i) {
        qreal y = inset + (kHeight - 2 * inset) * i / (down - 1);
        drawDisc(p, {inset, y}, r);
        drawDisc(p, {kWidth - inset, y}, r);
    }
    return img;
}

}  // namespace

QImage paintBlankCard() {
    QImage img = cardBase();
    QPainter p(&img);
    prepare(p);
    // A big question mark carved into the board.
    QPainterPath mark = centredText("?", font(kSerif, 170, true), kBoard);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0xb0, 80));
    p.drawPath(mark.translated(2, 2));
    p.setBrush(QColor(0x30, 0x14, 0x04, 150));
    p.drawPath(mark);
    return img;
}

QImage paintEventCard(int number) {
    const EventCard& ev = kEventCards[number - 1];
    QImage img = cardBase();
    QPainter p(&img);
    prepare(p);

    QPainterPath heading = centredText("Ereigniskarte", font(kDisplay, 27, true, true),
                                       QRectF(kBoard.left(), 34, kBoard.width(), 30));
    QRectF ink = heading.boundingRect();
    QLinearGradient yellow(ink.topLeft(), ink.bottomLeft());
    yellow.setColorAt(0, QColor(0xff, 0xf6, 0x9a));
    yellow.setColorAt(1, QColor(0xff, 0xb8, 0x10));
    drawLettering(p, heading,
                  {yellow, QColor(0x3a, 0x10, 0x00), 2.5, QColor(0, 0, 0, 160), {2, 2}, 1, true});

    // Pictogram, with the amount beside it when there is one.
    const QString amount = QString::fromUtf8(ev.amount);
    if (amount.isEmpty()) {
        drawEmoji(p, QString::fromUtf8(ev.emoji), QRectF(85, 72, 80, 72));
    } else {
        // Pictogram and amount are centred as one group and keep clear of the board's bevel,
        // which the amount's outline and shadow would otherwise touch at "−200".
        const qreal room = kBoard.width() - 2 * 16, icon = 54, gap = 8;
        QFont f = font(kSans, 50, true);
        f.setPixelSize(int(fitSize(amount, f, room - icon - gap, 50)));
        QPainterPath big = centredText(amount, f, QRectF(0, 76, room, 64));
        const qreal group = icon + gap + big.boundingRect().width();
        const qreal left = kBoard.center().x() - group / 2;
        drawEmoji(p, QString::fromUtf8(ev.emoji), QRectF(left, 81, icon, icon));
        big.translate(left + icon + gap - big.boundingRect().left(), 0);
        QRectF bigInk = big.boundingRect();
        QLinearGradient g(bigInk.topLeft(), bigInk.bottomLeft());
        g.setColorAt(0, ev.good ? QColor(0xb0, 0xff, 0x80) : QColor(0xff, 0x90, 0x80));
        g.setColorAt(1, ev.good ? QColor(0x10, 0x9a, 0x20) : QColor(0xd0, 0x08, 0x10));
        drawLettering(p, big,
                      {g, QColor(0x20, 0x0a, 0x00), 3, QColor(0, 0, 0, 170), {2, 3}, 2, true});
    }

    // The words on a slip of paper pinned to the board.
    QRectF paper(40, 152, 170, 108);
    QPainterPath slip;
    slip.addRoundedRect(paper, 6, 6);
    drawShadow(p, slip, {3, 4}, 3, QColor(0, 0, 0, 150));
    QLinearGradient parchment(paper.topLeft(), paper.bottomRight());
    parchment.setColorAt(0, QColor(0xff, 0xf8, 0xe0));
    parchment.setColorAt(1, QColor(0xec, 0xd8, 0xa8));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x3a), 1));
    p.setBrush(parchment);
    p.drawPath(slip);
    drawRivet(p, QPointF(paper.center().x(), paper.top() + 7), 3.5, QColor(0xd0, 0x20, 0x20));

    QRectF textBox = paper.adjusted(10, 14, -10, -8);
    const QString title = QString::fromUtf8(ev.title);
    p.setPen(QColor(0x2a, 0x14, 0x06));
    if (!title.isEmpty()) {
        QFont tf = font(kSans, 21, true);
        tf.setPixelSize(int(fitSize(title, tf, textBox.width(), 21)));
        p.setFont(tf);
        p.setPen(ev.good ? QColor(0x10, 0x70, 0x18) : QColor(0xb0, 0x08, 0x10));
        p.drawText(QRectF(textBox.left(), textBox.top(), textBox.width(), 28), Qt::AlignCenter,
                   title);
        textBox.setTop(textBox.top() + 30);
        p.setPen(QColor(0x2a, 0x14, 0x06));
    }
    p.setFont(font(kSans, title.isEmpty() ? 17 : 16, true));
    p.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(ev.text));
    return img;
}

}  // namespace zw
