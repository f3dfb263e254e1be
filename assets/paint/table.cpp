// SPDX-License-Identifier: GPL-3.0-or-later
// The main table: velvet board with the ring of stars, the spinning bottle,
// the wooden score frame and the plank texture behind the dialogs.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

// The bottle widget sits at (120,208) with 200x200, so it spins about (220,308).
constexpr QPointF kRingCentre(220, 308);
// Distance from kRingCentre to each star's centre; the top star therefore sits at (220, 150).
constexpr qreal kRingRadius = 158;
// Outer radius of each star; paintBoard gives its glow path an inner radius of 0.45 times this,
// about 12.2.
constexpr qreal kStarRadius = 27;

// Builds the title as a path centred in band, so the glow, gradient fill and onions can all be
// placed from the path's ink bounds instead of the band.
void drawTitle(QPainter& p, const QRectF& band) {
    QFont f = font(kDisplay, 62, true, true);
    QPainterPath title = centredText("Zwiebeltanz!", f, band);
    QRectF ink = title.boundingRect();
    // The gradient runs over the ink's own height, so the pale top and dark bottom land on the
    // letters whatever the band's height.
    QLinearGradient gold(ink.topLeft(), ink.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    gold.setColorAt(0.45, QColor(0xff, 0xc8, 0x2a));
    gold.setColorAt(1, QColor(0xc2, 0x6a, 0x08));
    // The glow goes down first so the lettering paints over its core.
    drawGlow(p, title, 10, QColor(0xff, 0xa0, 0x30, 90));
    drawLettering(p, title,
                  {gold, QColor(0x3a, 0x12, 0x04), 3.5, QColor(0, 0, 0, 190), {4, 4}, 3, true});
    // An onion on each side: the game is named after peeling off layers.
    const qreal s = 44;
    // Each onion sits 14 px beyond the ink and is vertically centred on the band, not on the text.
    drawEmoji(p, QString::fromUtf8("🧅"),
              QRectF(ink.left() - s - 14, band.center().y() - s / 2, s, s));
    drawEmoji(p, QString::fromUtf8("🧅"),
              QRectF(ink.right() + 14, band.center().y() - s / 2, s, s));
    drawSparkle(p, ink.topLeft() + QPointF(ink.width() * 0.18, 6), 9, QColor(255, 250, 220));
    drawSparkle(p, ink.topRight() + QPointF(-ink.width() * 0.08, 10), 7, QColor(255, 250, 220));
}

// Layers concentric discs about kRingCentre from the outside in: warm light (230), rug (190), rim
// rings, dotted track and diamonds; save/restore keeps the pen and brush from leaking into
// paintBoard's star loop.
void drawRug(QPainter& p) {
    const QColor gold(0xd8, 0xa8, 0x3c);
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient light(kRingCentre, 230);
    light.setColorAt(0, QColor(0xff, 0xc0, 0x90, 70));
    light.setColorAt(0.7, QColor(0xff, 0xa0, 0x80, 25));
    light.setColorAt(1, QColor(0xff, 0xa0, 0x80, 0));
    p.setBrush(light);
    p.drawEllipse(kRingCentre, 230, 230);

    QRadialGradient rug(kRingCentre, 190);
    rug.setColorAt(0, QColor(0x50, 0x08, 0x16, 120));
    rug.setColorAt(0.85, QColor(0x30, 0x02, 0x0a, 150));
    rug.setColorAt(1, QColor(0x20, 0x00, 0x06, 170));
    p.setBrush(rug);
    p.drawEllipse(kRingCentre, 190, 190);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 3));
    p.drawEllipse(kRingCentre, 190, 190);
    p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 140), 1));
    p.drawEllipse(kRingCentre, 184, 184);
    p.drawEllipse(kRingCentre, 124, 124);
    // A dotted track joins the stars, so they read as one wheel of fortune.
    QPen dots(QColor(gold.red(), gold.green(), gold.blue(), 170), 3, Qt::DotLine, Qt::RoundCap);
    p.setPen(dots);
    p.drawEllipse(kRingCentre, kRingRadius, kRingRadius);
    // Small diamonds between the stars.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Offset by 22.5 degrees so each diamond falls halfway between two stars; k = 0 gives a = 22.5
    // degrees, centre about (280.5, 162).
    for (int k = 0; k < 8; ++k) {
        qreal a = qDegreesToRadians(k * 45.0 + 22.5);
        QPointF c(kRingCentre.x() + kRingRadius * std::sin(a),
                  kRingCentre.y() - kRingRadius * std::cos(a));
        p.save();
        p.translate(c);
        // Rotating by the same angle turns the diamond's long axis along the radius, pointing at
        // the ring centre.
        p.rotate(k * 45.0 + 22.5);
        p.drawPolygon(QPolygonF{{0, -6}, {4, 0}, {0, 6}, {-4, 0}});
        p.restore();
    }
    p.restore();
}

