// SPDX-License-Identifier: GPL-3.0-or-later
// Screens shown between rounds: drop-out, winner, rules announcement,
// win/lose banners and the highscore table. Areas where the game writes text
// at run time are left plain.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

// Colours shared by the figure helpers: kInk is the outline colour that fillOutlined uses and that
// the face details draw with, and kSkinDark is used only for the navel line.
const QColor kSkin(0xf6, 0xc8, 0x9e);
const QColor kSkinDark(0xc8, 0x8a, 0x60);
const QColor kInk(0x2a, 0x14, 0x0a);

// The gradient is anchored to r's top and bottom edges in painter coordinates, so a brush built
// from a text's bounding rect runs from top to bottom across exactly that text, wherever it sits.
QLinearGradient verticalGradient(const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Pen and brush are left set on the painter afterwards, so any later drawing keeps the kInk
// outline until the caller changes the pen. Round caps and joins keep the corners of stroked arm
// shapes soft.
void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 2) {
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    return e;
}

// A sheepish little fellow in heart-covered boxer shorts, towel in hand.
void drawCaughtFigure(QPainter& p) {
    // Saving here and restoring at the end means the pens and brushes set inside do not leak into
    // paintDropout. All coordinates are absolute, roughly x 8 to 98 and y 66 to 272, so the figure
    // sits inside the spotlight that paintDropout centres at (60, 200).
    p.save();
    // Legs with striped socks and big shoes.
    for (qreal x : {48.0, 70.0}) {
        QPainterPath leg;
        leg.addRoundedRect(QRectF(x - 6, 214, 12, 44), 5, 5);
        fillOutlined(p, leg, kSkin);
        QPainterPath sock;
        sock.addRoundedRect(QRectF(x - 6.5, 242, 13, 20), 3, 3);
        fillOutlined(p, sock, QColor(0xf4, 0xf4, 0xf4));
        // The red pen is set after fillOutlined so the two sock stripes are not drawn in kInk.
        p.setPen(QPen(QColor(0xd8, 0x20, 0x30), 2.5));
        p.drawLine(QPointF(x - 5, 248), QPointF(x + 5, 248));
        p.drawLine(QPointF(x - 5, 254), QPointF(x + 5, 254));
        QPainterPath shoe = ellipse(QPointF(x + (x < 60 ? -4 : 4), 266), 12, 6.5);
        fillOutlined(p, shoe, QColor(0x3a, 0x2a, 0x22));
    }
    // Arm holding the towel, hanging down on his right.
    QPainterPath armDown;
    armDown.moveTo(36, 140);
    armDown.cubicTo(26, 158, 22, 176, 22, 192);
    // The stroker turns the open curve into an 11 px wide closed outline, which is filled with
    // skin and edged at 1.8. It is drawn before the towel, torso and hand so that they cover its
    // ends.
    fillOutlined(
        p,
        QPainterPathStroker(QPen(Qt::black, 11, Qt::SolidLine, Qt::RoundCap)).createStroke(armDown),
        kSkin, 1.8);
    // The towel: striped, slightly swinging.
    QPainterPath towel;
    towel.moveTo(14, 186);
    towel.lineTo(32, 188);
    towel.cubicTo(34, 210, 30, 232, 34, 252);
    towel.lineTo(8, 250);
    towel.cubicTo(6, 230, 12, 208, 14, 186);
    towel.closeSubpath();
    // Each of the six bands gets the same colour at i/6 and just before (i+1)/6, so the colours
    // jump instead of blending. Band 0 is blue from 0 to about 0.166 and band 1 is white from
    // about 0.167, giving bands about 11 px tall over the 66 px towel.
    QLinearGradient stripes(0, 186, 0, 252);
    for (int i = 0; i < 6; ++i) {
        stripes.setColorAt(i / 6.0, i % 2 ? QColor(0xff, 0xff, 0xff) : QColor(0x3c, 0x9c, 0xe8));
        stripes.setColorAt((i + 1) / 6.0 - 0.001,
                           i % 2 ? QColor(0xff, 0xff, 0xff) : QColor(0x3c, 0x9c, 0xe8));
    }
    fillOutlined(p, towel, stripes);
    p.setPen(QPen(kInk, 1.2));
    // Fringe threads hang below the towel's lower edge, which lies near y 250.
    for (qreal x : {12.0, 18.0, 24.0, 30.0}) p.drawLine(QPointF(x, 251), QPointF(x - 1, 257));
    fillOutlined(p, ellipse(QPointF(23, 191), 7, 6), kSkin, 1.8);  // the hand

    // Torso and tummy.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(36, 126, 46, 80), 20, 18);
    fillOutlined(p, torso, kSkin);
    p.setPen(QPen(kSkinDark, 1.5));
    // Qt arc angles are in sixteenths of a degree, and a negative span runs clockwise, so this
    // sweeps the lower half of a tiny ellipse to make a navel.
    p.drawArc(QRectF(55, 170, 6, 5), 0, -180 * 16);

    // Boxer shorts with hearts.
    QPainterPath shorts;
    shorts.moveTo(35, 190);
    shorts.lineTo(83, 190);
    shorts.lineTo(86, 226);
    shorts.lineTo(63, 228);
    shorts.lineTo(59, 214);
    shorts.lineTo(55, 228);
    shorts.lineTo(32, 226);
    shorts.closeSubpath();
    // The shorts are drawn after the torso and legs so they cover the torso's lower end and the
    // tops of the legs.
    fillOutlined(p, shorts, QColor(0xff, 0xf2, 0xf6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x20, 0x48));
    for (QPointF h : {QPointF(42, 200), QPointF(58, 198), QPointF(74, 201), QPointF(48, 216),
                      QPointF(72, 217), QPointF(38, 221), QPointF(80, 222)}) {
        // Each heart starts at its bottom point h+(0,3), and two mirrored cubic lobes meet at the
        // dip h+(0,-2). There is no pen, so the hearts stay small and solid.
        QPainterPath heart;
        heart.moveTo(h + QPointF(0, 3));
        heart.cubicTo(h + QPointF(-5, -1), h + QPointF(-2, -5), h + QPointF(0, -2));
        heart.cubicTo(h + QPointF(2, -5), h + QPointF(5, -1), h + QPointF(0, 3));
        p.drawPath(heart);
    }
    // The waistband is drawn last, over the top edge of the shorts and the highest hearts.
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xe8, 0x20, 0x48));
    p.drawRoundedRect(QRectF(35, 188, 48, 6), 2, 2);

    // Other arm: hand scratching the back of the head, the universal "oops".
    QPainterPath armUp;
    // This arm ends at (88, 94), where the hand ellipse drawn after the head sits, so the hand
    // appears at the head's right side.
    armUp.moveTo(80, 140);
    armUp.cubicTo(98, 132, 100, 110, 88, 94);
    fillOutlined(
        p,
        QPainterPathStroker(QPen(Qt::black, 11, Qt::SolidLine, Qt::RoundCap)).createStroke(armUp),
        kSkin, 1.8);

    // Head.
    fillOutlined(p, ellipse(QPointF(60, 100), 28, 27), kSkin);
    fillOutlined(p, ellipse(QPointF(87, 92), 7, 6.5), kSkin, 1.8);  // hand behind the head
    // A tuft of hair.
    QPainterPath hair;
    hair.moveTo(44, 80);
    hair.cubicTo(46, 66, 58, 68, 56, 76);
    hair.cubicTo(60, 62, 74, 66, 70, 76);
    hair.cubicTo(78, 70, 84, 78, 78, 84);
    hair.cubicTo(68, 76, 52, 76, 44, 80);
    fillOutlined(p, hair, QColor(0x8a, 0x4a, 0x1c), 1.8);
    // Wide eyes glancing to the side.
    for (qreal x : {50.0, 68.0}) {
        // The pupils sit 2.5 px left of each eye's centre, so both eyes look the same way, and
        // each gets a small white highlight further left.
        fillOutlined(p, ellipse(QPointF(x, 98), 6.5, 8), Qt::white, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x - 2.5, 99), 3, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 3.5, 97.5), 1, 1);
    }
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 86), QPointF(53, 84));  // worried brows
    p.drawLine(QPointF(65, 84), QPointF(74, 87));
    // Blushing cheeks and a wobbly grin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x60, 0x70, 150));
    p.drawEllipse(QPointF(42, 110), 6, 3.5);
    p.drawEllipse(QPointF(77, 110), 6, 3.5);
    QPainterPath grin;
    grin.moveTo(52, 115);
    grin.cubicTo(55, 112, 57, 118, 60, 115);
    grin.cubicTo(63, 112, 65, 118, 68, 115);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grin);
    // A drop of embarrassed sweat.
    QPainterPath drop;
    drop.moveTo(34, 78);
    drop.cubicTo(28, 88, 30, 94, 34, 94);
    drop.cubicTo(38, 94, 40, 88, 34, 78);
    p.setPen(QPen(QColor(0x1c, 0x60, 0xa0), 1.2));
    p.setBrush(QColor(0x9c, 0xd8, 0xff));
    p.drawPath(drop);
    p.restore();
}

