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

// "Merket auf!": with sound effects on, the narration (a resource of "Narrations.DLL") starts.
void startNarration(Services& services, const QString& narration, const LibraryReport& report);

}  // namespace zw
