// SPDX-License-Identifier: GPL-3.0-or-later
#include "MiniGameDialog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

namespace zw {

std::unique_ptr<Library> openIndispensable(LibraryShelf& shelf, const QString& file,
                                           QWidget* parent) {
    if (std::unique_ptr<Library> library = shelf.open(file)) return library;
    QApplication::beep();
    Boxes::error(parent, kIndispensableLibraryError);
    // Waits of the round that opened the window are still on the stack and would go on after
    // the board has gone: the program ends outright, as closing the board mid-round does.
    std::exit(EXIT_FAILURE);
}

LedCounter* makeGreenCounter(QWidget* parent, const QString& name, const QString& accessibleName,
                             const QRect& panel) {
    // The panel and the counter it holds are one widget: the counter draws the sunken bevel.
    auto* counter = new LedCounter(name,
                                   {.digits = 2,
                                    .lit = QColor(0, 255, 0),
                                    .unlit = QColor(0, 60, 0),
                                    .segment = QSize(9, 7),
                                    .frame = 2},
                                   parent);
    counter->setGeometry(panel);
    counter->setAccessibleName(accessibleName);
    return counter;
}

MiniGameDialog::MiniGameDialog(Services& services, QWidget* parent, const QString& caption,
                               QSize client, Centre centre, const GameLibraries& libraries)
    : FieldWindow(parent, caption, client, centre),
      indispensable_(libraries.indispensable.isEmpty()
                         ? nullptr
                         : openIndispensable(services.shelf, libraries.indispensable, parent)),
      sounds_(makeSounds(services, parent, libraries.soundsInIndispensable)) {}

GameSounds MiniGameDialog::makeSounds(Services& services, QWidget* parent, bool fromIndispensable) {
    if (fromIndispensable) return GameSounds(services.shelf, std::move(indispensable_));
    return GameSounds(services.shelf, services.options.SoundEffects, Boxes::messageOver(parent));
}

bool MiniGameDialog::event(QEvent* event) {
    const bool handled = FieldWindow::event(event);
    if (event->type() == QEvent::WindowActivate) shownOrActivated();
    return handled;
}

void MiniGameDialog::showEvent(QShowEvent* event) {
    FieldWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { shownOrActivated(); });
}

void MiniGameDialog::closeWith(const GameOutcome& outcome) {
    if (closed_) return;
    closed_ = true;
    sounds_.release();
    indispensable_.reset();
    finishWith(outcome);
}

void MiniGameDialog::fitWidth(QLabel* label, int limit) {
    squeezeToWidth(label, limit, 85);
    label->resize(qMin(qMax(label->width(), label->sizeHint().width()), limit), label->height());
}

}  // namespace zw
