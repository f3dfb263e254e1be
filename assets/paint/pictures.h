// SPDX-License-Identifier: GPL-3.0-or-later
// One function per picture of the game; each returns the finished image.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace zw {

// The table: board, spinning bottle, score frame and dialog wood.
QImage paintBoard();
QImage paintBottleStrip();
// The strip's first frame alone: all the board's first frame shows of the bottle.
QImage paintBottleAtRest();
QImage paintSlotFrame();
QImage paintPlanks();

// Screens between the rounds.
QImage paintDropout();
QImage paintTrophy();
QImage paintMerketAuf();
QImage paintWon();
QImage paintLost();
QImage paintHighscore();

// The program information window.
QImage paintInfoLandscape();
QImage paintCreditSlide(int number);  // 1..5

// Mini-games.
QImage paintBat();
QImage paintBatKiller();
QImage paintCoinTable();
QImage paintCoinBack();
QImage paintCoin(int value);
QImage paintDiceBoard();
QImage paintDie(int pips);
QImage paintRollingDice();  // six frames of a tumbling die, 31x31 each
QImage paintRidozazovi();
QImage paintBlobStrip();
QImage paintGesangBoard();
QImage paintHead(bool struck);
QImage paintMuelli();
QImage paintBin(int kind, bool lifted);  // kind 1..4: blue, brown, yellow, green

// The rubbish of Rozid: "ap1".."rm10".
QStringList rubbishNames();
QImage paintRubbish(const QString& name);
QImage paintRudizez();
QImage paintMatchLying();
QImage paintMatchStanding();
QImage paintGlass();
QImage paintMarble();
QImage paintDarkWood();

// The program's icon at the sizes of the icon theme, and its scalable version.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QImage paintIcon(int size);
QString iconSvg();

// Event cards.
QImage paintBlankCard();
QImage paintEventCard(int number);

}  // namespace zw
