// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighscorePrompts.h"

#include "ui/kit/WindowKit.h"

#include <QApplication>

namespace zw {

// The proposed name fills the box. What comes back on cancel is up to Boxes::input.
QString BoxPrompts::askName(const QString& proposed) {
    return Boxes::input(parent_, QStringLiteral("Highscoreeintrag"),
                        QStringLiteral("Bitte Name angeben"), proposed);
}

bool BoxPrompts::confirmName(const QString& question) {
    return Boxes::confirm(parent_, question);
}

void BoxPrompts::reportFileError(const QString& text) {
    // Every file error is announced with a beep before its box appears.
    QApplication::beep();
    Boxes::error(parent_, text);
}

}  // namespace zw
