// SPDX-License-Identifier: GPL-3.0-or-later
// Olga's singing lesson: the blackboard in its wooden frame, and the singing head under its
// hammer, at rest and struck.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

constexpr int kWidth = 600, kHeight = 450;
constexpr qreal kFrame = 12;
const QColor kSlate(0x1c, 0x24, 0x21);
const QColor kChalk(0xf2, 0xf2, 0xea);

// Chalk on the board: the strokes a little transparent and speckled where the chalk skipped.
void chalk(QPainter& p, const QPainterPath& strokes, uint32_t seed, int alpha = 225) {
    p.save();
    QColor c = kChalk;
    c.setAlpha(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(strokes);
    p.setClipPath(strokes);
    Rng rng(seed);
    QRectF box = strokes.boundingRect();
    p.setBrush(kSlate);
    const int specks = int(box.width() * box.height() / 18);
    for (int i = 0; i < specks; ++i)
        p.drawEllipse(QPointF(box.left() + rng.uniform() * box.width(),
                              box.top() + rng.uniform() * box.height()),
                      0.6, 0.6);
    p.restore();
}

QPainterPath strokeOf(const QPainterPath& line, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// A staff of five lines with a few notes, chalked in a corner.
void chalkStaff(QPainter& p, const QRectF& r, const QList<int>& steps, uint32_t seed) {
    QPainterPath lines;
    const qreal gap = r.height() / 4;
    for (int i = 0; i < 5; ++i) {
        lines.moveTo(r.left(), r.top() + i * gap);
        lines.lineTo(r.right(), r.top() + i * gap + (i % 2 ? 0.6 : -0.4));
    }
    QPainterPath marks = strokeOf(lines, 1.3);
    const qreal step = r.width() / qreal(steps.size() + 1);
    for (int i = 0; i < steps.size(); ++i) {
        QPointF head(r.left() + step * (i + 1), r.bottom() - steps[i] * gap / 2);
        QPainterPath note;
        note.addEllipse(head, gap * 0.62, gap * 0.46);
        marks.addPath(note);
        QPainterPath stem;
        stem.moveTo(head + QPointF(gap * 0.58, 0));
        stem.lineTo(head + QPointF(gap * 0.58, -gap * 3.2));
        marks.addPath(strokeOf(stem, 1.6));
    }
    chalk(p, marks.simplified(), seed, 170);
}

void smudges(QPainter& p, const QRectF& area, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        QPainterPath smear;
        QPointF c(area.left() + rng.uniform() * area.width(),
                  area.top() + rng.uniform() * area.height());
        smear.addEllipse(c, rng.range(30, 80), rng.range(10, 26));
        drawShadow(p, smear, {0, 0}, 12, QColor(255, 255, 255, int(rng.range(6, 14))));
    }
}

// The hammer at rest or striking, turning about a hinge right of the head.
void drawHammer(QPainter& p, qreal angle) {
    const QPointF hinge(90, 112);
    const qreal reach = 60;
    p.save();
    p.translate(hinge);
    p.rotate(angle);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-reach + 8, -3.5, reach - 6, 7), 3, 3);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x10), 1.2));
    p.setBrush(verticalGradient(-3.5, 3.5, QColor(0xe0, 0xa8, 0x60), QColor(0x9a, 0x60, 0x28)));
    p.drawPath(handle);
    // A fat wooden mallet with two red bands.
    QRectF mallet(-reach - 11, -19, 22, 38);
    QLinearGradient wood(mallet.topLeft(), mallet.topRight());
    wood.setColorAt(0, QColor(0xf0, 0xc0, 0x78));
    wood.setColorAt(0.5, QColor(0xd0, 0x90, 0x48));
    wood.setColorAt(1, QColor(0x8a, 0x52, 0x20));
    p.setBrush(wood);
    p.drawRoundedRect(mallet, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawRect(QRectF(mallet.left(), mallet.top() + 5, mallet.width(), 4));
    p.drawRect(QRectF(mallet.left(), mallet.bottom() - 9, mallet.width(), 4));
    p.setBrush(QColor(0x60, 0x60, 0x68));
    p.drawEllipse(QPointF(0, 0), 4, 4);
    p.restore();
}

}  // namespace

