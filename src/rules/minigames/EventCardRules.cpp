// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventCardRules.h"

namespace zw {

EventCardRules::Comment EventCardRules::commentOf(int card) {
    // Cards of one group share library and prefix; they differ only in the amount.
    static const Comment kComments[kCards] = {
        {QStringLiteral("Olga03.dll"), QStringLiteral("Extradreh")},
        {QStringLiteral("Olga01.dll"), QStringLiteral("Aussetzen")},
        {QStringLiteral("Olga08.dll"), QStringLiteral("kl_ab")},
        {QStringLiteral("Olga09.dll"), QStringLiteral("kl_zur")},
        {QStringLiteral("Olga10.dll"), QStringLiteral("pas")},
        {QStringLiteral("Olga10.dll"), QStringLiteral("pas")},
        {QStringLiteral("Olga10.dll"), QStringLiteral("pas")},
        {QStringLiteral("Olga11.dll"), QStringLiteral("pvs")},
        {QStringLiteral("Olga11.dll"), QStringLiteral("pvs")},
        {QStringLiteral("Olga11.dll"), QStringLiteral("pvs")},
        {QStringLiteral("Olga14.dll"), QStringLiteral("Sonderspiel")},
        {QStringLiteral("Olga12.dll"), QStringLiteral("pweg")},
        {QStringLiteral("Olga12.dll"), QStringLiteral("pweg")},
        {QStringLiteral("Olga12.dll"), QStringLiteral("pweg")},
        {QStringLiteral("Olga04.dll"), QStringLiteral("Extrapunkte")},
        {QStringLiteral("Olga04.dll"), QStringLiteral("Extrapunkte")},
        {QStringLiteral("Olga04.dll"), QStringLiteral("Extrapunkte")},
        {QStringLiteral("Olga13.dll"), QStringLiteral("Sinnlos")},
    };
    return card >= 1 && card <= kCards ? kComments[card - 1] : Comment{};
}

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
    state_.EventType = card_;
    const Comment comment = commentOf(card_);
    commentLibrary_ = comment.library;
    // Drawn also when Olga keeps quiet, so the chance draws that follow stay the same.
    commentSound_ = comment.prefix + QString::number(random_.Random(kComments) + 1);

    state_.GameResult = kEventCard;
    if (card_ == 1) state_.ExtraSpin = true;
    // The card window only opens during a game, where the current player is a slot; the check
    // keeps a stray call from indexing outside the slots.
    if (card_ == 2 && state_.CurrentPlayer >= 1 && state_.CurrentPlayer <= kSlots)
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
