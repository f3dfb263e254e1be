// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of Rudizezs Corner: the red-wood table with its dark cloth, the matches, the glass,
// the marble of the partner window and the dark red wood of the result window.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

// A match lying along the x axis from 0 to length, its head at the far end.
void drawMatch(QPainter& p, qreal length, qreal thickness) {
    const qreal head = thickness * 2.3;
    QRectF stick(0, -thickness / 2, length - head * 0.6, thickness);
    QPainterPath shape;
    shape.addRoundedRect(stick, 1, 1);
    QPainterPath tip;
    tip.addEllipse(QPointF(length - head / 2, 0), head / 2, head * 0.36);
    drawShadow(p, shape.united(tip), {1.5, 2}, 1, QColor(0, 0, 0, 170));
    QLinearGradient wood(0, -thickness / 2, 0, thickness / 2);
    wood.setColorAt(0, QColor(0xf6, 0xe0, 0xae));
    wood.setColorAt(0.5, QColor(0xe0, 0xbc, 0x78));
    wood.setColorAt(1, QColor(0xa8, 0x80, 0x44));
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x20), 0.7));
    p.setBrush(wood);
    p.drawPath(shape);
    // A few fibres along the stick.
    p.setPen(QPen(QColor(0xb0, 0x88, 0x4c, 120), 0.5));
    for (qreal y : {-thickness * 0.2, thickness * 0.15})
        p.drawLine(QPointF(3, y), QPointF(stick.right() - 4, y + 0.3));
    QRadialGradient red(QPointF(length - head * 0.62, -head * 0.14), head * 0.7);
    red.setColorAt(0, QColor(0xff, 0x80, 0x70));
    red.setColorAt(0.45, QColor(0xd8, 0x14, 0x10));
    red.setColorAt(1, QColor(0x6a, 0x02, 0x02));
    p.setPen(QPen(QColor(0x40, 0x00, 0x00), 0.8));
    p.setBrush(red);
    p.drawPath(tip);
}

// Stone veins: a light ground crossed by darker, wandering lines.
QImage marbleTexture(int w, int h, QColor ground, QColor vein, uint32_t seed, double scale) {
    QImage img = canvas(w, h);
    Noise n(seed);
    fillPixels(img, [&](double x, double y) {
        const double t = n.fractal(x / scale, y / scale, 5);
        const double lines = std::abs(std::sin((x * 0.6 + y) / (scale * 0.7) + t * 12.0));
        const double veinAmount = std::pow(1.0 - lines, 6.0);
        QColor c = shade(ground, 0.9 + 0.2 * t);
        return mix(c, vein, std::min(1.0, veinAmount * 1.1));
    });
    return img;
}

}  // namespace

