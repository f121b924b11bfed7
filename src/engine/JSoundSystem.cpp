/*
 * Keeps effects in numbered slots with one tune beside them, and leaves decoding and playback to a
 * backend that the singleton owns. Loading reads a whole file, has the backend decode it and
 * stores the handle; playing passes that handle on and remembers the channel for a later stop.
 * When the backend did not open, no handles are made, so slots still fill but stay silent.
 */
#include "engine/JSoundSystem.h"

#include <string>

#include "engine/JFileSystem.h"

namespace {
std::unique_ptr<ISoundBackend>& NextBackend() {
  static std::unique_ptr<ISoundBackend> next;
  return next;
}
}  // namespace

JSoundSystem* JSoundSystem::sInstance = nullptr;

JSoundSystem* JSoundSystem::GetInstance() {
  if (!sInstance) {
    // Moving empties the holder, so a backend set in advance serves one singleton; the next one
    // gets SDL_mixer unless another is set.
    std::unique_ptr<ISoundBackend> backend = std::move(NextBackend());
    if (!backend) backend = CreateMixerBackend();
    sInstance = new JSoundSystem(std::move(backend));
  }
  return sInstance;
}

void JSoundSystem::Destroy() {
  if (!sInstance) return;
  sInstance->DestroySoundSystem();
  delete sInstance;
  sInstance = nullptr;
}

bool JSoundSystem::HasInstance() { return sInstance != nullptr; }

void JSoundSystem::SetNextBackend(std::unique_ptr<ISoundBackend> backend) { NextBackend() = std::move(backend); }

JSoundSystem::JSoundSystem(std::unique_ptr<ISoundBackend> backend) : mBackend(std::move(backend)) {
  mEnabled = mBackend->Open();
}

JSoundSystem::~JSoundSystem() { DestroySoundSystem(); }

bool JSoundSystem::LoadFile(const char* file, const char* folder, void** sample) {
  *sample = nullptr;
  std::string bytes;
  if (!JFileSystem::GetInstance()->ReadWholeFile(file, folder, &bytes)) return false;
  // With sound off or an empty file the sample stays null, yet the result is true because the file
  // was read.
  if (mEnabled && !bytes.empty()) *sample = mBackend->Load(bytes.data(), bytes.size());
  return true;
}

int JSoundSystem::LoadSample(const char* file, const char* folder) {
  int id = 0;
  while (id < kMaxSamples && mSamples[id]) ++id;
  if (id == kMaxSamples) return -1;
  // The entry takes its slot before the file is read: if slot 4 is the first free one and its file
  // cannot be opened, this returns -1 and the next load gets 5.
  JSample* entry = new JSample();
  entry->id = id;
  mSamples[id] = entry;
  if (!LoadFile(file, folder, &entry->sample)) return -1;  // the slot stays taken, silent
  return id;
}

void JSoundSystem::PlaySample(int id) {
  if (id < 0 || id >= kMaxSamples || !mSamples[id]) return;
  if (!mEnabled) return;
  mBackend->SetMasterVolume(mSfxVolume);
  JSample* entry = mSamples[id];
  if (entry->sample) entry->channel = mBackend->Play(entry->sample, false);
}

void JSoundSystem::FreeAllSamples() {
  for (JSample*& entry : mSamples) {
    if (!entry) continue;
    if (entry->sample) mBackend->Free(entry->sample);
    delete entry;
    entry = nullptr;
  }
}

void JSoundSystem::LoadMusic(const char* file, const char* folder) {
  FreeMusic();  // one tune at a time; an old one left loaded would leak
  mMusic = new JMusic();
  LoadFile(file, folder, &mMusic->sample);
}

void JSoundSystem::PlayMusic(bool looping) {
  if (!mEnabled) return;
  mBackend->SetMasterVolume(mSfxVolume);
  if (mMusic && mMusic->sample) mMusic->channel = mBackend->Play(mMusic->sample, looping);
}

void JSoundSystem::FreeMusic() {
  if (!mMusic) return;
  if (mMusic->sample) {
    // Stopping comes before freeing, since the backend compares the channel's current sample with
    // this handle.
    mBackend->Stop(mMusic->channel, mMusic->sample);
    mBackend->Free(mMusic->sample);
  }
  delete mMusic;
  mMusic = nullptr;
}

void JSoundSystem::DestroySoundSystem() {
  // Destroy calls this and then the destructor does again; the flag makes the second call return
  // at once.
  if (mClosed) return;
  for (JSample* entry : mSamples)
    if (entry && entry->sample) mBackend->Stop(entry->channel, entry->sample);
  FreeAllSamples();
  FreeMusic();
  if (mEnabled) mBackend->Close();
  mEnabled = false;
  mClosed = true;
}

void JSoundSystem::SetSfxVolume(int volume) {
  mSfxVolume = volume;
  if (mEnabled) mBackend->SetMasterVolume(mSfxVolume);
}

void JSoundSystem::SetMusicVolume(int volume) {
  mMusicVolume = volume;
  if (mEnabled) mBackend->SetMasterVolume(mSfxVolume);
}

const JSoundSystem::JSample* JSoundSystem::GetSample(int id) const {
  if (id < 0 || id >= kMaxSamples) return nullptr;
  return mSamples[id];
}
