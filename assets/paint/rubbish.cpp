// SPDX-License-Identifier: GPL-3.0-or-later
// The forty pieces of rubbish of Rozid: ten each of waste paper, organic waste, packaging and
// residual waste. Where a colour emoji shows the thing plainly it is the piece; the rest are
// drawn, so that every piece can be sorted at a glance.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

// Builds the 150-pixel pictures of the rubbish pieces from a table that pairs each name with a
// drawing routine. A routine either places a colour emoji in the shared box or paints the thing by
// hand in the same 150 by 150 coordinates. `paintRubbish` looks up a name in that table and passes
// its routine to `piece`, which draws it on a layer of its own and adds a soft shadow cut from
// that layer. `rubbishNames` lists the names in table order. The table is rebuilt on every call,
// and any name missing from it ends the program.
constexpr int kSize = 150;
// A margin of 17 on each side (17 + 116 + 17 = 150) centres each emoji piece and leaves room for
// the shadow, which is offset 3 right and 4 down.
const QRectF kEmojiBox(17, 17, 116, 116);

using Drawing = std::function<void(QPainter&)>;

// The piece on its own layer, with a soft shadow below right so it stands off the wall.
QImage piece(const Drawing& draw) {
    // The art gets its own canvas so that its coverage alone can be turned into the shadow.
    QImage art = canvas(kSize, kSize);
    {
        // The painter lives in its own block so painting on `art` has ended before the image is
        // copied for the shadow.
        QPainter p(&art);
        prepare(p);
        draw(p);
    }
    QImage shadow = art;
    {
        QPainter p(&shadow);
        // SourceIn takes the fill's colour only where `art` already has alpha, weighted by that
        // alpha. The copy becomes a black silhouette of the piece at up to 140 alpha.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(0, 0, kSize, kSize), QColor(0, 0, 0, 140));
    }
    shadow = blurred(shadow, 3);
    QImage img = canvas(kSize, kSize);
    QPainter p(&img);
    // The shadow goes down first and the art over it, so the shadow shows only below and to the
    // right. Anything drawn within 3 or 4 pixels of the right or bottom edge pushes its shadow off
    // the canvas.
    p.drawImage(QPointF(3, 4), shadow);
    p.drawImage(QPointF(0, 0), art);
    return img;
}

// The lambda captures the glyph by value, so the returned Drawing stays usable after the argument
// is gone. Every emoji piece is drawn into the same `kEmojiBox`.
Drawing emoji(const QString& glyph) {
    return [glyph](QPainter& p) { drawEmoji(p, glyph, kEmojiBox); };
}

// Round caps and joins keep the thick strokes soft at corners and ends. The default width is 2.
const QPen outline(QColor c, qreal w = 2) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shades a horizontal band like a cylinder: a darkened edge colour at both ends (0.8 on the left,
// 0.6 on the right), the middle colour at 35% and a brightened middle at 50%. For `across(28, 122,
// ...)` the highlight peaks at x = 28 + 0.5 × 94 = 75.
QLinearGradient across(qreal left, qreal right, QColor edge, QColor middle) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, shade(edge, 0.8));
    g.setColorAt(0.35, middle);
    g.setColorAt(0.5, shade(middle, 1.25));
    g.setColorAt(1, shade(edge, 0.6));
    return g;
}

// ---------------------------------------------------------------- waste paper

void paperPlane(QPainter& p) {
    const QColor ink(0x50, 0x5a, 0x68);
    // The three polygons share the tip (136,30). Drawing order left, right, keel puts the darker
    // keel on top where they overlap.
    p.setPen(outline(ink));
    // Two wings and the keel, folded from a sheet with a few printed lines on it.
    QPolygonF left{{14, 62}, {136, 30}, {70, 84}};
    QPolygonF right{{136, 30}, {62, 122}, {78, 92}};
    QPolygonF keel{{136, 30}, {70, 84}, {78, 92}};
    p.setBrush(QColor(0xfa, 0xfa, 0xf4));
    p.drawPolygon(left);
    p.setBrush(QColor(0xe4, 0xe6, 0xe0));
    p.drawPolygon(right);
    p.setBrush(QColor(0xc8, 0xcc, 0xc4));
    p.drawPolygon(keel);
    p.setPen(outline(QColor(0x9a, 0xa6, 0xb8), 1.2));
    // Printed lines on the left wing: they start at (34,60), (50,56), (66,52), (82,48) and end at
    // (58,68), (72,65), (86,62), (100,59), so they climb with the wing.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(34 + 16 * i, 60 - 4 * i), QPointF(58 + 14 * i, 68 - 3 * i));
    // Speed lines behind it.
    p.setPen(outline(QColor(0x60, 0x90, 0xd0), 2.5));
    // The speed lines are drawn last, so they lie over the plane's trailing edge.
    p.drawLine(QPointF(10, 100), QPointF(40, 92));
    p.drawLine(QPointF(18, 116), QPointF(46, 106));
}

