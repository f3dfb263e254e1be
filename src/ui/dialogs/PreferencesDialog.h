// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionDialog.h"
#include "rules/files/StartSettings.h"
#include "rules/state/Services.h"

#include <QLineEdit>
#include <QToolButton>

namespace zw {

// "Präferenzen": how the program starts next time, kept in "Settings.ini". It changes
// nothing in the running program.
class PreferencesDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit PreferencesDialog(Services& services, QWidget* parent = nullptr);

    // OK: writes the keys and closes; a file that cannot be written keeps it open. Of a key that
    // this window left as it found it, another copy's change written meanwhile stays.
    void saveAndClose();
    // The file dialog behind the file-name field: the chosen profile goes into it.
    void chooseProfile();

    QCheckBox* soundEffects;
    QCheckBox* olgaComments;
    QCheckBox* shortIntros;
    QCheckBox* loadProfileAtStart;
    QLineEdit* profileFile;
    QToolButton* chooseProfileButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

  private:
    StartSettings shown() const;

    const GameState& state_;
    StartSettings opened_;  // what the file said when the window opened
};

}  // namespace zw