// cx sets only the horizontal centre; the vertical layout is fixed between y 72 and 234. The gold
// gradient spans cx±70, so its shading moves with the cup.
void drawCup(QPainter& p, qreal cx) {
    QLinearGradient gold(cx - 70, 0, cx + 70, 0);
    gold.setColorAt(0, QColor(0x7a, 0x4c, 0x06));
    gold.setColorAt(0.25, QColor(0xff, 0xe6, 0x80));
    gold.setColorAt(0.45, QColor(0xf0, 0xb8, 0x2a));
    gold.setColorAt(0.8, QColor(0xb0, 0x72, 0x0c));
    gold.setColorAt(1, QColor(0x5e, 0x38, 0x02));
    const QColor edge(0x4a, 0x2c, 0x02);

    // Handles first, so the bowl covers their ends.
    for (int side : {-1, 1}) {
        QPainterPath h;
        // side is -1 or +1, which mirrors the curve about cx. Each curve becomes a 10 px stroke
        // filled with gold.
        h.moveTo(cx + side * 50, 92);
        h.cubicTo(cx + side * 98, 86, cx + side * 96, 150, cx + side * 30, 158);
        QPainterPathStroker st(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
        QPainterPath handle = st.createStroke(h);
        p.setPen(QPen(edge, 1.5));
        p.setBrush(gold);
        p.drawPath(handle);
    }
    QPainterPath bowl;
    bowl.moveTo(cx - 66, 78);
    bowl.lineTo(cx + 66, 78);
    bowl.cubicTo(cx + 66, 140, cx + 36, 168, cx + 10, 176);
    bowl.lineTo(cx - 10, 176);
    bowl.cubicTo(cx - 36, 168, cx - 66, 140, cx - 66, 78);
    bowl.closeSubpath();
    // The shadow is drawn before the bowl so the gold fill covers its inner part.
    drawShadow(p, bowl, {5, 6}, 5, QColor(0, 0, 0, 160));
    p.setPen(QPen(edge, 1.5));
    p.setBrush(gold);
    p.drawPath(bowl);
    // The rim, seen slightly from above.
    p.setBrush(verticalGradient(QRectF(cx - 66, 72, 132, 12), QColor(0xff, 0xf0, 0xa0),
                                QColor(0xa8, 0x6c, 0x08)));
    // The pen is still the edge colour from above. The outer ellipse is the lit rim and the
    // smaller dark one inside it is the cup's opening.
    p.drawEllipse(QPointF(cx, 78), 66, 7);
    p.setBrush(QColor(0x6a, 0x40, 0x04));
    p.drawEllipse(QPointF(cx, 78), 60, 4.5);
    // Stem, knob and foot.
    QPainterPath stem;
    stem.addRect(QRectF(cx - 9, 174, 18, 30));
    p.setBrush(gold);
    p.drawPath(stem);
    // The knob ellipse is drawn over the middle of the stem, and the base plate at y 224 overlaps
    // the foot's bottom edge at 226.
    p.drawEllipse(QPointF(cx, 188), 15, 7);
    QPainterPath foot;
    foot.moveTo(cx - 14, 202);
    foot.lineTo(cx + 14, 202);
    foot.lineTo(cx + 40, 226);
    foot.lineTo(cx - 40, 226);
    foot.closeSubpath();
    p.drawPath(foot);
    p.drawRoundedRect(QRectF(cx - 46, 224, 92, 10), 3, 3);
    // Emblem and shine.
    drawStar(p, QPointF(cx, 118), 22, QColor(0xff, 0xd0, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Both curves join the same two end points, (cx-52, 88) and (cx-20, 164), by different routes,
    // which leaves a thin crescent of translucent white down the bowl's left side.
    QPainterPath glint;
    glint.moveTo(cx - 52, 88);
    glint.cubicTo(cx - 50, 124, cx - 36, 150, cx - 20, 164);
    glint.cubicTo(cx - 40, 150, cx - 58, 124, cx - 58, 88);
    glint.closeSubpath();
    p.drawPath(glint);
}

// Each wedge spans half of the angular step, so rays and gaps are equally wide. With count 18 a
// ray starts every 20° and is 10° wide. The radial gradient fades colour's alpha to 0 at length,
// so the rays fade out.
void drawRays(QPainter& p, QPointF c, int count, qreal length, QColor colour) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, length);
    g.setColorAt(0, colour);
    g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setBrush(g);
    for (int i = 0; i < count; ++i) {
        qreal a = 360.0 / count * i;
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(QRectF(c.x() - length, c.y() - length, 2 * length, 2 * length), a,
                    360.0 / count / 2);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
}

// The text is fitted into 264 of the 300 px width, and the rest leaves room for the 12 px rim
// stroke, which reaches 6 px beyond each letter edge.
QImage banner(const QString& text, QColor light, QColor dark) {
    QImage img = canvas(300, 75, Qt::black);
    QPainter p(&img);
    prepare(p);
    QFont f = font(kComic, 60, true);
    f.setPixelSize(int(fitSize(text, f, 264, 60)));
    QPainterPath path = centredText(text, f, QRectF(0, 0, 300, 75));
    // Comic style: a thick dark outline, then a thin white rim around it.
    QPainterPathStroker rim;
    rim.setWidth(12);
    rim.setJoinStyle(Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The rim stroke united with the glyphs gives one solid white silhouette, so the space inside
    // each letter is white too before the lettering is drawn over it.
    p.drawPath(rim.createStroke(path).united(path));
    QRectF ink = path.boundingRect();
    // The outline colour is derived from dark through shade, and the shadow is fully transparent
    // with zero offset, so these banners get no drop shadow.
    drawLettering(p, path,
                  {verticalGradient(ink, light, dark),
                   shade(dark, 0.35),
                   4,
                   QColor(0, 0, 0, 0),
                   {0, 0},
                   0,
                   true});
    return img;
}

}  // namespace

// Draw order matters here: spotlight, floor, figure, then title, so the title is painted over
// everything below it.
QImage paintDropout() {
    QImage img = canvas(401, 280, Qt::black);
    QPainter p(&img);
    prepare(p);
    // A dim spotlight on the figure only; the text areas stay black.
    QRadialGradient spot(QPointF(60, 200), 90);
    spot.setColorAt(0, QColor(0x50, 0x40, 0x70, 150));
    spot.setColorAt(1, QColor(0, 0, 0, 0));
    // The whole image is filled, but the gradient is transparent beyond radius 90 from (60, 200),
    // so only the area around the figure is tinted.
    p.fillRect(img.rect(), spot);
    // The floor ellipse at y 270 sits just under the shoes, which are centred at y 266.
    QPainterPath floor = ellipse(QPointF(60, 270), 48, 6);
    p.fillPath(floor, QColor(0x30, 0x24, 0x40));
    drawCaughtFigure(p);

    // The glow and the outline reach beyond the letters: leave them room inside the window.
    QFont f = font(kSans, 46, true);
    // 361 is the 401 px width less 20 px on each side, room for the 8 px glow and the outline.
    f.setPixelSize(int(fitSize("AUSGESCHIEDEN!", f, 361, 46)));
    QPainterPath title = centredText("AUSGESCHIEDEN!", f, QRectF(0, 4, 401, 52));
    QRectF ink = title.boundingRect();
    // The glow is drawn before the lettering so the letters stay sharp on top of it.
    drawGlow(p, title, 8, QColor(0xff, 0x20, 0x10, 110));
    drawLettering(p, title,
                  {verticalGradient(ink, QColor(0xff, 0x6a, 0x50), QColor(0xb0, 0x00, 0x08)),
                   QColor(0x30, 0x00, 0x02),
                   2.5,
                   QColor(0, 0, 0, 0),
                   {0, 0},
                   0,
                   true});
    return img;
}

QImage paintTrophy() {
    QImage img = canvas(450, 337, Qt::black);
    QPainter p(&img);
    prepare(p);
    QRadialGradient bg(QPointF(225, 150), 300);
    bg.setColorAt(0, QColor(0x3c, 0x16, 0x5a));
    bg.setColorAt(1, QColor(0x06, 0x02, 0x0c));
    p.fillRect(img.rect(), bg);
    drawRays(p, QPointF(225, 140), 18, 230, QColor(0xff, 0xd8, 0x70, 70));
    // No confetti falls in the listed rects. The first covers the cup and pedestal between x 130
    // and 320.
    drawConfetti(p, QRectF(0, 56, 450, 230), 70, 41,
                 {QRectF(130, 60, 190, 250), QRectF(340, 280, 110, 57)});

    // Pedestal of dark marble with a brass-framed name plate.
    QRectF block(128, 236, 194, 101);
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(block, QColor(0x2c, 0x2c, 0x34), QColor(0x0a, 0x0a, 0x0e)));
    p.drawRect(block);
    p.setBrush(verticalGradient(QRectF(118, 230, 214, 12), QColor(0x50, 0x50, 0x5a),
                                QColor(0x1c, 0x1c, 0x22)));
    p.drawRoundedRect(QRectF(118, 230, 214, 12), 3, 3);
    // The gold plate gets a dark inset 4 px in from its edge. The rivets sit 2.5 px inside its
    // left and right ends, at half of its 34 px height.
    QRectF plate(138, 290, 173, 34);
    p.setBrush(verticalGradient(plate, QColor(0xff, 0xe0, 0x80), QColor(0x8a, 0x58, 0x08)));
    p.drawRoundedRect(plate, 4, 4);
    p.setBrush(QColor(0x0c, 0x08, 0x04));
    p.drawRoundedRect(plate.adjusted(4, 4, -4, -4), 2, 2);
    for (QPointF c : {plate.topLeft() + QPointF(2.5, 17), plate.topRight() + QPointF(-2.5, 17)})
        drawRivet(p, c, 1.6, QColor(0xa0, 0x80, 0x40));
    drawStar(p, QPointF(225, 262), 11, QColor(0xff, 0xd0, 0x30));
    drawStar(p, QPointF(190, 266), 7, QColor(0xff, 0xd0, 0x30));
    drawStar(p, QPointF(260, 266), 7, QColor(0xff, 0xd0, 0x30));

    // 225 is half of the 450 px width, the same centre used for the rays and the stars on the
    // pedestal.
    drawCup(p, 225);
    for (auto [c, r] : {std::pair{QPointF(150, 96), 9.0},
                        {QPointF(304, 120), 7.0},
                        {QPointF(280, 70), 6.0},
                        {QPointF(168, 176), 6.0}})
        drawSparkle(p, c, r, QColor(255, 250, 220));

    QFont f = font(kDisplay, 40, true, true);
    QPainterPath heading = centredText("Wir haben einen Sieger!", f, QRectF(0, 4, 450, 48));
    QRectF ink = heading.boundingRect();
    drawLettering(p, heading,
                  {verticalGradient(ink, QColor(0xff, 0xf4, 0xb0), QColor(0xd0, 0x80, 0x10)),
                   QColor(0x3a, 0x12, 0x04),
                   3,
                   QColor(0, 0, 0, 200),
                   {3, 3},
                   2,
                   true});
    return img;
}

QImage paintMerketAuf() {
    QImage img = canvas(381, 194, Qt::black);
    QPainter p(&img);
    prepare(p);
    QFont f = font(kBlackletter, 64);
    QPainterPath heading = centredText("Merket auf!", f, QRectF(0, 6, 381, 72));
    QRectF ink = heading.boundingRect();
    drawGlow(p, heading, 6, QColor(0xff, 0xc0, 0x40, 70));
    drawLettering(p, heading,
                  {verticalGradient(ink, QColor(0xff, 0xf0, 0xb8), QColor(0xc8, 0x8a, 0x20)),
                   QColor(0x6a, 0x08, 0x08),
                   2,
                   QColor(0, 0, 0, 0),
                   {0, 0},
                   0,
                   false});

    // A thin ornamental rule with a diamond in the middle.
    const QColor gold(0xd0, 0xa0, 0x40);
    p.setPen(QPen(gold, 1.2));
    // The rule is split from 176 to 205 around the diamond, which spans 184 to 197 with its centre
    // at 190.5, half of 381. The dots at 56 and 325 sit 4 px beyond the line ends.
    p.drawLine(QPointF(60, 88), QPointF(176, 88));
    p.drawLine(QPointF(205, 88), QPointF(321, 88));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(QPolygonF{{190.5, 82}, {197, 88}, {190.5, 94}, {184, 88}});
    p.drawEllipse(QPointF(56, 88), 2.5, 2.5);
    p.drawEllipse(QPointF(325, 88), 2.5, 2.5);

    QFont body = font(kSerif, 20, true, false);
    // The pen is still NoPen from the ornament, so the body text is filled without an outline.
    p.setBrush(QColor(0xf4, 0xec, 0xd8));
    p.drawPath(centredText(QString::fromUtf8("Gleich werden Ihnen die Regeln"), body,
                           QRectF(0, 100, 381, 22)));
    p.drawPath(
        centredText(QString::fromUtf8("dieses Spiels erklärt."), body, QRectF(0, 127, 381, 22)));
    return img;
}

QImage paintWon() {
    return banner("GEWONNEN!!!", QColor(0xb8, 0xff, 0x70), QColor(0x18, 0x9a, 0x1c));
}

QImage paintLost() {
    return banner("VERLOREN!!!", QColor(0xff, 0x8a, 0x70), QColor(0xc0, 0x08, 0x10));
}

QImage paintHighscore() {
    QImage img = velvet(449, 351, QColor(0x16, 0x1e, 0x52), 51);
    QPainter p(&img);
    prepare(p);
    const QColor gold(0xd8, 0xa8, 0x3c);
    // The inner bevel, set 8 px in, swaps the two colours of the outer one, so its light and dark
    // edges are reversed.
    drawBevel(p, QRectF(0, 0, 449, 351), 5, QColor(0xff, 0xe0, 0x90), QColor(0x7a, 0x50, 0x10));
    drawBevel(p, QRectF(8, 8, 433, 335), 1.5, QColor(0x7a, 0x50, 0x10), QColor(0xff, 0xe0, 0x90));

    QFont f = font(kDisplay, 46, true, true);
    QPainterPath heading = centredText("Highscore", f, QRectF(0, 8, 449, 50));
    QRectF ink = heading.boundingRect();
    drawLettering(p, heading,
                  {verticalGradient(ink, QColor(0xff, 0xf4, 0xb0), QColor(0xd0, 0x80, 0x10)),
                   QColor(0x2a, 0x10, 0x02),
                   3,
                   QColor(0, 0, 0, 200),
                   {3, 3},
                   2,
                   true});
    // The trophies are placed from the heading's ink rect: each is 40 px wide with a 14 px gap to
    // the text, so the left one starts 54 px before it.
    drawEmoji(p, QString::fromUtf8("🏆"), QRectF(ink.left() - 54, 14, 40, 40));
    drawEmoji(p, QString::fromUtf8("🏆"), QRectF(ink.right() + 14, 14, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xe8, 0xff));
    p.drawPath(centredText(QString::fromUtf8("Die besten Fünf"), font(kSerif, 19, true, true),
                           QRectF(0, 62, 449, 22)));

    // A party popper beside the table, where the game draws nothing.
    drawEmoji(p, QString::fromUtf8("🎉"), QRectF(372, 150, 62, 62));
    // The excluded rect matches the popper emoji's rect, so no confetti is drawn over it.
    drawConfetti(p, QRectF(368, 96, 72, 190), 40, 52, {QRectF(372, 150, 62, 62)});
    drawSparkle(p, QPointF(392, 124), 7, QColor(255, 250, 220));
    drawSparkle(p, QPointF(420, 246), 6, QColor(255, 250, 220));

    // Gold, silver and bronze medals for the podium, plain discs below.
    const QColor medals[5] = {QColor(0xff, 0xc8, 0x20), QColor(0xc8, 0xcc, 0xd4),
                              QColor(0xcd, 0x7f, 0x32), QColor(0x50, 0x5a, 0x90),
                              QColor(0x50, 0x5a, 0x90)};
    for (int i = 0; i < 5; ++i) {
        // Rows step 36 px, and each box starts 6 px above y and is 33 px tall, leaving 3 px
        // between boxes. For i = 0 the box spans y 100 to 133; for i = 4 it spans 244 to 277.
        qreal y = 106 + 36 * i;
        QRectF row(44, y - 6, 320, 33);
        p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 150), 1));
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(row, 8, 8);
        p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 90), 1));
        // A faint divider at x 268 splits each row box.
        p.drawLine(QPointF(268, y - 2), QPointF(268, y + 23));
        // y + 10.5 is the vertical middle of the box (y - 6 + 33/2). drawRivet with radius 14
        // draws the medal disc, and the 30×28 rect around it keeps the rank number centred on that
        // disc.
        QPointF c(72, y + 10.5);
        drawRivet(p, c, 14, medals[i]);
        QPainterPath num = centredText(QString("%1.").arg(i + 1), font(kSans, 16, true),
                                       QRectF(c.x() - 14, c.y() - 14, 30, 28));
        drawLettering(p, num,
                      {QColor(0xff, 0xff, 0xff),
                       QColor(0x20, 0x10, 0x00),
                       2,
                       QColor(0, 0, 0, 0),
                       {0, 0},
                       0,
                       false});
    }
    return img;
}

}  // namespace zw
