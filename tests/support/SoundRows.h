// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two ways a mini-game runs without its sound effects, as the rows of a data table: the
// player has switched them off, or SFX.DLL cannot be opened (which the game says once, in a
// box). Columns "soundEffects" (the option) and "libraryMissing".

#include <QTest>

namespace zw::test {

inline void addRowsWithoutSounds() {
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("libraryMissing");
    QTest::newRow("option off") << false << false;
    QTest::newRow("SFX.DLL missing") << true << true;
}

}  // namespace zw::test
