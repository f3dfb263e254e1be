// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/GameOutcome.h"
#include "rules/state/Services.h"
#include "ui/kit/WindowKit.h"

#include <memory>

namespace zw {

// The window of a field of the bottle: a mini-game or the event card. The board runs it modally
// and, once it has closed, reads its outcome and hands it to the board's rules.
class FieldWindow : public GameDialog {
  public:
    using GameDialog::GameDialog;

    // How the game ended; None while it runs, and for a window closed without a result.
    const GameOutcome& outcome() const { return outcome_; }
    // Closes the window with that outcome.
    void finishWith(const GameOutcome& outcome) {
        outcome_ = outcome;
        finish();
    }

  protected:
    void setOutcome(const GameOutcome& outcome) { outcome_ = outcome; }

  private:
    GameOutcome outcome_;
};

// Makes the window of a field; every field has one.
using FieldWindowFactory = std::unique_ptr<FieldWindow> (*)(Services&, QWidget* parent);

}  // namespace zw
