// SPDX-License-Identifier: GPL-3.0-or-later
// Rozid: a wall of chequered metal plate above a wooden floor, and the four wheelie bins with
// their lids shut and lifted off.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

constexpr int kWidth = 550, kHeight = 412;
constexpr qreal kFloor = 354;  // where the wall meets the floor

// The raised lozenges of chequered plate, in pairs at right angles, lit from the top left.
void drawTreadPlate(QPainter& p, const QRectF& area) {
    constexpr qreal kCell = 22;
    p.save();
    p.setClipRect(area);
    for (int row = 0; row * kCell < area.height() + kCell; ++row)
        for (int col = 0; col * kCell < area.width() + kCell; ++col) {
            const QPointF c(area.left() + col * kCell + (row % 2) * kCell / 2,
                            area.top() + row * kCell);
            const qreal angle = (row + col) % 2 ? 45 : -45;
            QPainterPath bar;
            bar.addRoundedRect(QRectF(-9, -2.4, 18, 4.8), 2.4, 2.4);
            QTransform at;
            at.translate(c.x(), c.y());
            at.rotate(angle);
            const QPainterPath placed = at.map(bar);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawPath(placed.translated(1.2, 1.4));
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawPath(placed.translated(-0.8, -0.8));
            p.setBrush(QColor(0x9c, 0xa4, 0xae));
            p.drawPath(placed);
        }
    p.restore();
}

struct BinStyle {
    QColor colour;
    QString icon;
    QString label;
};

BinStyle binStyle(int kind) {
    switch (kind) {
        case 1:
            return {QColor(0x1e, 0x5a, 0xc8), QStringLiteral("\U0001F4F0"),
                    QStringLiteral("PAPIER")};
        case 2:
            return {QColor(0x7a, 0x4a, 0x22), QStringLiteral("\U0001F34E"), QStringLiteral("BIO")};
        case 3:
            return {QColor(0xf0, 0xc0, 0x10), QStringLiteral("\u267B\uFE0F"),
                    QStringLiteral("VERPACKUNG")};
        default:
            return {QColor(0x2a, 0x8c, 0x3a), QStringLiteral("\U0001F5D1\uFE0F"),
                    QStringLiteral("REST")};
    }
}

void drawLid(QPainter& p, const QColor& colour) {
    // Drawn around its own middle; the caller places and tilts it.
    QPainterPath lid;
    lid.moveTo(-52, 8);
    lid.lineTo(-50, -4);
    lid.quadTo(0, -12, 50, -4);
    lid.lineTo(52, 8);
    lid.closeSubpath();
    p.setPen(QPen(shade(colour, 0.45), 1.5));
    p.setBrush(verticalGradient(-10, 8, shade(colour, 1.25), shade(colour, 0.85)));
    p.drawPath(lid);
    p.setBrush(shade(colour, 0.7));
    p.drawRoundedRect(QRectF(-14, 6, 28, 5), 2, 2);  // the grip at the front edge
}

}  // namespace

QImage paintMuelli() {
    QImage img = canvas(kWidth, kHeight);
    QPainter p(&img);
    prepare(p);

    // The wall.
    const QRectF wall(0, 0, kWidth, kFloor);
    p.drawImage(QPointF(0, 0), brushedMetal(kWidth, int(kFloor), QColor(0x86, 0x8e, 0x98), 141));
    drawTreadPlate(p, wall);
    QRadialGradient dim(QPointF(275, 170), 380);
    dim.setColorAt(0.4, QColor(0, 0, 0, 0));
    dim.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(wall, dim);
    // A lamp's light where the rubbish shows up.
    QRadialGradient lamp(QPointF(291, 91), 110);
    lamp.setColorAt(0, QColor(255, 250, 220, 110));
    lamp.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(wall, lamp);

    // The floor: dark boards behind a skirting of steel.
    WoodStyle boards;
    boards.dark = QColor(0x1e, 0x10, 0x06);
    boards.light = QColor(0x4a, 0x2c, 0x14);
    boards.plankHeight = 19;
    boards.seed = 142;
    p.drawImage(QPointF(0, kFloor), wood(kWidth, kHeight - int(kFloor), boards));
    QRectF skirting(0, kFloor - 6, kWidth, 8);
    p.fillRect(skirting, verticalGradient(skirting.top(), skirting.bottom(),
                                          QColor(0x70, 0x78, 0x84), QColor(0x20, 0x24, 0x2a)));
    p.fillRect(QRectF(0, kFloor + 2, kWidth, 10),
               verticalGradient(kFloor + 2, kFloor + 12, QColor(0, 0, 0, 140), QColor(0, 0, 0, 0)));

    // The enamel sign with the game's name in the top left corner.
    QRectF sign(8, 10, 196, 78);
    QPainterPath plate;
    plate.addRoundedRect(sign, 10, 10);
    drawShadow(p, plate, {4, 5}, 4, QColor(0, 0, 0, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(sign.top(), sign.bottom(), QColor(0x2c, 0xa0, 0x48),
                                QColor(0x12, 0x5c, 0x26)));
    p.drawPath(plate);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf4, 0xf4, 0xe8), 3));
    p.drawRoundedRect(sign.adjusted(6, 6, -6, -6), 6, 6);
    for (QPointF screw :
         {sign.topLeft() + QPointF(14, 14), sign.topRight() + QPointF(-14, 14),
          sign.bottomLeft() + QPointF(14, -14), sign.bottomRight() + QPointF(-14, -14)})
        drawRivet(p, screw, 2.6, QColor(0xc0, 0xc4, 0xc8));
    QPainterPath name =
        centredText(QStringLiteral("Rozid"), font(kDisplay, 48, true), QRectF(24, 14, 124, 70));
    drawLettering(p, name,
                  {QColor(0xf8, 0xf8, 0xee),
                   QColor(0x0a, 0x30, 0x12),
                   2,
                   QColor(0, 0, 0, 120),
                   {2, 2},
                   1,
                   false});
    drawEmoji(p, QStringLiteral("\u267B\uFE0F"), QRectF(148, 30, 40, 40));

    // The dark niche of the two counters.
    QRectF niche(483, 242, 64, 128);
    QPainterPath recess;
    recess.addRoundedRect(niche, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x0c, 0x0e));
    p.drawPath(recess);
    drawBevel(p, niche.adjusted(-2, -2, 2, 2), 2, QColor(0x30, 0x34, 0x3a),
              QColor(0xb0, 0xb8, 0xc2), false, 6);
    return img;
}

