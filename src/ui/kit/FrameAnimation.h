// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace zw {

// Plays equal-sized frames cut from one image strip: the bottle and the mini-games'
// animations. It runs a number of repetitions and then reports finished(), or loops without
// end until it is stopped; it can also be stepped by hand.
class FrameAnimation : public QWidget {
    Q_OBJECT
  public:
    FrameAnimation(const QString& name, QSize frameSize, QWidget* parent = nullptr);

    void setStrip(const QPixmap& strip);  // frames side by side, left to right
    int frameCount() const { return frameCount_; }
    void setInterval(int ms) { timer_.setInterval(ms); }
    int interval() const { return timer_.interval(); }
    void setRepetitions(int repetitions) { repetitions_ = repetitions; }
    int repetitions() const { return repetitions_; }

    void start();  // from frame 0, for the set repetitions
    // Runs on from the frame it shows, round and round, until stop(); never finished().
    void loop();
    void stop();  // stays on the frame it shows
    // Holds a running animation where it is; resume() runs the rest of its repetitions.
    void hold() { timer_.stop(); }
    void resume() {
        if (stepsLeft_ != 0) timer_.start();
    }
    bool isRunning() const { return timer_.isActive(); }
    int currentFrame() const { return current_; }
    void showFrame(int frame);
    void showNextFrame() { showFrame(frameCount_ == 0 ? 0 : (current_ + 1) % frameCount_); }
    // The second press of a quick double click counts as a press of its own unless this is
    // off. With it off, a double click that began on a window which closed at its first click
    // does not go on to click this control beneath it.
    void setSecondPressOfDoubleClick(bool counts) { secondPressCounts_ = counts; }

  signals:
    void clicked();
    void finished();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void advance();
    QPixmap strip_;  // drawn a frame at a time: cutting it up would only copy it
    int frameCount_ = 0;
    QSize frameSize_;
    QTimer timer_;
    int current_ = 0;
    int repetitions_ = 1;
    static constexpr int kEndless = -1;
    int stepsLeft_ = 0;  // frames still to show; kEndless while it loops
    bool pressed_ = false;
    bool secondPressCounts_ = true;
};

}  // namespace zw