// Symmetric about x = 100: the neck spans 92 to 108 up to y = 17, the shoulders curve out to a
// body from 70 to 130, and the base is rounded at y = 190.
QPainterPath bottleOutline() {
    QPainterPath b;
    b.moveTo(92, 17);
    b.lineTo(92, 58);
    b.cubicTo(92, 78, 70, 82, 70, 104);
    b.lineTo(70, 182);
    b.quadTo(70, 190, 78, 190);
    b.lineTo(122, 190);
    b.quadTo(130, 190, 130, 182);
    b.lineTo(130, 104);
    b.cubicTo(130, 82, 108, 78, 108, 58);
    b.lineTo(108, 17);
    b.closeSubpath();
    return b;
}

// The bottle in frame coordinates (200x200), neck up; callers rotate the painter.
void drawBottle(QPainter& p) {
    // The shadow is drawn before the glass so the body covers it.
    QPainterPath body = bottleOutline();
    drawShadow(p, body, {4, 5}, 4, QColor(0, 0, 0, 150));
    p.save();
    p.setPen(Qt::NoPen);
    // Horizontal stops across the body's width, dark at both sides and light in the middle, make
    // the flat outline read as a cylinder.
    QLinearGradient glass(70, 0, 130, 0);
    glass.setColorAt(0, QColor(0x06, 0x30, 0x10, 240));
    glass.setColorAt(0.22, QColor(0x2f, 0x8f, 0x3c, 225));
    glass.setColorAt(0.5, QColor(0x46, 0xb4, 0x52, 215));
    glass.setColorAt(0.8, QColor(0x1c, 0x6a, 0x28, 230));
    glass.setColorAt(1, QColor(0x05, 0x2a, 0x0e, 245));
    p.setBrush(glass);
    p.drawPath(body);

    // Gold foil over the neck, as on a bottle of bubbly.
    QPainterPath foil;
    // The foil spans 89.5 to 110.5, a little wider than the neck, so it seems to wrap round it.
    foil.addRoundedRect(QRectF(89.5, 10, 21, 36), 3, 3);
    QLinearGradient gold(89, 0, 111, 0);
    gold.setColorAt(0, QColor(0x8a, 0x5a, 0x08));
    gold.setColorAt(0.35, QColor(0xff, 0xe2, 0x7a));
    gold.setColorAt(0.6, QColor(0xe0, 0xa8, 0x2c));
    gold.setColorAt(1, QColor(0x6e, 0x44, 0x04));
    p.setBrush(gold);
    p.drawPath(foil);
    p.setPen(QPen(QColor(0x6e, 0x44, 0x04), 1));
    for (qreal y : {16.0, 40.0}) p.drawLine(QPointF(90, y), QPointF(110, y));
    p.setPen(Qt::NoPen);

    // Label, shaded to follow the round body.
    QRectF label(70, 116, 60, 46);
    QLinearGradient paper(70, 0, 130, 0);
    paper.setColorAt(0, QColor(0xb8, 0xa4, 0x78));
    paper.setColorAt(0.4, QColor(0xfb, 0xf0, 0xcc));
    paper.setColorAt(1, QColor(0x9c, 0x88, 0x5c));
    p.setBrush(paper);
    p.drawRect(label);
    QLinearGradient red(70, 0, 130, 0);
    red.setColorAt(0, QColor(0x70, 0x08, 0x10));
    red.setColorAt(0.4, QColor(0xd8, 0x22, 0x2a));
    red.setColorAt(1, QColor(0x60, 0x06, 0x0c));
    p.setBrush(red);
    p.drawRect(QRectF(70, 116, 60, 6));
    p.drawRect(QRectF(70, 156, 60, 6));
    // The word is a path filled with the brush while the pen is off, so it has no outline.
    QPainterPath word = centredText("ZWIEBEL", font(kSerif, 10, true), QRectF(70, 124, 60, 14));
    p.setBrush(QColor(0x5a, 0x08, 0x0e));
    p.drawPath(word);
    drawStar(p, QPointF(100, 146), 7, QColor(0xe8, 0xb0, 0x20));

    // Reflections of a lamp above the table.
    QLinearGradient streak(76, 0, 84, 0);
    streak.setColorAt(0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.5, QColor(255, 255, 255, 150));
    streak.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(streak);
    p.drawRoundedRect(QRectF(76, 98, 8, 86), 4, 4);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(95, 48, 3, 14), 1.5, 1.5);
    p.drawEllipse(QPointF(118, 174), 3, 5);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(78, 84, 16, 10));

    // The outline goes last so it stays crisp above the foil, label and highlights.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x03, 0x1e, 0x08), 1.4));
    p.drawPath(body);
    p.restore();
}

}  // namespace