QImage paintRudizez() {
    WoodStyle red;
    red.dark = QColor(0x3e, 0x0a, 0x06);
    red.light = QColor(0x96, 0x2a, 0x18);
    red.plankHeight = 85;
    red.seed = 401;
    QImage img = wood(640, 510, red);
    QPainter p(&img);
    prepare(p);

    QFont f = font(kDisplay, 54, true);
    const QString title = "Rudizez's Corner";
    f.setPixelSize(int(fitSize(title, f, 600, 54)));
    QPainterPath name = centredText(title, f, QRectF(20, 4, 600, 70));
    QRectF ink = name.boundingRect();
    QLinearGradient gold(ink.topLeft(), ink.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    gold.setColorAt(0.5, QColor(0xf0, 0xb8, 0x40));
    gold.setColorAt(1, QColor(0x9a, 0x5a, 0x10));
    drawLettering(p, name,
                  {gold, QColor(0x2a, 0x06, 0x00), 3, QColor(0, 0, 0, 200), {3, 4}, 3, true});

    // The dark cloth the matches lie on, stretched over the table's left part.
    const QRectF cloth(8, 78, 430, 432);
    QPainterPath clothPath;
    clothPath.addRoundedRect(cloth.adjusted(0, 0, 0, 12), 6, 6);
    drawShadow(p, clothPath, {4, 4}, 5, QColor(0, 0, 0, 200));
    p.save();
    p.setClipPath(clothPath);
    p.drawImage(cloth.topLeft(), baize(430, 444, QColor(0x16, 0x30, 0x22), 402));
    QRadialGradient lamp(cloth.center() - QPointF(0, 40), 300);
    lamp.setColorAt(0, QColor(255, 240, 200, 30));
    lamp.setColorAt(0.7, QColor(0, 0, 0, 0));
    lamp.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(cloth.adjusted(0, 0, 0, 12), lamp);
    p.restore();
    p.setPen(QPen(QColor(0xd8, 0xa8, 0x50, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cloth.adjusted(3, 3, -3, 9), 4, 4);

    // Dark plaques under the rules and behind the score panels.
    auto plaque = [&](const QRectF& r) {
        QPainterPath box;
        box.addRoundedRect(r, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x12, 0x02, 0x00, 190));
        p.drawPath(box);
        drawBevel(p, r, 2, QColor(0xc8, 0x70, 0x50), QColor(0x18, 0x00, 0x00), true, 5);
    };
    plaque(QRectF(438, 82, 200, 132));
    plaque(QRectF(440, 264, 200, 240));
    return img;
}

namespace {
// A match lying on its side with its head on the right, or standing with it on top.
QImage matchPicture(bool standing) {
    QImage img = standing ? canvas(25, 120) : canvas(120, 25);
    QPainter p(&img);
    prepare(p);
    if (standing) {
        // The lying match turned a quarter to the left.
        p.translate(12.5, 117);
        p.rotate(-90);
    } else {
        p.translate(3, 12.5);
    }
    drawMatch(p, 114, 5.5);
    return img;
}
}  // namespace

QImage paintMatchLying() {
    return matchPicture(false);
}

QImage paintMatchStanding() {
    return matchPicture(true);
}

QImage paintGlass() {
    QImage img = canvas(100, 100);
    QPainter p(&img);
    prepare(p);
    // A heavy tumbler, wider at the top, with a brown drink and a little foam.
    QPainterPath glass;
    glass.moveTo(18, 14);
    glass.lineTo(82, 14);
    glass.lineTo(76, 88);
    glass.quadTo(75, 93, 70, 93);
    glass.lineTo(30, 93);
    glass.quadTo(25, 93, 24, 88);
    glass.closeSubpath();
    drawShadow(p, glass, {3, 3}, 3, QColor(0, 0, 0, 170));
    const qreal level = 34;
    QPainterPath drink;
    drink.moveTo(18 + (82 - 76) * (level - 14) / 74.0 + 2, level);
    drink.lineTo(82 - (82 - 76) * (level - 14) / 74.0 - 2, level);
    drink.lineTo(74, 84);
    drink.lineTo(26, 84);
    drink.closeSubpath();
    QLinearGradient brown(0, level, 0, 84);
    brown.setColorAt(0, QColor(0xc0, 0x70, 0x20, 235));
    brown.setColorAt(0.5, QColor(0x8a, 0x44, 0x10, 240));
    brown.setColorAt(1, QColor(0x4a, 0x20, 0x06, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 235, 245, 60));
    p.drawPath(glass);
    p.setBrush(brown);
    p.drawPath(drink);
    // Foam on top, a few bubbles rising.
    p.setBrush(QColor(0xf4, 0xe6, 0xc8, 230));
    p.drawRoundedRect(QRectF(21, level - 4, 58, 7), 3, 3);
    p.setBrush(QColor(255, 230, 170, 150));
    for (QPointF b : {QPointF(40, 70), QPointF(44, 58), QPointF(58, 66), QPointF(61, 50)})
        p.drawEllipse(b, 1.3, 1.3);
    // Thick glass bottom and rim, lit from the left.
    p.setBrush(QColor(230, 245, 255, 90));
    p.drawRect(QRectF(25, 84, 50, 9));
    p.setPen(QPen(QColor(235, 248, 255, 220), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 20), QPointF(29, 82));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(73, 22), QPointF(70, 60));
    return img;
}

QImage paintMarble() {
    // Cream marble with an inlaid dark green strip under the yellow lettering.
    QImage img =
        marbleTexture(361, 153, QColor(0xee, 0xe4, 0xd2), QColor(0x8a, 0x7a, 0x6a), 411, 60);
    QPainter p(&img);
    prepare(p);
    const QImage band =
        marbleTexture(361, 56, QColor(0x10, 0x30, 0x24), QColor(0x6a, 0xa0, 0x88), 412, 40);
    p.drawImage(0, 0, band);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 2));
    p.drawLine(QPointF(0, 57), QPointF(361, 57));
    drawBevel(p, QRectF(0, 0, 361, 153), 2, QColor(255, 255, 255, 160), QColor(0, 0, 0, 120));
    return img;
}

QImage paintDarkWood() {
    WoodStyle dark;
    dark.dark = QColor(0x22, 0x04, 0x02);
    dark.light = QColor(0x5a, 0x12, 0x0a);
    dark.plankHeight = 0;
    dark.seed = 421;
    return wood(417, 241, dark);
}

}  // namespace zw
