// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of Ridozazovi's Rache: knotty red wood with the title, and the marbled blob that
// turns from a ball into a drop and a pear and back in fifteen frames.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>

#include "kit.h"
#include "pictures.h"

namespace zw {
namespace {

struct Knot {
    QPointF centre;
    qreal rx, ry;  // the knot's own size; the grain bends round it further out
};

// Red wood whose grain flows round dark knots, like a board cut near the branches.
QImage knottyRedWood(int w, int h, uint32_t seed) {
    const std::array<Knot, 6> knots = {{{{70, 150}, 9, 6},
                                        {{300, 270}, 12, 7},
                                        {{455, 120}, 8, 5},
                                        {{180, 410}, 10, 6},
                                        {{540, 360}, 11, 7},
                                        {{395, 20}, 7, 5}}};
    const QColor dark(0x4c, 0x08, 0x06), light(0xa8, 0x2c, 0x1c);
    Noise warp(seed), fibre(seed + 3, 64, 4096);
    QImage img = canvas(w, h);
    fillPixels(img, [&](double x, double y) {
        double v = y, ring = 1e9;
        for (const Knot& k : knots) {
            const double dx = (x - k.centre.x()) / (k.rx * 5), dy = (y - k.centre.y()) / (k.ry * 5);
            const double bend = std::exp(-(dx * dx + dy * dy));
            // The grain lines part above and below the knot.
            v += (y < k.centre.y() ? -1 : 1) * bend * k.ry * 3.2;
            ring = std::min(ring, std::hypot((x - k.centre.x()) / k.rx, (y - k.centre.y()) / k.ry));
        }
        const double n = warp.fractal(x / 180.0, v / 60.0, 3);
        double grain = 0.5 + 0.5 * std::sin(v * 0.42 + n * 10.0);
        grain = std::pow(grain, 2.5);
        const double f = fibre.fractal(x / 9.0, v / 1.2, 2);
        double t = 0.35 + 0.4 * grain + 0.3 * (f - 0.5);
        if (ring < 1.6) {
            // Inside the knot: tight dark rings, darkest at the heart.
            const double rings = 0.5 + 0.5 * std::cos(ring * 11.0);
            t = std::max(t, 0.62 + 0.3 * rings * (1.6 - ring) / 1.6 + 0.1 * (1.0 - ring / 1.6));
        }
        return mix(light, dark, t);
    });
    return img;
}

// Half-widths of a shape standing on the vertical axis, sampled from its top to its bottom.
struct Profile {
    qreal top, bottom;
    std::array<qreal, 48> width;
};

Profile ballProfile() {
    Profile p{18, 106, {}};
    const qreal r = (p.bottom - p.top) / 2;
    for (size_t i = 0; i < p.width.size(); ++i) {
        const qreal t = qreal(i) / (p.width.size() - 1);
        p.width[i] = 2 * r * std::sqrt(std::max<qreal>(0, t * (1 - t)));
    }
    return p;
}

Profile dropProfile() {
    Profile p{4, 108, {}};
    for (size_t i = 0; i < p.width.size(); ++i) {
        const qreal t = qreal(i) / (p.width.size() - 1);
        // Pointed at the top, round and heavy below.
        p.width[i] = 47 * std::sqrt(std::max<qreal>(0, std::sin(M_PI * std::pow(t, 1.9))));
    }
    return p;
}

Profile pearProfile() {
    Profile p{6, 110, {}};
    auto lobe = [](qreal t, qreal middle, qreal reach, qreal radius) {
        const qreal u = (t - middle) / reach;
        return radius * std::sqrt(std::max<qreal>(0, 1 - u * u));
    };
    for (size_t i = 0; i < p.width.size(); ++i) {
        const qreal t = qreal(i) / (p.width.size() - 1);
        const qreal a = lobe(t, 0.23, 0.23, 25), b = lobe(t, 0.63, 0.37, 48);
        // A soft maximum gives the pear a smooth waist instead of a sharp notch.
        const qreal softness = 2;
        p.width[i] = softness * std::log(std::exp(a / softness) + std::exp(b / softness));
    }
    return p;
}

Profile blend(const Profile& a, const Profile& b, qreal s) {
    s = 0.5 - 0.5 * std::cos(M_PI * s);  // eases in and out, as jelly would
    Profile p{a.top + (b.top - a.top) * s, a.bottom + (b.bottom - a.bottom) * s, {}};
    for (size_t i = 0; i < p.width.size(); ++i)
        p.width[i] = a.width[i] + (b.width[i] - a.width[i]) * s;
    return p;
}

QPainterPath outline(const Profile& p, qreal axis) {
    QPainterPath path;
    const size_t n = p.width.size();
    auto y = [&](size_t i) { return p.top + (p.bottom - p.top) * qreal(i) / qreal(n - 1); };
    path.moveTo(axis, p.top);
    for (size_t i = 1; i < n; ++i) path.lineTo(axis + p.width[i], y(i));
    for (size_t i = n - 1; i-- > 1;) path.lineTo(axis - p.width[i], y(i));
    path.closeSubpath();
    return path;
}

}  // namespace

QImage paintRidozazovi() {
    QImage img = knottyRedWood(600, 450, 301);
    QPainter p(&img);
    prepare(p);

    // Title along the top in light capitals.
    const QString title = "RIDOZAZOVI'S RACHE";
    QFont f = font(kSerif, 52, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    f.setPixelSize(int(fitSize(title, f, 560, 52)));
    QPainterPath name = centredText(title, f, QRectF(20, 8, 560, 62));
    QRectF ink = name.boundingRect();
    QLinearGradient cream(ink.topLeft(), ink.bottomLeft());
    cream.setColorAt(0, QColor(0xff, 0xf8, 0xe6));
    cream.setColorAt(1, QColor(0xf0, 0xd0, 0xa0));
    drawLettering(p, name,
                  {cream, QColor(0x30, 0x04, 0x02), 2.5, QColor(0, 0, 0, 190), {3, 3}, 3, false});

    // A dark recess for the twelve blobs, and dark plaques under the rules and the clock.
    auto recess = [&](const QRectF& r, int alpha) {
        QPainterPath box;
        box.addRoundedRect(r, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x14, 0x02, 0x02, alpha));
        p.drawPath(box);
        drawBevel(p, r, 2, QColor(0xd0, 0x70, 0x58), QColor(0x20, 0x00, 0x00), true, 5);
    };
    recess(QRectF(3, 75, 490, 370), 95);
    recess(QRectF(494, 74, 104, 236), 200);
    recess(QRectF(498, 386, 78, 60), 200);
    return img;
}

QImage paintBlobStrip() {
    constexpr int kFrames = 15, kSize = 120;
    const Profile ball = ballProfile(), drop = dropProfile(), pear = pearProfile();
    Noise marble(311);
    QImage strip = canvas(kFrames * kSize, kSize);
    QPainter p(&strip);
    prepare(p);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Ball at 0, drop at 5, pear at 10, and back to the ball.
        const qreal phase = frame / 5.0;
        const Profile shape = frame < 5    ? blend(ball, drop, phase)
                              : frame < 10 ? blend(drop, pear, phase - 1)
                                           : blend(pear, ball, phase - 2);
        // The marbling turns a little with every frame, so frames that look alike in outline
        // still tell apart.
        const qreal turn = qDegreesToRadians(frame * 24.0);
        QImage veins = canvas(kSize, kSize);
        fillPixels(veins, [&](double x, double y) {
            const double dx = x - 60.0, dy = y - 62.0;
            const double u = dx * std::cos(turn) + dy * std::sin(turn);
            const double v = -dx * std::sin(turn) + dy * std::cos(turn);
            const double n = marble.fractal((u + 200) / 38.0, (v + 200) / 38.0, 4);
            const double band = 0.5 + 0.5 * std::sin(u / 7.0 + n * 9.0);
            QColor c = mix(QColor(0x10, 0x24, 0x8c), QColor(0x30, 0xb8, 0xd8), band);
            if (band > 0.93) c = mix(c, QColor(0xf4, 0xfa, 0xff), (band - 0.93) / 0.07);
            return c;
        });

        const QPainterPath body = outline(shape, 60).translated(frame * kSize, 0);
        drawShadow(p, body, {3, 4}, 3, QColor(0, 0, 0, 150));
        p.save();
        p.setClipPath(body);
        p.drawImage(QPointF(frame * kSize, 0), veins);
        // Round and glossy: lit from the top left, darker towards the back.
        const QRectF box = body.boundingRect();
        QRadialGradient light(box.center() - QPointF(box.width() * 0.22, box.height() * 0.25),
                              std::max(box.width(), box.height()) * 0.75);
        light.setColorAt(0, QColor(255, 255, 255, 110));
        light.setColorAt(0.35, QColor(255, 255, 255, 0));
        light.setColorAt(0.8, QColor(0, 0, 0, 40));
        light.setColorAt(1, QColor(0, 0, 30, 150));
        p.fillRect(box, light);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x06, 0x0c, 0x38), 1.6));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(QPointF(box.left() + box.width() * 0.32, box.top() + box.height() * 0.22),
                      box.width() * 0.07, box.height() * 0.045);
    }
    return strip;
}

}  // namespace zw
