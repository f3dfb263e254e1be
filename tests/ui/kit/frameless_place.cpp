// SPDX-License-Identifier: GPL-3.0-or-later
// Run by tst_dialog_placement.sh under a real window manager: a window without decorations (the
// event card, the won/lost popup) is where Qt, and so a screen reader, takes it to be. Opens
// such a window over a board a number of times and compares the place that a screen reader is
// told with the place X has it at (from xwininfo). Exit code 0 when they agree every time.

#include "ui/kit/WindowKit.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {
// The window's upper left corner on the screen as X has it.
QPoint placeOnScreen(const QWidget& window) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::number(window.winId())});
    info.waitForFinished();
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    return {x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt()};
}

QPoint placeToldToAScreenReader(QWidget& window) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    return face ? face->rect().topLeft() : QPoint(-1, -1);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget board;
    board.resize(700, 525);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) return 2;

    for (int round = 1; round <= 8; ++round) {
        zw::GameDialog card(&board, QStringLiteral("Ereigniskarte"), QSize(250, 300),
                            zw::GameDialog::Centre::Screen);
        card.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        card.show();
        if (!QTest::qWaitForWindowExposed(&card)) return 2;
        // The window manager's last word may take a moment; a screen reader asks later still.
        QPoint told, onScreen;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(50);
            told = placeToldToAScreenReader(card);
            onScreen = placeOnScreen(card);
        } while (told != onScreen && waited.elapsed() < 3000);
        if (told != onScreen) {
            std::printf("round %d: a screen reader is told %d,%d, the window is at %d,%d\n", round,
                        told.x(), told.y(), onScreen.x(), onScreen.y());
            return 1;
        }
        card.finish();
    }
    std::printf("a window without decorations is where a screen reader is told it is\n");
    return 0;
}
