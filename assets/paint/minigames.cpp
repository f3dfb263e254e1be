// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the mini-games: the bat hunt, the coin table and the dice board.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

const QColor kGoldLight(0xff, 0xec, 0x9a);
const QColor kGold(0xe8, 0xb0, 0x30);
const QColor kGoldDark(0x7a, 0x4c, 0x06);

// The gradient runs corner to corner, so the light gold sits at the top left, the mid gold at 45%
// and the dark gold at the bottom right; the dice board's grid slab is filled with it.
QLinearGradient goldGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.45, kGold);
    g.setColorAt(1, kGoldDark);
    return g;
}

// Spreads the rivets evenly from one end point to the other, both included: with count 6, t steps
// 0, 0.2, 0.4 … 1. A count of 1 puts the single rivet at from and avoids dividing by zero, and a
// count of 0 draws nothing.
void drawRivetRow(QPainter& p, QPointF from, QPointF to, int count, QColor base) {
    for (int i = 0; i < count; ++i) {
        qreal t = count > 1 ? qreal(i) / (count - 1) : 0;
        drawRivet(p, from + (to - from) * t, 3.2, base);
    }
}

// The shadow is cast outside the clip, the metal, scratches and sheen are drawn inside the rounded
// outline, and the clip is dropped again before the bevel and rivets. The metal image is cut to
// whole pixels of the rectangle's size.
void drawMetalPanel(QPainter& p, const QRectF& r, uint32_t seed) {
    QImage metal = brushedMetal(int(r.width()), int(r.height()), QColor(0x9a, 0xa2, 0xac), seed);
    QPainterPath outline;
    outline.addRoundedRect(r, 6, 6);
    drawShadow(p, outline, {5, 6}, 5, QColor(0, 0, 0, 200));
    p.save();
    p.setClipPath(outline);
    p.drawImage(r.topLeft(), metal);
    // A few scratches, because the bats have been hit here before.
    Rng rng(seed);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int i = 0; i < 14; ++i) {
        QPointF a(r.left() + rng.uniform() * r.width(), r.top() + rng.uniform() * r.height());
        p.drawLine(a, a + QPointF(rng.range(-30, 30), rng.range(-8, 8)));
    }
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 50));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(r, sheen);
    p.restore();
    drawBevel(p, r, 4, QColor(0xe4, 0xea, 0xf0), QColor(0x3a, 0x40, 0x48), false, 6);
    const QColor rivet(0xa8, 0xb0, 0xba);
    // Rivets sit 12 px in from each edge, 6 along the top and bottom and 10 down each side. The
    // corner positions belong to a row and a column alike, so those rivets coincide.
    qreal in = 12;
    drawRivetRow(p, r.topLeft() + QPointF(in, in), r.topRight() + QPointF(-in, in), 6, rivet);
    drawRivetRow(p, r.bottomLeft() + QPointF(in, -in), r.bottomRight() + QPointF(-in, -in), 6,
                 rivet);
    drawRivetRow(p, r.topLeft() + QPointF(in, in), r.bottomLeft() + QPointF(in, -in), 10, rivet);
    drawRivetRow(p, r.topRight() + QPointF(-in, in), r.bottomRight() + QPointF(-in, -in), 10,
                 rivet);
}

