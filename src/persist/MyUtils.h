#pragma once

#include <QSize>

class QWidget;

namespace zw {

constexpr QSize kMinimumScreen(800, 600);

bool screenIsLargeEnough(QSize screen);
// Shows the error box and returns false when the screen is too small for the game.
bool CheckScreenSize(QSize screen, QWidget* parent = nullptr);

}  // namespace zw
