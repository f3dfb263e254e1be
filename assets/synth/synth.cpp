// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace zw {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Band-limits the jumps of square and saw waves; plain stepped waves alias
// badly at 22 kHz and sound like broken speakers instead of a chip tune.
double polyBlep(double t, double dt) {
    // Within one sample step after the wrap, t is rescaled to 0..1 and the correction 2t - t² - 1
    // runs from -1 at the wrap to 0 one step later; for example t = dt/2 gives -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Within one sample step before the wrap, t is rescaled to -1..0 and the correction (t + 1)²
    // runs from 0 up to 1 at the wrap, mirroring the branch above.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    // With dt = 0 neither branch can fire for t in [0, 1), so no correction is applied.
    return 0.0;
}

double oscillatorBl(Wave wave, double phase, double dt) {
    // Phase keeps growing across samples, so only its fractional part selects the point in the
    // cycle; a negative phase also lands in [0, 1).
    double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * t);
        case Wave::Triangle:
            // Rises from -1 at t = 0 to +1 at t = 0.5 and falls back to -1 at t = 1.
            return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
        case Wave::Saw:
            // The saw ramps from -1 to +1 and jumps down at the wrap, so the correction is
            // subtracted there.
            return 2 * t - 1 - polyBlep(t, dt);
        case Wave::Square:
        case Wave::Pulse25: {
            double duty = wave == Wave::Square ? 0.5 : 0.25;
            double v = t < duty ? 1.0 : -1.0;
            // The wave jumps up at t = 0, so the correction is added there.
            v += polyBlep(t, dt);
            double t2 = t - duty;
            // The downward jump sits at t = duty, so the phase is shifted to put it at zero; for
            // duty 0.25 and t = 0.1 this gives t2 = 0.85.
            if (t2 < 0) t2 += 1.0;
            v -= polyBlep(t2, dt);
            return v * 0.8;
        }
        case Wave::Organ:
            // First three harmonics weighted 1, 0.5 and 0.3, divided by 1.5.
            return (std::sin(2 * kPi * t) + 0.5 * std::sin(4 * kPi * t) +
                    0.3 * std::sin(6 * kPi * t)) /
                   1.5;
    }
    // Reached only for a value outside the enumerators handled above.
    return 0.0;
}

}  // namespace

float oscillator(Wave wave, double phase) {
    // A step of zero turns off the polyBLEP correction, so the plain stepped wave is returned.
    return float(oscillatorBl(wave, phase, 0.0));
}

