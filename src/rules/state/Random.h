// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace zw {

// The one source of chance in the game. Every draw goes through Random(n), so a test can
// hand in a scripted source and choose the outcome of every draw.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to n-1, each equally likely; 0 when n is not positive.
    virtual int Random(int n) = 0;
};

// splitmix64: small, fast and the same on every platform for the same seed.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    int Random(int n) override;

  private:
    std::uint64_t next();
    std::uint64_t state_;
};

}  // namespace zw
