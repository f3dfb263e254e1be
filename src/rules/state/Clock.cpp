// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace zw {

namespace {
qint64 steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

EventLoopClock::EventLoopClock() : start_(steadyMs()) {}

qint64 EventLoopClock::now() {
    return steadyMs() - start_;
}

void EventLoopClock::pause(int ms) {
    const qint64 due = now() + qMax(0, ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A nested loop with a timer sleeps between events instead of keeping a core busy.
    while (now() < due) {
        QEventLoop loop;
        QTimer::singleShot(int(due - now()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace zw
