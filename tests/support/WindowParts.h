#pragma once

// What a window of the game may reach, on fakes: the state, the options, chance, time and
// libraries that write what they play into the transcript.

#include "Fakes.h"
#include "core/Services.h"
#include "core/WindowSounds.h"

namespace zw::test {

struct WindowParts {
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    VirtualClock clock;
    FakeShelf shelf{transcript};
    Services services{state, options, random, clock, shelf};
    QStringList reported;  // what report was handed
    LibraryReport report = [this](const QString& text) { reported << text; };
};

}  // namespace zw::test
