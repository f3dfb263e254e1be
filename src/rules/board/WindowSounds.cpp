// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSounds.h"

namespace zw {

// The sound plays through playOnce with kLibraryErrorDot, so a library that fails reports with a
// full stop; with sound effects off nothing is played or reported.
void playWithSoundEffects(Services& services, const QString& library, const QString& sound,
                          const LibraryReport& report) {
    if (services.options.SoundEffects)
        playOnce(services.shelf, library, sound, report, kLibraryErrorDot);
}

// The narration goes through playOnce without kLibraryErrorDot, so its failure report differs from
// that of the window sounds.
void startNarration(Services& services, const QString& narration, const LibraryReport& report) {
    if (!services.options.SoundEffects) return;
    playOnce(services.shelf, QStringLiteral("Narrations.DLL"), narration, report);
}

}  // namespace zw
