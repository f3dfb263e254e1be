// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace zw {

// A picture on a window, drawn with its transparency. A clickable one acts as a button: it
// reports the left button going down on it and a completed click, and it is announced to
// assistive technology as a button with its German name. Any mouse button going down on it
// and coming up again is reported too; the click comes before the release, as players of the
// games' first home were used to.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString& name, const QRect& geometry, QWidget* parent);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }
    void clear() { setPixmap(QPixmap()); }
    bool hasPicture() const { return !pixmap_.isNull(); }

    // Clickable pictures get the hand pointer and a name such as "Münze 3".
    void makeClickable(const QString& accessibleName);
    bool isClickable() const { return clickable_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void click() { emit clicked(); }

  signals:
    void leftButtonDown();
    void clicked();
    void buttonDown();  // any button went down on the picture
    void buttonUp();    // a button that went down on it came up, wherever the pointer is

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap pixmap_;
    bool clickable_ = false;
    bool pressed_ = false;  // the left button went down here
    Qt::MouseButtons held_;
    int tag_ = 0;
};

}  // namespace zw
