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
    using Match = RudizezRules::Match;

    RudizezWindow(Services& services, QWidget* parent);

    RudizezRules& rules() { return rules_; }
    // The control of a match on the table; nullptr for a place off it.
    PictureBox* match(Match match) const;
    // The match whose control carries this tag (111..143, 211..234); nullptr for any other.
    PictureBox* matchByTag(int tag) const;
    PictureBox* glass(int number) const { return numbered(glasses, number); }  // 1..9

    // [row - 1][column - 1] of each lie; glasses[0] is glass 1.
    std::array<std::array<PictureBox*, RudizezRules::kColumns>, RudizezRules::kRows + 1>
        lyingMatches{};
    std::array<std::array<PictureBox*, RudizezRules::kColumns + 1>, RudizezRules::kRows>
        standingMatches{};
    std::array<PictureBox*, RudizezRules::kGlasses> glasses{};
    // The raised frame on the right that holds the two score panels, the current player's
    // above the partner's: each with the name, a glass and the count of glasses drunk.
    QFrame* scorePanels = nullptr;
    QLabel* playerName = nullptr;
    PictureBox* playerGlass = nullptr;
    CountLabel* playerGlasses = nullptr;
    QLabel* partnerName = nullptr;
    PictureBox* partnerGlass = nullptr;
    CountLabel* partnerGlasses = nullptr;

  protected:
    void shownOrActivated() override { namePanels(); }

  private:
    // The players' names on the panels, and in what a screen reader says of their counts and
    // glasses.
    void namePanels();
    void takeMatch(Match match);
    void showState();
    // The two names on the panels, with whose move it is.
    void showPlayers();
    QFrame* makeScorePanel(int player, int top, QLabel*& name, PictureBox*& picture,
                           CountLabel*& count);
    // The place of a match's control, to fill in and to read.
    template <class Window>
    static auto& control(Window& window, Match match);

    GameState& state_;
    RudizezRules rules_;
};

std::unique_ptr<FieldWindow> makeRudizezWindow(Services& services, QWidget* parent);

}  // namespace zw
