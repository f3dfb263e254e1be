/*
 * Blank placeholder pictures, each a canvas of fixed size from the shared kit: most are filled
 * black, while the bat, coin back, coins and die keep the canvas default fill. The int parameters
 * are ignored, so every coin face and every die face comes out identical.
 */
#include "kit.h"
#include "pictures.h"
namespace zw {
QImage paintDropout() { return canvas(401, 280, Qt::black); }
QImage paintTrophy() { return canvas(450, 337, Qt::black); }
QImage paintMerketAuf() { return canvas(381, 194, Qt::black); }
QImage paintWon() { return canvas(300, 75, Qt::black); }
QImage paintLost() { return canvas(300, 75, Qt::black); }
QImage paintHighscore() { return canvas(449, 351, Qt::black); }
QImage paintBat() { return canvas(70, 70); }
QImage paintBatKiller() { return canvas(640, 480, Qt::black); }
QImage paintCoinTable() { return canvas(600, 450, Qt::black); }
QImage paintCoinBack() { return canvas(60, 60); }
QImage paintCoin(int) { return canvas(60, 60); }
QImage paintDiceBoard() { return canvas(400, 300, Qt::black); }
QImage paintDie(int) { return canvas(31, 31); }
QImage paintBlankCard() { return canvas(250, 300, Qt::black); }
QImage paintEventCard(int) { return canvas(250, 300, Qt::black); }
}
