// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace zw {

// Labels that make one line of a table, such as a place, a name and points: seen as they are,
// read by assistive technology as one unit, the row's accessible name, without its labels.
// The row itself is transparent and paints nothing.
class LabelRow : public QWidget {
    Q_OBJECT
  public:
    LabelRow(QWidget* parent, const QString& name, const QRect& rect);
};

}  // namespace zw
