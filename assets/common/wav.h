// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit mono PCM WAV files, the form in which the generators hand sounds to the encoder:
// written by the synthesiser and the speech leveller, read by the leveller from sox.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zw::wav {

// Full scale is 1.0; samples beyond it are clipped.
inline void write(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    auto u32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&f](uint16_t v) {
        f.put(char(v & 0xff));
        f.put(char(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (float x : samples) {
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        u16(uint16_t(int16_t(v)));
    }
    if (!f) throw std::runtime_error("write failed: " + path);
}

// Reads a 16-bit mono PCM file; other chunks before and after the samples are skipped.
inline std::vector<float> read(const std::string& path, int& rate) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
    auto u32 = [&b](std::size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    };
    auto u16 = [&b](std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        throw std::runtime_error(path + " is no WAV file");
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = u32(at + 4), body = at + 8;
        if (body + size > b.size()) break;
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            if (u16(body) != 1 || u16(body + 2) != 1 || u16(body + 14) != 16)
                throw std::runtime_error(path + " is not 16-bit mono PCM");
            rate = int(u32(body + 4));
            format = true;
        } else if (!std::memcmp(b.data() + at, "data", 4) && format) {
            std::vector<float> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = float(int16_t(u16(body + 2 * i))) / 32768.0f;
            return samples;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + " holds no samples");
}

}  // namespace zw::wav
