// SPDX-License-Identifier: GPL-3.0-or-later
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
    strip_ = strip;
    // A strip painted for a high-density screen holds its frames in its own, finer pixels.
    const int frameWidth = qRound(frameSize_.width() * strip.devicePixelRatio());
    frameCount_ = frameWidth > 0 ? strip.width() / frameWidth : 0;
    update();
}

void FrameAnimation::start() {
    // Each repetition runs through all frames once and comes back to frame 0.
    stepsLeft_ = qMax(1, repetitions_) * qMax(1, frameCount_);
    current_ = 0;
    update();
    timer_.start();
}

void FrameAnimation::loop() {
    stepsLeft_ = kEndless;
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
    if (stepsLeft_ != kEndless && --stepsLeft_ <= 0) {
        timer_.stop();
        current_ = 0;
        update();
        emit finished();
        return;
    }
    current_ = frameCount_ == 0 ? 0 : (current_ + 1) % frameCount_;
    update();
}

void FrameAnimation::paintEvent(QPaintEvent*) {
    if (current_ < 0 || current_ >= frameCount_) return;
    QPainter p(this);
    const qreal ratio = strip_.devicePixelRatio();
    const QSizeF frame = QSizeF(frameSize_) * ratio;
    p.drawPixmap(QPointF(0, 0), strip_, QRectF(QPointF(current_ * frame.width(), 0), frame));
}

void FrameAnimation::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void FrameAnimation::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit clicked();
    pressed_ = false;
}

void FrameAnimation::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a double click as a press followed by this event.
    if (secondPressCounts_)
        mousePressEvent(event);
    else
        pressed_ = false;
}

}  // namespace zw