// Order matters, since each step paints over the last: velvet, then a vignette that stays clear
// within 234 px (0.45 of 520) of (320, 300) and darkens toward the corners, then the rug, stars
// and title.
QImage paintBoard() {
    QImage img = velvet(700, 525, QColor(0x74, 0x0e, 0x1c), 11);
    QPainter p(&img);
    prepare(p);
    QRadialGradient vignette(QPointF(320, 300), 520);
    vignette.setColorAt(0.45, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), vignette);

    drawRug(p);
    // Star k sits k*45 degrees clockwise from straight up.
    const QColor stars[8] = {QColor(0x2c, 0xc0, 0x40), QColor(0x55, 0x55, 0x5a),
                             QColor(0xe8, 0x1c, 0x1c), QColor(0xe8, 0x2c, 0xc8),
                             QColor(0xf4, 0xf4, 0xf4), QColor(0xff, 0xd8, 0x1c),
                             QColor(0x20, 0x4c, 0xe8), QColor(0x6c, 0xc8, 0xff)};
    // Same clockwise-from-up formula as the diamonds: k = 2 gives a = 90 degrees and a star at
    // (378, 308).
    for (int k = 0; k < 8; ++k) {
        qreal a = qDegreesToRadians(k * 45.0);
        QPointF c(kRingCentre.x() + kRingRadius * std::sin(a),
                  kRingCentre.y() - kRingRadius * std::cos(a));
        drawGlow(p, starPath(c, kStarRadius, kStarRadius * 0.45), 8, QColor(0xff, 0xe0, 0xa0, 60));
        drawStar(p, c, kStarRadius, stars[k]);
    }
    // The title band spans the full width across the top 62 px and is drawn last, over the
    // vignette.
    drawTitle(p, QRectF(0, 2, 700, 62));
    return img;
}

// Eight 200 px frames side by side; frame k is rotated k*45 degrees about its own centre
// (k*200+100, 100), then shifted back by 100 so drawBottle's frame coordinates apply, so frame k's
// neck points toward star k.
QImage paintBottleStrip() {
    QImage img = canvas(1600, 200);
    QPainter p(&img);
    prepare(p);
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(k * 200 + 100, 100);
        p.rotate(k * 45.0);
        p.translate(-100, -100);
        drawBottle(p);
        p.restore();
    }
    return img;
}

