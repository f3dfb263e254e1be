// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"
#include "GameState.h"
#include "Random.h"
#include "rules/library/LibraryShelf.h"

namespace zw {

// What every window and every set of rules may reach: the shared state, the options, the one
// random source, the one clock and the resource libraries. main() builds them once.
struct Services {
    GameState& state;
    Options& options;
    RandomSource& random;
    Clock& clock;
    LibraryShelf& shelf;
};

}  // namespace zw
