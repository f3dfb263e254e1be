// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: an onion, whose layers come off like the players' clothes, on the
// board's velvet with its golden rim and stars. It is made of plain shapes with flat and
// gradient fills only, so the same layers paint every size and write the scalable version.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTextStream>
#include <QTransform>
#include <cmath>
#include <vector>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

// Builds the icon as an ordered list of shapes on the design grid, from the badge at the back,
// through the stars, leaves and bulb, to the skin lines, shine and roots in front. paintIcon
// scales a painter so the grid fills the requested size and draws each layer. It skips layers
// whose minSize is above that size and widens strokes that would fall under one pixel. iconSvg
// walks the same list and writes each layer as an SVG path, with gradients written as numbered
// defs and flat fills as hex colours plus a separate opacity. Both build a fresh list from
// iconLayers, so the bitmap and the SVG share one set of shapes.
constexpr qreal kDesign = 256;  // the layers are drawn on a 256 x 256 design grid

// One shape of the icon: a NoBrush fill leaves it stroke-only, and a transparent stroke or a zero
// strokeWidth leaves it without an outline, in both paintIcon and iconSvg.
struct Layer {
    QPainterPath path;
    QBrush fill = Qt::NoBrush;
    QColor stroke = Qt::transparent;
    qreal strokeWidth = 0;  // on the design grid
    int minSize = 0;        // fine detail that only blurs the small sizes is left out there
};

// Light to dark through a mid stop along from→to; the rim passes 10 to 246 in y, which are the
// outer circle's top and bottom (128 ± 118).
QBrush gold(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(0xff, 0xf0, 0xa8));
    g.setColorAt(0.5, QColor(0xe8, 0xb0, 0x38));
    g.setColorAt(1, QColor(0x9a, 0x5c, 0x10));
    return g;
}

// across is the unit normal of the base–tip line, so width stays in grid units whatever the leaf's
// length; base and tip must differ, since across divides by their distance. The two cubics bulge a
// full width to either side of the axis, and closeSubpath joins them with a straight base 0.6 ×
// width wide, e.g. 9.6 units for width 16.
QPainterPath leaf(QPointF base, QPointF tip, qreal width) {
    const QPointF along = tip - base;
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    QPainterPath path(base - across * width * 0.3);
    path.cubicTo(base + along * 0.45 - across * width, tip - along * 0.2 - across * width * 0.2,
                 tip);
    path.cubicTo(tip - along * 0.2 + across * width * 0.5, base + along * 0.5 + across * width,
                 base + across * width * 0.3);
    path.closeSubpath();
    return path;
}

