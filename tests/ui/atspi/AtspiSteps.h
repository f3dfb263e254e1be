// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The side of the accessibility tests that runs in the program: it prints "ready" once the
// windows are up and again after each step, and takes a step for every line on standard input
// (see atspi_harness.py). End of input ends the program.

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace zw::test {

inline int runSteps(QApplication& app, const std::function<void()>& step) {
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        step();
        std::cout << "ready" << std::endl;
    });
    QTimer::singleShot(0, [] { std::cout << "ready" << std::endl; });
    return app.exec();
}

}  // namespace zw::test
