// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

namespace zw {

std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Random(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely instead of favouring the low ones.
    const std::uint64_t range = std::uint64_t(n);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do {
        value = next();
    } while (value >= limit);
    return int(value % range);
}

}  // namespace zw
