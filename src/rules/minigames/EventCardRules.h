// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/library/LibraryShelf.h"
#include "rules/state/GameState.h"
#include "rules/state/Random.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zw {

// The event card of field 8: one of 18 cards drawn at random, its picture from "Events.dll"
// and Olga's comment on it. The round driver applies the card after the window has closed;
// cards 1 and 2 set their flag here as well.
class EventCardRules {
  public:
    static constexpr int kCards = 18;
    static constexpr int kComments = 10;  // comments per card group
    static inline const QString kPictureLibrary = QStringLiteral("Events.dll");

    struct Comment {
        QString library;
        QString prefix;
    };
    // The comment library and the sound name prefix of card 1..18.
    static Comment commentOf(int card);

    using Report = std::function<void(const QString& message)>;
    // options are read when the card is drawn; report shows a library that does not open.
    EventCardRules(GameState& state, const Options& options, RandomSource& random,
                   LibraryShelf& shelf, Report report);

    // Every layout of the window comes here; the first draws the card, writes it to the game
    // state, fetches its picture and starts the comment. Returns whether this call drew.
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
