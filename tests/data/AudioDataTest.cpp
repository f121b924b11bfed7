// The generated sound effects and tunes in the run folder: every file the sound and music tables
// name exists, is the format its name says, decodes with the mixer the game uses, and is clean:
// peak near -3 dBFS, no DC, no clicks at the ends, effects short (exclusive ones shorter than
// their lock), looping tunes a whole number of bars that join without a gap or a jump.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/Scratch.h"

namespace {

const std::string kRun = BRAK_RUN_DIR;

struct EffectFile {
  const char* name;
  int lockFrames;  // 0 when the sound may overlap itself
};

// Every distinct file of the sound table; the exclusive entries lock for 13 or 23 frames.
const EffectFile kEffects[] = {
    {"brakmolen_playscreen_explode.wav", 0},
    {"brakmolen_playscreen_bullet_prickly_ball_explode.wav", 0},
    {"brakmolen_playscreen_switch_weapon_grenade.wav", 0},
    {"brakmolen_playscreen_switch_weapon_stick.wav", 0},
    {"brakmolen_playscreen_switch_weapon_to_cannon.wav", 0},
    {"brakmolen_playscreen_switch_weapon_to_gun.wav", 0},
    {"brakmolen_playscreen_fire_weapon_grenade.wav", 13},
    {"brakmolen_playscreen_switch_weapon_prickly_ball.wav", 0},
    {"brakmolen_playscreen_switch_weapon_banana.wav", 0},
    {"brakmolen_playscreen_switch_weapon_hadouken.wav", 0},
    {"brakmolen_playscreen_switch_weapon_blood_sucker.wav", 0},
    {"brakmolen_playscreen_switch_weapon_food.wav", 0},
    {"brakmolen_playscreen_fire_weapon_stick.wav", 0},
    {"brakmolen_playscreen_fire_weapon_cannon.wav", 0},
    {"brakmolen_playscreen_fire_weapon_gun.wav", 0},
    {"brakmolen_playscreen_fire_weapon_brick_creator.wav", 0},
    {"brakmolen_playscreen_fire_weapon_exchange.wav", 0},
    {"brakmolen_playscreen_fire_weapon_hadouken.wav", 0},
    {"brakmolen_playscreen_fire_weapon_shoryuken.wav", 0},
    {"brakmolen_playscreen_fire_weapon_blood_sucker.wav", 0},
    {"brakmolen_playscreen_fire_weapon_food.wav", 0},
    {"brakmolen_playscreen_bullet_grenade_collide_with_brick.wav", 0},
    {"brakmolen_playscreen_bullet_prickly_ball_collide_with_brick.wav", 0},
    {"brakmolen_playscreen_bullet_nail_collide_with_brick.wav", 0},
    {"brakmolen_playscreen_bullet_gun_collide_with_character.wav", 0},
    {"brakmolen_playscreen_bullet_treasure_collide_with_brick.wav", 0},
    {"brakmolen_playscreen_bullet_grenade_collide_with_character.wav", 13},
    {"brakmolen_playscreen_bullet_stick_collide_with_character.wav", 0},
    {"brakmolen_playscreen_bullet_prickly_ball_collide_with_character.wav", 0},
    {"brakmolen_playscreen_bullet_banana_collide_with_character.wav", 0},
    {"brakmolen_playscreen_bullet_worm_walk.wav", 13},
    {"brakmolen_playscreen_bullet_worm_explode.wav", 0},
    {"brakmolen_playscreen_weapon_box_explode.wav", 0},
    {"brakmolen_playscreen_bullet_treasure_pick_up.wav", 0},
    {"brakmolen_playscreen_buy_weapon.wav", 0},
    {"brakmolen_playscreen_hurt_by_explode.wav", 0},
    {"brakmolen_playscreen_hurt_by_gun.wav", 0},
    {"brakmolen_playscreen_dying_by_explode.wav", 0},
    {"brakmolen_playscreen_dying_by_stick.wav", 0},
    {"brakmolen_playscreen_brick_hurt.wav", 0},
    {"brakmolen_playscreen_brick_break.wav", 0},
    {"brakmolen_playscreen_walking.wav", 23},
    {"brakmolen_playscreen_jump.wav", 0},
    {"brakmolen_playscreen_increase_life.wav", 0},
    {"brakmolen_playscreen_save_rescue.wav", 0},
    {"brakmolen_playscreen_roar.wav", 0},
    {"brakmolen_playscreen_dancing.wav", 0},
    {"brakmolen_playscreen_angry.wav", 0},
    {"brakmolen_playscreen_sliding_brick_collide_with_brick.wav", 0},
    {"brakmolen_button_click.wav", 0},
};

struct TuneFile {
  const char* name;
  bool loops;
  double seconds;  // looping tunes: bars x beats per bar x 60 / tempo; one-shots: the longest allowed
};

const TuneFile kTunes[] = {
    {"Brakmolen1 09-12 Complete.mp3", true, 24 * 4 * 60.0 / 132},
    {"Brakmolen2 09-18 Complete.mp3", true, 20 * 4 * 60.0 / 120},
    {"Brakmolen-Main 10-13 Complete.mp3", true, 24 * 4 * 60.0 / 144},
    {"Brakmolen Main 09-24 Complete.mp3", true, 16 * 4 * 60.0 / 112},
    {"Brakmolen-Menu 10-13 Complete.mp3", true, 16 * 4 * 60.0 / 104},
    {"win.mp3", false, 8.0},
    {"lose.mp3", false, 6.0},
    {"gumb.mp3", true, 16 * 4 * 60.0 / 126},
    {"Pellamor_01.mp3", true, 16 * 3 * 60.0 / 96},
};

constexpr int kMixRate = 44100;

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

struct Pcm {
  int rate = 0;
  std::vector<int16_t> s;
  double Seconds() const { return rate ? static_cast<double>(s.size()) / rate : 0.0; }
  double Peak(size_t from, size_t to) const {
    int m = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::abs(static_cast<int>(s[i])));
    return m / 32768.0;
  }
  double Peak() const { return Peak(0, s.size()); }
  double Mean() const {
    double sum = 0.0;
    for (int16_t v : s) sum += v;
    return s.empty() ? 0.0 : sum / s.size() / 32768.0;
  }
};