void eggCarton(QPainter& p) {
    const QColor card(0xb8, 0xa8, 0x8a), dark(0x6e, 0x60, 0x48);
    // Seen from above at a slant: a lid folded back and six cups.
    QPainterPath lid;
    lid.addRoundedRect(QRectF(20, 22, 110, 38), 6, 6);
    p.setPen(outline(dark));
    p.setBrush(verticalGradient(22, 60, shade(card, 1.1), card));
    p.drawPath(lid);
    p.setPen(outline(shade(dark, 1.2), 1.2));
    // Dividers at x = 20 + 110·i/3 for i = 1 and 2, about 56.7 and 93.3, split the lid into
    // thirds.
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(20 + 110 * i / 3.0, 26), QPointF(20 + 110 * i / 3.0, 56));
    QPainterPath tray;
    tray.addRoundedRect(QRectF(16, 62, 118, 66), 8, 8);
    p.setPen(outline(dark));
    p.setBrush(card);
    p.drawPath(tray);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // Cup centres sit at x 36, 75, 114 and y 80, 110. With radii 16 × 12 the outer cups
            // reach x 20 to 130 and y 68 to 122, inside the tray (16..134, 62..128).
            QPointF c(36 + 39 * col, 80 + 30 * row);
            // The gradient is centred up and to the left of each cup and is darker there (0.7)
            // than at its edge (1.05), so the cups read as hollows.
            QRadialGradient cup(c - QPointF(4, 5), 18);
            cup.setColorAt(0, shade(card, 0.7));
            cup.setColorAt(1, shade(card, 1.05));
            p.setPen(outline(dark, 1.5));
            p.setBrush(cup);
            p.drawEllipse(c, 16, 12);
        }
}

void paperBag(QPainter& p) {
    const QColor kraft(0xc8, 0x96, 0x5a), dark(0x6a, 0x44, 0x1c);
    QPainterPath body;
    body.moveTo(34, 40);
    body.lineTo(116, 40);
    body.lineTo(122, 134);
    body.lineTo(28, 134);
    body.closeSubpath();
    p.setPen(outline(dark));
    p.setBrush(across(28, 122, kraft, shade(kraft, 1.1)));
    p.drawPath(body);
    // The top folded over twice, with a zigzag edge.
    QPainterPath fold;
    fold.moveTo(34, 40);
    // Eleven points at x = 34 + 8.2·i end exactly at 116 (8.2 × 10 = 82), the bag's top corner.
    // Odd i sit at y 30 and even i at y 24, giving the zigzag.
    for (int i = 0; i <= 10; ++i) fold.lineTo(34 + 8.2 * i, i % 2 ? 30 : 24);
    fold.lineTo(116, 40);
    fold.closeSubpath();
    p.setBrush(shade(kraft, 0.85));
    p.drawPath(fold);
    p.setPen(outline(shade(kraft, 0.7), 1.2));
    p.drawLine(QPointF(36, 52), QPointF(114, 52));
    // Crinkles.
    p.setPen(outline(shade(kraft, 0.75), 1));
    p.drawLine(QPointF(50, 70), QPointF(58, 110));
    p.drawLine(QPointF(90, 64), QPointF(96, 100));
    p.drawLine(QPointF(70, 100), QPointF(82, 126));
}

// ---------------------------------------------------------------- organic waste

void bananaPeel(QPainter& p) {
    const QColor yellow(0xf6, 0xd2, 0x2a), edge(0x8a, 0x64, 0x06), brown(0x5a, 0x36, 0x10);
    // Three limp flaps spread from the stem, their inside pale, their tips browned.
    const QPolygonF flaps[3] = {{{75, 60}, {40, 70}, {16, 116}, {30, 122}, {62, 88}},
                                {{75, 60}, {70, 96}, {78, 136}, {92, 132}, {86, 92}},
                                {{75, 60}, {104, 76}, {134, 110}, {126, 122}, {96, 92}}};
    // Each flap's five points are the stem end, a control point, one tip corner, the other tip
    // corner and a return control point. A quad runs out to the tip, a line crosses it, and a quad
    // runs back to the stem.
    for (const QPolygonF& flap : flaps) {
        QPainterPath path;
        path.moveTo(flap[0]);
        path.quadTo(flap[1], flap[2]);
        path.lineTo(flap[3]);
        path.quadTo(flap[4], flap[0]);
        p.setPen(outline(edge, 2));
        p.setBrush(verticalGradient(60, 136, yellow, shade(yellow, 0.85)));
        p.drawPath(path);
        // The pale inside shows where the flaps bend open.
        QPainterPath bend;
        // A 36 × 34 ellipse hung from the stem end, clipped to the flap, lightens only the part
        // nearest the stem.
        bend.addEllipse(QRectF(flap[0].x() - 18, flap[0].y() - 4, 36, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf4, 0xc0, 200));
        p.drawPath(path.intersected(bend));
        p.setBrush(brown);
        // The brown spot sits midway between the two tip corners, on the flap's tip edge.
        p.drawEllipse((flap[2] + flap[3]) / 2, 6, 5);
    }
    // The stem.
    QPainterPath stem;
    // The stem is drawn after all three flaps, so it covers the point where they join.
    stem.moveTo(70, 62);
    stem.quadTo(68, 38, 80, 22);
    stem.lineTo(88, 26);
    stem.quadTo(78, 42, 82, 62);
    stem.closeSubpath();
    p.setPen(outline(edge, 2));
    p.setBrush(QColor(0xc8, 0xa8, 0x30));
    p.drawPath(stem);
    p.setBrush(brown);
    p.drawEllipse(QPointF(84, 23), 5, 4);
}

