// SPDX-License-Identifier: GPL-3.0-or-later
// A second floor for the start-up benchmark: the bare floor's window with the text that any
// window of the board's kind draws, the board's menu bar and eight labels in the system's font.
// The bare floor draws no text, so it never loads Qt's text machinery (the system's font list,
// a font engine, shaping); measured against it, this program shows what that machinery alone
// costs before a first frame, beside the game's own figure.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zwiebeltanz! V1.0"));  // found the same way as the game
    for (const QString& title : {QStringLiteral("&Spiel"), QStringLiteral("&Optionen"),
                                 QStringLiteral("&Üben"), QStringLiteral("&Hilfe")})
        window.menuBar()->addMenu(title);
    auto* board = new QWidget;
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QStringLiteral("Spieler %1: 0 Punkte").arg(i % 4 + 1), board);
        label->move(20 + i % 2 * 480, 20 + i / 2 * 120);
    }
    window.setCentralWidget(board);
    window.resize(700, 525);
    window.show();
    return app.exec();
}