// Builds a 60x60 coin in a fixed order: shadow, metal disc, reeded rim, raised field, embossed
// face, then a glint. The centre 29.5 and radius 27.5 keep the disc between pixels 2 and 57, which
// leaves room for the shadow's (1.5, 2) offset.
QImage coin(QColor light, QColor mid, QColor dark, const QString& face, QColor faceColour,
            const QFont& faceFont) {
    QImage img = canvas(60, 60);
    QPainter p(&img);
    prepare(p);
    const QPointF c(29.5, 29.5);
    QPainterPath disc;
    disc.addEllipse(c, 27.5, 27.5);
    drawShadow(p, disc, {1.5, 2}, 1, QColor(0, 0, 0, 150));
    // The light point lies 9 px up and left of the centre, the same side the final glint sits on.
    QRadialGradient metal(c - QPointF(9, 9), 40);
    metal.setColorAt(0, light);
    metal.setColorAt(0.5, mid);
    metal.setColorAt(1, dark);
    p.setPen(QPen(shade(dark, 0.6), 1));
    p.setBrush(metal);
    p.drawPath(disc);
    // Reeded rim.
    p.setPen(QPen(shade(dark, 0.8), 1));
    // Forty-eight ticks, 7.5° apart, close the full 360°; each runs from radius 24.5 to 27, just
    // inside the disc's edge.
    for (int i = 0; i < 48; ++i) {
        qreal a = qDegreesToRadians(i * 7.5);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 24.5,
                   c + QPointF(std::cos(a), std::sin(a)) * 27);
    }
    // Raised inner field.
    QRadialGradient field(c + QPointF(6, 6), 30);
    field.setColorAt(0, mid);
    field.setColorAt(1, light);
    p.setBrush(field);
    p.setPen(QPen(shade(dark, 0.9), 1.2));
    p.drawEllipse(c, 21.5, 21.5);
    // Face embossed: a light edge below right, the figure itself in the metal's dark tone.
    QPainterPath glyph = centredText(face, faceFont, QRectF(c.x() - 20, c.y() - 20, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // The light copy is offset by (1, 1) and the face colour is drawn over it, so only a thin
    // sliver below and right stays visible.
    p.drawPath(glyph.translated(1, 1));
    p.setBrush(faceColour);
    p.drawPath(glyph);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(11, 8, 18, 10));
    return img;
}

}  // namespace

// The wings form one closed path that is mirrored about x = 35: each left point (x, y) has a
// partner at (70 − x, y), for example (6, 38) and (64, 38). Later parts are painted over earlier
// ones.
QImage paintBat() {
    QImage img = canvas(70, 70);
    QPainter p(&img);
    prepare(p);
    const QColor ink(0x3a, 0x02, 0x06);
    // Scalloped wings spread wide.
    QPainterPath wings;
    wings.moveTo(35, 30);
    wings.cubicTo(24, 22, 12, 16, 2, 22);
    wings.quadTo(8, 28, 6, 38);
    wings.quadTo(12, 36, 14, 45);
    wings.quadTo(20, 40, 24, 50);
    wings.quadTo(28, 44, 35, 46);
    wings.quadTo(42, 44, 46, 50);
    wings.quadTo(50, 40, 56, 45);
    wings.quadTo(58, 36, 64, 38);
    wings.quadTo(62, 28, 68, 22);
    wings.cubicTo(58, 16, 46, 22, 35, 30);
    wings.closeSubpath();
    drawShadow(p, wings, {2, 3}, 2, QColor(0, 0, 0, 120));
    QLinearGradient membrane(0, 16, 0, 50);
    membrane.setColorAt(0, QColor(0xe0, 0x20, 0x28));
    membrane.setColorAt(1, QColor(0x8a, 0x04, 0x10));
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(membrane);
    p.drawPath(wings);
    p.setPen(QPen(QColor(0x60, 0x00, 0x08), 1));
    // The ribs run from (20, 26) on the left side or (50, 26) on the right to the scallop tips,
    // which are the end points of the quadTo segments above.
    for (QPointF tip : {QPointF(6, 38), QPointF(14, 45), QPointF(24, 50), QPointF(64, 38),
                        QPointF(56, 45), QPointF(46, 50)})
        p.drawLine(QPointF(tip.x() < 35 ? 20 : 50, 26), tip);

    // Round body with pointy ears: the head and body are one ball.
    QPainterPath body;
    // The two spikes up to (23, 11) and (47, 11) form the ears. Two cubics close the round lower
    // half and meet at (35, 52).
    body.moveTo(24, 26);
    body.lineTo(23, 11);
    body.lineTo(31, 20);
    body.quadTo(35, 19, 39, 20);
    body.lineTo(47, 11);
    body.lineTo(46, 26);
    body.cubicTo(52, 38, 46, 52, 35, 52);
    body.cubicTo(24, 52, 18, 38, 24, 26);
    body.closeSubpath();
    QRadialGradient fur(QPointF(30, 26), 28);
    fur.setColorAt(0, QColor(0xff, 0x50, 0x50));
    fur.setColorAt(0.6, QColor(0xd8, 0x14, 0x1c));
    fur.setColorAt(1, QColor(0x90, 0x04, 0x0c));
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fur);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x9a, 0xa0));
    p.drawPolygon(QPolygonF{{25, 22}, {25, 15}, {29, 20}});
    p.drawPolygon(QPolygonF{{45, 22}, {45, 15}, {41, 20}});

    // Big eyes under angry brows: cute, but up to no good.
    for (qreal x : {30.0, 40.0}) {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0xff, 0xf6, 0xa0));
        p.drawEllipse(QPointF(x, 31), 4.6, 5.4);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x + (x < 35 ? 1.2 : -1.2), 32), 2.3, 3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + (x < 35 ? 0.4 : -2.0), 30.8), 0.9, 0.9);
    }
    // The brows drop from high at the outside (y 24) to low at the inside (y 27).
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 24), QPointF(33, 27));
    p.drawLine(QPointF(45, 24), QPointF(37, 27));
    // Grin with two little fangs.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree. The arc starts at 200° and spans 140°, to 340°, so
    // it passes through 270° and forms the lower edge of the 12x8 ellipse: a grin.
    p.drawArc(QRectF(29, 35, 12, 8), 200 * 16, 140 * 16);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{31.5, 41.2}, {33.5, 41.8}, {32.3, 45}});
    p.drawPolygon(QPolygonF{{36.5, 41.8}, {38.5, 41.2}, {37.7, 45}});
    // Tiny feet.
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 52), QPointF(31, 56));
    p.drawLine(QPointF(38, 52), QPointF(39, 56));
    return img;
}