void appleCore(QPainter& p) {
    const QColor flesh(0xfb, 0xf0, 0xc8), red(0xd8, 0x22, 0x22), dark(0x6a, 0x10, 0x10);
    // Bitten from both sides down to the core: red caps top and bottom, a waist of flesh.
    QPainterPath core;
    // The control points at x 84 and 66 pull both sides inwards, which pinches the outline into a
    // waist between the top and bottom edges.
    core.moveTo(44, 36);
    core.cubicTo(60, 30, 90, 30, 106, 36);
    core.cubicTo(84, 60, 84, 92, 104, 118);
    core.cubicTo(90, 126, 60, 126, 46, 118);
    core.cubicTo(66, 92, 66, 60, 44, 36);
    core.closeSubpath();
    p.setPen(outline(QColor(0xb0, 0x90, 0x50), 2));
    p.setBrush(across(44, 106, QColor(0xe8, 0xd4, 0x98), flesh));
    p.drawPath(core);
    // Bite marks along the waist.
    p.setPen(outline(QColor(0xc0, 0xa0, 0x60), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Angles are in sixteenths of a degree. The left arcs start at the top and sweep 180°
        // clockwise through the right, and the right arcs sweep counter-clockwise through the
        // left. Both columns bulge towards the middle at x 75, in rows at y 48, 66 and 84.
        p.drawArc(QRectF(52, 48 + 18 * i, 16, 14), 90 * 16, -180 * 16);
        p.drawArc(QRectF(82, 48 + 18 * i, 16, 14), 90 * 16, 180 * 16);
    }
    QPainterPath top, bottom;
    top.addEllipse(QRectF(40, 24, 70, 20));
    bottom.addEllipse(QRectF(42, 112, 66, 20));
    // The red caps are drawn after the core, so they cover its ends.
    p.setPen(outline(dark, 2));
    p.setBrush(verticalGradient(24, 44, shade(red, 1.2), red));
    p.drawPath(top);
    p.setBrush(verticalGradient(112, 132, red, shade(red, 0.7)));
    p.drawPath(bottom);
    // Seeds and the stem with a leaf.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x28, 0x0c));
    p.drawEllipse(QPointF(72, 76), 3, 5);
    p.drawEllipse(QPointF(79, 82), 3, 5);
    p.setPen(outline(QColor(0x5a, 0x36, 0x10), 3));
    p.drawLine(QPointF(75, 26), QPointF(80, 10));
    p.setPen(outline(QColor(0x2a, 0x6a, 0x1a), 1.5));
    p.setBrush(QColor(0x5a, 0xb0, 0x3a));
    QPainterPath leaf;
    leaf.moveTo(80, 14);
    leaf.quadTo(92, 2, 104, 10);
    leaf.quadTo(92, 20, 80, 14);
    p.drawPath(leaf);
}

void eggShells(QPainter& p) {
    const QColor shell(0xf4, 0xe6, 0xd0), inside(0xfc, 0xfa, 0xf4), edge(0x9a, 0x80, 0x60);
    // Two broken halves with jagged rims, one lying on its side.
    auto half = [&](QPointF c, qreal rx, qreal ry, qreal angle) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        QPainterPath cup;
        cup.moveTo(-rx, 0);
        // Nine rim points run from -rx to rx in steps of rx/4, alternating between y 0 and -9 for
        // the jagged edge. The cubic then closes the bowl below, with control points at ry × 1.1.
        for (int i = 0; i <= 8; ++i) cup.lineTo(-rx + 2 * rx * i / 8.0, i % 2 ? -9 : 0);
        cup.cubicTo(rx, ry * 1.1, -rx, ry * 1.1, -rx, 0);
        cup.closeSubpath();
        p.setPen(outline(edge, 2));
        p.setBrush(verticalGradient(-9, ry, shell, shade(shell, 0.8)));
        p.drawPath(cup);
        p.setPen(Qt::NoPen);
        p.setBrush(inside);
        // The pale ellipse just under the rim shows the inside of the broken shell.
        p.drawEllipse(QRectF(-rx + 4, -6, 2 * rx - 8, 10));
        p.restore();
    };
    half(QPointF(54, 70), 34, 52, -18);
    half(QPointF(98, 96), 30, 46, 24);
    p.setPen(outline(edge, 1.5));
    p.setBrush(shell);
    p.drawPolygon(QPolygonF{{30, 124}, {42, 118}, {40, 130}});
    p.drawPolygon(QPolygonF{{116, 132}, {128, 126}, {126, 138}});
}

