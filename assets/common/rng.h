// SPDX-License-Identifier: GPL-3.0-or-later
// Deterministic pseudo-random numbers (xorshift32) shared by the picture and
// sound generators: a fixed seed per asset keeps every build byte-identical.
#pragma once

#include <cstdint>

namespace zw {

class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float uniform() { return float(next() >> 8) / float(1u << 24); }  // [0,1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }               // [-1,1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

  private:
    uint32_t state_;
};

}  // namespace zw