// The image is opaque brushed metal with a vignette that stays clear out to half of radius 420 and
// then darkens to alpha 150. The two panels cover x 45–270 and 370–595, which leaves a 100 px
// strip between them for the title and counters.
QImage paintBatKiller() {
    QImage img = brushedMetal(640, 480, QColor(0x2c, 0x30, 0x38), 61);
    QPainter p(&img);
    prepare(p);
    QRadialGradient dim(QPointF(320, 220), 420);
    dim.setColorAt(0.5, QColor(0, 0, 0, 0));
    dim.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(img.rect(), dim);
    drawBevel(p, QRectF(0, 0, 640, 480), 5, QColor(0x70, 0x78, 0x84), QColor(0x0a, 0x0c, 0x10));
    drawMetalPanel(p, QRectF(45, 35, 225, 410), 62);
    drawMetalPanel(p, QRectF(370, 35, 225, 410), 63);

    // The title runs down the strip between the panels, letter under letter.
    const QString title = "DAZ-UDIVAR";
    // Ten letters at 29.5 px each take the title from y 40 down to 335, above the recess that
    // begins at 346.
    const qreal top = 40, step = 29.5;
    QFont f = font(kSans, 28, true);
    for (int i = 0; i < title.size(); ++i) {
        QRectF cell(270, top + i * step, 100, step);
        QPainterPath letter = centredText(title.mid(i, 1), f, cell);
        // The glow is drawn first so that the letter is painted on top of it.
        drawGlow(p, letter, 5, QColor(0xff, 0x10, 0x10, 110));
        QRectF ink = letter.boundingRect();
        QLinearGradient red(ink.topLeft(), ink.bottomLeft());
        red.setColorAt(0, QColor(0xff, 0x70, 0x60));
        red.setColorAt(1, QColor(0xc0, 0x00, 0x0a));
        drawLettering(p, letter,
                      {red, QColor(0x20, 0x00, 0x00), 2, QColor(0, 0, 0, 160), {2, 2}, 1, false});
    }
    // A dark recess behind the score counters.
    QRectF recess(286, 346, 68, 106);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x06, 0x08));
    p.drawRoundedRect(recess, 5, 5);
    // The bevel is drawn 2 px outside the recess; its true argument is the one that differs from
    // the panels' outer bevels.
    drawBevel(p, recess.adjusted(-2, -2, 2, 2), 2, QColor(0x80, 0x88, 0x92),
              QColor(0x00, 0x00, 0x00), true, 6);
    // Keep the strip under the label line calm and dark.
    p.fillRect(QRectF(20, 460, 600, 18), QColor(0x0c, 0x0e, 0x12, 200));
    return img;
}

