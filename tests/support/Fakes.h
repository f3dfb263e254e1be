// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles for the game's outside world: a virtual clock, scripted chance, resource
// libraries that record what they play, and a transcript that reads like the round.

#include "rules/board/WindowSounds.h"
#include "rules/library/LibraryShelf.h"
#include "rules/minigames/GameTimer.h"
#include "rules/state/Clock.h"
#include "rules/state/Random.h"
#include "rules/state/Services.h"

#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>

namespace zw::test {

// What happened, one line per event, in order.
struct Transcript {
    QStringList lines;
    void add(const QString& line) { lines.append(line); }
    // The lines that start with prefix, in order.
    QStringList only(const QString& prefix) const;
    void clear() { lines.clear(); }
};

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(Transcript* transcript = nullptr) : transcript_(transcript) {}
    qint64 now() override { return now_; }
    void pause(int ms) override;
    void advance(qint64 ms) { now_ += ms; }
    qint64 paused = 0;                  // total of all pauses
    std::function<void()> duringPause;  // runs inside each pause, as pending events would

  private:
    Transcript* transcript_;
    qint64 now_ = 0;
};

// Hands out the queued draws in order; after that, a seeded generator takes over.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> draws) : queue_(draws) {}
    void push(std::initializer_list<int> draws) { queue_.insert(queue_.end(), draws); }
    int Random(int n) override;
    QList<int> ranges;  // the n of every draw, in order
    bool exhausted() const { return queue_.empty(); }

  private:
    std::deque<int> queue_;
    SeededRandom fallback_{1};
};

// Libraries that exist unless named missing; playing and stopping go into the transcript as
// "sound LIBRARY NAME" and "stop".
class FakeShelf : public LibraryShelf {
  public:
    explicit FakeShelf(Transcript& transcript) : transcript_(transcript) {}
    std::unique_ptr<Library> open(const QString& fileName) override;
    void stopSound() override { transcript_.add(QStringLiteral("stop")); }
    QSet<QString> missing;
    QStringList opened;  // every library asked for, in order

  private:
    Transcript& transcript_;
};

// A window's timer in virtual time. As with the real one, start() begins a full interval.
// Starting and stopping go into the transcript as "timer MS" and "timer stop".
struct VirtualTimer : GameTimer {
    explicit VirtualTimer(Transcript& t) : transcript(t) {}
    void start(int ms) override;
    void stop() override;
    // Lets virtual time run to until, calling tick for every tick that falls due on the way.
    void runUntil(qint64 until, const std::function<void()>& tick);
    bool running() const { return due >= 0; }

    Transcript& transcript;
    qint64 now = 0;
    qint64 due = -1;  // -1: stopped
    int interval = 0;
};

// Everything a window may reach, on fakes and without a board: for a window made on its own.
struct WindowParts {
    Transcript transcript;
    GameState state;
    Options options;
    ScriptedRandom random;
    VirtualClock clock{&transcript};
    FakeShelf shelf{transcript};
    Services services{state, options, random, clock, shelf};
    QStringList reported;  // what report was handed
    LibraryReport report = [this](const QString& text) { reported << text; };
};

}  // namespace zw::test
