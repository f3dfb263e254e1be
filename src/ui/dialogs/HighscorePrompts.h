// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/files/HighscoreFile.h"

class QWidget;

namespace zw {

// Asks for the highscore name with the program's German boxes.
class BoxPrompts : public HighscorePrompts {
  public:
    explicit BoxPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QString askName(const QString& proposed) override;
    bool confirmName(const QString& question) override;
    void reportFileError(const QString& text) override;

  private:
    QWidget* parent_;
};

}  // namespace zw
