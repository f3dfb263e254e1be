// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MiniGameDialog.h"
#include "rules/minigames/RudizezRules.h"
#include "ui/kit/CountLabel.h"
#include "ui/kit/PictureBox.h"

#include <QFrame>
#include <QLabel>

#include <array>
#include <memory>

namespace zw {

// Rudizez's Corner: nine glasses fenced by 24 matches on dark cloth, and a score panel for
// each of the two players whose name shines lime while it is their move.
class RudizezWindow : public MiniGameDialog {
    Q_OBJECT
  public:
    RudizezWindow(Services& services, QWidget* parent);

    RudizezRules& rules() { return rules_; }
    // The match with this tag (111..143, 211..234); nullptr for any other number.
    PictureBox* matchByTag(int tag) const;

    // Controls by their layout names; h[0][0] is h11, v[0][0] is v11, g[0] is g1.
    std::array<std::array<PictureBox*, RudizezRules::kColumns>, RudizezRules::kRows + 1> h{};
    std::array<std::array<PictureBox*, RudizezRules::kColumns + 1>, RudizezRules::kRows> v{};
    std::array<PictureBox*, RudizezRules::kGlasses> g{};
    QFrame* Panel1 = nullptr;
    QLabel* lpn1 = nullptr;
    PictureBox* Image35 = nullptr;  // the glass on player 1's panel
    CountLabel* lp1 = nullptr;
    QLabel* lpn2 = nullptr;
    PictureBox* Image36 = nullptr;
    CountLabel* lp2 = nullptr;

  protected:
    void shownOrActivated() override { FormActivate(); }

  private:
    void FormActivate();
    void h11Click(int tag);
    void showState();
    // The two names on the panels, with whose move it is.
    void showPlayers();
    QFrame* makeScorePanel(int player, int top, QLabel*& name, PictureBox*& glass,
                           CountLabel*& count);

    GameState& state_;
    RudizezRules rules_;
};

std::unique_ptr<QDialog> makeRudizezWindow(Services& services, QWidget* parent);

}  // namespace zw
