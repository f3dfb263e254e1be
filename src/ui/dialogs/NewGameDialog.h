// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/WindowKit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace zw {

// "Neues Spiel": tick the slots that take part and name their players.
class NewGameDialog : public GameDialog {
    Q_OBJECT
  public:
    using Confirm = std::function<void(const std::array<bool, 4>&, const std::array<QString, 4>&)>;
    // confirm runs for "Los geht's"; "Doch nicht..." leaves the game state as it is.
    NewGameDialog(QWidget* parent, Confirm confirm);

    int CBChecked() const;
    void cb1Click();
    void b1Click();
    void b2Click();

    QCheckBox* cb[4];
    QLineEdit* e[4];
    QPushButton* b1;
    QPushButton* b2;

  private:
    Confirm confirm_;
};

}  // namespace zw
