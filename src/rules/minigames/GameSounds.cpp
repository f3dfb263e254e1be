// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSounds.h"

namespace zw {

GameSounds::GameSounds(LibraryShelf& shelf, bool soundEffects, const Report& report)
    : shelf_(shelf), library_(shelf.open(QStringLiteral("SFX.DLL"))) {
    // Sounds are on only when the library opened and the option allows them; otherwise play() does
    // nothing at all.
    if (!library_) report(kLibraryError);
    on_ = library_ && soundEffects;
}

void GameSounds::play(const QString& name, bool loop) {
    if (on_) library_->play(name, loop);
}

}  // namespace zw