double midiToHz(double note) {
    // Equal temperament around note 69 = 440 Hz; note 81 gives 880 Hz and note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

int noteNumber(std::string_view name) {
    // Indexed by letter minus 'A'; each entry is the semitone above C within the octave.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("bad note name: " + std::string(name));
    int n = base[name[0] - 'A'];
    size_t i = 1;
    // At most one sharp or flat is read.
    if (name[i] == '#')
        n += 1, ++i;
    else if (name[i] == 'b')
        n -= 1, ++i;
    if (i >= name.size()) throw std::runtime_error("note without octave: " + std::string(name));
    // Only one character is read as the octave. "C4" gives 12·5 + 0 = 60, and "Bb3" gives 12·4 +
    // 10 = 58.
    int octave = name[i] - '0';
    return 12 * (octave + 1) + n;
}

int samples(double seconds) {
    // Rounds to the nearest whole sample; 1.0 s gives 22050 and 0.3 s gives 6615.
    return int(std::lround(seconds * kRate));
}

Buffer silence(double seconds) {
    return Buffer(size_t(samples(seconds)), 0.0f);
}

void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
    size_t at = size_t(samples(atSeconds));
    // Grows dst with zeros so the whole of src fits. Mixing 1000 samples at 0.5 s needs 11025 +
    // 1000 = 12025 samples.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    // Samples are summed with no limiting; the final normalize in arrange sets the level.
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

float Envelope::level(double t, double held) const {
    // Level while the key is down: a linear rise over attack, a linear fall to sustain over decay,
    // then flat.
    auto adsr = [this](double x) {
        if (x < attack) return x / attack;
        x -= attack;
        if (x < decay) return 1.0 - (1.0 - sustain) * (x / decay);
        return sustain;
    };
    if (t < held) return float(adsr(t));
    double r = t - held;
    if (r >= release) return 0.0f;
    // Release ramps linearly from the level reached at key-up, so there is no jump even when the
    // key is released mid-attack. With the defaults and held = 0.05, key-up is 0.045 s into decay,
    // giving a level of 0.831; halfway through release it is 0.416.
    return float(adsr(held) * (1.0 - r / release));
}

Buffer tone(const Voice& v, double hz, double held) {
    // Long enough for the held part plus the full release tail.
    Buffer out(size_t(samples(held + v.env.release)), 0.0f);
    double phase = 0, phase2 = 0;
    // Frequency ratio of the second oscillator; a detune of 0.1 semitone gives about 1.0058.
    double ratio2 = std::pow(2.0, v.detune / 12.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        double f = hz;
        // Vibrato fades in, as a singer's would, so short notes stay clean.
        if (v.vibratoDepth > 0) {
            // Depth grows linearly to its full value over the first 0.25 s.
            double depth = v.vibratoDepth * std::min(1.0, t / 0.25);
            f *= std::pow(2.0, depth * std::sin(2 * kPi * v.vibratoHz * t) / 12.0);
        }
        // Phase increment per sample in cycles; it also sets the width of the polyBLEP correction.
        double dt = f / kRate;
        double s = oscillatorBl(v.wave, phase, dt);
        if (v.detune != 0) {
            // Averaging the two oscillators keeps the peak the same as one oscillator alone.
            s = 0.5 * (s + oscillatorBl(v.wave, phase2, dt * ratio2));
            phase2 += dt * ratio2;
        }
        phase += dt;
        out[i] = float(s) * v.env.level(t, held) * v.gain;
    }
    // Filtering runs after the envelope, over the whole rendered note.
    if (v.cutoffHz > 0) lowPass(out, v.cutoffHz);
    return out;
}

Buffer fmTone(double hz, double seconds, double ratio, double index, double decayPerSecond,
              float gain) {
    Buffer out(size_t(samples(seconds)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        // Exponential decay, multiplied by a 2 ms (44-sample) linear onset so the start does not
        // click.
        double amp = std::exp(-decayPerSecond * t) * std::min(1.0, t / 0.002);
        // The modulation index decays faster than the level: bright strike, mellow tail.
        double idx = index * std::exp(-decayPerSecond * 1.5 * t);
        // Modulator at hz·ratio; its output is added to the carrier's phase, scaled by idx.
        double m = std::sin(2 * kPi * hz * ratio * t);
        out[i] = float(std::sin(2 * kPi * hz * t + idx * m) * amp) * gain;
    }
    fadeOut(out, std::min(0.02, seconds / 4));
    return out;
}

Buffer sweep(double fromHz, double toHz, double seconds, Wave wave, float gain) {
    Buffer out(size_t(samples(seconds)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double x = double(i) / double(out.size());
        // Exponential glide, so equal times give equal pitch ratios; 200→800 Hz passes 400 Hz at
        // the halfway point.
        double f = fromHz * std::pow(toHz / fromHz, x);
        out[i] = float(oscillatorBl(wave, phase, f / kRate)) * gain;
        // The phase is accumulated rather than computed from f·t, so the changing frequency causes
        // no phase jumps.
        phase += f / kRate;
    }
    fadeIn(out, std::min(0.005, seconds / 4));
    fadeOut(out, std::min(0.02, seconds / 4));
    return out;
}

Buffer noiseBurst(Rng& rng, double seconds, double decayPerSecond, float gain) {
    Buffer out(size_t(samples(seconds)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        out[i] = rng.bipolar() * float(std::exp(-decayPerSecond * t)) * gain;
    }
    return out;
}

Buffer kick(float gain) {
    Buffer out(size_t(samples(0.3)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        // Pitch falls from 158 Hz toward 48 Hz. The phase is accumulated because the frequency
        // changes every sample.
        double f = 48 + 110 * std::exp(-t * 28);
        phase += f / kRate;
        // The amplitude falls to about 0.037 by the end of the 0.3 s buffer.
        out[i] = float(std::sin(2 * kPi * phase) * std::exp(-t * 11)) * gain;
    }
    return out;
}

Buffer snare(Rng& rng, float gain) {
    Buffer noise = noiseBurst(rng, 0.22, 18, 0.8f);
    // Only the noise is high-passed; the 185 Hz body is added afterwards, and gain scales the sum.
    highPass(noise, 1200);
    for (size_t i = 0; i < noise.size(); ++i) {
        double t = double(i) / kRate;
        noise[i] += float(std::sin(2 * kPi * 185 * t) * std::exp(-t * 30) * 0.6);
        noise[i] *= gain;
    }
    return noise;
}

Buffer hihat(Rng& rng, float gain, bool open) {
    Buffer out = noiseBurst(rng, open ? 0.3 : 0.06, open ? 12 : 60, gain);
    highPass(out, 6500);
    // A second pass of the one-pole filter steepens its slope.
    highPass(out, 6500);
    return out;
}

Buffer clap(Rng& rng, float gain) {
    Buffer out;
    // A clap is several hands a few milliseconds apart.
    for (int k = 0; k < 3; ++k) mixInto(out, noiseBurst(rng, 0.015, 120, gain), k * 0.011);
    // Three short bursts at 0, 11 and 22 ms, then a tail from 33 ms; out grows to about 0.213 s.
    mixInto(out, noiseBurst(rng, 0.18, 22, gain * 0.7f), 0.033);
    // A constant centre of 1300 Hz with q 1.2.
    bandPass(
        out, [](double) { return 1300.0; }, 1.2);
    return out;
}

void lowPass(Buffer& b, double cutoffHz) {
    // One-pole smoothing coefficient; a 1000 Hz cutoff gives a ≈ 0.248.
    double a = 1.0 - std::exp(-2 * kPi * cutoffHz / kRate);
    // Filter state starts at zero on every call, so separate buffers do not interact.
    double y = 0;
    for (float& x : b) {
        y += a * (x - y);
        x = float(y);
    }
}

void highPass(Buffer& b, double cutoffHz) {
    double a = 1.0 - std::exp(-2 * kPi * cutoffHz / kRate);
    double y = 0;
    for (float& x : b) {
        y += a * (x - y);
        // The high-pass output is the input minus its own low-passed version.
        x = float(x - y);
    }
}

void fadeOut(Buffer& b, double seconds) {
    // Clamped to the buffer length. The last sample is scaled by 0, the one before it by 1/n, and
    // so on.
    size_t n = std::min(b.size(), size_t(samples(seconds)));
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= float(i) / float(n);
}

void fadeIn(Buffer& b, double seconds) {
    size_t n = std::min(b.size(), size_t(samples(seconds)));
    // The first sample becomes 0 and the ramp reaches (n-1)/n at sample n-1.
    for (size_t i = 0; i < n; ++i) b[i] *= float(i) / float(n);
}

void normalize(Buffer& b, float peak) {
    float m = 0;
    for (float x : b) m = std::max(m, std::abs(x));
    // An empty or silent buffer is left unchanged, avoiding division by zero.
    if (m <= 0) return;
    // Scales both up and down, so the loudest sample always ends at exactly peak.
    for (float& x : b) x *= peak / m;
}

namespace {

std::vector<std::string> tokens(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    // Splits on any whitespace, so runs of spaces count as one separator.
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// "C4+E4+G4" plays a chord in one step.
std::vector<int> chordNotes(const std::string& token, int transpose) {
    std::vector<int> notes;
    size_t start = 0;
    // Splits on '+'. "C4+E4+G4" with transpose 0 gives 60, 64 and 67; an empty name, such as after
    // a trailing '+', makes noteNumber throw.
    while (start <= token.size()) {
        size_t plus = token.find('+', start);
        std::string name = token.substr(start, plus - start);
        notes.push_back(noteNumber(name) + transpose);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return notes;
}

}  // namespace

Buffer arrange(double seconds, const std::vector<Part>& parts, std::string_view drums,
               uint32_t seed) {
    std::string drumSteps;
    // Spaces only group the drum line visually; every other character is one step.
    for (char c : drums)
        if (c != ' ') drumSteps += c;
    size_t steps = drumSteps.size();
    if (steps == 0) throw std::runtime_error("arrangement without steps");
    // For example, 4 s over 16 steps gives 0.25 s per step.
    double step = seconds / double(steps);
    Buffer out(size_t(samples(seconds)), 0.0f);
    Rng rng(seed);

    for (const Part& part : parts) {
        auto t = tokens(part.steps);
        // Every part must have exactly as many tokens as the drum line has steps.
        if (t.size() != steps)
            throw std::runtime_error("part has " + std::to_string(t.size()) +
                                     " steps, drums have " + std::to_string(steps) + ": " +
                                     part.steps);
        for (size_t i = 0; i < t.size(); ++i) {
            // A "-" with no note before it is skipped like a rest.
            if (t[i] == "-" || t[i] == ".") continue;
            size_t len = 1;
            while (i + len < t.size() && t[i + len] == "-") ++len;
            // A short gap keeps repeated notes articulated.
            double held = double(len) * step - std::min(0.03, step * 0.15);
            for (int n : chordNotes(t[i], part.transpose))
                mixInto(out, tone(part.voice, midiToHz(n), held), double(i) * step);
        }
    }
    // Drums are drawn after all parts from one seeded generator, so the same seed and drum line
    // yield the same noise.
    for (size_t i = 0; i < steps; ++i) {
        double at = double(i) * step;
        switch (drumSteps[i]) {
            case 'k':
                mixInto(out, kick(0.9f), at);
                break;
            case 's':
                mixInto(out, snare(rng, 0.5f), at);
                break;
            case 'h':
                mixInto(out, hihat(rng, 0.25f, false), at);
                break;
            case 'o':
                mixInto(out, hihat(rng, 0.2f, true), at);
                break;
            case 'c':
                mixInto(out, clap(rng, 0.7f), at);
                break;
            case 'x':
                mixInto(out, kick(0.9f), at);
                mixInto(out, hihat(rng, 0.25f, false), at);
                break;
            case 'C':  // kick and clap: the disco backbeat
                mixInto(out, kick(0.9f), at);
                mixInto(out, clap(rng, 0.7f), at);
                break;
            case 'S':  // kick and snare together for accents
                mixInto(out, kick(0.9f), at);
                mixInto(out, snare(rng, 0.5f), at);
                break;
            case '.':
                break;
            default:
                // Any character other than the ones handled above aborts the arrangement.
                throw std::runtime_error(std::string("unknown drum: ") + drumSteps[i]);
        }
    }
    // Tails ringing past the end are cut; the fade avoids a click at the cut.
    out.resize(size_t(samples(seconds)));
    fadeOut(out, 0.06);
    // Normalizes to the default peak after the fade, so the level is set by what remains.
    normalize(out);
    return out;
}

}  // namespace zw
