// SPDX-License-Identifier: GPL-3.0-or-later
// How loud a sound is to the ear, in LUFS: the integrated loudness of ITU-R BS.1770 that EBU R 128
// uses. The signal is weighted as the ear hears it (a shelf that lifts the presence range, a
// high-pass below the bass), its mean square taken over blocks of 400 ms that overlap by three
// quarters, and the blocks that are silent (below -70 LUFS) or much quieter than the rest
// (10 LU below their mean) are left out, so the pauses of a spoken line do not count. A sound
// shorter than one block is measured whole.
//
// The synthesiser levels every sound with it, the speech pipeline every spoken line, and the
// asset check measures the sounds again as the game decodes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace zw::loudness {

// Silence has no loudness; this stands for it.
constexpr double kSilent = -std::numeric_limits<double>::infinity();

namespace detail {
constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the weighting, for any sample rate: the standard's analogue prototypes
// through the bilinear transform, which gives its published coefficients at 48 kHz.
inline Biquad presenceShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gainDb / 20.0),
                 vb = std::pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

inline Biquad bassCut(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate), a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

inline double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilent;
}
}  // namespace detail

// The integrated loudness of n mono samples (full scale = 1.0) at the given rate.
template <class Sample>
double integrated(const Sample* samples, std::size_t n, int rate, double fullScale = 1.0) {
    if (n == 0) return kSilent;
    detail::Biquad shelf = detail::presenceShelf(rate), cut = detail::bassCut(rate);
    std::vector<double> squared(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double y = cut(shelf(double(samples[i]) / fullScale));
        squared[i] = y * y;
    }
    const std::size_t block = std::size_t(0.4 * rate), step = std::size_t(0.1 * rate);
    std::vector<double> blocks;
    if (n <= block) {
        double sum = 0;
        for (double s : squared) sum += s;
        blocks.push_back(sum / double(n));
    } else {
        // Running sum over the samples of each block.
        std::vector<double> prefix(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + squared[i];
        for (std::size_t start = 0; start + block <= n; start += step)
            blocks.push_back((prefix[start + block] - prefix[start]) / double(block));
    }
    auto gatedMean = [&blocks](double threshold) {
        double sum = 0;
        std::size_t count = 0;
        for (double z : blocks)
            if (detail::lufs(z) > threshold) sum += z, ++count;
        return count ? sum / double(count) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return kSilent;
    return detail::lufs(gatedMean(std::max(-70.0, detail::lufs(absolute) - 10.0)));
}

template <class Sample>
double integrated(const std::vector<Sample>& samples, int rate, double fullScale = 1.0) {
    return integrated(samples.data(), samples.size(), rate, fullScale);
}

namespace detail {
// The gain that keeps every sample of x (already scaled by gain) within ceiling: at each peak
// above it exactly as much as needed, taken back and released again over a few milliseconds
// around the peak, so the limiting neither clicks nor pumps.
inline std::vector<double> limiterGain(const std::vector<float>& x, double gain, double ceiling,
                                       int rate) {
    const std::size_t n = x.size(), reach = std::size_t(0.002 * rate);
    std::vector<double> needed(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::abs(double(x[i]) * gain);
        needed[i] = a > ceiling ? ceiling / a : 1.0;
        any = any || a > ceiling;
    }
    if (!any) return needed;
    // The least gain needed within reach on either side, then its mean over the same span:
    // at a peak the mean is over values that are all at most what the peak needs.
    std::vector<double> least(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i > reach ? i - reach : 0, to = std::min(n - 1, i + reach);
        least[i] = *std::min_element(needed.begin() + std::ptrdiff_t(from),
                                     needed.begin() + std::ptrdiff_t(to) + 1);
    }
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + least[i];
    std::vector<double> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i > reach ? i - reach : 0, to = std::min(n - 1, i + reach);
        smooth[i] = (prefix[to + 1] - prefix[from]) / double(to + 1 - from);
    }
    // Back to full gain with a time constant of 50 ms, never above what the span allows.
    const double release = 1.0 - std::exp(-1.0 / (0.05 * rate));
    double g = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        g = std::min(smooth[i], g + (1.0 - g) * release);
        smooth[i] = g;
    }
    return smooth;
}
}  // namespace detail

// Brings x to the loudness target (LUFS) with one gain for the whole sound; where that would
// lift a peak above ceiling (full scale = 1.0), a limiter holds it there, and the gain is
// raised again by what the limiting took away. Returns false for silence.
inline bool level(std::vector<float>& x, int rate, double target, double ceiling) {
    const double measured = integrated(x, rate);
    if (measured == kSilent) return false;
    double gain = std::pow(10.0, (target - measured) / 20.0);
    std::vector<float> out(x.size());
    for (int round = 0; round < 4; ++round) {
        const std::vector<double> limit = detail::limiterGain(x, gain, ceiling, rate);
        for (std::size_t i = 0; i < x.size(); ++i) out[i] = float(double(x[i]) * gain * limit[i]);
        const double reached = integrated(out, rate);
        if (std::abs(reached - target) < 0.05) break;
        gain *= std::pow(10.0, (target - reached) / 20.0);
    }
    x = std::move(out);
    return true;
}

}  // namespace zw::loudness
