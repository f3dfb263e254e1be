#include "SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zw {

namespace {
constexpr int kChannel = 0;
}

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer() {
    if (!ready_) return;
    Mix_HaltChannel(-1);
    if (chunk_) Mix_FreeChunk(chunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::open() {
    // SDL would otherwise take over SIGINT and SIGTERM, and the game could no longer be ended
    // by the system; Qt owns the program's life.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

// The device is opened with the first sound, so the board appears without waiting for it.
void SdlSoundPlayer::ensureOpen() {
    if (tried_) return;
    tried_ = true;
    ready_ = open();
    if (!ready_) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ready_ = open();
    }
}

void SdlSoundPlayer::play(const QByteArray& wav, bool loop) {
    ensureOpen();
    if (!ready_) return;
    Mix_HaltChannel(kChannel);
    if (chunk_) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw) return;
    chunk_ = Mix_LoadWAV_RW(rw, 1);  // decodes into its own buffer; wav may go
    if (chunk_) Mix_PlayChannel(kChannel, chunk_, loop ? -1 : 0);
}

void SdlSoundPlayer::stop() {
    if (ready_) Mix_HaltChannel(kChannel);
}

}  // namespace zw