void teaBag(QPainter& p) {
    const QColor paper(0xf0, 0xe8, 0xd8), tea(0x8a, 0x52, 0x22);
    // The string with its paper tag, then the soaked bag itself.
    p.setPen(outline(QColor(0xe8, 0xe4, 0xdc), 1.5));
    QPainterPath string;
    string.moveTo(76, 52);
    string.cubicTo(80, 30, 104, 40, 110, 18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.setPen(outline(QColor(0x90, 0x90, 0x90), 1));
    // A second pass of the string, one pixel down and right in grey, gives it a dark edge against
    // the light stroke.
    p.drawPath(string.translated(1, 1));
    p.setPen(outline(QColor(0x7a, 0x10, 0x10), 1.5));
    p.setBrush(QColor(0xe8, 0x30, 0x30));
    p.drawRect(QRectF(100, 8, 28, 20));
    p.setPen(outline(Qt::white, 1.5));
    p.drawLine(QPointF(106, 15), QPointF(122, 15));
    p.drawLine(QPointF(106, 21), QPointF(118, 21));
    QPainterPath bag;
    bag.moveTo(44, 56);
    bag.lineTo(108, 56);
    bag.lineTo(114, 130);
    bag.quadTo(76, 138, 38, 130);
    bag.closeSubpath();
    p.setPen(outline(QColor(0x8a, 0x78, 0x58), 2));
    p.setBrush(verticalGradient(56, 134, paper, QColor(0xc8, 0x9a, 0x62)));
    p.drawPath(bag);
    // Leaves showing through and a drip stain.
    Rng rng(301);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        QColor c = tea;
        c.setAlpha(120 + int(rng.uniform() * 100));
        p.setBrush(c);
        p.drawEllipse(QPointF(48 + rng.uniform() * 58, 84 + rng.uniform() * 42),
                      2 + rng.uniform() * 2, 1.5 + rng.uniform());
    }
    p.setPen(outline(QColor(0x8a, 0x78, 0x58), 2));
    // The seam line is drawn after the specks so it stays on top of them.
    p.drawLine(QPointF(44, 64), QPointF(108, 64));
}

// ---------------------------------------------------------------- packaging

void yoghurtCup(QPainter& p) {
    // A white cup, its foil lid peeled back, a strawberry on the label.
    QPainterPath cup;
    cup.moveTo(34, 46);
    cup.lineTo(116, 46);
    cup.lineTo(104, 134);
    cup.quadTo(75, 140, 46, 134);
    cup.closeSubpath();
    p.setPen(outline(QColor(0x90, 0x98, 0xa4)));
    p.setBrush(across(34, 116, QColor(0xd8, 0xdc, 0xe4), QColor(0xfc, 0xfc, 0xff)));
    p.drawPath(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x40, 0x70));
    p.drawRect(QRectF(40, 70, 70, 36));
    drawEmoji(p, QStringLiteral("\U0001F353"), QRectF(60, 72, 30, 32));
    p.setPen(outline(QColor(0x90, 0x98, 0xa4)));
    p.setBrush(QColor(0xf0, 0xf0, 0xf4));
    // The rim ellipse is drawn after the label band, and the lid after the rim, so the peeled lid
    // overlaps the cup's opening.
    p.drawEllipse(QRectF(32, 38, 86, 16));
    // The lid: silver foil, bent up from the back edge.
    QPainterPath lid;
    lid.moveTo(40, 44);
    lid.cubicTo(46, 18, 96, 4, 122, 18);
    lid.lineTo(116, 44);
    lid.closeSubpath();
    QLinearGradient foil(40, 10, 120, 44);
    foil.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
    foil.setColorAt(0.5, QColor(0xa8, 0xb0, 0xbc));
    foil.setColorAt(1, QColor(0xe8, 0xec, 0xf2));
    p.setPen(outline(QColor(0x70, 0x78, 0x84), 1.5));
    p.setBrush(foil);
    p.drawPath(lid);
}