// Painting order is back to front. Each initializer follows the field order path, fill, stroke,
// strokeWidth, minSize, so omitted trailing fields keep their defaults: no outline, and drawn at
// every size.
std::vector<Layer> iconLayers() {
    std::vector<Layer> layers;
    const QPointF centre(128, 128);

    QPainterPath badge;
    badge.addEllipse(centre, 118, 118);
    // The gradient's centre lies up and to the left of the badge's centre, so the lightest stop
    // falls on the upper left.
    QRadialGradient velvet(QPointF(118, 104), 130);
    velvet.setColorAt(0, QColor(0xa8, 0x1c, 0x38));
    velvet.setColorAt(0.7, QColor(0x6a, 0x08, 0x1e));
    velvet.setColorAt(1, QColor(0x3c, 0x02, 0x0e));
    // Half of the 4-unit outline lies outside radius 118, so the badge reaches 120 of the grid's
    // 128 half-width.
    layers.push_back({badge, velvet, QColor(0x2a, 0x00, 0x08), 4});
    QPainterPath rim;
    rim.addEllipse(centre, 118, 118);
    // With QPainterPath's default odd-even fill rule, two concentric circles fill only the 12-unit
    // band between radii 106 and 118.
    rim.addEllipse(centre, 106, 106);
    layers.push_back({rim, gold({0, 10}, {0, 246})});

    // Two of the board's stars, as if the bottle had just pointed at the onion.
    layers.push_back(
        {starPath({62, 70}, 22, 9, -8), QColor(0x3c, 0xc8, 0x48), QColor(0x0c, 0x40, 0x10), 3, 32});
    // Like the green star, this one has minSize 32, so both stars are left out of sizes below 32.
    layers.push_back({starPath({200, 186}, 18, 7.5, 12), QColor(0xff, 0xd8, 0x30),
                      QColor(0x6a, 0x40, 0x00), 3, 32});

    // The leaves come before the bulb, so the bulb, painted later, overlaps their bases near y 72.
    layers.push_back(
        {leaf({124, 72}, {92, 22}, 16), QColor(0x5c, 0xb8, 0x30), QColor(0x1c, 0x4a, 0x0c), 4});
    layers.push_back(
        {leaf({132, 72}, {166, 30}, 15), QColor(0x7c, 0xd0, 0x40), QColor(0x1c, 0x4a, 0x0c), 4});

    // Symmetric about x 128: from the tip at y 62 the outline swells to its widest span, 60 to
    // 196, at y 150 and rounds off to the bottom at y 214.
    QPainterPath bulb(QPointF(128, 62));
    bulb.cubicTo(142, 92, 196, 104, 196, 150);
    bulb.cubicTo(196, 190, 166, 214, 128, 214);
    bulb.cubicTo(90, 214, 60, 190, 60, 150);
    bulb.cubicTo(60, 104, 114, 92, 128, 62);
    bulb.closeSubpath();
    // Centre and focal point both sit above and left of the bulb's middle, so the light stop lands
    // on its upper left.
    QRadialGradient skin(QPointF(104, 124), 110, QPointF(96, 112));
    skin.setColorAt(0, QColor(0xff, 0xd8, 0x88));
    skin.setColorAt(0.45, QColor(0xe0, 0x92, 0x34));
    skin.setColorAt(1, QColor(0x8a, 0x40, 0x10));
    layers.push_back({bulb, skin, QColor(0x4a, 0x1c, 0x06), 5});

    // The layers of the skin, each following the bulb from its tip to its root.
    const QColor line(0x8a, 0x44, 0x12, 170);
    // Mirrored pairs by the sign of bend: each line starts at (128, 70), its second control point
    // is pulled out to 1.05 × bend near y 150, and it ends nearer the axis, e.g. bend 44 ends at x
    // 136.8.
    for (qreal bend : {-44.0, -20.0, 20.0, 44.0}) {
        QPainterPath p(QPointF(128, 70));
        p.cubicTo(128 + bend * 0.5, 100, 128 + bend * 1.05, 150, 128 + bend * 0.2, 210);
        layers.push_back({p, Qt::NoBrush, line, 3, 48});
    }
    QPainterPath shine;
    shine.addEllipse(QPointF(0, 0), 11, 26);
    // QTransform applies rotate before translate to each point, so the ellipse turns 18° about its
    // own centre and then moves to (94, 146).
    shine = QTransform().translate(94, 146).rotate(18).map(shine);
    layers.push_back({shine, QColor(255, 255, 255, 110), Qt::transparent, 0, 32});

    QPainterPath roots;
    // Each moveTo starts a new subpath, so the three strands are separate open curves, each
    // bending through a control point halfway to its end x.
    for (qreal x : {116.0, 128.0, 140.0}) {
        roots.moveTo(128, 212);
        roots.quadTo((x + 128) / 2, 222, x, 228);
    }
    layers.push_back({roots, Qt::NoBrush, QColor(0xe8, 0xd8, 0xb0), 4, 48});
    return layers;
}

// A stroke of at least one pixel, so the outlines still hold the small sizes together.
qreal strokeOnGrid(const Layer& layer, int size) {
    // The painter scales by size / kDesign, so kDesign / size is one logical pixel in grid units:
    // at size 16 that is 16 units and overrides every stroke, while at 256 it is 1 and the design
    // widths stand.
    return qMax(layer.strokeWidth, kDesign / size);
}

QString number(qreal v) {
    // Two decimals, then a trailing run of zeros and any point before it is stripped: 12.50
    // becomes 12.5 and 100.00 becomes 100, because the match must end the string.
    return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

QString colour(const QColor& c) {
    // #rrggbb with alpha dropped; callers write alpha separately as an opacity attribute.
    return c.name(QColor::HexRgb);
}

// A curveTo element is followed by two data elements, the second control point and the end point,
// which the C command takes and i += 2 skips. A lineTo that returns to its subpath's start, as
// closeSubpath adds, becomes Z.
QString svgPath(const QPainterPath& path) {
    QString d;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            start = e;
            d += " M" + number(e.x) + "," + number(e.y);
        } else if (e.isLineTo() && QPointF(e) == start)  // a closed outline joins at its start
            d += " Z";
        else if (e.isLineTo())
            d += " L" + number(e.x) + "," + number(e.y);
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += " C" + number(e.x) + "," + number(e.y) + " " + number(c2.x) + "," + number(c2.y) +
                 " " + number(end.x) + "," + number(end.y);
            i += 2;
        }
    }
    // Removes the space written before the first command.
    return d.trimmed();
}

