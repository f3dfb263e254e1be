// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/library/ResourceLibrary.h"

#include <QSize>
#include <QStringList>

#include <memory>

class QWidget;

namespace zw {

constexpr QSize kMinimumScreen(800, 600);

// The game's windows fit on a screen of kMinimumScreen or larger.
bool screenIsLargeEnough(QSize screen);
// The same, and where the screen is too small, the error box that says so.
bool screenIsLargeEnoughOrReport(QSize screen, QWidget* parent = nullptr);

// The pictures of the board's first frame, under ":/pics/".
inline const QStringList kFirstFramePictures = {QStringLiteral("board.zpx"),
                                                QStringLiteral("slotframe.zpx"),
                                                QStringLiteral("bottle_rest.zpx")};

// The program's own pictures and fonts ("Zwiebeltanz.rcc"), served under ":/" for as long as
// the result lives. Without them the game cannot run: a missing or damaged file, or one without
// the pictures of the board's first frame, is reported in an error box and the result is
// nullptr.
std::unique_ptr<ResourceLibrary> mountProgramResources(const QString& path,
                                                       QWidget* parent = nullptr);
// The same in two steps, for a start that mounts on another thread: the first shows nothing
// and may run on any thread, the second shows the box on the window thread.
std::unique_ptr<ResourceLibrary> mountQuietly(const QString& path);
void reportMissingResources(const QString& path, QWidget* parent = nullptr);
// For a dense screen: the twins of those pictures at twice the size, from their own library
// beside them ("Zwiebeltanz@2x.rcc"), served under ":/" as well. They are kept apart so that an
// ordinary screen never loads them. Without them the pictures are shown as they are, only less
// sharp: nullptr, and no box.
std::unique_ptr<ResourceLibrary> mountSharpPictures(const QString& programResources);

}  // namespace zw