void plasticBag(QPainter& p) {
    const QColor film(0xf4, 0xf8, 0xff, 210), line(0x8a, 0x9a, 0xb0);
    QPainterPath bag;
    bag.moveTo(30, 48);
    bag.lineTo(120, 48);
    bag.cubicTo(128, 90, 126, 118, 116, 136);
    bag.lineTo(34, 136);
    bag.cubicTo(24, 118, 22, 90, 30, 48);
    bag.closeSubpath();
    // Handles: two loops cut out of the top.
    QPainterPath handles;
    handles.moveTo(34, 50);
    handles.cubicTo(30, 10, 62, 8, 62, 50);
    handles.moveTo(88, 50);
    handles.cubicTo(88, 8, 120, 10, 116, 50);
    // Each handle is stroked twice: a 9-pixel band in the film colour, then a thin outline along
    // its centre.
    p.setPen(QPen(film, 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handles);
    p.setPen(QPen(line, 1.2));
    p.drawPath(handles);
    p.setBrush(film);
    p.setPen(outline(line, 1.8));
    // The handles are drawn before the bag, so the body (whose film colour has alpha 210) lies
    // over their lower ends.
    p.drawPath(bag);
    // Creases and a printed shop logo.
    p.setPen(outline(QColor(0xb0, 0xbc, 0xcc), 1.2));
    p.drawLine(QPointF(48, 60), QPointF(56, 128));
    p.drawLine(QPointF(100, 62), QPointF(94, 130));
    QPainterPath logo =
        centredText(QStringLiteral("SHOP"), font(kSans, 22, true), QRectF(40, 80, 70, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x70, 0xd0));
    p.drawPath(logo);
}

void aluminiumFoil(QPainter& p) {
    // A crumpled ball: facets lit from the top left.
    Rng rng(302);
    const QPointF c(75, 80);
    QList<QPointF> rim;
    // Fourteen rim points lie about 50 ± 7 from the centre, their angles jittered by up to 8°. The
    // y offsets are squashed to 0.9 so the ball is a little wider than tall.
    for (int i = 0; i < 14; ++i) {
        qreal a = qDegreesToRadians(i * 360.0 / 14 + rng.range(-8, 8));
        qreal r = 50 + rng.range(-7, 7);
        rim << c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9);
    }
    QList<QPointF> inner;
    for (int i = 0; i < 7; ++i) {
        qreal a = qDegreesToRadians(i * 360.0 / 7 + rng.range(-10, 10));
        qreal r = 24 + rng.range(-6, 6);
        inner << c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9);
    }
    p.setPen(outline(QColor(0x6a, 0x70, 0x7a), 1.2));
    for (int i = 0; i < 14; ++i) {
        // Rim facet i uses inner point ((i + 1) / 2) % 7, so facets 1 and 2 share inner[1], 3 and
        // 4 share inner[2], and so on. Facet 0 and facet 13 (14 / 2 % 7 = 0) both use inner[0].
        QPolygonF facet{rim[i], rim[(i + 1) % 14], inner[((i + 1) / 2) % 7]};
        QPointF mid = (rim[i] + rim[(i + 1) % 14]) / 2 - c;
        // Light falls from the top left. A facet whose edge midpoint lies at x + y ≈ -70 from the
        // centre gets about 0.5 + 0.5 = 1, the brightest. One at +70 gets about 0, before the
        // random jitter.
        qreal lit = 0.5 - 0.5 * (mid.x() + mid.y()) / 70.0 + rng.range(-0.15f, 0.15f);
        p.setBrush(mix(QColor(0x80, 0x88, 0x94), QColor(0xf8, 0xfa, 0xff), lit));
        p.drawPolygon(facet);
    }
    for (int i = 0; i < 7; ++i) {
        QPolygonF facet{c + QPointF(rng.range(-4, 4), rng.range(-4, 4)), inner[i],
                        inner[(i + 1) % 7]};
        QPointF mid = (inner[i] + inner[(i + 1) % 7]) / 2 - c;
        // The inner points are about half as far out, so the sum is divided by 35 instead of 70 to
        // keep the same range of light.
        qreal lit = 0.55 - 0.5 * (mid.x() + mid.y()) / 35.0 + rng.range(-0.1f, 0.1f);
        p.setBrush(mix(QColor(0x90, 0x98, 0xa4), QColor(0xff, 0xff, 0xff), lit));
        p.drawPolygon(facet);
    }
    drawSparkle(p, QPointF(52, 52), 9, Qt::white);
}