QImage paintBottleAtRest() {
    QImage img = canvas(200, 200);
    QPainter p(&img);
    prepare(p);
    drawBottle(p);  // as the strip's first frame, which turns it by 0 degrees
    return img;
}

// Vertical walnut behind four player rows; the inner bevel swaps the outer bevel's two colours so
// the two edges read in opposite directions.
QImage paintSlotFrame() {
    WoodStyle walnut;
    walnut.dark = QColor(0x2e, 0x18, 0x0a);
    walnut.light = QColor(0x6e, 0x42, 0x20);
    walnut.plankHeight = 0;
    walnut.vertical = true;
    walnut.seed = 21;
    QImage img = wood(249, 409, walnut);
    QPainter p(&img);
    prepare(p);
    drawBevel(p, QRectF(0, 0, 249, 409), 4, QColor(0xc8, 0x96, 0x60), QColor(0x1a, 0x0c, 0x04));
    drawBevel(p, QRectF(6, 6, 237, 397), 2, QColor(0x1a, 0x0c, 0x04), QColor(0xa8, 0x78, 0x48));

    // Rows are 80 px apart; for n = 3 the panes start at y = 284 and the taller clothing pane ends
    // at 356.
    for (int n = 0; n < 4; ++n) {
        qreal dy = n * 80;
        // Behind the name label and the points counter, and behind the clothing counter.
        const QRectF panes[2] = {QRectF(28, 44 + dy, 131, 63), QRectF(172, 44 + dy, 53, 72)};
        for (const QRectF& r : panes) {
            QLinearGradient glass(r.topLeft(), r.bottomLeft());
            glass.setColorAt(0, QColor(0x02, 0x02, 0x02));
            glass.setColorAt(1, QColor(0x10, 0x10, 0x12));
            p.setPen(Qt::NoPen);
            p.setBrush(glass);
            p.drawRoundedRect(r, 4, 4);
            drawBevel(p, r.adjusted(-3, -3, 3, 3), 3, QColor(0xb0, 0x80, 0x50),
                      QColor(0x14, 0x08, 0x02), true, 6);
        }
        // Grooves fall only between rows, three for four rows, at y = 120, 200 and 280; a dark
        // line with a lighter one 1.5 px below gives a cut edge.
        if (n < 3) {
            // A carved groove between two players' rows.
            qreal y = 120 + dy;
            p.setPen(QPen(QColor(0x14, 0x08, 0x02, 200), 1.5));
            p.drawLine(QPointF(30, y), QPointF(228, y));
            p.setPen(QPen(QColor(0xc0, 0x90, 0x60, 120), 1));
            p.drawLine(QPointF(30, y + 1.5), QPointF(228, y + 1.5));
        }
    }
    // Brass screws only at the bottom: the headings fill the top corners.
    for (QPointF c : {QPointF(14, 395), QPointF(235, 395)})
        drawRivet(p, c, 4, QColor(0xc8, 0x9a, 0x40));
    return img;
}

// A 256 px square tile; the nail loop assumes 64 px planks, four to a tile.
QImage paintPlanks() {
    WoodStyle oak;
    oak.dark = QColor(0x36, 0x1e, 0x0e);
    oak.light = QColor(0x78, 0x4a, 0x26);
    oak.plankHeight = 64;
    oak.seed = 31;
    QImage img = wood(256, 256, oak);
    QPainter p(&img);
    prepare(p);
    // Nailed to two beams underneath; the nails keep clear of the tile edges.
    for (int plank = 0; plank < 4; ++plank)
        for (qreal x : {44.0, 172.0})
            for (qreal y : {plank * 64 + 14.0, plank * 64 + 50.0})
                drawRivet(p, QPointF(x, y), 2.2, QColor(0x50, 0x44, 0x3a));
    return img;
}

}  // namespace zw
