// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventCardRules.h"

#include "rules/library/OlgaLines.h"

namespace zw {

EventCardRules::EventCardRules(GameState& state, const Options& options, RandomSource& random,
                               LibraryShelf& shelf, Report report)
    : state_(state),
      options_(options),
      random_(random),
      shelf_(shelf),
      report_(std::move(report)) {}

bool EventCardRules::drawCard() {
    if (!drawPending_) return false;
    drawPending_ = false;

    card_ = random_.Random(kCards) + 1;
    const EventCard& card = eventCard(card_);
    const OlgaLines comments{card.commentLibrary, card.commentPrefix, kOlgaCardComments};
    commentLibrary_ = comments.libraryName();
    // Drawn also when Olga keeps quiet, so the chance draws that follow stay the same.
    commentSound_ = comments.line(random_.Random(comments.count) + 1);

    if (card.effect == CardEffect::ExtraSpin) state_.ExtraSpin = true;
    // The card window only opens during a game, where the current player is a slot; the check
    // keeps a stray call from indexing outside the slots.
    if (card.effect == CardEffect::MissTurn && state_.CurrentPlayer >= 1 &&
        state_.CurrentPlayer <= kSlots)
        state_.SkipTurn[state_.CurrentPlayer] = true;

    fetchPicture();
    playComment();
    return true;
}

void EventCardRules::fetchPicture() {
    if (auto pictures = shelf_.open(kPictureLibrary)) {
        picture_ = pictures->picture(QStringLiteral("ev") + QString::number(card_));
    } else {
        report_(kLibraryError);
    }
}

void EventCardRules::playComment() {
    if (options_.OlgaComments) playOnce(shelf_, commentLibrary_, commentSound_, report_);
}

}  // namespace zw