void chipsBag(QPainter& p) {
    const QColor red(0xe0, 0x20, 0x20);
    // A pillow bag with crimped seams top and bottom.
    QPainterPath bag;
    bag.moveTo(34, 26);
    bag.lineTo(116, 26);
    bag.cubicTo(130, 60, 130, 96, 118, 130);
    bag.lineTo(32, 130);
    bag.cubicTo(20, 96, 20, 60, 34, 26);
    bag.closeSubpath();
    p.setPen(outline(QColor(0x6a, 0x06, 0x06)));
    p.setBrush(across(22, 128, shade(red, 0.8), red));
    p.drawPath(bag);
    p.setPen(outline(QColor(0xc0, 0xc4, 0xcc), 2));
    p.setBrush(QColor(0xe8, 0xea, 0xee));
    p.drawRect(QRectF(32, 18, 86, 12));
    p.drawRect(QRectF(30, 126, 90, 12));
    p.setPen(outline(QColor(0x90, 0x94, 0x9c), 1));
    // Crimp ticks every 6 pixels from x 36 to 114 on the top seam. The bottom seam's ticks are
    // shifted 2 to the left.
    for (int x = 36; x < 118; x += 6) {
        p.drawLine(QPointF(x, 19), QPointF(x, 29));
        p.drawLine(QPointF(x - 2, 127), QPointF(x - 2, 137));
    }
    // The brand and three chips.
    QPainterPath name =
        centredText(QStringLiteral("CHIPS"), font(kSans, 26, true), QRectF(30, 40, 90, 30));
    drawLettering(p, name,
                  {QColor(0xff, 0xe0, 0x30),
                   QColor(0x60, 0x10, 0x00),
                   2,
                   QColor(0, 0, 0, 0),
                   {0, 0},
                   0,
                   false});
    for (int i = 0; i < 3; ++i) {
        // Chip centres at x 54, 74, 94. The middle one is raised to y 90 and the outer ones sit at
        // y 100.
        QPointF c(54 + 20 * i, 96 + (i == 1 ? -6 : 4));
        p.setPen(outline(QColor(0xa0, 0x70, 0x10), 1.2));
        p.setBrush(QColor(0xf8, 0xc8, 0x50));
        p.drawEllipse(c, 13, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0x90, 0x20));
        p.drawEllipse(c + QPointF(-3, 2), 2, 1.5);
        p.drawEllipse(c + QPointF(4, -2), 2, 1.5);
    }
}

void sprayCan(QPainter& p) {
    const QColor body(0x20, 0x8a, 0xd8);
    QPainterPath can;
    can.addRoundedRect(QRectF(48, 42, 54, 96), 8, 8);
    p.setPen(outline(QColor(0x0a, 0x30, 0x60)));
    p.setBrush(across(48, 102, body, shade(body, 1.2)));
    p.drawPath(can);
    // Shoulder, valve and nozzle in metal.
    QLinearGradient metal = across(56, 94, QColor(0x8a, 0x90, 0x9a), QColor(0xe8, 0xec, 0xf0));
    p.setBrush(metal);
    p.setPen(outline(QColor(0x50, 0x56, 0x60), 1.5));
    QPainterPath shoulder;
    shoulder.moveTo(48, 50);
    shoulder.quadTo(50, 28, 75, 26);
    shoulder.quadTo(100, 28, 102, 50);
    shoulder.closeSubpath();
    p.drawPath(shoulder);
    p.drawRect(QRectF(66, 12, 18, 16));
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawRect(QRectF(84, 16, 10, 6));
    // The label: a white band with a spray of dots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 230));
    // The white label band spans x 49 to 101, one pixel inside each side of the can (48..102), so
    // the can's outline stays visible.
    p.drawRect(QRectF(49, 72, 52, 34));
    p.setBrush(QColor(0xe0, 0x30, 0x60));
    Rng rng(303);
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(QPointF(60 + rng.uniform() * 30, 80 + rng.uniform() * 18), 2, 2);
    p.setBrush(QColor(0xb0, 0xd0, 0xff, 150));
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(float(104 + i * 4) + rng.uniform() * 3, 19 - 6 + rng.uniform() * 12),
                      1.5, 1.5);
}

void toothpasteTube(QPainter& p) {
    // Lying diagonally: crimped end at the top left, the cap at the bottom right.
    p.save();
    p.translate(75, 75);
    // The tube is drawn about its own middle, turned 35° against the clock, and placed at the
    // canvas centre. restore at the end undoes the transform.
    p.rotate(-35);
    QPainterPath tube;
    tube.moveTo(-62, -22);
    tube.lineTo(-58, 22);
    tube.cubicTo(-10, 20, 30, 18, 44, 14);
    tube.lineTo(44, -14);
    tube.cubicTo(30, -18, -10, -20, -62, -22);
    tube.closeSubpath();
    p.setPen(outline(QColor(0x50, 0x5a, 0x68)));
    p.setBrush(verticalGradient(-22, 22, QColor(0xfc, 0xfc, 0xff), QColor(0xc8, 0xd0, 0xdc)));
    p.drawPath(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x60, 0xd0));
    p.drawRect(QRectF(-30, -16, 50, 9));
    p.setBrush(QColor(0xe0, 0x20, 0x30));
    p.drawRect(QRectF(-30, 7, 50, 9));
    p.setPen(outline(QColor(0x8a, 0x92, 0xa0), 1.5));
    // Five crimp lines across the flat end, 9 apart from y -20 to 16, between x -62 and -56.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(-64 + 2, -20 + 9 * i), QPointF(-56, -20 + 9 * i));
    p.setPen(outline(QColor(0x30, 0x30, 0x38), 1.5));
    p.setBrush(verticalGradient(-12, 12, QColor(0xf0, 0xf0, 0xf0), QColor(0x90, 0x90, 0x98)));
    // The cap starts at x 44, where the tube's narrow end closes, and extends 20 further.
    p.drawRoundedRect(QRectF(44, -12, 20, 24), 3, 3);
    p.restore();
}

