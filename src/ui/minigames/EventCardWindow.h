// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldWindow.h"
#include "rules/minigames/EventCardRules.h"
#include "ui/kit/PictureBox.h"

#include <memory>

namespace zw {

// The event card of field 8: a borderless card that draws itself on its first layout and
// closes when it is clicked; its outcome is the card drawn.
class EventCardWindow : public FieldWindow {
    Q_OBJECT
  public:
    EventCardWindow(Services& services, QWidget* parent);

    EventCardRules& rules() { return rules_; }

    // The card's picture, the whole window: "Image1"; a click on it closes the card.
    PictureBox* picture = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showCard();

    EventCardRules rules_;
};

std::unique_ptr<FieldWindow> makeEventCardWindow(Services& services, QWidget* parent);

}  // namespace zw
