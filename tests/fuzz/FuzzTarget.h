// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One reader of the game's files, fed with arbitrary bytes. libFuzzer calls the entry point in
// the fuzz build (tools/fuzz.sh); the normal test run calls it with every seed and regression
// input (replay.cpp), so each target keeps compiling and no known input comes back.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A check that holds for every input; stops the run the way a sanitizer finding would.
#define ZW_FUZZ_REQUIRE(condition)          \
    do {                                    \
        if (!(condition)) __builtin_trap(); \
    } while (false)
