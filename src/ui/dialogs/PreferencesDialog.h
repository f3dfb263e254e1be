// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionDialog.h"
#include "rules/state/Services.h"

#include <QLineEdit>
#include <QToolButton>

namespace zw {

struct StartSettings;

// "Präferenzen": how the program starts next time, kept in "Settings.ini". It changes
// nothing in the running program.
class PreferencesDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit PreferencesDialog(Services& services, QWidget* parent = nullptr);

    void BitBtn1Click();  // OK: writes the five keys and closes
    void BitBtn2Click();  // Cancel
    void browseClick();   // the file-name field's button

    QCheckBox* cb1;
    QCheckBox* cb2;
    QCheckBox* cb3;
    QCheckBox* cb4;
    QLineEdit* prof;
    QToolButton* profBrowse;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

  private:
    StartSettings shown() const;

    QString settingsPath_;
    QString programDir_;
};

}  // namespace zw