// The background is vertical planks 75 px wide. With centre (278, 280) and rim radius 164, the
// table reaches from y 116 to 444, inside the 450 px height.
QImage paintCoinTable() {
    WoodStyle boards;
    boards.dark = QColor(0x26, 0x14, 0x08);
    boards.light = QColor(0x5a, 0x36, 0x1a);
    boards.plankHeight = 75;
    boards.vertical = true;
    boards.seed = 71;
    QImage img = wood(600, 450, boards);
    QPainter p(&img);
    prepare(p);
    // Centred on the twelve coins and small enough that the rim stays inside the window.
    const QPointF centre(278, 280);
    const qreal rimRadius = 164, feltRadius = 150;

    QPainterPath table;
    table.addEllipse(centre, rimRadius, rimRadius);
    drawShadow(p, table, {8, 10}, 8, QColor(0, 0, 0, 200));
    // Polished wooden rim.
    QRadialGradient rim(centre, rimRadius);
    // There are no stops below 0.9, so the inside is flat dark out to about radius 148, where the
    // felt covers it. The stops from dark to light and back to dark make a bright band near radius
    // 156.
    rim.setColorAt(0.9, QColor(0x5a, 0x2c, 0x10));
    rim.setColorAt(0.95, QColor(0xa8, 0x66, 0x30));
    rim.setColorAt(1, QColor(0x40, 0x1c, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(table);
    // Red felt with a soft lamp light in the middle.
    const QSizeF feltSize(2 * feltRadius, 2 * feltRadius);
    // The felt image is 300x300 and is placed at the centre minus 150, so the circular clip trims
    // it to the felt disc.
    QImage felt =
        baize(int(feltSize.width()), int(feltSize.height()), QColor(0xb0, 0x10, 0x1c), 72);
    QPainterPath feltArea;
    feltArea.addEllipse(centre, feltRadius, feltRadius);
    p.save();
    p.setClipPath(feltArea);
    p.drawImage(centre - QPointF(feltRadius, feltRadius), felt);
    QRadialGradient lamp(centre - QPointF(20, 30), feltRadius * 1.2);
    lamp.setColorAt(0, QColor(255, 220, 180, 60));
    lamp.setColorAt(0.7, QColor(0, 0, 0, 0));
    lamp.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(centre - QPointF(feltRadius, feltRadius), feltSize), lamp);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xd0, 0x60, 90), 1.5));
    // A faint gold line runs 8 px inside the felt, and a dark line marks its edge at radius 150.
    p.drawEllipse(centre, feltRadius - 8, feltRadius - 8);
    p.setPen(QPen(QColor(0x20, 0x08, 0x00, 200), 2));
    p.drawEllipse(centre, feltRadius, feltRadius);

    // "COINS" arched over the top left: letters sit along a circle, spaced by
    // their own widths so the narrow I does not leave gaps.
    const QString name = "COINS";
    const QPointF arc(170, 262);
    const qreal radius = 196, tracking = 6;
    QFont f = font(kSerif, 56, true);
    QList<QPainterPath> letters;
    qreal total = 0;
    for (QChar ch : name) {
        QPainterPath letter = textPath(ch, f, {0, 0});
        letters << letter;
        total += letter.boundingRect().width() + tracking;
    }
    total -= tracking;
    qreal along = -total / 2;
    // The letter is taken by value, so translating it leaves the list unchanged.
    for (QPainterPath letter : letters) {
        qreal w = letter.boundingRect().width();
        qreal angle = qRadiansToDegrees((along + w / 2) / radius);
        along += w + tracking;
        p.save();
        p.translate(arc);
        // Rotating about the arc point and then moving up by the radius places each letter on the
        // circle's top, upright along the tangent.
        p.rotate(angle);
        p.translate(0, -radius);
        letter.translate(-letter.boundingRect().center().x(), 0);
        QRectF ink = letter.boundingRect();
        // The gradient is built after centring, so it spans the ink of each letter itself.
        QLinearGradient gold(ink.topLeft(), ink.bottomLeft());
        gold.setColorAt(0, kGoldLight);
        gold.setColorAt(0.5, kGold);
        gold.setColorAt(1, kGoldDark);
        drawLettering(p, letter,
                      {gold, QColor(0x2a, 0x10, 0x00), 3, QColor(0, 0, 0, 180), {3, 3}, 2, true});
        p.restore();
    }
    return img;
}

