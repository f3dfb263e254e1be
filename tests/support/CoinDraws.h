// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Fakes.h"

#include <QList>

namespace zw::test {

// Chance that lays the given values under coins 1, 2, ... in order.
inline void layCoins(ScriptedRandom& random, const QList<int>& values) {
    for (int v : values) random.push({v - 1});
}

}  // namespace zw::test
