// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EreignisseRules.h"
#include "core/Services.h"
#include "media/PictureBox.h"
#include "media/WindowKit.h"

#include <memory>

namespace zw {

// The event card of field 8: a borderless card that draws itself on its first layout and
// closes when it is clicked.
class TForm8 : public GameDialog {
    Q_OBJECT
  public:
    TForm8(Services& services, QWidget* parent);

    EreignisseRules& rules() { return rules_; }

    PictureBox* Image1 = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowCards();
    void Image1Click();

    EreignisseRules rules_;
};

std::unique_ptr<QDialog> makeEreignisse(Services& services, QWidget* parent);

}  // namespace zw
