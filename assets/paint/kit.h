// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by all of the game's pictures: textures, lettering,
// stars, bevels and soft shadows, all deterministic.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <functional>

#include "../common/rng.h"

namespace zw {

// Families registered from the font files given on the command line.
inline const QString kSans = QStringLiteral("Liberation Sans");
inline const QString kSerif = QStringLiteral("Liberation Serif");
inline const QString kDisplay = QStringLiteral("Lobster Two");
inline const QString kBlackletter = QStringLiteral("Blankenburg_UNZ1A");
inline const QString kComic = QStringLiteral("Comic Neue");
inline const QString kEmoji = QStringLiteral("Noto Color Emoji");

QFont font(const QString& family, qreal pixelSize, bool bold = false, bool italic = false);

// Every picture is drawn in logical pixels, the sizes the windows' layouts give, and painted
// once per scale: 1 for ordinary screens and 2 for the "@2x" twin that high-density screens
// load. While a PaintScale lives, canvas() makes its images at that scale with the matching
// device pixel ratio, so a painter on them takes logical coordinates and draws lettering,
// lines and gradients with the finer detail, and the textures compute every device pixel.
// Lay pictures out by the size asked of canvas(), never by QImage::width(), which counts
// device pixels.
class PaintScale {
  public:
    explicit PaintScale(int scale);
    ~PaintScale();
    PaintScale(const PaintScale&) = delete;
    PaintScale& operator=(const PaintScale&) = delete;
    static int current();

  private:
    int previous_;
};

QImage canvas(int w, int h, QColor fill = Qt::transparent);
// A painter with antialiasing switched on, as every picture wants.
void prepare(QPainter& p);

// Smooth lattice noise in [0,1]. Lattice coordinates wrap at periodX/periodY,
// so a texture whose size spans whole periods tiles without a seam.
class Noise {
  public:
    Noise(uint32_t seed, int periodX = 1024, int periodY = 1024);
    float at(double x, double y) const;
    // Sum of octaves; each octave doubles frequency and periods.
    float fractal(double x, double y, int octaves) const;

  private:
    float lattice(int x, int y, int octave) const;
    uint32_t seed_;
    int periodX_, periodY_;
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);  // >1 lighter, <1 darker
// From a at top to b at bottom.
QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor& a, const QColor& b);

// Fills a whole image pixel by pixel; fn gets each device pixel's top left corner in logical
// coordinates, so a texture keeps its look at every scale and only gains detail.
void fillPixels(QImage& img, const std::function<QColor(double x, double y)>& fn);

struct WoodStyle {
    QColor dark{0x4a, 0x2a, 0x14};
    QColor light{0x8a, 0x55, 0x2c};
    int plankHeight = 64;  // 0 = one solid board
    bool vertical = false;
    uint32_t seed = 1;
};
// Wood grain with plank joints; tiles seamlessly when the size is a multiple of 128.
QImage wood(int w, int h, const WoodStyle& style);
QImage velvet(int w, int h, QColor base, uint32_t seed);
// Card-table felt: even and finely grained, unlike the cloudy velvet.
QImage baize(int w, int h, QColor base, uint32_t seed);
QImage brushedMetal(int w, int h, QColor base, uint32_t seed);

// Soft, blurred copy of a shape for drop shadows and glows; the radius is in logical pixels.
QImage blurred(const QImage& src, int radius);
void drawShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius, QColor color);
void drawGlow(QPainter& p, const QPainterPath& path, int radius, QColor color);

QPainterPath textPath(const QString& text, const QFont& f, QPointF baseline);
// Path of text centred inside a rectangle (horizontally and by its ink vertically).
QPainterPath centredText(const QString& text, const QFont& f, const QRectF& box);
// Largest pixel size not above maxSize at which the text fits the width.
qreal fitSize(const QString& text, QFont f, qreal width, qreal maxSize);

struct Lettering {
    QBrush fill;
    QColor outline = Qt::black;
    qreal outlineWidth = 3;
    QColor shadow = QColor(0, 0, 0, 160);
    QPointF shadowOffset{3, 3};
    int shadowBlur = 3;
    bool shine = false;  // a light stripe on the upper half of the letters
};
void drawLettering(QPainter& p, const QPainterPath& text, const Lettering& style);

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, qreal rotationDeg = 0);
// A faceted five-pointed star, lit from the top left.
void drawStar(QPainter& p, QPointF centre, qreal radius, QColor color);

// A raised (or, with inset, sunken) rectangle edge.
void drawBevel(QPainter& p, const QRectF& r, qreal width, QColor light, QColor dark,
               bool inset = false, qreal radius = 0);
void drawRivet(QPainter& p, QPointF c, qreal r, QColor base);
// A colour emoji glyph scaled into the box.
void drawEmoji(QPainter& p, const QString& emoji, const QRectF& box);
// Scattered confetti, avoiding the given keep-out areas.
void drawConfetti(QPainter& p, const QRectF& area, int count, uint32_t seed,
                  const QList<QRectF>& keepOut = {}, int alpha = 200);
void drawSparkle(QPainter& p, QPointF c, qreal r, QColor color);

}  // namespace zw
