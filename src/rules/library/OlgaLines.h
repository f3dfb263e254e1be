// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zw {

// A numbered set of Olga's spoken lines: the library that holds them and their names, prefix1
// to prefixN. The game draws one at random; the asset check holds every library the build
// makes to exactly these sets.
struct OlgaLines {
    const char* library;
    const char* prefix;
    int count;

    QString libraryName() const { return QString::fromLatin1(library); }
    // Line 1..count.
    QString line(int number) const { return QString::fromLatin1(prefix) + QString::number(number); }
};

// Her greeting at the start of the program.
inline constexpr OlgaLines kOlgaGreetings{"OLGA07.DLL", "Hallo", 10};
// Her comment on a won and on a lost mini-game, as the outcome popup shows.
inline constexpr OlgaLines kOlgaWinComments{"OLGA06.DLL", "Gewonnen", 20};
inline constexpr OlgaLines kOlgaLossComments{"OLGA15.DLL", "Verloren", 20};
// Two of her comments on a won game come with an intervention: with this one she demands that
// the same game be played again...
inline constexpr int kOlgaDemandsReplay = 3;
// ...and with this one she pretends to demand that the game be ended ("Dochnicht" follows).
inline constexpr int kOlgaPretendsToEndGame = 18;
// What she says after her pretence, from the library of her win comments.
inline constexpr const char* kOlgaTakesItBack = "Dochnicht";
// A glass drunk in Rudizezs Corner.
inline constexpr OlgaLines kOlgaDuelComments{"OLGA02.DLL", "Austrinke", 30};
// Her comments on the event cards: each group of cards has a library of this many.
inline constexpr int kOlgaCardComments = 10;

}  // namespace zw