// Offsets, colours and alphas come from the gradient's stop list; alpha goes into stop-opacity
// because colour() drops it.
QString svgStops(const QGradient& g) {
    QString stops;
    for (const auto& [at, c] : g.stops())
        stops += QString("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
                     .arg(number(at), colour(c), number(c.alphaF()));
    return stops;
}

}  // namespace

QImage paintIcon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    // Maps the 256 grid onto size logical pixels, e.g. 0.1875 at size 48; canvas() adds the device
    // scale on top.
    p.scale(size / kDesign, size / kDesign);
    for (const Layer& layer : iconLayers()) {
        // At size 32, for example, the stars and the shine are drawn while the skin lines and
        // roots, with minSize 48, are left out.
        if (size < layer.minSize) continue;
        p.setBrush(layer.fill);
        // The same condition iconSvg uses for writing a stroke; round caps and joins match its
        // stroke-linecap and stroke-linejoin.
        if (layer.stroke.alpha() && layer.strokeWidth > 0)
            p.setPen(QPen(layer.stroke, strokeOnGrid(layer, size), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(layer.path);
    }
    return img;
}

// Writes every layer whatever its minSize, with design stroke widths, since the SVG has no target
// pixel size. Gradient ids count only gradient fills in layer order: badge g1, rim g2, bulb g3.
QString iconSvg() {
    QString defs, body;
    int gradients = 0;
    for (const Layer& layer : iconLayers()) {
        QString fill = "none", fillOpacity;
        if (const QGradient* g = layer.fill.gradient()) {
            const QString id = QString("g%1").arg(++gradients);
            // iconLayers uses only linear and radial gradients, so the other branch reads the
            // gradient as radial. userSpaceOnUse keeps gradient coordinates on the same 256 grid
            // as the paths.
            if (g->type() == QGradient::LinearGradient) {
                const auto* l = static_cast<const QLinearGradient*>(g);
                defs +=
                    QString(
                        "<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                        "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
                        .arg(id, number(l->start().x()), number(l->start().y()),
                             number(l->finalStop().x()), number(l->finalStop().y()), svgStops(*g));
            } else {
                const auto* r = static_cast<const QRadialGradient*>(g);
                defs += QString(
                            "<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                            "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">%7"
                            "</radialGradient>\n")
                            .arg(id, number(r->center().x()), number(r->center().y()),
                                 number(r->radius()), number(r->focalPoint().x()),
                                 number(r->focalPoint().y()), svgStops(*g));
            }
            fill = "url(#" + id + ")";
        } else if (layer.fill.style() != Qt::NoBrush) {
            fill = colour(layer.fill.color());
            // Opacity is written only for translucent fills, e.g. the shine's alpha 110 becomes
            // fill-opacity 0.43.
            if (layer.fill.color().alpha() != 255)
                fillOpacity = " fill-opacity=\"" + number(layer.fill.color().alphaF()) + "\"";
        }
        QString stroke;
        if (layer.stroke.alpha() && layer.strokeWidth > 0)
            stroke = QString(
                         " stroke=\"%1\" stroke-opacity=\"%2\" stroke-width=\"%3\" "
                         "stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                         .arg(colour(layer.stroke), number(layer.stroke.alphaF()),
                              number(layer.strokeWidth));
        // The rim relies on evenodd to stay hollow, just as it does in paintIcon.
        const QString rule = layer.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        body += QString("<path d=\"%1\" fill=\"%2\"%3 fill-rule=\"%4\"%5/>\n")
                    .arg(svgPath(layer.path), fill, fillOpacity, rule, stroke);
    }
    // The viewBox is the design grid, so paths and gradient coordinates go out unscaled.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n<defs>\n" +
           defs + "</defs>\n" + body + "</svg>\n";
}

}  // namespace zw
