// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's music and sound effects into one folder per resource
// library, together with the .qrc file that rcc turns into the library.
//
// Usage: zwsynth <jingles|sfx|mmres001|mmres002|mmres003|olga05> <output folder> <loudness LUFS>
//        <peak dBFS>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <utility>

#include "../common/loudness.h"
#include "../common/wav.h"
#include "synth.h"

namespace zw {
namespace {

// ---------------------------------------------------------------- voices

Voice squareLead() {
    Voice v;
    v.wave = Wave::Square;
    v.env = {0.004, 0.1, 0.6, 0.06};
    v.gain = 0.28f;
    v.vibratoHz = 5.5;
    v.vibratoDepth = 0.15;
    v.cutoffHz = 3800;
    return v;
}

Voice brass() {
    Voice v;
    v.wave = Wave::Saw;
    v.env = {0.03, 0.12, 0.75, 0.08};
    v.gain = 0.26f;
    v.detune = 0.08;
    v.vibratoHz = 5.0;
    v.vibratoDepth = 0.12;
    v.cutoffHz = 2400;
    return v;
}

Voice clarinet() {
    Voice v;
    v.wave = Wave::Pulse25;
    v.env = {0.01, 0.08, 0.7, 0.05};
    v.gain = 0.24f;
    v.vibratoHz = 6.0;
    v.vibratoDepth = 0.18;
    v.cutoffHz = 3000;
    return v;
}

Voice whistle() {
    Voice v;
    v.wave = Wave::Sine;
    v.env = {0.01, 0.05, 0.85, 0.05};
    v.gain = 0.35f;
    v.vibratoHz = 7.0;
    v.vibratoDepth = 0.25;
    return v;
}

Voice marimba() {
    Voice v;
    v.wave = Wave::Organ;
    v.env = {0.002, 0.22, 0.0, 0.05};
    v.gain = 0.45f;
    return v;
}

Voice organ() {
    Voice v;
    v.wave = Wave::Organ;
    v.env = {0.005, 0.05, 0.6, 0.04};
    v.gain = 0.16f;
    return v;
}

Voice bass(Wave wave = Wave::Triangle) {
    Voice v;
    v.wave = wave;
    v.env = {0.004, 0.12, 0.55, 0.04};
    v.gain = wave == Wave::Triangle ? 0.55f : 0.3f;
    v.cutoffHz = 900;
    return v;
}

Voice stab() {
    Voice v;
    v.wave = Wave::Pulse25;
    v.env = {0.003, 0.09, 0.0, 0.03};
    v.gain = 0.13f;
    v.cutoffHz = 2600;
    return v;
}

Voice superSaw() {
    Voice v;
    v.wave = Wave::Saw;
    v.env = {0.005, 0.1, 0.7, 0.08};
    v.gain = 0.22f;
    v.detune = 0.15;
    v.cutoffHz = 3400;
    return v;
}

// ---------------------------------------------------------------- spin jingles
// Each jingle lasts exactly as long as one spin of the bottle and closes on a
// chord so the stop of the bottle lands on a musical full stop.

Buffer jinglePolka() {
    return arrange(3.2,
                   {{clarinet(), "G4 C5 E5 C5 G4 C5 E5 G5 F5 D5 B4 D5 C5+E5+G5 - - .", 5},
                    {organ(), ". E4+G4 . E4+G4 . E4+G4 . E4+G4 . F4+B4 . F4+B4 C4+E4 - - .", 5},
                    {bass(), "C3 . G2 . C3 . G2 . G2 . D3 . C3 - - .", 5}},
                   "khsh khsh khsh S...", 101);
}

Buffer jingleDisco() {
    return arrange(
        3.6,
        {{superSaw(), "E5 . E5 D5 E5 . C5 D5  C5 . A4 C5 D5 . B4 G4  A4+C5+E5 - - . A5 - - .", 0},
         {bass(Wave::Saw), "A2 A3 A2 A3 A2 A3 A2 A3  F2 F3 F2 F3 G2 G3 G2 G3  A2 A3 A2 A3 A2 - . .",
          0}},
        "koCokoCo koCokoCo koCoS...", 102);
}

Buffer jingleWaltz() {
    return arrange(3.6,
                   {{clarinet(), "D5 - B4 G5 - F#5 E5 - C5 A5 - G5 F#5 E5 F#5 G5+B5 - .", 0},
                    {organ(),
                     "G2 B3+D4 B3+D4 G2 B3+D4 B3+D4 C3 C4+E4 C4+E4 D3 C4+F#4 C4+F#4 "
                     "D3 C4+F#4 A3+C4 G2+G3 - .",
                     0}},
                   "khh khh khh khh khh S..", 103);
}

Buffer jingleEurodance() {
    return arrange(
        3.6,
        {{superSaw(),
          "C5 . Eb5 . G5 . C6 - Bb5 . G5 . Eb5 . F5 .  G5 . Ab5 . G5 . F5 . Eb5 . D5 . "
          "C5+Eb5+G5 - - .",
          0},
         {bass(Wave::Saw),
          "C3 . C3 C4 . . C3 . C3 . C3 C4 . . Bb2 .  Ab2 . Ab2 Ab3 . . Bb2 . Bb2 . C3 - - - . .",
          0}},
        "k.h.C.h.k.h.C.h. k.h.C.h.k.hhS...", 104);
}

Buffer jingleSka() {
    const char* skank =
        ". Bb4+D5+F5 . Bb4+D5+F5 . Bb4+D5+F5 . Bb4+D5+F5  "
        ". Eb5+G5+Bb5 . Eb5+G5+Bb5 . F4+A4+C5 . F4+A4+C5  "
        ". Bb4+D5+F5 . . Bb4+D5+F5 - - .";
    return arrange(
        3.6,
        {{brass(), "F5 - D5 F5 . Bb5 - A5  G5 - Eb5 G5 F5 - C5 -  D5 . Bb4 . Bb5 - - .", 0},
         {stab(), skank, 0},
         {bass(), "Bb2 . D3 . F3 . D3 .  Eb3 . G3 . F3 . A2 .  Bb2 . F2 . Bb2 - - .", 0}},
        "khsh khsh khsh khsh khsh S...", 105);
}

Buffer jingleChaCha() {
    return arrange(
        4.0,
        {{marimba(),
          "A4 . D5 . F5 . A5 . G5 . F5 . E5 F5 G5 .  F5 . D5 . A4 . C#5 . D5 . . . D5+F5+A5 - - .",
          0},
         {stab(),
          ". . D4+F4+A4 . . . D4+F4+A4 . . . D4+F4+A4 . D4+F4+A4 . D4+F4+A4 .  "
          ". . C#4+E4+G4 . . . C#4+E4+G4 . . . C#4+E4+G4 . D4+F4+A4 - - .",
          0},
         {bass(), "D3 . . . . . A2 . D3 . . . A2 . . .  A2 . . . . . E3 . A2 . C#3 . D3 - - .", 0}},
        "k.h.s.hhk.h.s.hh k.h.s.hhk.h.S...", 106);
}

Buffer jingleMarch() {
    return arrange(
        3.6,
        {{brass(), "C5 . C5 E5 G5 - E5 .  F5 . A5 . G5 . E5 C5  D5 . G4 . C5+E5 - - .", 2},
         {bass(), "C3 . G2 . C3 . G2 .  F2 . C3 . C3 . G2 .  G2 . G2 . C3 - - .", 2}},
        "k.s.k.ss k.s.k.ss ksksS...", 107);
}

Buffer jingleBoogie() {
    return arrange(
        4.4,
        {{squareLead(),
          "B4 . B4 G#4 B4 . E5 .  C#5 . C#5 A4 C#5 . E5 F#5  G#5 - F#5 . E5+G#5+B5 - - .", 0},
         {bass(Wave::Square),
          "E2 G#2 B2 C#3 D3 C#3 B2 G#2  A2 C#3 E3 F#3 G3 F#3 E3 C#3  B2 . A2 . E2 - - .", 0}},
        "khshkhsh khshkhsh khshS...", 108);
}

Buffer jingleGalop() {
    return arrange(4.0,
                   {{clarinet(),
                     "A4 . D5 E5 F#5 E5 D5 .  B4 . E5 F#5 G5 F#5 E5 .  "
                     "A5 F#5 D5 E5 D5+F#5+A5 - - .",
                     0},
                    {squareLead(),
                     "A4 . D5 E5 F#5 E5 D5 .  B4 . E5 F#5 G5 F#5 E5 .  "
                     "A5 F#5 D5 E5 D5+F#5+A5 - - .",
                     -12},
                    {organ(),
                     "D3 F#4+A4 A2 F#4+A4 D3 F#4+A4 A2 F#4+A4  A2 E4+G4 E3 E4+G4 A2 C#4+G4 E3 "
                     "C#4+G4  D3 F#4+A4 A2 G4+A4 D3 - - .",
                     0}},
                   "ksksksks ksksksks ksksS...", 109);
}

Buffer jingleSamba() {
    return arrange(
        4.4,
        {{whistle(),
          "G5 . G5 A5 . B5 . G5 . E5 . D5 . . E5 .  G5 . A5 . B5 . D6 . B5 . A5 . G5+B5+D6 - - .",
          0},
         {stab(),
          ". . G4+B4+D5 . . G4+B4+D5 . . . . G4+B4+E5 . . G4+B4+E5 . .  "
          ". . C5+E5+G5 . . D5+F#5+A5 . . . . D5+F#5+A5 . G4+B4+D5 - - .",
          0},
         {bass(), "G2 . . G2 . . . D3 G2 . . G2 . . . D3  C3 . . C3 . . . D3 G2 . . D3 G2 - - .",
          0}},
        "khhckhhckhhckhhc khhckhhckhccS...", 110);
}

// ---------------------------------------------------------------- effects

Buffer cashRegister() {
    Rng rng(201);
    Buffer out;
    // Coins sliding into the drawer, then the bell: "ka-ching".
    for (int i = 0; i < 6; ++i) {
        double at = 0.012 * i + 0.004 * rng.uniform();
        mixInto(out, fmTone(2600 + 900 * rng.uniform(), 0.08, 1.41, 2.0, 40, 0.3f), at);
    }
    // Bought back item by item, one every 450 ms: the bell has died away before the next.
    mixInto(out, fmTone(2093, 0.3, 3.5, 1.6, 10, 0.5f), 0.09);
    mixInto(out, fmTone(2637, 0.3, 3.5, 1.6, 10, 0.45f), 0.12);
    normalize(out);
    return out;
}

Buffer batHello() {
    Rng rng(202);
    Buffer out = silence(0.8);
    // Wing beats: noise gated at a fluttering rate under the squeaks.
    Buffer wings = noiseBurst(rng, 0.8, 1.5, 0.35f);
    bandPass(
        wings, [](double) { return 700.0; }, 1.5);
    for (size_t i = 0; i < wings.size(); ++i) {
        double t = double(i) / kRate;
        wings[i] *= float(std::pow(std::max(0.0, std::sin(2 * 3.14159265 * 14 * t)), 3));
    }
    mixInto(out, wings, 0);
    const double squeaks[3] = {0.05, 0.22, 0.34};
    for (int i = 0; i < 3; ++i)
        mixInto(out, sweep(2600 + 200 * i, 4200 + 300 * i, 0.07, Wave::Sine, 0.4f), squeaks[i]);
    fadeOut(out, 0.1);
    normalize(out);
    return out;
}

Buffer batHit() {
    Rng rng(203);
    Buffer smack = noiseBurst(rng, 0.25, 28, 0.9f);
    lowPass(smack, 3500);
    mixInto(smack, sweep(160, 55, 0.18, Wave::Sine, 0.9f), 0);
    // A tiny dizzy squeak after the smack.
    mixInto(smack, sweep(3400, 2200, 0.09, Wave::Triangle, 0.18f), 0.14);
    normalize(smack);
    return smack;
}

Buffer batWhoosh() {
    Rng rng(204);
    // Over before the next tick of the game's first paces (750 ms, then 700 and 650).
    Buffer air = noiseBurst(rng, 0.6, 0.0, 0.8f);
    bandPass(
        air, [](double t) { return 400.0 + 3200.0 * t * t; }, 3.0);
    for (size_t i = 0; i < air.size(); ++i) {
        double x = double(i) / double(air.size());
        air[i] *= float(std::sin(3.14159265 * x) * (1.0 - 0.6 * x));  // swells, then flies off
    }
    mixInto(air, sweep(1800, 4800, 0.2, Wave::Triangle, 0.12f), 0.36);
    normalize(air, 0.8f);
    return air;
}

Buffer coinFlip() {
    Buffer out;
    // Inharmonic partials make it metallic; the second clink is the landing.
    auto clink = [](float gain) {
        Buffer c;
        const double partials[4] = {2150, 3720, 5310, 6810};
        for (int i = 0; i < 4; ++i)
            mixInto(c, fmTone(partials[i], 0.25, 1.0, 0.0, 18 + 6 * i, gain / float(1 + i)), 0);
        return c;
    };
    mixInto(out, clink(0.5f), 0.0);
    mixInto(out, clink(0.35f), 0.11);
    normalize(out);
    return out;
}

Buffer winFanfare() {
    return arrange(
        0.96, {{brass(), "C5 E5 G5 C6 - - . .", 0}, {squareLead(), "C4 E4 G4 E5+G5 - - . .", 0}},
        "...S....", 205);
}

Buffer wahWah() {
    Buffer out;
    Voice v = brass();
    v.cutoffHz = 0;
    v.vibratoDepth = 0.3;
    // Two falling notes, each opened and closed by a plunger-mute filter sweep.
    const std::pair<double, double> notes[2] = {{midiToHz(55), 0.3}, {midiToHz(52), 0.48}};
    double at = 0;
    for (auto [hz, len] : notes) {
        Buffer n = tone(v, hz, len);
        bandPass(
            n, [len](double t) { return 350 + 1400 * std::sin(3.14159 * std::min(1.0, t / len)); },
            2.5);
        mixInto(out, n, at);
        at += len + 0.02;
    }
    out.resize(size_t(samples(0.9)));
    fadeOut(out, 0.05);
    normalize(out);
    return out;
}

Buffer diceRattle() {
    Rng rng(206);
    Buffer out = silence(1.4);
    // Dice knocking in a cup: many short wooden "tocks", thinning out as they settle.
    double t = 0.02;
    while (t < 1.2) {
        double hz = 900 + 1500 * rng.uniform();
        mixInto(out, fmTone(hz, 0.05, 2.3, 1.2, 70, 0.3f + 0.3f * rng.uniform()), t);
        Buffer click = noiseBurst(rng, 0.012, 300, 0.25f);
        mixInto(out, click, t);
        t += 0.025 + 0.06 * rng.uniform() + 0.08 * t * t;
    }
    for (double landing : {1.24, 1.31})
        mixInto(out, fmTone(700, 0.08, 2.3, 1.5, 45, 0.7f), landing);
    out.resize(size_t(samples(1.4)));
    fadeOut(out, 0.03);
    normalize(out);
    return out;
}

Buffer brightDing() {
    Buffer out = fmTone(1568, 0.9, 3.0, 2.5, 5, 0.6f);
    mixInto(out, fmTone(3136, 0.6, 1.0, 0.0, 9, 0.2f), 0);
    normalize(out);
    return out;
}

Buffer dullBuzz() {
    Voice v;
    v.wave = Wave::Square;
    v.env = {0.005, 0.1, 0.6, 0.1};
    v.gain = 0.6f;
    v.cutoffHz = 500;
    Buffer out = tone(v, 73.4, 0.45);
    mixInto(out, kick(0.8f), 0);
    normalize(out);
    return out;
}

Buffer victoryFanfare() {
    Voice horn = brass();
    horn.env.release = 0.3;
    return arrange(4.0,
                   {{horn, "G4 G4 G4 C5 - - E5 - G5 - - E5 G5 - C6+E5+G5 - - - - .", 0},
                    {squareLead(), "E4 E4 E4 G4 - - C5 - E5 - - C5 E5 - G5+C5 - - - - .", -12},
                    {bass(), "C3 C3 C3 C3 - - C3 - G2 - - G2 C3 - C3 - - - - .", 0}},
                   "kkkS..k.k..kS.S.ookk", 207);
}

Buffer sadTrombone() {
    Voice v = brass();
    v.cutoffHz = 1600;
    v.vibratoHz = 5.0;
    v.vibratoDepth = 0.0;
    Buffer out;
    // The classic descending "wah wah wah waaah"; only the last note wobbles.
    const int notes[4] = {55, 54, 53, 52};
    double at = 0;
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        Voice nv = v;
        if (last) nv.vibratoDepth = 0.5;
        double len = last ? 1.45 : 0.42;
        Buffer n = tone(nv, midiToHz(notes[i]), len);
        bandPass(
            n, [len](double t) { return 300 + 1100 * std::sin(3.14159 * std::min(1.0, t / len)); },
            2.0);
        mixInto(out, n, at);
        at += len + 0.08;
    }
    out.resize(size_t(samples(3.0)));
    fadeOut(out, 0.15);
    normalize(out);
    return out;
}

Buffer scoreTune() {
    return arrange(
        3.0,
        {{marimba(), "C5 E5 G5 E5 F5 A5 C6 A5 G5 B5 D6 B5 C6 . G5 . E5 . C5+E5+G5 - - - . .", 7},
         {bass(), "C3 . . . F2 . . . G2 . . . C3 . . . G2 . . . C3 - - .", 7}},
        "k.h.k.h.k.h.k.h.k.h.S...", 208);
}

// One bubble rising through thick liquid: a sine whose pitch climbs as it nears the top.
Buffer bubble(double hz, double seconds, double decayPerSecond, float gain) {
    Buffer out(size_t(samples(seconds)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        phase += hz * (1.0 + 2.2 * t / seconds) / kRate;
        double amp = std::exp(-decayPerSecond * t) * std::min(1.0, t / 0.003);
        out[i] = float(std::sin(2 * 3.14159265358979 * phase) * amp) * gain;
    }
    fadeOut(out, 0.01);
    return out;
}

Buffer bubbling() {
    // The loop repeats without end: whatever rings past its end is folded back onto its start,
    // and the simmer is filtered round the loop, so the seam is not heard.
    const double loop = 2.4;
    const size_t n = size_t(samples(loop));
    Rng rng(209);
    Buffer out = silence(loop + 0.4);
    for (int i = 0; i < 46; ++i) {
        double at = rng.uniform() * loop;
        bool big = rng.uniform() < 0.2;  // now and then a fat, low gloop
        double hz = big ? rng.range(110, 190) : rng.range(260, 820);
        mixInto(out, bubble(hz, big ? 0.3 : 0.13, big ? 14 : rng.range(28, 55), 1.0f), at,
                big ? 0.75f : rng.range(0.25f, 0.55f));
    }
    for (size_t i = n; i < out.size(); ++i) out[i - n] += out[i];
    out.resize(n);

    Buffer noise(n);
    for (float& x : noise) x = rng.bipolar();
    Buffer simmer;
    for (int copy = 0; copy < 3; ++copy) simmer.insert(simmer.end(), noise.begin(), noise.end());
    lowPass(simmer, 380);
    lowPass(simmer, 380);
    for (size_t i = 0; i < n; ++i) out[i] += simmer[n + i] * 0.9f;
    normalize(out, 0.8f);
    return out;
}

// ---------------------------------------------------------------- Rozid

Buffer rubbishPlop() {
    // A new piece pops into view: two quick bloops, the second higher, over a soft thud.
    Buffer out = sweep(620, 190, 0.09, Wave::Sine, 0.8f);
    mixInto(out, sweep(980, 340, 0.08, Wave::Sine, 0.6f), 0.07);
    mixInto(out, sweep(140, 60, 0.12, Wave::Sine, 0.5f), 0);
    out.resize(size_t(samples(0.24)));
    fadeOut(out, 0.04);
    normalize(out, 0.8f);
    return out;
}

Buffer lidOpens() {
    // A plastic lid swung up: a short creak of the hinge, then the lid knocks against the bin.
    Rng rng(211);
    Buffer creak = noiseBurst(rng, 0.16, 4, 0.5f);
    bandPass(
        creak, [](double t) { return 500.0 + 2600.0 * t; }, 9.0);
    for (size_t i = 0; i < creak.size(); ++i) {
        double t = double(i) / kRate;
        creak[i] *= float(0.6 + 0.4 * std::sin(2 * 3.14159265 * 38 * t));  // the hinge judders
    }
    Buffer out;
    mixInto(out, creak, 0);
    mixInto(out, fmTone(420, 0.1, 1.7, 1.2, 45, 0.7f), 0.15);
    out.resize(size_t(samples(0.27)));
    fadeOut(out, 0.03);
    normalize(out, 0.8f);
    return out;
}

Buffer lidCloses() {
    // The lid falls shut: a hollow thump of the bin and the clack of plastic on plastic.
    Rng rng(212);
    Buffer out = sweep(130, 48, 0.22, Wave::Sine, 0.9f);
    Buffer clack = noiseBurst(rng, 0.05, 80, 0.7f);
    highPass(clack, 1500);
    mixInto(out, clack, 0);
    mixInto(out, fmTone(260, 0.18, 1.4, 0.8, 22, 0.5f), 0);
    out.resize(size_t(samples(0.3)));
    fadeOut(out, 0.05);
    normalize(out, 0.85f);
    return out;
}

Buffer matchTaken() {
    Rng rng(210);
    // The match scrapes off its neighbours and is tapped down on the table.
    Buffer scrape = noiseBurst(rng, 0.16, 14, 0.6f);
    bandPass(
        scrape, [](double t) { return 2600.0 - 5000.0 * t; }, 3.0);
    fadeIn(scrape, 0.02);
    fadeOut(scrape, 0.04);
    Buffer out;
    mixInto(out, scrape, 0);
    mixInto(out, fmTone(620, 0.12, 2.7, 1.8, 55, 0.7f), 0.15);
    mixInto(out, noiseBurst(rng, 0.01, 400, 0.4f), 0.15);
    normalize(out, 0.85f);
    return out;
}

Buffer wrongBin() {
    // The quiz-show buzzer, two notes falling: wrong bin. Short enough to end in the freeze.
    Voice v;
    v.wave = Wave::Square;
    v.env = {0.005, 0.05, 0.8, 0.04};
    v.gain = 0.5f;
    v.cutoffHz = 1400;
    v.detune = 0.3;
    Buffer out = tone(v, midiToHz(noteNumber("E3")), 0.17);
    mixInto(out, tone(v, midiToHz(noteNumber("C3")), 0.28), 0.2);
    normalize(out);
    return out;
}

// The credits' music: five phrases of 3.5 s, one for each slide (presenter, title, subtitle,
// making, Olga), and a closing chord as the last slide leaves an empty stage.
Buffer introTune() {
    const std::string melody =
        "C5 . E5 . G5 . C6 . B5 . G5 . E5 . D5 .  "
        "G4 C5 - E5 D5 C5 A4 - G4 . C5 E5 G5 - - .  "
        "A4 D5 - F5 E5 D5 B4 - G4 . B4 D5 F5 - E5 D5  "
        "G4 C5 - E5 D5 C5 A4 - F4 . A4 C5 F5 - E5 D5  "
        "C5 E5 G5 C6 - G5 E5 C5 D5 - G5 - B5 - - .  "
        "C5+E5+G5+C6 - - -";
    const std::string answer =
        ". . . . . . . . . . . . . . . .  "
        ". . . . . . . . E5 . . . C5 . . .  "
        ". . . . . . . . D5 . . . B4 . . .  "
        ". . . . . . . . A4 . . . A4 . . .  "
        "E4 G4 C5 E5 - . . . F4 - B4 - D5 - - .  "
        ". . . .";
    const std::string bassLine =
        "C3 . G2 . C3 . G2 . G2 . D3 . G2 . B2 .  "
        "C3 . G2 . A2 . E3 . F2 . C3 . G2 . G2 .  "
        "D3 . A2 . G2 . D3 . G2 . D3 . G2 . B2 .  "
        "C3 . G2 . A2 . E3 . F2 . C3 . F2 . G2 .  "
        "C3 . E3 . G2 . C3 . G2 . B2 . G2 . G2 .  "
        "C2 - - -";
    const std::string drums =
        "h.h.h.h.h.h.h.h. "
        "k.h.s.h.k.h.s.h. "
        "k.h.s.h.k.h.s.hh "
        "k.h.s.h.k.h.s.h. "
        "k.s.k.s.k.s.kkss "
        "S...";
    Buffer out = arrange(18.0,
                         {{marimba(), melody, 0},
                          {brass(), melody, -12},
                          {clarinet(), answer, 0},
                          {bass(), bassLine, 0}},
                         drums, 109);
    fadeIn(out, 0.3);
    fadeOut(out, 0.4);
    normalize(out);
    return out;
}

// ---------------------------------------------------------------- Olga's singing lesson

// One sung "waah": a voice (harmonics falling off as a throat's do, with the vibrato a singer
// adds to a held note) through the resonances of the mouth, which open from "w" to "a".
Buffer sungWaah(double hz) {
    constexpr double kSeconds = 0.62, kPiD = 3.14159265358979;
    Buffer voice(size_t(samples(kSeconds)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        double t = double(i) / kRate;
        double depth = 0.3 * std::clamp((t - 0.12) / 0.2, 0.0, 1.0);
        double f = hz * std::pow(2.0, depth * std::sin(2 * kPiD * 5.6 * t) / 12.0);
        phase += f / kRate;
        double s = 0;
        for (int k = 1; k * f < 5000; ++k) s += std::sin(2 * kPiD * k * phase) / std::pow(k, 1.2);
        double level = std::min(1.0, t / 0.05) * std::min(1.0, (kSeconds - t) / 0.12);
        voice[i] = float(s * level);
    }
    // Formants of a woman's "u" gliding to her "a" in the first seventh of a second.
    struct Formant {
        double from, to, q;
        float gain;
    };
    const Formant formants[3] = {
        {350, 850, 6, 1.0f}, {800, 1250, 8, 0.55f}, {2700, 2900, 10, 0.2f}};
    Buffer out(voice.size(), 0.0f);
    for (const Formant& fm : formants) {
        Buffer band = voice;
        bandPass(
            band,
            [&fm](double t) {
                double x = std::min(1.0, t / 0.14);
                return fm.from + (fm.to - fm.from) * x * x * (3 - 2 * x);
            },
            fm.q);
        mixInto(out, band, 0, fm.gain);
    }
    // The chest keeps the fundamental strong, so the pitch is plain to hear.
    Buffer chest = voice;
    lowPass(chest, hz * 1.5);
    mixInto(out, chest, 0, 1.2f);
    normalize(out, 0.85f);
    return out;
}

// The heads sing the notes of a major chord, low to high: clearly apart, and any sequence of
// them sounds like a tune.
Buffer waah1() {
    return sungWaah(midiToHz(noteNumber("C4")));
}
Buffer waah2() {
    return sungWaah(midiToHz(noteNumber("E4")));
}
Buffer waah3() {
    return sungWaah(midiToHz(noteNumber("G4")));
}
Buffer waah4() {
    return sungWaah(midiToHz(noteNumber("C5")));
}
Buffer waah5() {
    return sungWaah(midiToHz(noteNumber("E5")));
}

// ---------------------------------------------------------------- libraries

struct Sound {
    std::string name;
    std::function<Buffer()> render;
    // Played in a loop: kept as PCM, whose repeats join sample for sample. A lossy encoder
    // shapes the start and the end of a sound anew, and every repeat would click.
    bool loop = false;
};
using Sounds = std::vector<Sound>;

const std::map<std::string, Sounds>& libraries() {
    static const std::map<std::string, Sounds> libs = {
        {"jingles",
         {{"d1", jinglePolka},
          {"d2", jingleDisco},
          {"d3", jingleWaltz},
          {"d4", jingleEurodance},
          {"d5", jingleSka},
          {"d6", jingleChaCha},
          {"d7", jingleMarch},
          {"d8", jingleBoogie},
          {"d9", jingleGalop},
          {"d10", jingleSamba}}},
        {"sfx",
         {{"Repay", cashRegister},
          {"Bat_Hallo", batHello},
          {"Bat_Hit", batHit},
          {"Bat_Verpennt", batWhoosh},
          {"C_move", coinFlip},
          {"C_21", winFanfare},
          {"C_Zuviel", wahWah},
          {"FW_Wuerfeln", diceRattle},
          {"FW_Sechs", brightDing},
          {"FW_Eins", dullBuzz},
          {"D_Blubbern", bubbling, true},
          {"M_da", rubbishPlop},
          {"M_Auf", lidOpens},
          {"M_zu", lidCloses},
          {"M_Falsch", wrongBin},
          {"S_Weg", matchTaken}}},
        // Olga's tones; her spoken greeting joins them from the speech table.
        {"olga05",
         {{"waah1", waah1},
          {"waah2", waah2},
          {"waah3", waah3},
          {"waah4", waah4},
          {"waah5", waah5}}},
        {"mmres003", {{"Sieg", victoryFanfare}, {"Ausscheiden", sadTrombone}}},
        {"mmres002", {{"Score", scoreTune}}},
        {"mmres001", {{"Intro", introTune}}},
    };
    return libs;
}

}  // namespace
}  // namespace zw

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: zwsynth <library> <output folder> <loudness LUFS> <peak dBFS>\n";
        return 2;
    }
    const auto& libs = zw::libraries();
    auto lib = libs.find(argv[1]);
    if (lib == libs.end()) {
        std::cerr << "zwsynth: unknown library " << argv[1] << "\n";
        return 2;
    }
    const double loudness = std::stod(argv[3]), ceiling = std::pow(10.0, std::stod(argv[4]) / 20);
    try {
        std::filesystem::path dir = argv[2];
        std::filesystem::create_directories(dir);
        std::ofstream qrc(dir / (lib->first + ".qrc"));
        qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
        // Every sound at the loudness of the spoken lines, so that none stands out; the .qrc
        // names the Ogg Vorbis file that the build encodes from the WAV file, or the WAV file
        // itself for a loop.
        for (const zw::Sound& sound : lib->second) {
            zw::Buffer samples = sound.render();
            if (!zw::loudness::level(samples, zw::kRate, loudness, ceiling))
                throw std::runtime_error(sound.name + " is silent");
            zw::wav::write((dir / (sound.name + ".wav")).string(), samples, zw::kRate);
            qrc << "    <file alias=\"" << sound.name << "\">" << sound.name
                << (sound.loop ? ".wav" : ".ogg") << "</file>\n";
        }
        qrc << "  </qresource>\n</RCC>\n";
        if (!qrc) throw std::runtime_error("cannot write the .qrc file");
    } catch (const std::exception& e) {
        std::cerr << "zwsynth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
