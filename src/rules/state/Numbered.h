// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace zw {

// The index at which an array keeps the thing numbered `number` (from 1).
constexpr std::size_t indexOfNumber(int number) {
    return std::size_t(number - 1);
}

// The element of an array that the game's own number names. The game counts its slots, fields,
// coins, heads, blobs, bins and glasses from 1, as the player sees them; the arrays that hold them
// count from 0. A number out of range throws, as at() does.
template <class Array>
auto& numbered(Array& array, int number) {
    return array.at(indexOfNumber(number));
}

}  // namespace zw