// Parses a canonical RIFF/WAVE file; fails the test when it is not 16-bit mono PCM.
Pcm ReadWav(const std::string& b) {
  Pcm out;
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return out;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
  EXPECT_EQ(Le(b, 34, 2), 16u) << "16-bit";
  out.rate = static_cast<int>(Le(b, 24, 4));
  EXPECT_TRUE(out.rate == 22050 || out.rate == 44100) << out.rate;
  EXPECT_EQ(b.substr(36, 4), "data");
  const uint32_t bytes = Le(b, 40, 4);
  EXPECT_EQ(bytes + 44u, b.size());
  if (b.substr(36, 4) != "data" || bytes + 44u > b.size()) return out;
  out.s.resize(bytes / 2);
  std::memcpy(out.s.data(), b.data() + 44, out.s.size() * 2);
  return out;
}

// The mixer opened the way the game opens it, but mono so decoded chunks read as plain samples.
class MixerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    ASSERT_EQ(rate, kMixRate);
    ASSERT_EQ(channels, 1);
    ASSERT_EQ(format, AUDIO_S16SYS);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  // Decodes a file's bytes from memory as the game does; empty when the mixer refuses them.
  static Pcm Decode(const std::string& bytes) {
    Pcm out;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    EXPECT_NE(chunk, nullptr) << Mix_GetError();
    if (!chunk) return out;
    out.rate = kMixRate;
    out.s.resize(chunk->alen / 2);
    std::memcpy(out.s.data(), chunk->abuf, out.s.size() * 2);
    Mix_FreeChunk(chunk);
    return out;
  }
};

// No click at either end: the very first and last samples are near silence and the few
// milliseconds at each end are well under the peak.
void ExpectQuietEnds(const Pcm& p) {
  ASSERT_GT(p.s.size(), 100u);
  EXPECT_LT(std::abs(p.s.front()), 330);
  EXPECT_LT(std::abs(p.s.back()), 330);
  const size_t edge = static_cast<size_t>(p.rate * 0.0005);
  EXPECT_LT(p.Peak(0, edge), 0.5 * p.Peak()) << "start";
  EXPECT_LT(p.Peak(p.s.size() - edge, p.s.size()), 0.5 * p.Peak()) << "end";
}

