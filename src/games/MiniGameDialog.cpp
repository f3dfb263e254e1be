/*
 * Base of the mini-game windows: the sounds come from the shelf with the sound option, and
 * closeWith releases them, stores the outcome in GameResult and finishes the window.
 */
#include "MiniGameDialog.h"

namespace zw {

MiniGameDialog::MiniGameDialog(Services& services, QWidget* parent, const QString& caption,
                               QSize client)
    : GameDialog(parent, caption, client, Centre::Parent),
      state_(services.state),
      sounds_(services.shelf, services.options.SoundEffects, Boxes::messageOver(parent)) {}

void MiniGameDialog::closeWith(int outcome) {
    if (closed_) return;
    closed_ = true;
    sounds_.release();
    state_.GameResult = outcome;
    finish();
}

// Widens the label to its text's size hint but never narrows it; the height stays as it is.
void MiniGameDialog::fitWidth(QLabel* label) {
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

}  // namespace zw
