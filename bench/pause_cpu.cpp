// SPDX-License-Identifier: GPL-3.0-or-later
// How much processor time a 5-second wait inside a round costs. The wait must serve the
// window's events without keeping a core busy.

#include "rules/state/Clock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;  // a shown window, as during a round
    window.resize(700, 525);
    window.show();
    zw::EventLoopClock clock;
    clock.pause(200);  // let the window settle

    const double cpuBefore = cpuSeconds();
    const qint64 wallBefore = clock.now();
    clock.pause(5000);
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = double(clock.now() - wallBefore) / 1000.0;
    std::printf("pause 5000 ms: wall %.3f s, cpu %.4f s, %.2f %% of one core\n", wall, cpu,
                100.0 * cpu / wall);
    return 0;
}
