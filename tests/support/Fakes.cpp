// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fakes.h"

namespace zw::test {

// A plain prefix match, so "timer" also takes "timer stop" and "sound" takes every library's
// sounds.
QStringList Transcript::only(const QString& prefix) const {
    QStringList out;
    for (const QString& line : lines)
        if (line.startsWith(prefix)) out.append(line);
    return out;
}

void VirtualClock::pause(int ms) {
    // The line is written before duringPause runs, so events raised in the pause follow "pause N".
    // The clock moves only after the hook, so code in the hook still sees the time at the start of
    // the pause.
    if (transcript_) transcript_->add(QStringLiteral("pause %1").arg(ms));
    if (duringPause) duringPause();
    now_ += ms;
    paused += ms;
}

int ScriptedRandom::Random(int n) {
    // Every n is recorded, even when the fallback answers; a queued value must lie in [0, n).
    ranges.append(n);
    if (queue_.empty()) return fallback_.Random(n);
    const int value = queue_.front();
    queue_.pop_front();
    Q_ASSERT_X(value >= 0 && value < n, "ScriptedRandom", "scripted draw out of range");
    return value;
}

void VirtualTimer::start(int ms) {
    interval = ms;
    // Counted from the timer's own now, a full interval ahead.
    due = now + ms;
    transcript.add(QStringLiteral("timer %1").arg(ms));
}

void VirtualTimer::stop() {
    due = -1;
    transcript.add(QStringLiteral("timer stop"));
}

void VirtualTimer::runUntil(qint64 until, const std::function<void()>& tick) {
    // due moves on before tick runs, so a tick that calls stop() sets it to -1 and ends the loop.
    // With interval 500, due 500 and until 1200, ticks fall at 500 and 1000, and now ends at 1200.
    while (due >= 0 && due <= until) {
        now = due;
        due = now + interval;
        tick();
    }
    now = until;
}

namespace {
class FakeLibrary : public Library {
  public:
    FakeLibrary(QString name, Transcript& transcript)
        : name_(std::move(name)), transcript_(transcript) {}
    void play(const QString& sound, bool loop) override {
        transcript_.add(QStringLiteral("sound %1 %2%3").arg(name_, sound, loop ? " loop" : ""));
    }
    QByteArray picture(const QString& picture) override { return picture.toUtf8(); }

  private:
    QString name_;
    Transcript& transcript_;
};
}  // namespace

std::unique_ptr<Library> FakeShelf::open(const QString& fileName) {
    // Recorded before the missing check, so libraries that fail to open still appear in opened.
    opened.append(fileName);
    if (missing.contains(fileName)) return nullptr;
    return std::make_unique<FakeLibrary>(fileName, transcript_);
}

}  // namespace zw::test