QImage paintGesangBoard() {
    WoodStyle frameWood;
    frameWood.dark = QColor(0x4a, 0x26, 0x0e);
    frameWood.light = QColor(0x9a, 0x5e, 0x2a);
    frameWood.plankHeight = 0;
    frameWood.seed = 121;
    QImage img = wood(kWidth, kHeight, frameWood);
    QPainter p(&img);
    prepare(p);
    drawBevel(p, QRectF(0, 0, kWidth, kHeight), 3, QColor(0xd0, 0x98, 0x58),
              QColor(0x2a, 0x12, 0x04));

    // The slate: nearly black, with the faint clouds of wiped-off lessons.
    const QRectF board(kFrame, kFrame, kWidth - 2 * kFrame, kHeight - 2 * kFrame);
    p.fillRect(board, kSlate);
    p.save();
    p.setClipRect(board);
    smudges(p, board, 14, 123);
    p.restore();
    drawBevel(p, board.adjusted(-2, -2, 2, 2), 3, QColor(0x2a, 0x12, 0x04),
              QColor(0xd0, 0x98, 0x58));

    // The title, chalked in joined-up letters.
    QFont title = font(kDisplay, 40, false, true);
    QPainterPath name =
        centredText(QStringLiteral("Olga's Gesangsstunde"), title, QRectF(100, 16, 400, 50));
    chalk(p, name, 124, 240);
    QPainterPath underline;
    underline.moveTo(150, 66);
    underline.cubicTo(250, 60, 360, 72, 452, 63);
    chalk(p, strokeOf(underline, 2.2), 125, 200);
    chalkStaff(p, QRectF(22, 22, 74, 24), {2, 5, 3, 7}, 126);
    chalkStaff(p, QRectF(504, 22, 74, 24), {6, 4, 7, 3}, 127);

    // A scale climbing between the rules and the heads, one note a head.
    chalkStaff(p, QRectF(120, 160, 360, 28), {1, 3, 5, 8, 10}, 128);

    // The chalk ledge the heads stand on, with a stub of chalk on it.
    QRectF ledge(20, 374, 508, 14);
    QPainterPath shelf;
    shelf.addRoundedRect(ledge, 3, 3);
    drawShadow(p, shelf, {0, 4}, 4, QColor(0, 0, 0, 200));
    WoodStyle ledgeWood;
    ledgeWood.dark = QColor(0x5a, 0x30, 0x12);
    ledgeWood.light = QColor(0xb0, 0x70, 0x34);
    ledgeWood.plankHeight = 0;
    ledgeWood.seed = 129;
    p.save();
    p.setClipPath(shelf);
    p.drawImage(ledge.topLeft(), wood(508, 14, ledgeWood));
    p.restore();
    drawBevel(p, ledge, 2, QColor(0xe0, 0xa8, 0x68), QColor(0x3a, 0x1a, 0x06), false, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kChalk);
    p.drawRoundedRect(QRectF(30, 368, 22, 6), 3, 3);

    // The counter's mount: the round counter sits lower than the slate reaches, so the frame
    // grows a block of its wood into the bottom right corner and the black plate sits on it.
    const QRectF block(522, 378, kWidth - 522, kHeight - 378);
    QPainterPath blockShape;
    blockShape.addRoundedRect(block.adjusted(0, 0, 8, 8), 6, 6);  // round only where it shows
    drawShadow(p, blockShape, {-2, -2}, 4, QColor(0, 0, 0, 160));
    p.save();
    p.setClipPath(blockShape);
    p.drawImage(block, wood(kWidth, kHeight, frameWood), block);
    p.restore();
    drawBevel(p, block.adjusted(0, 0, 8, 8), 2, QColor(0xd0, 0x98, 0x58), QColor(0x2a, 0x12, 0x04),
              false, 6);
    drawBevel(p, QRectF(0, 0, kWidth, kHeight), 3, QColor(0xd0, 0x98, 0x58),
              QColor(0x2a, 0x12, 0x04));
    QRectF mount(530, 387, 60, 60);
    QPainterPath plate;
    plate.addRoundedRect(mount, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0e, 0x0d));
    p.drawPath(plate);
    drawBevel(p, mount, 2, QColor(0x50, 0x58, 0x54), QColor(0x00, 0x00, 0x00), false, 4);
    return img;
}

