// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real board window on fakes, and a way to act on the modal windows it opens.

#include "support/Fakes.h"
#include "support/ModalWindows.h"
#include "support/ScriptedBoard.h"
#include "ui/board/BoardWindow.h"

#include <QTemporaryDir>

namespace zw::test {

// The board on fakes, in a directory of its own: no sound, virtual time, libraries that
// record what they play.
struct BoardRig : WindowParts {
    RecordingHighscore highscore{transcript};
    QTemporaryDir dir;
    BoardWindow board{services, highscore, dir.path()};
};

}  // namespace zw::test
