/*
 * Tests the sound system in two ways: with a backend that writes each call down as text, and with
 * SDL_mixer, whose mixed output is measured. The backend is chosen before the instance is first
 * fetched, and destroying the instance afterwards lets the next test choose again. The recorded
 * tests compare the exact order of calls. The mixer tests wait in real time, since sound is mixed
 * only as time passes.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/JFileSystem.h"
#include "engine/JSoundSystem.h"
#include "support/Scratch.h"

using testsupport::ScratchDir;

namespace {

// A backend that records every call as text; samples are the numbers 1, 2, ...
struct Recorder : ISoundBackend {
  // Belongs to the fixture. It outlives the backend because tear-down destroys the sound system
  // before the fixture's members go.
  std::vector<std::string>* log;
  bool opens;
  // Raised before use, so the first handle is 1 and no decoded sample looks like null.
  intptr_t next = 0;
  // Counts plays from 0 and never reuses a number, unlike a real mixer.
  int channel = 0;
  Recorder(std::vector<std::string>* l, bool o) : log(l), opens(o) {}
  bool Open() override {
    log->push_back("open");
    return opens;
  }
  void* Load(const void* bytes, size_t size) override {
    const std::string s(static_cast<const char*>(bytes), size);
    // A match at position 0 means the bytes start with SOUND; anything else stands for a file that
    // cannot be decoded.
    if (s.rfind("SOUND", 0) != 0) {
      log->push_back("load bad");
      return nullptr;
    }
    log->push_back("load " + s);
    // The number itself is passed off as a pointer. It is only converted back, never dereferenced.
    return reinterpret_cast<void*>(++next);
  }
  int Play(void* sample, bool looping) override {
    log->push_back("play " + std::to_string(reinterpret_cast<intptr_t>(sample)) + (looping ? " loop" : " once"));
    return channel++;
  }
  void Stop(int ch, void* sample) override {
    log->push_back("stop " + std::to_string(ch) + " " + std::to_string(reinterpret_cast<intptr_t>(sample)));
  }
  void Free(void* sample) override { log->push_back("free " + std::to_string(reinterpret_cast<intptr_t>(sample))); }
  void SetMasterVolume(int v) override { log->push_back("volume " + std::to_string(v)); }
  void Close() override { log->push_back("close"); }
};

class SoundSystemTest : public ::testing::Test {
 protected:
  void Start(bool opens = true) {
    JSoundSystem::SetNextBackend(std::make_unique<Recorder>(&log, opens));
    sound = JSoundSystem::GetInstance();
    // Drops the "open" entry, so expected logs begin with the test's own calls.
    log.clear();
  }
  // Also runs after tests that have already destroyed the sound system, so destroying it twice
  // must be harmless.
  void TearDown() override {
    JSoundSystem::Destroy();
    JFileSystem::Destroy();
  }
  ScratchDir dir;
  std::vector<std::string> log;
  JSoundSystem* sound = nullptr;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(SoundSystemTest, SlotsFillInOrderAndAMissingFileStillTakesOne) {
  dir.Write("sound/a.wav", "SOUND a");
  dir.Write("sound/junk.wav", "not a sound");
  Start();
  EXPECT_EQ(sound->GetSfxVolume(), 50);
  EXPECT_EQ(sound->GetMusicVolume(), 50);
  EXPECT_EQ(sound->LoadSample("a.wav", "sound"), 0);
  // The call returns -1 but slot 1 is used up, which is why the next file gets 2. A file that is
  // found but cannot be decoded still returns its slot.
  EXPECT_EQ(sound->LoadSample("missing.wav", "sound"), -1);
  EXPECT_EQ(sound->LoadSample("junk.wav", "sound"), 2);
  ASSERT_NE(sound->GetSample(1), nullptr);
  EXPECT_EQ(sound->GetSample(1)->sample, nullptr);
  EXPECT_EQ(sound->GetSample(2)->sample, nullptr);
  // Slots 3 to 99 fill the table of 100.
  for (int i = 3; i < 100; ++i) EXPECT_EQ(sound->LoadSample("a.wav", "sound"), i);
  EXPECT_EQ(sound->LoadSample("a.wav", "sound"), -1);  // the 101st

  log.clear();
  sound->FreeAllSamples();
  // 100 slots less the missing file and the junk file leave 98.
  EXPECT_EQ(log.size(), 98u);  // one free per decoded sample, no stops
  EXPECT_EQ(log[0], "free 1");
  EXPECT_EQ(sound->LoadSample("a.wav", "sound"), 0);
}

TEST_F(SoundSystemTest, PlaysSetTheMasterVolumeFirstAndOverlap) {
  dir.Write("sound/a.wav", "SOUND a");
  dir.Write("sound/junk.wav", "junk");
  Start();
  sound->LoadSample("a.wav", "sound");
  sound->LoadSample("junk.wav", "sound");
  log.clear();
  sound->PlaySample(0);
  sound->PlaySample(0);
  sound->PlaySample(1);  // no sample: only the volume
  sound->PlaySample(-1);
  sound->PlaySample(100);
  sound->PlaySample(50);  // a free slot
  // Negative, too large and unused slots return before the volume is set, so the third volume
  // entry comes from slot 1.
  EXPECT_EQ(log, (Log{"volume 50", "play 1 once", "volume 50", "play 1 once", "volume 50"}));
  // The slot keeps the channel of its latest play only: the two plays got 0 and 1.
  EXPECT_EQ(sound->GetSample(0)->channel, 1);

  log.clear();
  sound->SetSfxVolume(0);
  sound->SetMusicVolume(80);  // changes nothing that is heard
  sound->PlayMusic(true);     // no tune: only the volume
  // One entry for each call. Setting the music volume sends the effects volume again, so the
  // master stays at 0.
  EXPECT_EQ(log, (Log{"volume 0", "volume 0", "volume 0"}));
  EXPECT_EQ(sound->GetMusicVolume(), 80);
}

TEST_F(SoundSystemTest, TheTuneIsLoadedReplacedStoppedAndFreed) {
  dir.Write("music/one.mp3", "SOUND one");
  dir.Write("music/two.mp3", "SOUND two");
  Start();
  sound->LoadMusic("one.mp3", "music");
  sound->PlayMusic(true);
  sound->LoadMusic("two.mp3", "music");  // the first tune is stopped and freed, not leaked
  sound->PlayMusic(false);
  sound->FreeMusic();
  // The tune is already gone, so this adds nothing to the log.
  sound->FreeMusic();
  sound->LoadMusic("missing.mp3", "music");
  ASSERT_NE(sound->GetMusic(), nullptr);
  // A failed load still leaves a music object, just without a sample, so the last play only sets
  // the volume.
  EXPECT_EQ(sound->GetMusic()->sample, nullptr);
  sound->PlayMusic(true);
  EXPECT_EQ(log, (Log{"load SOUND one", "volume 50", "play 1 loop", "stop 0 1", "free 1", "load SOUND two",
                      "volume 50", "play 2 once", "stop 1 2", "free 2", "volume 50"}));
}

TEST_F(SoundSystemTest, ShutdownStopsEverySlotThenClosesOnce) {
  dir.Write("sound/a.wav", "SOUND a");
  dir.Write("music/t.mp3", "SOUND t");
  Start();
  sound->LoadSample("a.wav", "sound");
  sound->LoadSample("a.wav", "sound");
  sound->PlaySample(1);
  sound->LoadMusic("t.mp3", "music");
  log.clear();
  JSoundSystem::Destroy();
  // All slots are stopped before the first is freed, and the tune follows. Slot 0 was never played
  // and so has channel -1; slot 1 played on channel 0.
  EXPECT_EQ(log, (Log{"stop -1 1", "stop 0 2", "free 1", "free 2", "stop -1 3", "free 3", "close"}));
}

TEST_F(SoundSystemTest, WithoutAnAudioDeviceLoadsTakeSlotsAndNothingPlays) {
  dir.Write("sound/a.wav", "SOUND a");
  dir.Write("music/t.mp3", "SOUND t");
  Start(false);
  EXPECT_FALSE(sound->IsEnabled());
  EXPECT_EQ(sound->LoadSample("a.wav", "sound"), 0);
  EXPECT_EQ(sound->GetSample(0)->sample, nullptr);
  // A missing file is still told apart from one that is found, even with no device.
  EXPECT_EQ(sound->LoadSample("missing.wav", "sound"), -1);
  sound->PlaySample(0);
  sound->LoadMusic("t.mp3", "music");
  sound->PlayMusic(true);
  sound->SetSfxVolume(10);
  JSoundSystem::Destroy();
  // After a failed open the backend gets no further call, not even a close.
  EXPECT_TRUE(log.empty());
}

// The real SDL_mixer backend on the dummy audio driver, with the mixed output read back.
namespace {

// A 16-bit mono PCM WAV of a square wave.
std::string SquareWav(int rate, double seconds, int16_t amplitude) {
  const uint32_t frames = static_cast<uint32_t>(rate * seconds);
  std::string w;
  // WAV fields are little-endian, so the lowest byte is written first.
  auto u32 = [&w](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&w](uint16_t v) { w.push_back(static_cast<char>(v)); w.push_back(static_cast<char>(v >> 8)); };
  w += "RIFF";
  // The RIFF size leaves out its own 8 bytes: 36 bytes of header follow it, then 2 bytes for each
  // frame.
  u32(36 + frames * 2);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(frames * 2);
  // The sign flips every 50 frames, which at 44100 Hz is a 441 Hz tone. Each sample has the full
  // amplitude, so the measured peak follows the volume directly.
  for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
  return w;
}

// Shared between the test and the mixer's callback, which runs on the audio thread.
std::atomic<int> gPeak{0};
void TrackPeak(void*, Uint8* stream, int len) {
  const int16_t* s = reinterpret_cast<const int16_t*>(stream);
  int peak = gPeak.load();
  // The length is in bytes and the samples are 16-bit, hence half as many. Widening to int first
  // lets -32768 be negated without overflow.
  for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  gPeak.store(peak);
}

// The loudest sample mixed during the next while.
int PeakOver(int ms) {
  SDL_Delay(40);  // let what was queued before drain
  // Reset only after the wait, so sound mixed under the earlier volume does not count.
  gPeak.store(0);
  SDL_Delay(static_cast<Uint32>(ms));
  return gPeak.load();
}

}  // namespace

class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough to outlast every measurement of a test even on a loaded machine.
    dir.Write("sound/tone.wav", SquareWav(44100, 5.0, 8000));
    dir.Write("sound/short.wav", SquareWav(44100, 0.1, 8000));
    dir.Write("sound/junk.wav", "definitely not a sound");
    JSoundSystem::SetNextBackend(nullptr);
    sound = JSoundSystem::GetInstance();
    ASSERT_TRUE(sound->IsEnabled()) << SDL_GetError();
    Mix_SetPostMix(TrackPeak, nullptr);
  }
  void TearDown() override {
    // The hook is removed before the mixer is shut down.
    Mix_SetPostMix(nullptr, nullptr);
    JSoundSystem::Destroy();
    JFileSystem::Destroy();
  }
  ScratchDir dir;
  JSoundSystem* sound = nullptr;
};

TEST_F(MixerSoundTest, PlaysAndStopsOnTheDummyDriver) {
  const int tone = sound->LoadSample("tone.wav", "sound");
  ASSERT_GE(tone, 0);
  ASSERT_NE(sound->GetSample(tone)->sample, nullptr);
  const int junk = sound->LoadSample("junk.wav", "sound");
  ASSERT_GE(junk, 0);
  EXPECT_EQ(sound->GetSample(junk)->sample, nullptr);
  sound->PlaySample(junk);
  // With -1 the mixer returns the number of channels playing, so 0 means the undecodable sample
  // started nothing.
  EXPECT_EQ(Mix_Playing(-1), 0);

  sound->PlaySample(tone);
  sound->PlaySample(tone);
  EXPECT_EQ(Mix_Playing(-1), 2);  // two overlapping instances
  EXPECT_GT(PeakOver(100), 0);
  sound->FreeAllSamples();  // cuts what still plays
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerSoundTest, TheMasterVolumeScalesEffectsAndTheTune) {
  const int tone = sound->LoadSample("tone.wav", "sound");
  sound->PlaySample(tone);
  const int half = PeakOver(100);
  EXPECT_GT(half, 2000);
  EXPECT_LT(half, 6000);  // 50 of 100 is about half of the 8000 amplitude
  sound->SetSfxVolume(100);
  EXPECT_GT(PeakOver(100), 6000);
  sound->SetSfxVolume(0);
  EXPECT_EQ(PeakOver(100), 0);
  sound->SetMusicVolume(100);  // the music volume alone is never heard
  EXPECT_EQ(PeakOver(100), 0);

  sound->LoadMusic("tone.wav", "sound");
  sound->PlayMusic(true);
  // The tune is playing at full music volume, yet the effects volume of 0 silences it too.
  EXPECT_EQ(PeakOver(100), 0);
  // Raising the effects volume is heard at once in what is already playing; no new play is needed.
  sound->SetSfxVolume(50);
  EXPECT_GT(PeakOver(100), 2000);
}

TEST_F(MixerSoundTest, ALoopingTuneOutlastsItsLengthAndFreeingItStopsOnlyIt) {
  sound->LoadMusic("short.wav", "sound");
  sound->PlayMusic(true);
  // Three times the length of the short file: a looping tune is still playing by then, and one
  // played once has ended.
  SDL_Delay(300);
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound->FreeMusic();
  EXPECT_EQ(Mix_Playing(-1), 0);

  // A tune played once ends; freeing it later must not cut an effect that took its channel.
  sound->LoadMusic("short.wav", "sound");
  sound->PlayMusic(false);
  SDL_Delay(300);
  EXPECT_EQ(Mix_Playing(-1), 0);
  const int tone = sound->LoadSample("tone.wav", "sound");
  sound->PlaySample(tone);
  // The mixer has given the effect the channel the tune used, and the music object still remembers
  // that number. Stopping by channel number alone would silence the effect, and the count below
  // would be 0.
  EXPECT_EQ(sound->GetSample(tone)->channel, sound->GetMusic()->channel);
  sound->FreeMusic();
  EXPECT_EQ(Mix_Playing(-1), 1);
}