QImage paintHead(bool struck) {
    QImage img = canvas(100, 167);
    QPainter p(&img);
    prepare(p);
    const QColor skin(0xff, 0xa8, 0xb8), skinDark(0xc8, 0x60, 0x78), ink(0x5a, 0x14, 0x24);
    // Struck, the head is squashed down and wide; at rest it is round.
    const QPointF centre = struck ? QPointF(48, 118) : QPointF(48, 112);
    const qreal rx = struck ? 40 : 35, ry = struck ? 32 : 38;

    // A collar and a bow tie: the heads are the lesson's choir.
    p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{28, 152}, {48, 160}, {68, 152}, {72, 166}, {24, 166}});
    p.setBrush(QColor(0xd0, 0x18, 0x30));
    p.drawPolygon(QPolygonF{{48, 158}, {34, 150}, {34, 166}});
    p.drawPolygon(QPolygonF{{48, 158}, {62, 150}, {62, 166}});
    p.drawEllipse(QPointF(48, 158), 4, 4);

    // Ears, then the head.
    p.setPen(QPen(ink, 1.5));
    for (qreal side : {-1.0, 1.0}) {
        p.setBrush(skin);
        p.drawEllipse(centre + QPointF(side * (rx - 1), 2), 9, 12);
        p.setBrush(skinDark);
        p.drawEllipse(centre + QPointF(side * (rx - 1), 2), 4, 7);
    }
    QRadialGradient face(centre - QPointF(12, 16), rx * 1.5);
    face.setColorAt(0, shade(skin, 1.25));
    face.setColorAt(0.6, skin);
    face.setColorAt(1, skinDark);
    p.setBrush(face);
    p.drawEllipse(centre, rx, ry);
    // Three hairs on top, flattened by the blow.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        QPainterPath hair;
        QPointF root = centre + QPointF(i * 6, -ry + 1);
        hair.moveTo(root);
        if (struck)
            hair.quadTo(root + QPointF(i * 8 + 6, -2), root + QPointF(i * 10 + 10, 2));
        else
            hair.quadTo(root + QPointF(i * 4 - 4, -10), root + QPointF(i * 6 + 4, -16));
        p.drawPath(hair);
    }

    // Cheeks, eyes and the mouth: at rest a humming smile, struck a wide "waah".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x60, 0x80, 110));
    p.drawEllipse(centre + QPointF(-20, 10), 7, 5);
    p.drawEllipse(centre + QPointF(20, 10), 7, 5);
    if (struck) {
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        for (qreal side : {-1.0, 1.0}) {
            QPointF eye = centre + QPointF(side * 13, -8);
            p.drawLine(eye + QPointF(-6, -4), eye + QPointF(6, 0));
            p.drawLine(eye + QPointF(-6, 4), eye + QPointF(6, 0));
        }
        QPainterPath mouth;
        mouth.addEllipse(centre + QPointF(0, 14), 13, 12);
        p.setPen(QPen(ink, 1.6));
        p.setBrush(QColor(0x6a, 0x08, 0x18));
        p.drawPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x70, 0x80));
        p.drawEllipse(centre + QPointF(0, 21), 7, 4);
    } else {
        for (qreal side : {-1.0, 1.0}) {
            QPointF eye = centre + QPointF(side * 12, -8);
            p.setPen(QPen(ink, 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 7, 8);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x10, 0x18));
            p.drawEllipse(eye + QPointF(side * -1.5, -2.5), 3.5, 4);
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(side * -2.5, -4), 1.2, 1.2);
        }
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - 10, centre.y() + 4, 20, 14), 200 * 16, 140 * 16);
    }

    if (struck) {
        // The mallet lands on the crown; stars and sparks fly off.
        drawHammer(p, 48);
        for (auto [c, r] : {std::pair{QPointF(18, 64), 8.0},
                            {QPointF(80, 58), 7.0},
                            {QPointF(12, 88), 5.0},
                            {QPointF(86, 80), 5.5}})
            drawSparkle(p, c, r, QColor(0xff, 0xe8, 0x40));
        for (auto [c, r] : {std::pair{QPointF(30, 40), 6.0}, {QPointF(72, 36), 5.0}})
            drawStar(p, c, r, QColor(0xff, 0xd0, 0x20));
    } else {
        drawHammer(p, 80);
    }
    return img;
}

}  // namespace zw
