// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the smallest Qt Widgets program that shows a titled
// window of the board's size. The game cannot start faster than this on the same machine.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zwiebeltanz! V1.0"));  // found the same way as the game
    window.resize(700, 525);
    window.show();
    return app.exec();
}
