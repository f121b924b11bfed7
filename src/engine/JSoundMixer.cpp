// The SDL_mixer backend of the sound system. Effects and the tune are all decoded whole into
// chunks, so one master volume (Mix_MasterVolume, which covers chunk channels only) rules them.
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/JSoundSystem.h"

namespace {

// SDL_mixer converts a sound to the device's format in a buffer several times the size of the
// result and keeps that whole buffer; the chunk keeps only its samples.
void ShrinkToSamples(Mix_Chunk* chunk) {
  if (!chunk || chunk->allocated != 1 || chunk->alen == 0) return;
  if (void* samples = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(samples);
}

class MixerBackend : public ISoundBackend {
 public:
  bool Open() override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(32);
    return true;
  }

  void* Load(const void* bytes, size_t size) override {
    if (size > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);  // decodes the whole sound; the bytes may go afterwards
    ShrinkToSamples(chunk);
    return chunk;
  }

  int Play(void* sample, bool looping) override {
    return Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(sample), looping ? -1 : 0);
  }

  void Stop(int channel, void* sample) override {
    if (channel < 0 || channel >= Mix_AllocateChannels(-1)) return;
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == static_cast<Mix_Chunk*>(sample)) Mix_HaltChannel(channel);
  }

  void Free(void* sample) override { Mix_FreeChunk(static_cast<Mix_Chunk*>(sample)); }  // halts its channels

  void SetMasterVolume(int volume) override {
    if (volume < 0) volume = 0;  // the settings run from 0 to 100
    if (volume > 100) volume = 100;
    Mix_MasterVolume(volume * MIX_MAX_VOLUME / 100);
  }

  void Close() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

}  // namespace

std::unique_ptr<ISoundBackend> CreateMixerBackend() { return std::make_unique<MixerBackend>(); }
