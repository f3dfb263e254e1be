// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace zw {

// A label that shows a count, such as the glasses drunk in Rudizez's Corner. Assistive
// technology reads it as a counter: its name says what it counts, its value and text are the
// number.
class CountLabel : public QLabel {
    Q_OBJECT
  public:
    CountLabel(const QString& name, int maximum, QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    int minimum() const { return 0; }
    int maximum() const { return maximum_; }
    // Where the character at index of text() is drawn, in the label's own coordinates.
    QRect characterRect(int index) const;

  private:
    int value_ = 0;
    int maximum_;
};

}  // namespace zw
