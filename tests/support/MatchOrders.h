// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Orders in which the 24 matches of Rudizez's Corner can be taken, by the tags of their
// controls, for the rules and the window alike.

#include <QList>

namespace zw::test {

// Taken in this order, the current player drinks 5 glasses and the partner 4.
inline QList<int> firstPlayerDrinksMore() {
    return {234, 233, 232, 231, 224, 223, 222, 221, 214, 213, 212, 211,
            143, 142, 133, 141, 132, 131, 123, 122, 121, 113, 112, 111};
}

}  // namespace zw::test