// ---------------------------------------------------------------- residual waste

void brokenCup(QPainter& p) {
    // This emoji uses a smaller box than `kEmojiBox`, raised 5 pixels, which leaves room for the
    // shards along the bottom.
    drawEmoji(p, QStringLiteral("\u2615"), QRectF(17, 12, 112, 112));
    // A crack from the rim down, and a shard that fell off beside the cup.
    p.setPen(QPen(QColor(0x30, 0x20, 0x18), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{60, 44}, {66, 62}, {58, 76}, {68, 92}, {62, 110}});
    // A short branch leaves the main crack at its second point, (66,62).
    p.drawPolyline(QPolygonF{{66, 62}, {78, 70}});
    p.setPen(outline(QColor(0x60, 0x60, 0x68), 1.5));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawPolygon(QPolygonF{{100, 128}, {128, 122}, {120, 140}, {104, 140}});
    p.drawPolygon(QPolygonF{{22, 130}, {36, 124}, {38, 138}});
}

void nappy(QPainter& p) {
    // A rolled-up nappy: white padding, blue tabs, a whiff coming off it.
    QPainterPath pad;
    pad.moveTo(22, 58);
    pad.cubicTo(50, 48, 100, 48, 128, 58);
    pad.cubicTo(122, 100, 102, 128, 75, 130);
    pad.cubicTo(48, 128, 28, 100, 22, 58);
    pad.closeSubpath();
    p.setPen(outline(QColor(0x80, 0x8c, 0xa0)));
    p.setBrush(verticalGradient(48, 130, QColor(0xff, 0xff, 0xff), QColor(0xd8, 0xe0, 0xea)));
    p.drawPath(pad);
    p.setPen(outline(QColor(0xb0, 0xbc, 0xcc), 1.5));
    p.setBrush(Qt::NoBrush);
    // Starts at 200° and sweeps 140° to 340°, the lower part of the ellipse, so the fold line
    // curves like a smile.
    p.drawArc(QRectF(44, 70, 62, 40), 200 * 16, 140 * 16);
    p.setPen(outline(QColor(0x1a, 0x5a, 0xa8), 1.5));
    p.setBrush(QColor(0x6a, 0xb8, 0xf0));
    // The tabs straddle the pad's top corners at (22,58) and (128,58).
    p.drawRoundedRect(QRectF(14, 56, 22, 14), 4, 4);
    p.drawRoundedRect(QRectF(114, 56, 22, 14), 4, 4);
    // Little teddies printed on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xb0, 0xd0));
    for (QPointF c : {QPointF(58, 96), QPointF(90, 90)}) {
        p.drawEllipse(c, 6, 6);
        p.drawEllipse(c + QPointF(-5, -5), 2.5, 2.5);
        p.drawEllipse(c + QPointF(5, -5), 2.5, 2.5);
    }
    p.setPen(outline(QColor(0x7a, 0x9a, 0x30), 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath whiff;
        // Three S-shaped whiffs at x 52, 74 and 96 rise from y 44 to 14 above the pad.
        qreal x = 52 + 22 * i;
        whiff.moveTo(x, 44);
        whiff.cubicTo(x - 8, 34, x + 8, 26, x, 14);
        p.drawPath(whiff);
    }
}

void brokenPlate(QPainter& p) {
    // A white plate with a blue rim, broken into two halves that have slid apart.
    const QPolygonF crack{{75, 22}, {70, 44}, {80, 58}, {68, 76}, {78, 96}, {72, 128}};
    auto half = [&](bool left, QPointF shift, qreal angle) {
        QPainterPath plate;
        plate.addEllipse(QPointF(75, 75), 56, 50);
        QPainterPath side;
        // The cutting region runs from the canvas edge (x 0 or 150) along the same crack points,
        // so each half keeps exactly one side of the plate. The two halves meet along the crack
        // before they are moved.
        side.moveTo(left ? 0 : 150, 0);
        for (QPointF pt : crack) side.lineTo(pt);
        side.lineTo(left ? 0 : 150, 150);
        side.closeSubpath();
        QPainterPath shard = plate.intersected(side);
        p.save();
        // Translating to the plate centre plus `shift`, rotating, then translating back turns each
        // half about the plate's own centre, (75,75).
        p.translate(QPointF(75, 75) + shift);
        p.rotate(angle);
        p.translate(-75, -75);
        p.setPen(outline(QColor(0x70, 0x7a, 0x88), 2));
        QRadialGradient glaze(QPointF(62, 60), 70);
        glaze.setColorAt(0, Qt::white);
        glaze.setColorAt(1, QColor(0xd4, 0xda, 0xe2));
        p.setBrush(glaze);
        p.drawPath(shard);
        QPainterPath well;
        well.addEllipse(QPointF(75, 75), 36, 32);
        p.setPen(outline(QColor(0xb8, 0xc0, 0xcc), 1.5));
        p.setBrush(Qt::NoBrush);
        // The well and the blue rim are cut with the same region as the plate, so they break along
        // the same crack.
        p.drawPath(well.intersected(side));
        QPainterPath rim;
        rim.addEllipse(QPointF(75, 75), 50, 44);
        p.setPen(outline(QColor(0x20, 0x50, 0xb0), 3));
        p.drawPath(rim.intersected(side));
        p.restore();
    };
    // The left half slides 8 left and 2 down and turns -6°. The right half slides 8 right and 4
    // down and turns 8°.
    half(true, QPointF(-8, 2), -6);
    half(false, QPointF(8, 4), 8);
}

// One table entry: the name that `paintRubbish` matches against, and the routine that paints the
// piece in the 150 by 150 frame.
struct Piece {
    QString name;
    Drawing draw;
};

// A fresh table is returned on each call. The plain functions convert to `Drawing`, and `emoji`
// wraps a glyph in one. The four groups of ten keep the prefixes ap, bio, gs and rm.
std::vector<Piece> pieces() {
    return {
        // Waste paper (blue bin).
        {"ap1", emoji("\U0001F4F0")},        // Zeitung
        {"ap2", emoji("\U0001F4E6")},        // Pappkarton
        {"ap3", emoji("\u2709\uFE0F")},      // Briefumschlag
        {"ap4", emoji("\U0001F4D3")},        // Schreibheft
        {"ap5", emoji("\U0001F5D2\uFE0F")},  // Notizblock
        {"ap6", emoji("\U0001F5D3\uFE0F")},  // Abreißkalender
        {"ap7", emoji("\U0001F4C1")},        // Aktendeckel
        {"ap8", paperPlane},
        {"ap9", eggCarton},
        {"ap10", paperBag},
        // Organic waste (brown bin).
        {"bio1", bananaPeel},
        {"bio2", appleCore},
        {"bio3", eggShells},
        {"bio4", teaBag},
        {"bio5", emoji("\U0001F96C")},   // Salatblatt
        {"bio6", emoji("\U0001F940")},   // Verwelkte Rose
        {"bio7", emoji("\U0001F342")},   // Herbstlaub
        {"bio8", emoji("\U0001F349")},   // Melonenstück
        {"bio9", emoji("\U0001F35E")},   // Altes Brot
        {"bio10", emoji("\U0001F95C")},  // Erdnüsse
        // Packaging (yellow bin).
        {"gs1", yoghurtCup},
        {"gs2", emoji("\U0001F96B")},  // Konservendose
        {"gs3", emoji("\U0001F9C3")},  // Saftkarton
        {"gs4", emoji("\U0001F9F4")},  // Shampooflasche
        {"gs5", plasticBag},
        {"gs6", aluminiumFoil},
        {"gs7", chipsBag},
        {"gs8", emoji("\U0001F964")},  // Plastikbecher
        {"gs9", sprayCan},
        {"gs10", toothpasteTube},
        // Residual waste (green bin).
        {"rm1", brokenCup},
        {"rm2", nappy},
        {"rm3", emoji("\U0001F6AC")},  // Zigarette
        {"rm4", brokenPlate},
        {"rm5", emoji("\U0001F4A1")},        // Glühbirne
        {"rm6", emoji("\U0001FAA5")},        // Zahnbürste
        {"rm7", emoji("\U0001F9FD")},        // Küchenschwamm
        {"rm8", emoji("\U0001FA79")},        // Pflaster
        {"rm9", emoji("\U0001F58A\uFE0F")},  // Kugelschreiber
        {"rm10", emoji("\U0001FA92")},       // Einwegrasierer
    };
}

}  // namespace

// The names come out in table order: ap1 to ap10, then bio, gs and rm, forty in all.
QStringList rubbishNames() {
    QStringList names;
    for (const Piece& piece : pieces()) names << piece.name;
    return names;
}

// A linear search of a freshly built table, comparing names exactly and case-sensitively. A name
// that matches no entry reaches `qFatal`, which ends the program, so callers should pass names
// from `rubbishNames`.
QImage paintRubbish(const QString& name) {
    for (const Piece& p : pieces())
        if (p.name == name) return piece(p.draw);
    qFatal("no piece of rubbish called %s", qPrintable(name));
}

}  // namespace zw