QImage paintCoinBack() {
    return coin(QColor(0xff, 0xf0, 0xa0), QColor(0xe8, 0xb0, 0x30), QColor(0x8a, 0x56, 0x08), "?",
                QColor(0x7a, 0x48, 0x04), font(kSerif, 30, true));
}

// The value is shown as its decimal text; the silver colours set these coins apart from the gold
// back.
QImage paintCoin(int value) {
    return coin(QColor(0xff, 0xff, 0xff), QColor(0xc4, 0xca, 0xd2), QColor(0x6a, 0x70, 0x7a),
                QString::number(value), QColor(0x30, 0x34, 0x3c), font(kSans, 30, true));
}

QImage paintDiceBoard() {
    WoodStyle dark;
    dark.dark = QColor(0x1e, 0x0e, 0x04);
    dark.light = QColor(0x4a, 0x2a, 0x12);
    dark.plankHeight = 60;
    dark.seed = 81;
    QImage img = wood(400, 300, dark);
    QPainter p(&img);
    prepare(p);

    // Golden grid: the sixes the player keeps go into these twelve cells.
    const int columns[4] = {21, 70, 118, 166}, rows[3] = {22, 69, 116};
    QRectF frame(9, 10, 200, 149);
    QPainterPath slab;
    slab.addRoundedRect(frame, 8, 8);
    drawShadow(p, slab, {4, 5}, 4, QColor(0, 0, 0, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(frame));
    p.drawPath(slab);
    drawBevel(p, frame, 3, kGoldLight, kGoldDark, false, 8);
    for (int r : rows)
        for (int c : columns) {
            QRectF cell(c - 1, r - 1, 33, 33);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x14, 0x0a, 0x04));
            p.drawRoundedRect(cell, 3, 3);
            drawBevel(p, cell.adjusted(-2, -2, 2, 2), 2, kGoldLight, kGoldDark, true, 4);
        }

    // The round board the dice are thrown on.
    const QPointF centre(300, 150);
    QPainterPath board;
    board.addEllipse(centre, 95, 95);
    drawShadow(p, board, {6, 7}, 6, QColor(0, 0, 0, 210));
    WoodStyle light;
    light.dark = QColor(0xa8, 0x74, 0x40);
    light.light = QColor(0xec, 0xc4, 0x88);
    light.plankHeight = 38;
    light.seed = 82;
    p.save();
    p.setClipPath(board);
    p.drawImage(QPointF(205, 55), wood(190, 190, light));
    QRadialGradient rimShade(centre, 95);
    rimShade.setColorAt(0.8, QColor(0, 0, 0, 0));
    rimShade.setColorAt(1, QColor(0x40, 0x20, 0x00, 130));
    p.fillRect(QRectF(205, 55, 190, 190), rimShade);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x30, 0x10), 3));
    p.drawEllipse(centre, 94, 94);

    QFont f = font(kDisplay, 40, true, true);
    // The pixel size comes from fitSize against a width of 170, cut to whole pixels, and the title
    // is then centred in a 180 px wide box above the round board.
    f.setPixelSize(int(fitSize("Dezov Oziroz", f, 170, 40)));
    QPainterPath title = centredText("Dezov Oziroz", f, QRectF(215, 5, 180, 46));
    QRectF ink = title.boundingRect();
    QLinearGradient gold(ink.topLeft(), ink.bottomLeft());
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, kGoldDark);
    drawLettering(p, title,
                  {gold, QColor(0x24, 0x0e, 0x00), 2.5, QColor(0, 0, 0, 200), {2, 3}, 2, true});
    return img;
}

