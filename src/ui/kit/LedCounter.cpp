// SPDX-License-Identifier: GPL-3.0-or-later
#include "LedCounter.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace zw {

namespace {
// Bits a..g of the seven segments: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
constexpr int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// Only bit 6 is set, the middle segment g, which draws the minus sign.
constexpr int kMinus = 0x40;
// No segment is lit. Cells to the left of a shorter number get this value, but their segments are
// still drawn in the unlit colour.
constexpr int kBlank = 0;
}  // namespace

LedCounter::LedCounter(const QString& name, const Look& look, QWidget* parent)
    : QWidget(parent), look_(look) {
    installAccessibility();
    setObjectName(name);
    setAccessibleName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedCounter::setValue(int value) {
    // An unchanged value returns early, so no repaint and no accessibility event is sent for a
    // value that did not change.
    if (value == value_) return;
    // The old text is taken before value_ changes, so the text-update event can carry both the old
    // and the new digits.
    const QString before = text();
    value_ = value;
    update();
    QAccessibleValueChangeEvent changed(this, value_);
    QAccessible::updateAccessibility(&changed);
    QAccessibleTextUpdateEvent digits(this, 0, before, text());
    QAccessible::updateAccessibility(&digits);
}

// One nine for each digit. With 3 digits, top becomes 1000 and the maximum is 999.
int LedCounter::maximum() const {
    int top = 1;
    for (int i = 0; i < look_.digits; ++i) top *= 10;
    return top - 1;
}

// The minus sign takes one cell, so one digit fewer is left for the number. With 3 digits this is
// -(999 / 10) = -99. With 1 digit it is -(9 / 10) = 0, so a one-digit counter shows no negatives.
int LedCounter::minimum() const {
    return -(maximum() / 10);
}

void LedCounter::setLitColour(const QColor& colour) {
    look_.lit = colour;
    update();
}

QString LedCounter::text() const {
    // A number that does not fit shows the nearest one that does: its last digits alone would
    // read as another number (a clock of 1000 seconds as "000").
    return QString::number(std::clamp(value_, minimum(), maximum()));
}

// The width is a horizontal segment plus a vertical stroke on each side. The height is two
// vertical segments plus three horizontal strokes. The default Look gives 9 + 4 = 13 by 10 + 6 =
// 16.
QSize LedCounter::cellSize() const {
    return QSize(look_.segment.width() + 2 * look_.stroke,
                 2 * look_.segment.height() + 3 * look_.stroke);
}

int LedCounter::cellGap() const {
    return look_.stroke + 2;
}

// All cells together are centred in the widget. For example, 3 cells 13 wide with gaps of 4 come
// to 47; in a widget 57 wide the first cell starts at x = 5.
QRectF LedCounter::cell(int position) const {
    const QSize c = cellSize();
    const int total = look_.digits * c.width() + (look_.digits - 1) * cellGap();
    const QPointF start((width() - total) / 2.0, (height() - c.height()) / 2.0);
    return QRectF(start + QPointF(position * (c.width() + cellGap()), 0), c);
}

// An index outside text() gives an empty rect.
QRect LedCounter::characterRect(int index) const {
    const QString shown = text();
    if (index < 0 || index >= shown.size()) return QRect();
    // The digits stand right-aligned in the cells.
    const QRectF drawn = cell(look_.digits - int(shown.size()) + index);
    // The text's index is shifted to its right-aligned cell: "-7" on 3 digits puts index 0 in cell
    // 1. The intersection with rect() clips a cell that reaches past the widget's edge.
    return drawn.toAlignedRect() & rect();
}

// Room for the cells, the frame on each side, and 3 spare pixels on each side.
QSize LedCounter::sizeHint() const {
    const QSize c = cellSize();
    return QSize(look_.digits * c.width() + (look_.digits - 1) * cellGap() + 2 * look_.frame + 6,
                 c.height() + 2 * look_.frame + 6);
}

void LedCounter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget is marked opaque, so every paint must cover the whole rect; black is the backdrop
    // behind the digits.
    p.fillRect(rect(), Qt::black);
    const int f = look_.frame;
    // Sunken frame: dark above and left, light below and right.
    p.fillRect(0, 0, width(), f, QColor(64, 64, 64));
    p.fillRect(0, 0, f, height(), QColor(64, 64, 64));
    p.fillRect(0, height() - f, width(), f, QColor(212, 208, 200));
    p.fillRect(width() - f, 0, f, height(), QColor(212, 208, 200));

    const QString shown = text();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Cells are filled from the right. For "42" on 4 digits, i = 0 and 1 are blank, i = 2 shows
    // '4' and i = 3 shows '2'.
    for (int i = 0; i < look_.digits; ++i) {
        const int fromRight = look_.digits - 1 - i;
        int segments = kBlank;
        if (fromRight < shown.size()) {
            const QChar c = shown[shown.size() - 1 - fromRight];
            // text() comes from QString::number of a clamped int, so it holds only '-' and the
            // digits 0 to 9, which index the table directly.
            segments = c == u'-' ? kMinus : kDigitSegments[c.digitValue()];
        }
        paintDigit(p, cell(i).topLeft(), segments);
    }
}

// o is the cell's top-left corner. Each segment is a hexagon with ends pointed half a stroke long,
// so neighbouring segments meet at slanted joints instead of overlapping.
void LedCounter::paintDigit(QPainter& p, QPointF o, int segments) {
    const qreal s = look_.stroke, L = look_.segment.width(), V = look_.segment.height();
    const qreal half = s / 2;
    auto horizontal = [&](qreal x, qreal y) {
        return QPolygonF({{x, y + half},
                          {x + half, y},
                          {x + L - half, y},
                          {x + L, y + half},
                          {x + L - half, y + s},
                          {x + half, y + s}});
    };
    auto vertical = [&](qreal x, qreal y) {
        return QPolygonF({{x + half, y},
                          {x + s, y + half},
                          {x + s, y + V - half},
                          {x + half, y + V},
                          {x, y + V - half},
                          {x, y + half}});
    };
    const QPolygonF shapes[7] = {
        horizontal(o.x() + s, o.y()),                  // a
        vertical(o.x() + s + L, o.y() + s),            // b
        vertical(o.x() + s + L, o.y() + 2 * s + V),    // c
        horizontal(o.x() + s, o.y() + 2 * s + 2 * V),  // d
        vertical(o.x(), o.y() + 2 * s + V),            // e
        vertical(o.x(), o.y() + s),                    // f
        horizontal(o.x() + s, o.y() + s + V),          // g
    };
    // Bit i of segments decides between lit and unlit. All seven are drawn, so the faint shape of
    // an 8 shows behind every digit.
    for (int bit = 0; bit < 7; ++bit) {
        p.setBrush((segments >> bit) & 1 ? look_.lit : look_.unlit);
        p.drawPolygon(shapes[bit]);
    }
}

}  // namespace zw
