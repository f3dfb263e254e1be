// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace zw {

namespace {
constexpr int kChannel = 0;

// Without a sound card, ALSA reports its failed search for one on the terminal, a dozen lines,
// before SDL falls back to silence. The game keeps no log and plays on without a card, so the
// report goes unprinted. Loaded here first, the library keeps the handler for SDL's own load.
void unprinted(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // then SDL cannot use ALSA either
    using SetHandler = int (*)(decltype(&unprinted));
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&unprinted);
}
}  // namespace

// SDL_mixer brings some forty libraries with it (decoders, a synthesiser, sound servers).
// Linked with the program they would all load before the board could show, so the first
// sound loads them instead.
struct SdlSoundPlayer::Sdl {
    void* handle = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_setenv) setenv = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;

    bool load() {
        handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return false;
        // The mixer's handle also finds the functions of SDL itself, which it depends on.
        const bool found =
            find(SetHint, "SDL_SetHint") && find(setenv, "SDL_setenv") &&
            find(InitSubSystem, "SDL_InitSubSystem") && find(QuitSubSystem, "SDL_QuitSubSystem") &&
            find(RWFromConstMem, "SDL_RWFromConstMem") && find(OpenAudio, "Mix_OpenAudio") &&
            find(CloseAudio, "Mix_CloseAudio") && find(AllocateChannels, "Mix_AllocateChannels") &&
            find(LoadWAV_RW, "Mix_LoadWAV_RW") && find(FreeChunk, "Mix_FreeChunk") &&
            find(PlayChannelTimed, "Mix_PlayChannelTimed") && find(HaltChannel, "Mix_HaltChannel");
        if (!found) {
            dlclose(handle);
            handle = nullptr;
        }
        return found;
    }

  private:
    template <class F>
    bool find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

SdlSoundPlayer::SdlSoundPlayer() : sdl_(std::make_unique<Sdl>()) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (!ready_) return;
    sdl_->HaltChannel(-1);
    if (chunk_) sdl_->FreeChunk(chunk_);
    sdl_->CloseAudio();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    // The library stays loaded: SDL may still have its own threads winding down.
}

bool SdlSoundPlayer::open() {
    // SDL would otherwise take over SIGINT and SIGTERM, and the game could no longer be ended
    // by the system; Qt owns the program's life.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (sdl_->OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl_->AllocateChannels(1);
    return true;
}

// The device is opened with the first sound, so the board appears without waiting for it.
void SdlSoundPlayer::ensureOpen() {
    if (tried_) return;
    tried_ = true;
    if (!sdl_->load()) return;  // no SDL_mixer: the game runs silently
    quietenAlsa();
    ready_ = open();
    if (!ready_) {
        sdl_->setenv("SDL_AUDIODRIVER", "dummy", 1);
        ready_ = open();
    }
}

void SdlSoundPlayer::play(const QByteArray& wav, bool loop) {
    ensureOpen();
    if (!ready_) return;
    sdl_->HaltChannel(kChannel);
    if (chunk_) {
        sdl_->FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    SDL_RWops* rw = sdl_->RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw) return;
    chunk_ = sdl_->LoadWAV_RW(rw, 1);  // decodes into its own buffer; wav may go
    if (chunk_) sdl_->PlayChannelTimed(kChannel, chunk_, loop ? -1 : 0, -1);
}

void SdlSoundPlayer::stop() {
    if (ready_) sdl_->HaltChannel(kChannel);
}

}  // namespace zw