namespace {
// A die face in the 31x31 cell whose top left is at the painter's origin.
void drawDie(QPainter& p, int pips) {
    // Offsetting by 0.5 puts the 1 px outline on pixel centres inside the 31x31 cell.
    QRectF face(0.5, 0.5, 30, 30);
    QLinearGradient ivory(face.topLeft(), face.bottomRight());
    ivory.setColorAt(0, QColor(0xff, 0xff, 0xff));
    ivory.setColorAt(1, QColor(0xd4, 0xd4, 0xd8));
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1));
    p.setBrush(ivory);
    p.drawRoundedRect(face, 5.5, 5.5);
    // Pip positions on a 3x3 grid, numbered row by row from the top left.
    static const QList<int> layouts[7] = {
        {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    // The layouts are indexed by pips, so pips must lie between 0 and 6, and 0 gives a blank face.
    // Slot k maps to (7.5 + (k%3)·8, 7.5 + (k/3)·8): slot 4 lands at the centre (15.5, 15.5) and
    // slot 8 at (23.5, 23.5).
    for (int k : layouts[pips]) {
        QPointF c(7.5 + (k % 3) * 8, 7.5 + (k / 3) * 8);
        QRadialGradient pip(c - QPointF(0.8, 0.8), 3.2);
        pip.setColorAt(0, QColor(0x50, 0x50, 0x58));
        pip.setColorAt(1, QColor(0x05, 0x05, 0x08));
        p.setPen(Qt::NoPen);
        p.setBrush(pip);
        p.drawEllipse(c, 3, 3);
    }
}
}  // namespace

QImage paintDie(int pips) {
    QImage img = canvas(31, 31);
    QPainter p(&img);
    prepare(p);
    drawDie(p, pips);
    return img;
}

QImage paintRollingDice() {
    // Each frame shows a die turned on, with a faint trail of where it just was; the window
    // shows the frames one after the other while the dice roll.
    constexpr int kFrames = 6, kCell = 31;
    // Each value from 1 to 6 appears once, one per frame.
    static const int faces[kFrames] = {3, 5, 2, 6, 1, 4};
    QImage img = canvas(kFrames * kCell, kCell);
    QPainter p(&img);
    prepare(p);
    for (int f = 0; f < kFrames; ++f) {
        // The frames are turned to 25°, 86°, 147°, 208°, 269° and 330°.
        const qreal angle = 25 + f * 61.0;
        // Two fainter trail copies, 28° and 14° behind, are drawn first, and the die at full
        // opacity comes last so that it lies on top.
        for (auto [turn, opacity] : {std::pair{-28.0, 0.25}, {-14.0, 0.45}, {0.0, 1.0}}) {
            p.save();
            // Clipping to the frame's own cell keeps the trails out of the neighbouring frames.
            p.setClipRect(QRectF(f * kCell, 0, kCell, kCell));
            p.translate(f * kCell + kCell / 2.0, kCell / 2.0);
            p.rotate(angle + turn);
            // Small enough to stay inside the cell at any angle.
            p.scale(0.7, 0.7);
            // The die is scaled to 0.7, so 30 px becomes 21 px, whose diagonal of about 29.7 px
            // fits inside the 31 px cell. Translating back by half a cell centres drawDie's
            // origin-based face on the pivot.
            p.translate(-kCell / 2.0, -kCell / 2.0);
            p.setOpacity(opacity);
            drawDie(p, faces[f]);
            p.restore();
        }
    }
    return img;
}

}  // namespace zw
