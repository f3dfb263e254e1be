/*
 * Plays a horizontal strip of equal-sized frames on a precise timer for a set number of
 * repetitions, then rests on frame 0 and emits finished. A left press that is released inside the
 * widget emits clicked.
 */
#include "FrameAnimation.h"

#include "Accessibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace zw {

FrameAnimation::FrameAnimation(const QString& name, QSize frameSize, QWidget* parent)
    : QWidget(parent), frameSize_(frameSize) {
    installAccessibility();
    setObjectName(name);
    setFixedSize(frameSize);
    setAttribute(Qt::WA_TranslucentBackground);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameAnimation::advance);
}

void FrameAnimation::setStrip(const QPixmap& strip) {
    frames_.clear();
    // A 250-pixel strip of 60-pixel frames gives frames at 0, 60, 120 and 180; the last 10 pixels
    // are dropped.
    for (int x = 0; x + frameSize_.width() <= strip.width(); x += frameSize_.width())
        frames_.append(strip.copy(QRect(QPoint(x, 0), frameSize_)));
    update();
}

void FrameAnimation::start() {
    // Each repetition runs through all frames once and comes back to frame 0.
    stepsLeft_ = qMax(1, repetitions_) * qMax(1, int(frames_.size()));
    current_ = 0;
    update();
    timer_.start();
}

void FrameAnimation::stop() {
    timer_.stop();
    stepsLeft_ = 0;
}

void FrameAnimation::showFrame(int frame) {
    current_ = frame;
    update();
}

void FrameAnimation::advance() {
    if (--stepsLeft_ <= 0) {
        timer_.stop();
        current_ = 0;
        update();
        emit finished();
        return;
    }
    // With no frames the index stays 0, which paintEvent then skips.
    current_ = frames_.isEmpty() ? 0 : (current_ + 1) % frames_.size();
    update();
}

void FrameAnimation::paintEvent(QPaintEvent*) {
    if (current_ < 0 || current_ >= frames_.size()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, frames_[current_]);
}

void FrameAnimation::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void FrameAnimation::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit clicked();
    pressed_ = false;
}

}  // namespace zw
