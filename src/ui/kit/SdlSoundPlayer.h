// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/library/LibraryShelf.h"

#include <memory>

struct Mix_Chunk;

namespace zw {

// Plays WAV or Ogg Vorbis data on one SDL_mixer channel. Without an audio device it falls back
// to SDL's dummy driver, so the game runs the same, silently.
class SdlSoundPlayer : public SoundPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QByteArray& wav, bool loop) override;
    void stop() override;
    bool ready() const { return ready_; }

  private:
    struct Sdl;
    bool open();
    void ensureOpen();
    bool ready_ = false;
    bool tried_ = false;
    Mix_Chunk* chunk_ = nullptr;
    std::unique_ptr<Sdl> sdl_;
};

}  // namespace zw
