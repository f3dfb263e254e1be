// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/state/Services.h"

#include <QString>

#include <functional>

namespace zw {

// The sounds of the drop-out, winner and highscore windows: heard only with sound effects on,
// and their libraries report with a full stop.
void playWithSoundEffects(Services& services, const QString& library, const QString& sound,
                          const LibraryReport& report);

// The narration in "Narrations.DLL" that explains the mini-game of field 1..7; empty for
// every other field, which has nothing to explain.
QString narrationOf(int introField);

// "Merket auf!": with sound effects on, the narration of IntroField starts.
void startNarration(Services& services, const LibraryReport& report);

enum class OutcomePicture { None, Won, Lost };

// The outcome popup: the picture that GameResult calls for, and Olga's comment on it when her
// comments are on. A won game leaves the number of her comment in WinCommentNo; 3 and 18 are
// the codes of her interventions, so no number is drawn when her library does not open.
OutcomePicture startOutcomeComment(Services& services, const LibraryReport& report);

}  // namespace zw
