// SPDX-License-Identifier: GPL-3.0-or-later
// Small offline synthesiser for the game's jingles and sound effects.
// Everything renders into float buffers at the game's sample rate and is
// written as 16-bit mono PCM, so the same source always yields the same bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../common/rng.h"

namespace zw {

constexpr int kRate = 22050;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Pulse25, Triangle, Saw, Organ };

float oscillator(Wave wave, double phase);  // phase in cycles
double midiToHz(double note);
// Parses note names such as "C4", "F#5" or "Bb3" into MIDI numbers.
int noteNumber(std::string_view name);

int samples(double seconds);
Buffer silence(double seconds);

// Adds src into dst starting at the given time, growing dst if needed.
void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1.0f);

struct Envelope {
    double attack = 0.005, decay = 0.08, sustain = 0.7, release = 0.05;
    float level(double t, double held) const;  // held = key-down duration
};

struct Voice {
    Wave wave = Wave::Square;
    Envelope env;
    float gain = 0.3f;
    double vibratoHz = 0.0, vibratoDepth = 0.0;  // depth in semitones
    double cutoffHz = 0.0;                       // 0 = no low-pass
    double detune = 0.0;                         // second oscillator, semitones
};

// Renders one note; its buffer includes the release tail.
Buffer tone(const Voice& voice, double hz, double held);
// Frequency-modulated bell/e-piano: ratio and index shape the timbre.
Buffer fmTone(double hz, double seconds, double ratio, double index, double decayPerSecond,
              float gain);
// Sine whose pitch glides exponentially from one frequency to another.
Buffer sweep(double fromHz, double toHz, double seconds, Wave wave, float gain);
Buffer noiseBurst(Rng& rng, double seconds, double decayPerSecond, float gain);

// Drum kit used by the jingles.
Buffer kick(float gain);
Buffer snare(Rng& rng, float gain);
Buffer hihat(Rng& rng, float gain, bool open);
Buffer clap(Rng& rng, float gain);

void lowPass(Buffer& b, double cutoffHz);
void highPass(Buffer& b, double cutoffHz);
// Resonant band-pass whose centre follows centreAt(t); used for wah and whoosh sounds.
template <class F>
void bandPass(Buffer& b, F centreAt, double q);
void fadeOut(Buffer& b, double seconds);
void fadeIn(Buffer& b, double seconds);
// Scales to the given peak so nothing clips after 16-bit conversion.
void normalize(Buffer& b, float peak = 0.89f);

// A note sequence written one token per step: note name, "-" to hold, "." for rest.
struct Part {
    Voice voice;
    std::string steps;
    int transpose = 0;
};

// Renders parts plus a drum line (k kick, s snare, h hat, o open hat, c clap,
// x kick+hat, . nothing) over exactly `seconds`; the step count comes from the tokens.
Buffer arrange(double seconds, const std::vector<Part>& parts, std::string_view drums,
               uint32_t seed);

template <class F>
void bandPass(Buffer& b, F centreAt, double q) {
    // Chamberlin state-variable filter: cheap, stable for centre < rate/6.
    double low = 0, band = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double fc = centreAt(double(i) / kRate);
        double f = 2.0 * std::sin(3.14159265358979 * fc / kRate);
        low += f * band;
        double high = b[i] - low - band / q;
        band += f * high;
        b[i] = float(band);
    }
}

}  // namespace zw
