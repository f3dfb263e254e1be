// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace zw {

// The element of an array that a game's own number names. The games count their heads, blobs,
// bins, glasses and slots from 1, as the player sees them; the arrays that hold them count from
// 0. A number out of range throws, as at() does.
template <class Array>
auto& numbered(Array& array, int number) {
    return array.at(std::size_t(number - 1));
}

}  // namespace zw
