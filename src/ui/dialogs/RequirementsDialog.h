// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionDialog.h"
#include "rules/state/Services.h"

#include <QSpinBox>

namespace zw {

// "Anforderungen": the difficulty of five mini-games, with profiles to load and save. Only OK
// changes the game's Requirements.
class RequirementsDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit RequirementsDialog(Services& services, QWidget* parent = nullptr);

    void BitBtn1Click();  // "Profil laden": into the fields only
    void BitBtn2Click();  // "Profil speichern": the fields as shown
    void BitBtn3Click();  // OK
    void BitBtn4Click();  // Cancel

    // sp1..sp7 in the order of kRequirementFields.
    QSpinBox* sp[kRequirementCount];
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

  private:
    Requirements shown() const;
    void showValues(const Requirements& r);

    GameState& state_;
};

}  // namespace zw