QImage paintBin(int kind, bool lifted) {
    QImage img = canvas(120, 180);
    QPainter p(&img);
    prepare(p);
    const BinStyle style = binStyle(kind);
    const QColor c = style.colour, edge = shade(c, 0.45);

    // Wheels and axle first: the body hides their inner halves.
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawRect(QRectF(26, 146, 68, 5));
    for (qreal x : {30.0, 90.0}) {
        QRadialGradient tyre(QPointF(x - 2, 150), 9);
        tyre.setColorAt(0, QColor(0x50, 0x50, 0x54));
        tyre.setColorAt(1, QColor(0x10, 0x10, 0x12));
        p.setBrush(tyre);
        p.drawEllipse(QPointF(x, 151), 8.5, 8.5);
        p.setBrush(QColor(0xa0, 0xa4, 0xaa));
        p.drawEllipse(QPointF(x, 151), 3, 3);
    }

    // The body narrows towards the bottom, with moulded ribs.
    QPainterPath body;
    body.moveTo(14, 56);
    body.lineTo(106, 56);
    body.lineTo(98, 148);
    body.lineTo(22, 148);
    body.closeSubpath();
    QLinearGradient plastic(14, 0, 106, 0);
    plastic.setColorAt(0, shade(c, 0.7));
    plastic.setColorAt(0.3, shade(c, 1.12));
    plastic.setColorAt(0.45, shade(c, 1.3));
    plastic.setColorAt(1, shade(c, 0.6));
    p.setPen(QPen(edge, 1.6));
    p.setBrush(plastic);
    p.drawPath(body);
    p.setPen(QPen(shade(c, 0.75), 2));
    for (qreal x : {28.0, 92.0}) p.drawLine(QPointF(x, 62), QPointF(x + (x < 60 ? 3 : -3), 142));

    // The label on the front: what goes in, for eyes that tell the colours apart badly.
    QRectF label(32, 76, 56, 50);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(QColor(0xf8, 0xf8, 0xf4));
    p.drawRoundedRect(label, 5, 5);
    drawEmoji(p, style.icon, QRectF(44, 79, 32, 30));
    QFont f = font(kSans, 11, true);
    f.setPixelSize(int(fitSize(style.label, f, 50, 11)));
    QPainterPath text = centredText(style.label, f, QRectF(32, 110, 56, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawPath(text);

    // The rim, and on it the lid, or the open mouth with the lid floating above.
    QRectF rim(9, 48, 102, 12);
    if (lifted) {
        p.setPen(QPen(edge, 1.5));
        p.setBrush(QColor(0x0c, 0x0c, 0x0c));
        p.drawEllipse(QRectF(12, 44, 96, 18));
    }
    p.setPen(QPen(edge, 1.5));
    p.setBrush(verticalGradient(rim.top(), rim.bottom(), shade(c, 1.2), shade(c, 0.8)));
    if (lifted) {
        QPainterPath ring;
        ring.addRoundedRect(rim, 4, 4);
        QPainterPath mouth;
        mouth.addEllipse(QRectF(16, 47, 88, 12));
        p.drawPath(ring.subtracted(mouth));
        p.save();
        p.translate(64, 20);
        p.rotate(-12);
        drawLid(p, c);
        p.restore();
        for (auto [at, r] : {std::pair{QPointF(18, 30), 5.0}, {QPointF(108, 10), 4.0}})
            drawSparkle(p, at, r, QColor(255, 255, 255, 220));
    } else {
        p.drawRoundedRect(rim, 4, 4);
        p.save();
        p.translate(60, 44);
        drawLid(p, c);
        p.restore();
    }
    return img;
}

}  // namespace zw
