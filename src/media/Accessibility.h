// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zw {

// Teaches Qt's accessibility layer about the game's own painted controls: counters read as
// static text with their number as value and as text, clickable pictures as buttons with a German
// name.
void installAccessibility();

}  // namespace zw
