// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventCards.h"
#include "rules/library/LibraryShelf.h"
#include "rules/state/GameState.h"
#include "rules/state/Random.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zw {

// The event card of field 8: one of the cards in kEventCards drawn at random, its picture from
// "Events.dll" and Olga's comment on it. The board's rules apply the card after the window has
// closed; the extra spin and the missed turn are also marked here, as the card is drawn.
class EventCardRules {
  public:
    static constexpr int kCards = kEventCardCount;
    static inline const QString kPictureLibrary = QStringLiteral("Events.dll");

    using Report = std::function<void(const QString& message)>;
    // options are read when the card is drawn; report shows a library that does not open.
    EventCardRules(GameState& state, const Options& options, RandomSource& random,
                   LibraryShelf& shelf, Report report);

    // Every layout of the window comes here; the first draws the card, marks an extra spin or
    // a missed turn in the game state, fetches its picture and starts the comment. Returns
    // whether this call drew.
    bool drawCard();

    bool drawn() const { return !drawPending_; }
    int card() const { return card_; }
    // The card's picture as its library holds it; nothing when "Events.dll" did not open, and
    // the window then keeps its blank card.
    const std::optional<QByteArray>& picture() const { return picture_; }

  private:
    void fetchPicture();
    void playComment();

    GameState& state_;
    const Options& options_;
    RandomSource& random_;
    LibraryShelf& shelf_;
    Report report_;
    bool drawPending_ = true;
    int card_ = 0;
    QString commentLibrary_;
    QString commentSound_;
    std::optional<QByteArray> picture_;
};

}  // namespace zw
