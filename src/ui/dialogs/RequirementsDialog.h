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

    // "Profil laden": a profile file into the fields only; the game's stay as they are.
    void loadProfile();
    // "Profil speichern": the fields as shown into a profile file.
    void saveProfile();
    // OK: the fields become the game's Requirements, and the window closes.
    void applyAndClose();

    // The fields ("sp1".."sp7"), in the order of kRequirementFields.
    QSpinBox* requirementBoxes[kRequirementCount];
    QPushButton* loadButton;
    QPushButton* saveButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

  private:
    Requirements shown() const;
    void showValues(const Requirements& r);

    GameState& state_;
};

}  // namespace zw
