// SPDX-License-Identifier: GPL-3.0-or-later
// Brings one spoken line to the loudness every sound of the game shares, so that no line is
// louder or softer than the others however espeak-ng happened to voice it.
//
// Usage: zwlevel <in.wav> <out.wav> <loudness LUFS> <peak dBFS>

#include <cmath>
#include <iostream>
#include <string>

#include "../common/loudness.h"
#include "../common/wav.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: zwlevel <in.wav> <out.wav> <loudness LUFS> <peak dBFS>\n";
        return 2;
    }
    try {
        int rate = 0;
        std::vector<float> samples = zw::wav::read(argv[1], rate);
        const double ceiling = std::pow(10.0, std::stod(argv[4]) / 20);
        if (!zw::loudness::level(samples, rate, std::stod(argv[3]), ceiling))
            throw std::runtime_error(std::string(argv[1]) + " is silent");
        zw::wav::write(argv[2], samples, rate);
    } catch (const std::exception& e) {
        std::cerr << "zwlevel: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
