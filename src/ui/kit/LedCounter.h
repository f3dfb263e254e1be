// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace zw {

// A seven-segment counter: the board's points and clothing displays and the mini-games'
// counters. Shows a whole number right-aligned in a fixed number of digits; one beyond them shows
// as the largest or smallest the digits hold ("999999", "-99999"); assistive technology gets the
// number itself as the counter's value.
class LedCounter : public QWidget {
    Q_OBJECT
  public:
    struct Look {
        int digits = 1;
        QColor lit = Qt::red;
        QColor unlit = QColor(128, 0, 0);
        QSize segment = QSize(9, 5);  // length of a horizontal and of a vertical segment
        int stroke = 2;
        int frame = 2;  // width of the sunken frame
    };

    LedCounter(const QString& name, const Look& look, QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    void setLitColour(const QColor& colour);
    // The digits as they read on the display, for assistive technology and tests.
    QString text() const;
    // The range the digits can show, a minus sign taking one of them.
    int maximum() const;
    int minimum() const;
    // Where the character at index of text() is drawn, in the counter's own coordinates: its
    // digit cell, the same the painting uses.
    QRect characterRect(int index) const;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // The size of one digit cell, the gap between cells, and the cell at position (0 leftmost).
    QSize cellSize() const;
    int cellGap() const;
    QRectF cell(int position) const;
    void paintDigit(QPainter& p, QPointF origin, int segments);
    Look look_;
    int value_ = 0;
};

}  // namespace zw