TEST(SoundFiles, EveryEffectIsShortCleanMonoPcm) {
  for (const EffectFile& e : kEffects) {
    SCOPED_TRACE(e.name);
    const std::string bytes = testsupport::ReadFileBytes(kRun + "/sound/" + e.name);
    ASSERT_FALSE(bytes.empty()) << "missing";
    const Pcm p = ReadWav(bytes);
    ASSERT_FALSE(p.s.empty());
    EXPECT_GT(p.Seconds(), 0.03);
    EXPECT_LT(p.Seconds(), 1.6);
    if (e.lockFrames > 0) {
      EXPECT_LT(p.Seconds(), e.lockFrames / 60.0) << "outlasts its lock";
    }
    EXPECT_NEAR(Db(p.Peak()), -3.0, 0.2);
    EXPECT_LT(std::fabs(p.Mean()), 0.005) << "DC";
    ExpectQuietEnds(p);
  }
}

TEST(SoundFiles, EffectsAreDistinct) {
  std::vector<std::string> seen;
  for (const EffectFile& e : kEffects) {
    const std::string bytes = testsupport::ReadFileBytes(kRun + "/sound/" + e.name);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0) << e.name << " repeats another effect";
    seen.push_back(bytes);
  }
}

TEST_F(MixerTest, EveryEffectDecodesToItsOwnSamples) {
  for (const EffectFile& e : kEffects) {
    SCOPED_TRACE(e.name);
    const std::string bytes = testsupport::ReadFileBytes(kRun + "/sound/" + e.name);
    ASSERT_FALSE(bytes.empty());
    const Pcm wav = ReadWav(bytes);
    const Pcm mixed = Decode(bytes);
    EXPECT_NEAR(mixed.Seconds(), wav.Seconds(), 0.002);
    if (wav.rate == kMixRate) {
      EXPECT_EQ(mixed.s, wav.s);
    }
  }
}

TEST_F(MixerTest, EveryTuneIsRealMp3AndDecodes) {
  for (const TuneFile& t : kTunes) {
    SCOPED_TRACE(t.name);
    const std::string bytes = testsupport::ReadFileBytes(kRun + "/music/" + t.name);
    ASSERT_GT(bytes.size(), 1000u) << "missing";
    // An MPEG-1 layer III frame header at the start (the LAME tag frame).
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]) & 0xFE, 0xFA);
    const Pcm p = Decode(bytes);
    ASSERT_FALSE(p.s.empty());
    EXPECT_NEAR(Db(p.Peak()), -3.0, 1.5);
    EXPECT_LT(std::fabs(p.Mean()), 0.005) << "DC";
    if (t.loops) {
      // The decoder trims the encoder's delay and padding, so the loop is exactly its bars long.
      EXPECT_NEAR(p.Seconds(), t.seconds, 0.002);
      EXPECT_GT(p.Seconds(), 20.0);
      EXPECT_LT(p.Seconds(), 90.0);
    } else {
      EXPECT_GT(p.Seconds(), 1.5);
      EXPECT_LT(p.Seconds(), t.seconds);
      ExpectQuietEnds(p);
    }
  }
}

TEST_F(MixerTest, LoopingTunesJoinWithoutAJump) {
  for (const TuneFile& t : kTunes) {
    if (!t.loops) continue;
    SCOPED_TRACE(t.name);
    const Pcm p = Decode(testsupport::ReadFileBytes(kRun + "/music/" + t.name));
    ASSERT_GT(p.s.size(), 1000u);
    // The step from the last sample back to the first is no bigger than the steps the music
    // itself takes around the join; and the join is not a silent gap.
    const size_t edge = static_cast<size_t>(p.rate * 0.05);
    int localStep = 0;
    for (size_t i = 1; i < edge; ++i) {
      localStep = std::max(localStep, std::abs(p.s[i] - p.s[i - 1]));
      const size_t j = p.s.size() - i;
      localStep = std::max(localStep, std::abs(p.s[j] - p.s[j - 1]));
    }
    EXPECT_LE(std::abs(p.s.front() - p.s.back()), localStep);
    EXPECT_GT(p.Peak(0, edge) + p.Peak(p.s.size() - edge, p.s.size()), 0.01) << "silent join";
  }
}

}  // namespace
