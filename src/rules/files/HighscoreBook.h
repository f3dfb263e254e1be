// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zw {

// The table of the five best scores as the board's rules see it.
class HighscoreBook {
  public:
    virtual ~HighscoreBook() = default;
    // Makes sure the file exists; false when it had to be written and that failed.
    virtual bool prepareFile() = 0;
    // Offers a final score a place, asking for the name to enter; false when a file operation
    // failed (already reported).
    virtual bool offerScore(int points, const QString& name) = 0;
};

}  // namespace zw
