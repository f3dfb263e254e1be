// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zw {

// Shared painting helpers: a process-wide scale, set while a PaintScale lives, decides how many
// device pixels canvas() gives each logical pixel, and every picture and texture starts from
// canvas(). Textures run a per-pixel function through fillPixels, mixing hashed lattice Noise with
// an Rng built from the caller's seed. Shadows and glows draw a shape into a device-pixel buffer,
// blur it with box passes and paint it back under the caller's painter; lettering, stars and
// sparkles build on them. font() makes unhinted, kerned fonts whose pixel size is rounded and kept
// at least 1, so 0.4 becomes 1.
QFont font(const QString& family, qreal pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Lettering is drawn as outlines; kerning matters more than hinting there.
    f.setKerning(true);
    return f;
}

namespace {
// Device pixels per logical pixel for canvas(); 1 unless a PaintScale is alive.
int gScale = 1;

// A buffer counted in device pixels, for work that happens below the logical layer.
QImage pixelBuffer(int w, int h) {
    // No device pixel ratio is set, so a painter on it counts device pixels; callers map their
    // paths into device space first.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}
}  // namespace

// Saves the scale in force and installs the new one, clamped to at least 1; the destructor puts
// the saved one back, so nested scales unwind in reverse order.
PaintScale::PaintScale(int scale) : previous_(gScale) {
    gScale = qMax(1, scale);
}

PaintScale::~PaintScale() {
    gScale = previous_;
}

int PaintScale::current() {
    return gScale;
}

QImage canvas(int w, int h, QColor fill) {
    // Sized in device pixels with the matching ratio, e.g. 100 × 40 at scale 2 gives a 200 × 80
    // image that painters address as 100 × 40.
    QImage img(w * gScale, h * gScale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(gScale);
    img.fill(fill);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---------------------------------------------------------------- noise

Noise::Noise(uint32_t seed, int periodX, int periodY)
    : seed_(seed), periodX_(qMax(1, periodX)), periodY_(qMax(1, periodY)) {}

float Noise::lattice(int x, int y, int octave) const {
    // Octave o samples coordinates scaled by 2^o, so doubling the period keeps every octave
    // wrapping at the same logical point. The double modulo also wraps negative coordinates, e.g.
    // x −1 with period 4 becomes 3.
    int px = periodX_ << octave, py = periodY_ << octave;
    x = ((x % px) + px) % px;
    y = ((y % py) + py) % py;
    uint32_t h = seed_ * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du ^
                 uint32_t(octave) * 0x27D4EB2Fu;
    // Seed, position and octave are mixed by the multiplications above and these
    // shift–xor–multiply rounds, so neighbouring lattice points get unrelated values.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float's significand exactly, giving a value from 0 to 1 inclusive.
    return float(h & 0xffffff) / float(0xffffff);
}

namespace {
double fade(double t) {
    // Smoothstep: 0 at 0, 1 at 1, flat at both ends so cells join without creases; t 0.25 gives
    // 0.15625.
    return t * t * (3 - 2 * t);
}
}  // namespace

float Noise::at(double x, double y) const {
    // Octave 0 of the fractal sum.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    // Bilinear interpolation of the four surrounding lattice values with faded weights; at integer
    // coordinates it returns the lattice value itself, and it matches fractal with one octave.
    double fx = fade(x - ix), fy = fade(y - iy);
    float a = lattice(ix, iy, 0), b = lattice(ix + 1, iy, 0);
    float c = lattice(ix, iy + 1, 0), d = lattice(ix + 1, iy + 1, 0);
    return float((a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy);
}

float Noise::fractal(double x, double y, int octaves) const {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Frequency and lattice period both double per octave while amplitude halves.
        double sx = x * (1 << o), sy = y * (1 << o);
        int ix = int(std::floor(sx)), iy = int(std::floor(sy));
        double fx = fade(sx - ix), fy = fade(sy - iy);
        float a = lattice(ix, iy, o), b = lattice(ix + 1, iy, o);
        float c = lattice(ix, iy + 1, o), d = lattice(ix + 1, iy + 1, o);
        sum += amp * ((a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy);
        norm += amp;
        amp *= 0.5;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the result in [0,1];
    // octaves must be at least 1.
    return float(sum / norm);
}

// ---------------------------------------------------------------- colour

QColor mix(const QColor& a, const QColor& b, double t) {
    // Channels, alpha included, move linearly in floating point; clamping t means shade()
    // saturates at white or black.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor& c, double factor) {
    // Factor 1.18 moves 18% of the way to white, 0.35 keeps 35% of the colour over black; alpha
    // stays the colour's own.
    if (factor >= 1) return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
    return mix(QColor(0, 0, 0, c.alpha()), c, factor);
}

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

void fillPixels(QImage& img, const std::function<QColor(double, double)>& fn) {
    const double ratio = img.devicePixelRatio();
    for (int y = 0; y < img.height(); ++y) {
        // Writes raw premultiplied ARGB32 words, so the image must be in that format, as canvas()
        // makes it; at ratio 2, device pixel (3, 5) receives (1.5, 2.5).
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = fn(x / ratio, y / ratio);
            line[x] = qPremultiply(c.rgba());
        }
    }
}

// ---------------------------------------------------------------- textures

QImage wood(int w, int h, const WoodStyle& s) {
    QImage img = canvas(w, h);
    // Work in "along the grain" (u) and "across" (v) coordinates.
    const int along = s.vertical ? h : w;
    // One noise period per 128 logical pixels along the grain, at least one. nu maps the whole
    // length onto exactly that many lattice cells, so the grain wraps seamlessly, e.g. length 300
    // gives 2 periods and nu runs from 0 to 2.
    int periods = qMax(1, along / 128);
    Noise big(s.seed, periods, 4096), fibre(s.seed + 7, periods * 4, 4096);
    Rng rng(s.seed);
    // Rounded up so a partly visible last plank gets its own index: a height of 200 with 64-pixel
    // planks gives 4; without planks there is a single board.
    int planks = s.plankHeight > 0 ? ((s.vertical ? w : h) + s.plankHeight - 1) / s.plankHeight : 1;
    QList<double> tone, joint;
    // Per plank, a random tone shift of ±0.12 and the position of one end joint between 15% and
    // 85% of the length; the draws alternate tone and joint, so reordering them changes every
    // plank.
    for (int i = 0; i < planks; ++i) {
        tone.append(rng.range(-0.12f, 0.12f));
        joint.append(rng.range(0.15f, 0.85f) * float(along));
    }
    fillPixels(img, [&](double x, double y) {
        const double u = s.vertical ? y : x, v = s.vertical ? x : y;
        const int idx = s.plankHeight > 0 ? int(v) / s.plankHeight : 0;
        const double local = s.plankHeight > 0 ? v - idx * s.plankHeight : v;
        double nu = u * periods / along;
        // Shifting each plank's coordinate by 53 keeps neighbouring planks from showing the same
        // grain.
        double vv = v + idx * 53.0;
        // Slow warping along the plank gives long, gently waving grain lines.
        double warp = big.fractal(nu, vv / 70.0, 3);
        double rings = 0.5 + 0.5 * std::sin(vv * 0.33 + warp * 9.0);
        // Cubing narrows the sine's peaks into thin lines; since t mixes toward dark, these show
        // as dark grain.
        rings = std::pow(rings, 3);
        double fib = fibre.fractal(nu * 4, vv / 1.3, 2);
        // With flat rings, average fibre and no tone shift, t is 0.45; mix clamps the sum to
        // [0,1].
        double t = 0.45 + 0.35 * rings + 0.35 * (fib - 0.5) + tone[idx];
        QColor c = mix(s.light, s.dark, t);
        if (s.plankHeight > 0) {
            // The joint between planks: a dark gap, a lit edge below it.
            if (local < 2)
                c = shade(s.dark, 0.35);
            else if (local < 3)
                c = shade(c, 1.18);
            else if (local >= s.plankHeight - 1)
                c = shade(c, 0.8);
            // Each plank's end joint crosses it at joint[idx]: within 1.5 pixels a dark line, up
            // to 2.5 a lit edge.
            double dj = std::abs(u - joint[idx]);
            if (dj < 1.5)
                c = shade(s.dark, 0.45);
            else if (dj < 2.5)
                c = shade(c, 1.12);
        }
        return c;
    });
    return img;
}

QImage velvet(int w, int h, QColor base, uint32_t seed) {
    QImage img = canvas(w, h);
    Noise mottle(seed), grain(seed + 1, 4096, 4096);
    Rng rng(seed);
    fillPixels(img, [&](double x, double y) {
        // Broad mottling every ~140 pixels over four octaves, with the default 1024-cell lattice
        // period.
        double m = mottle.fractal(x / 140.0, y / 140.0, 4);
        // Pile brushed in slightly different directions catches the light unevenly.
        double sheen = 0.5 + 0.5 * std::sin((x + y * 0.35) / 55.0 + m * 7.0);
        // Half of the fine grain is per-pixel Rng output, drawn in fillPixels' fixed row-by-row
        // order.
        double g = grain.fractal(x / 2.0, y / 2.0, 1) * 0.5 + rng.uniform() * 0.5;
        // f stays between 0.74 and 1.26, so the velvet is darkened or lit by at most about a
        // quarter.
        double f = 0.8 + 0.26 * m + 0.14 * sheen + 0.12 * (g - 0.5);
        return shade(base, f);
    });
    return img;
}

QImage baize(int w, int h, QColor base, uint32_t seed) {
    QImage img = canvas(w, h);
    Noise mottle(seed), fibres(seed + 1, 4096, 4096);
    Rng rng(seed);
    fillPixels(img, [&](double x, double y) {
        double m = mottle.fractal(x / 90.0, y / 90.0, 3);
        double f = fibres.fractal(x / 1.5, y / 1.5, 2);
        // Finer, weaker mottling than velvet around a factor just below 1, with fibres about 1.5
        // pixels across for the felt's even grain.
        return shade(base, 0.9 + 0.12 * m + 0.16 * (f - 0.5) + 0.05 * rng.bipolar());
    });
    return img;
}

QImage brushedMetal(int w, int h, QColor base, uint32_t seed) {
    QImage img = canvas(w, h);
    Noise streak(seed, 4, 4096);
    Rng rng(seed);
    fillPixels(img, [&](double x, double y) {
        // x is stretched 160 times more than y, giving long horizontal streaks; with x period 4
        // they repeat every 640 logical pixels.
        double s = streak.fractal(x / 160.0, y * 0.7, 3);
        double f = 0.86 + 0.22 * (s - 0.5) + 0.06 * rng.bipolar();
        return shade(base, f);
    });
    return img;
}

// ---------------------------------------------------------------- soft shapes

QImage blurred(const QImage& src, int radius) {
    // Averaging premultiplied channels keeps transparent surroundings from tinting soft edges; the
    // radius is converted to device pixels, e.g. 3 at ratio 2 becomes 6.
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    radius = qRound(radius * src.devicePixelRatio());
    // Returns the converted copy unblurred.
    if (radius < 1) return img;
    int w = img.width(), h = img.height();
    // Three box passes approximate a Gaussian closely enough for shadows.
    auto pass = [&](bool horizontal) {
        int len = horizontal ? w : h, lines = horizontal ? h : w;
        std::vector<QRgb> buf(static_cast<size_t>(len));
        for (int l = 0; l < lines; ++l) {
            auto px = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i]
                                  : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
            };
            // Each line is copied first so the sliding sum reads original values while results are
            // written back in place.
            for (int i = 0; i < len; ++i) buf[size_t(i)] = px(i);
            // The window always divides by its full width 2r+1, though pixels beyond the line add
            // nothing, so content fades toward transparent at the image border; drawSoft pads its
            // buffer so shapes stay clear of it.
            int sr = 0, sg = 0, sb = 0, sa = 0, n = 2 * radius + 1;
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= len) return;
                QRgb c = buf[size_t(i)];
                sr += sign * qRed(c), sg += sign * qGreen(c), sb += sign * qBlue(c),
                    sa += sign * qAlpha(c);
            };
            for (int i = -radius; i <= radius; ++i) add(i, 1);
            for (int i = 0; i < len; ++i) {
                px(i) = qRgba(sr / n, sg / n, sb / n, sa / n);
                // Slides the window one pixel: drops the leftmost value and adds the next one on
                // the right.
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    return img;
}

namespace {

// The shape is blurred in device pixels, where the painter really draws, and put back with
// the device's ratio; offset, radius and grow stay logical.
void drawSoft(QPainter& p, const QPainterPath& path, QPointF offset, int radius, QColor color,
              qreal grow) {
    const qreal ratio = p.device()->devicePixelRatio();
    // The shape is blurred in device pixels under the full painter transform, so it follows any
    // scaling or rotation the caller set.
    QPainterPath dev = p.deviceTransform().map(path);
    grow *= ratio;
    // Three box passes spread a shape by up to three radii, plus grow and two pixels of slack:
    // radius 3 at ratio 2 with no grow gives a margin of 20.
    int margin = qCeil(3 * radius * ratio + grow) + 2;
    QRect box = dev.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage img = pixelBuffer(box.width(), box.height());
    {
        QPainter q(&img);
        prepare(q);
        q.translate(-box.topLeft());
        // A pen twice grow wide, centred on the outline, widens the shape by grow on each side.
        q.setPen(grow > 0 ? QPen(color, grow * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                          : Qt::NoPen);
        q.setBrush(color);
        q.drawPath(dev);
    }
    img.setDevicePixelRatio(ratio);
    img = blurred(img, radius);
    p.save();
    // Drawing after resetTransform leaves only the device pixel ratio, so the buffer's device
    // position is divided back to logical and offset is applied unrotated and unscaled.
    p.resetTransform();
    p.drawImage(QPointF(box.topLeft()) / ratio + offset, img);
    p.restore();
}

}  // namespace

void drawShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius, QColor color) {
    drawSoft(p, path, offset, radius, color, 0);
}

void drawGlow(QPainter& p, const QPainterPath& path, int radius, QColor color) {
    // Grows the shape by half the radius, e.g. 2 logical pixels for radius 4, before blurring, and
    // casts it without offset.
    drawSoft(p, path, {0, 0}, radius, color, radius / 2.0);
}

// ---------------------------------------------------------------- lettering

QPainterPath textPath(const QString& text, const QFont& f, QPointF baseline) {
    QPainterPath path;
    path.addText(baseline, f, text);
    return path;
}

QPainterPath centredText(const QString& text, const QFont& f, const QRectF& box) {
    QPainterPath path = textPath(text, f, {0, 0});
    QRectF ink = path.boundingRect();
    // Centres the ink's bounding box, not the font's line box, so glyphs without descenders still
    // sit in the middle.
    path.translate(box.center() - ink.center());
    return path;
}

qreal fitSize(const QString& text, QFont f, qreal width, qreal maxSize) {
    // The size is measured at maxSize truncated to whole pixels; a shrink scales linearly with the
    // ink width and rounds down, e.g. maxSize 40, ink 250, width 200 gives 32.
    f.setPixelSize(int(maxSize));
    qreal ink = textPath(text, f, {0, 0}).boundingRect().width();
    if (ink <= width) return maxSize;
    return std::floor(maxSize * width / ink);
}

void drawLettering(QPainter& p, const QPainterPath& text, const Lettering& s) {
    QPainterPath outlined = text;
    if (s.outlineWidth > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(s.outlineWidth * 2);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        // A stroke twice outlineWidth wide, united with the glyphs, extends outlineWidth beyond
        // the letters and has no holes.
        outlined = stroker.createStroke(text).united(text);
    }
    // The shadow takes the outlined shape, so it matches the full silhouette; shadow, outline,
    // fill and shine are painted in that order, each over the last.
    if (s.shadow.alpha() > 0) drawShadow(p, outlined, s.shadowOffset, s.shadowBlur, s.shadow);
    p.save();
    p.setPen(Qt::NoPen);
    if (s.outlineWidth > 0) {
        p.setBrush(s.outline);
        p.drawPath(outlined);
    }
    p.setBrush(s.fill);
    p.drawPath(text);
    if (s.shine) {
        QRectF b = text.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 150));
        g.setColorAt(0.45, QColor(255, 255, 255, 40));
        // Full transparency from the middle down confines the shine to the upper half of the ink
        // box.
        g.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawPath(text);
    }
    p.restore();
}

// ---------------------------------------------------------------- stars, bevels

QPainterPath starPath(QPointF c, qreal outer, qreal inner, qreal rotationDeg) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36° apart, even ones on the outer radius, starting straight up (−90° with y
        // down) plus the rotation.
        qreal a = qDegreesToRadians(-90.0 + rotationDeg + i * 36.0);
        qreal r = i % 2 ? inner : outer;
        QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawStar(QPainter& p, QPointF c, qreal radius, QColor color) {
    // A fixed ratio of 0.45; facets use the same vertex angles as starPath without rotation.
    qreal inner = radius * 0.45;
    QPainterPath outline = starPath(c, radius, inner);
    drawShadow(p, outline, {3, 4}, 3, QColor(0, 0, 0, 170));
    p.save();
    p.setPen(Qt::NoPen);
    const qreal light = qDegreesToRadians(-135.0);
    // Each point has two facets; their tilt towards the light sets their shade.
    for (int i = 0; i < 10; ++i) {
        qreal a0 = qDegreesToRadians(-90.0 + i * 36.0),
              a1 = qDegreesToRadians(-90.0 + (i + 1) * 36.0);
        qreal r0 = i % 2 ? inner : radius, r1 = (i + 1) % 2 ? inner : radius;
        QPointF p0(c.x() + r0 * std::cos(a0), c.y() + r0 * std::sin(a0));
        QPointF p1(c.x() + r1 * std::cos(a1), c.y() + r1 * std::sin(a1));
        qreal mid = (a0 + a1) / 2;
        // The light sits up and to the left (−135°): a facet facing it gets factor 1.14, one
        // facing away 0.66.
        qreal lit = 0.9 + 0.24 * std::cos(mid - light);
        QPainterPath facet;
        facet.moveTo(c);
        facet.lineTo(p0);
        facet.lineTo(p1);
        facet.closeSubpath();
        p.setBrush(shade(color, lit));
        p.drawPath(facet);
    }
    p.setBrush(Qt::NoBrush);
    // Outline in the darkened colour, at least one pixel wide and growing with the radius.
    p.setPen(QPen(shade(color, 0.35), qMax(1.0, radius / 14), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
}

void drawBevel(QPainter& p, const QRectF& r, qreal width, QColor light, QColor dark, bool inset,
               qreal radius) {
    // Swapping puts the light colour on the lower right, so the edge reads as sunken.
    if (inset) std::swap(light, dark);
    // Insetting by half the width keeps the whole pen inside r.
    QRectF edge = r.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath ring;
    ring.addRoundedRect(edge, radius, radius);
    // A triangle grown by a pixel beyond the top-left, top-right and bottom-left corners; its
    // diagonal splits the ring so the light colour takes the upper-left half.
    QPolygonF upperLeft{r.topLeft() - QPointF(1, 1), r.topRight() + QPointF(1, -1),
                        r.bottomLeft() + QPointF(-1, 1)};
    p.save();
    p.setBrush(Qt::NoBrush);
    QPainterPath clip;
    clip.addPolygon(upperLeft);
    p.setClipPath(clip);
    p.setPen(QPen(light, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(ring);
    QPainterPath rest;
    rest.addRect(r.adjusted(-2, -2, 2, 2));
    // Everything else within r, grown by 2, gets the dark colour.
    p.setClipPath(rest.subtracted(clip));
    p.setPen(QPen(dark, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(ring);
    p.restore();
}

void drawRivet(QPainter& p, QPointF c, qreal r, QColor base) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // A translucent dark disc offset down and right serves as the rivet's shadow.
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.35), r, r);
    // The highlight sits up and left of the centre, and the 1.4 × radius puts the darkest stop
    // beyond the rim.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, shade(base, 1.6));
    g.setColorAt(0.5, base);
    g.setColorAt(1, shade(base, 0.45));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void drawEmoji(QPainter& p, const QString& emoji, const QRectF& box) {
    // Colour emoji come as fixed-size bitmaps; render once large, crop, then scale.
    QImage big = pixelBuffer(200, 200);
    {
        QPainter q(&big);
        q.setFont(font(kEmoji, 109));
        q.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, emoji);
    }
    int minX = 200, minY = 200, maxX = -1, maxY = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qAlpha(big.pixel(x, y)) > 8) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Aborts the program when no pixel passed the threshold.
    if (maxX < 0) qFatal("emoji %s did not render", qPrintable(emoji));
    QImage glyph = big.copy(minX, minY, maxX - minX + 1, maxY - minY + 1);
    // Keeps the glyph's aspect ratio and centres it in the box.
    QSizeF s = QSizeF(glyph.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, glyph);
    p.restore();
}

void drawConfetti(QPainter& p, const QRectF& area, int count, uint32_t seed,
                  const QList<QRectF>& keepOut, int alpha) {
    static const QColor colours[] = {QColor(0xff, 0xd7, 0x2e), QColor(0xff, 0x4f, 0x9a),
                                     QColor(0x3e, 0xd1, 0xff), QColor(0x7c, 0xe0, 0x4a),
                                     QColor(0xff, 0x8c, 0x1a), QColor(0xc7, 0x7d, 0xff)};
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // All of a piece's random draws come before the keep-out test, so skipped pieces still
        // advance the sequence and the others keep their places whatever keepOut holds; count
        // includes skipped pieces.
        QPointF c(area.left() + rng.uniform() * area.width(),
                  area.top() + rng.uniform() * area.height());
        QColor col = colours[rng.next() % 6];
        qreal angle = rng.uniform() * 180, size = rng.range(3, 7);
        bool round = rng.uniform() < 0.3;
        bool blocked = false;
        // Keep-out areas are grown by the piece's size so no piece overlaps their edges.
        for (const QRectF& k : keepOut) blocked |= k.adjusted(-size, -size, size, size).contains(c);
        if (blocked) continue;
        col.setAlpha(alpha);
        p.setBrush(col);
        p.save();
        p.translate(c);
        p.rotate(angle);
        // About 30% are dots of diameter size, the rest rotated strips size by size / 2.
        if (round)
            p.drawEllipse(QPointF(0, 0), size / 2, size / 2);
        else
            p.drawRect(QRectF(-size / 2, -size / 4, size, size / 2));
        p.restore();
    }
    p.restore();
}

void drawSparkle(QPainter& p, QPointF c, qreal r, QColor color) {
    QPainterPath s;
    // Four quadratic arcs whose control point is the centre, so the sides curve inward into a
    // four-pointed sparkle.
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    // A translucent glow of at least one pixel's radius goes under the solid shape.
    drawGlow(p, s, qMax(1, int(r / 4)), QColor(color.red(), color.green(), color.blue(), 140));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(s);
    p.restore();
}

}  // namespace zw
