/*
 * Checks the particle engine by building small effects as XML text, parsing them, and comparing
 * particle counts, positions, channel values and emitter state with figures worked out by hand. A
 * shared fixture seeds the random generator before each test and destroys the particle-system and
 * file-system singletons after it. Some tests start an effect through the particle system and step
 * it in frames of 1/60 s, which also covers how effects are listed and removed. Others start the
 * effect directly and update its emitter by hand, so nothing but that emitter is at work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/JFileSystem.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleEmitter.h"
#include "engine/JParticleSystem.h"
#include "engine/JRandom.h"
#include "support/Scratch.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An effect of one emitter: the settings attributes, the quantity keys and extra parameters.
std::string OneEmitter(const std::string& life, const std::string& settings, const std::string& quantity,
                       const std::string& extra = "") {
  // The default particle life of 100 outlasts the longest run here, so a count shows how many were
  // emitted. The extra parameters come last, and tests rely on that: a second lifex there replaces
  // this one.
  return "<effect><emitter life=\"" + life + "\"><param name=\"settings\" " + settings +
         "/><param name=\"quantity\">" + quantity +
         "</param><param name=\"lifex\" base=\"100\" max=\"100\"/>"
         "<param name=\"speed\"><key lifeslice=\"0\" value=\"1\"/></param>" +
         extra + "</emitter></effect>";
}

std::string Key(float t, float v) {
  return "<key timeslice=\"" + std::to_string(t) + "\" value=\"" + std::to_string(v) + "\"/>";
}

class ParticleTest : public ::testing::Test {
 protected:
  // A fixed seed makes the randomly chosen values the same in every run.
  void SetUp() override { JSeedRandom(1234); }
  void TearDown() override {
    // The member effect is destroyed only after TearDown, so an effect that is still listed
    // outlives the particle system it was started on.
    JParticleSystem::Destroy();
    JFileSystem::Destroy();
  }
  JParticleEmitter* Make(const std::string& xml) {
    effect.Parse(xml);
    // EXPECT is used because a gtest ASSERT cannot return from a function that has a result. The
    // returned emitter belongs to the fixture's effect and is valid only as long as that effect
    // keeps it.
    EXPECT_GE(effect.GetEmitterCount(), 1);
    return effect.GetEmitter(0);
  }
  // Runs the effect through the particle system for some seconds of frames.
  void Run(float seconds) {
    // Rounded, not truncated: a quotient that lands just under 60 would otherwise lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) JParticleSystem::GetInstance()->Update(kFrame);
  }
  JParticleEffect effect{nullptr};
};

}  // namespace

// The quantity is both the size of the burst at the start and the rate per second after it: 30 at
// once, 30 + 30 = 60 after one second, 90 after two. The tolerance of 1 covers the fraction of a
// particle that summed frame times can leave over.
TEST_F(ParticleTest, ContinuousEmitterBurstsThenEmitsAtItsRate) {
  JParticleEmitter* e = Make(OneEmitter("1", "mode=\"CONTINUOUS\"", Key(0, 30)));
  JParticleSystem::GetInstance()->StartEffect(&effect);
  EXPECT_EQ(e->ActiveParticleCount(), 30);
  Run(1.0f);
  EXPECT_NEAR(e->ActiveParticleCount(), 60, 1);
  Run(1.0f);
  EXPECT_NEAR(e->ActiveParticleCount(), 90, 1);

  // With life 0 the timer is reset at every update: only the burst.
  JParticleEffect burstOnly(nullptr);
  burstOnly.Parse(OneEmitter("0", "mode=\"CONTINUOUS\"", Key(0, 30)));
  JParticleSystem::GetInstance()->StartEffect(&burstOnly);
  Run(1.0f);
  EXPECT_EQ(burstOnly.GetEmitter(0)->ActiveParticleCount(), 30);
  EXPECT_TRUE(burstOnly.GetEmitter(0)->mEmitting);
}

TEST_F(ParticleTest, OnceEndsALifeAfterTheLastEmissionNotAfterTheStart) {
  // The quantity falls from 50 to 0, so emission stops early in the run. At 2.2 s a life of 2
  // counted from the start would already be over, yet the emitter must still be on. Being off at
  // 2.8 s puts the last emission between 0.2 and 0.8 s.
  JParticleEmitter* e = Make(OneEmitter("2", "mode=\"ONCE\"", Key(0, 50) + Key(0.5f, 0)));
  JParticleSystem::GetInstance()->StartEffect(&effect);
  Run(2.2f);
  EXPECT_TRUE(e->mEmitting);
  Run(0.6f);
  EXPECT_FALSE(e->mEmitting);
}

// The quantity drops from 5 to 0 within 0.01, less than one frame, so the counts are whole bursts
// of 5. REPEAT with life 0 gives one burst at the start and one in each of 3 updates, 4 x 5 = 20.
// NTIMES with 3 gives 15, and a repeat count of 0 acts like 1.
TEST_F(ParticleTest, RepeatNTimesAndOnceStartBursts) {
  struct Case {
    std::string life, settings;
    float seconds;
    int particles;
    bool emitting;
  } cases[] = {
      {"0", "mode=\"REPEAT\"", 3 * kFrame, 20, true},  // a new burst at every update
      {"0.5", "mode=\"NTIMES\" repeat_count=\"3\"", 2.0f, 15, false},
      {"0.5", "mode=\"NTIMES\" repeat_count=\"1\"", 2.0f, 5, false},
      {"0.5", "mode=\"NTIMES\" repeat_count=\"0\"", 2.0f, 5, false},
      {"0.5", "mode=\"ONCE_START\"", kFrame, 5, false},
  };
  for (const Case& c : cases) {
    JParticleEffect fx(nullptr);
    fx.Parse(OneEmitter(c.life, c.settings, Key(0, 5) + Key(0.01f, 0)));
    JParticleSystem::GetInstance()->StartEffect(&fx);
    Run(c.seconds);
    EXPECT_EQ(fx.GetEmitter(0)->ActiveParticleCount(), c.particles) << c.settings;
    EXPECT_EQ(fx.GetEmitter(0)->mEmitting, c.emitting) << c.settings;
    // Empties the system before fx goes out of scope, so the next case starts with nothing listed.
    JParticleSystem::GetInstance()->ClearAll();
  }
}

TEST_F(ParticleTest, EvenSpreadingOnACircleAndALine) {
  JParticleEmitter* circle =
      Make(OneEmitter("1", "type=\"CIRCLE\" even=\"1\" width=\"10\" height=\"10\"", Key(0, 4),
                      "<param name=\"speedx\" base=\"20\" max=\"20\"/>"));
  effect.SetPosition(100, 50);
  // Started without the particle system and never updated, so the particles are seen exactly where
  // they were born.
  effect.Start();
  const std::vector<JParticle*>& ps = circle->Particles();
  ASSERT_EQ(ps.size(), 4u);
  // Four particles on a circle stand 90 degrees apart, and the width of 10 acts as the radius.
  // Screen y grows downward, so the second one lies below the centre. An outward speed of 20 on an
  // offset of length 10 gives a velocity of twice the offset.
  const float expected[4][2] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ps[i]->mPos.x - 100, expected[i][0], 1e-4) << i;
    EXPECT_NEAR(ps[i]->mPos.y - 50, expected[i][1], 1e-4) << i;
    EXPECT_NEAR(ps[i]->mVelocity.x, 2 * expected[i][0], 1e-4) << i;  // thrown outward
    EXPECT_NEAR(ps[i]->mVelocity.y, 2 * expected[i][1], 1e-4) << i;
  }

  JParticleEffect line(nullptr);
  line.Parse(OneEmitter("1", "type=\"HORIZONTAL\" even=\"1\" width=\"8\"", Key(0, 4)));
  line.Start();
  std::vector<float> xs;
  for (JParticle* p : line.GetEmitter(0)->Particles()) xs.push_back(p->mPos.x);
  // A width of 8 shared by 4 particles gives steps of 2 from the left end at -4. The right end,
  // +4, stays empty.
  EXPECT_EQ(xs, (std::vector<float>{-4, -2, 0, 2}));
}

TEST_F(ParticleTest, RandomOffsetsAreWholeAndRepeatWithTheSeed) {
  const std::string xml = OneEmitter("1", "type=\"AREA\" width=\"7\" height=\"4\"", Key(0, 200),
                                     "<param name=\"speedx\" base=\"10\" max=\"30\"/>"
                                     "<param name=\"anglex\" base=\"0\" max=\"360\"/>");
  auto positions = [&xml](float seconds) {
    // Reseeding inside the helper gives each call the same random sequence, so runs of different
    // length can be compared particle by particle.
    JSeedRandom(99);
    JParticleEffect fx(nullptr);
    fx.Parse(xml);
    fx.Start();
    for (float t = 0; t < seconds; t += kFrame) fx.GetEmitter(0)->Update(kFrame);
    std::vector<float> out;
    for (JParticle* p : fx.GetEmitter(0)->Particles()) {
      out.push_back(p->mPos.x);
      out.push_back(p->mPos.y);
    }
    return out;
  };
  const std::vector<float> start = positions(0);
  // 200 particles with two coordinates each. Widths and heights are halved in whole pixels: 7
  // gives x from -3 to 3, while the even height 4 gives y from -2 to 1.
  ASSERT_EQ(start.size(), 400u);
  for (size_t i = 0; i < start.size(); i += 2) {
    EXPECT_EQ(start[i], std::floor(start[i]));
    EXPECT_GE(start[i], -3);
    EXPECT_LE(start[i], 3);
    EXPECT_GE(start[i + 1], -2);
    EXPECT_LE(start[i + 1], 1);
  }
  const std::vector<float> later = positions(0.5f);
  EXPECT_EQ(later, positions(0.5f));
  EXPECT_NE(later, start);
  // Every particle of the burst moved between 10 and 30 pixels per second.
  ASSERT_EQ(later.size(), 512u);  // the burst, then the steady rate until the pool is full
  // The burst still fills the first 200 places, in the same order, because no particle dies within
  // half a second. Index i therefore means the same particle in both lists. The factors 0.49 and
  // 0.51 leave room around the half second of travel.
  for (size_t i = 0; i < start.size(); i += 2) {
    const float d = std::hypot(later[i] - start[i], later[i + 1] - start[i + 1]);
    EXPECT_GE(d, 10 * 0.49f);
    EXPECT_LE(d, 30 * 0.51f);
  }
}

TEST_F(ParticleTest, ChannelsRunOverTheParticlesLife) {
  // Two lives show that channel keys are fractions of the particle's own life: alpha is 0.5 after
  // 15 frames of a 0.5 s life and after 60 frames of a 2 s life. At 30 pixels per second the
  // particle has then fallen 7.5 or 30 pixels.
  for (float life : {0.5f, 2.0f}) {
    JParticleEffect fx(nullptr);
    fx.Parse(OneEmitter("1", "mode=\"ONCE_START\"", Key(0, 1),
                        "<param name=\"lifex\" base=\"" + std::to_string(life) + "\" max=\"" + std::to_string(life) +
                            "\"/><param name=\"alpha\"><key lifeslice=\"0\" value=\"1\"/>"
                            "<key lifeslice=\"1\" value=\"0\"/></param>"
                            "<param name=\"anglex\" base=\"90\" max=\"90\"/><param name=\"speedx\" base=\"30\" max=\"30\"/>"));
    fx.Start();
    JParticle* p = fx.GetEmitter(0)->Particles().at(0);
    EXPECT_NEAR(p->mVelocity.x, 0, 1e-4);  // 90 degrees: straight down the screen
    EXPECT_NEAR(p->mVelocity.y, 30, 1e-4);
    const int frames = static_cast<int>(std::lround(life / 2 / kFrame));
    for (int i = 0; i < frames; ++i) fx.GetEmitter(0)->Update(kFrame);
    EXPECT_NEAR(p->mData[kFieldAlpha].mValue, 0.5f, 0.02f) << life;
    EXPECT_NEAR(p->mPos.y, 30 * life / 2, 0.1f) << life;
    EXPECT_TRUE(p->mActive);
    // One frame beyond the second half, so that rounding in the summed frame times cannot leave
    // the particle just short of its end. The pointer is still read after the particle has gone
    // inactive.
    for (int i = 0; i < frames + 1; ++i) fx.GetEmitter(0)->Update(kFrame);
    EXPECT_FALSE(p->mActive);
    EXPECT_NEAR(p->mData[kFieldAlpha].mValue, 0.0f, 0.02f);
  }
}

// With two keys at the same time the later one wins, so the channel starts at 3 with rate 0. The
// next segment rises from 3 to 5 in 0.5, hence the rate of 4. Dividing by the empty segment's
// length would give an infinite rate.
TEST_F(ParticleTest, ZeroLengthSegmentsAndZeroLivesTakeTheKeyValue) {
  JParticleData d;
  d.AddKey(0.5f, 1);
  d.AddKey(0.5f, 3);  // no time between the keys
  d.AddKey(1.0f, 5);
  d.Init();
  EXPECT_FLOAT_EQ(d.mValue, 3);
  EXPECT_FLOAT_EQ(d.mRate, 0);
  d.Update(0.25f);
  EXPECT_TRUE(std::isfinite(d.mValue));
  EXPECT_FLOAT_EQ(d.mRate, 4);

  // A particle of life 0 has every channel's time scale 0.
  JParticleEffect fx(nullptr);
  fx.Parse(OneEmitter("1", "mode=\"ONCE_START\"", Key(0, 3),
                      "<param name=\"lifex\" base=\"0\" max=\"0\"/><param name=\"alpha\"><key lifeslice=\"0\" "
                      "value=\"1\"/><key lifeslice=\"1\" value=\"0\"/></param>"));
  fx.Start();
  // A zero time step on a zero life is the case where 0 / 0 could turn a channel or a position
  // into NaN.
  fx.GetEmitter(0)->Update(0.0f);
  for (JParticle* p : fx.GetEmitter(0)->Particles()) {
    for (const JParticleData& c : p->mData) EXPECT_TRUE(std::isfinite(c.mValue) && std::isfinite(c.mRate));
    EXPECT_TRUE(std::isfinite(p->mPos.x) && std::isfinite(p->mPos.y));
  }

  JParticleData many;
  for (int i = 0; i < 12; ++i) many.AddKey(static_cast<float>(i), 1);
  // Keys beyond the eighth are dropped without an error.
  EXPECT_EQ(many.mKeyCount, 8);
}

// The sixth emitter is dropped at parsing, so index 5 yields null. A burst of 1000 stops at the
// pool's 256 particles.
TEST_F(ParticleTest, PoolAndEmitterLimits) {
  std::string six = "<effect>";
  for (int i = 0; i < 6; ++i) six += "<emitter life=\"1\"><param name=\"quantity\">" + Key(0, 1000) + "</param></emitter>";
  six += "</effect>";
  effect.Parse(six);
  EXPECT_EQ(effect.GetEmitterCount(), 5);
  effect.Start();
  EXPECT_EQ(effect.GetEmitter(0)->Particles().size(), 256u);
  EXPECT_EQ(effect.GetEmitter(5), nullptr);
}

TEST_F(ParticleTest, AFinishedEffectLeavesTheListOneUpdateAfterItsLastParticle) {
  Make(OneEmitter("1", "mode=\"ONCE_START\"", Key(0, 3), "<param name=\"lifex\" base=\"0.1\" max=\"0.1\"/>"));
  JParticleSystem* ps = JParticleSystem::GetInstance();
  ps->StartEffect(&effect);
  // The second start adds another burst of 3 to the live particles, which makes the 6 expected
  // below.
  ps->StartEffect(&effect);  // started again, listed once
  EXPECT_EQ(ps->Effects().size(), 1u);
  EXPECT_EQ(effect.mParticleSystem, ps);
  EXPECT_EQ(effect.GetEmitter(0)->ActiveParticleCount(), 6);
  int updates = 0;
  // The effect's system pointer turns null when it leaves the list, which ends the loop. The cap
  // of 100 keeps a failure from looping forever.
  while (effect.mParticleSystem && updates < 100) {
    ps->Update(kFrame);
    ++updates;
  }
  EXPECT_EQ(updates, 8);  // 6 frames of 1/60 s use up 0.1 s, then one update sees no live particle
  EXPECT_TRUE(effect.Done());
  EXPECT_TRUE(ps->Effects().empty());

  // Stopping lets the live particles play out; a deleted effect takes itself off the list.
  {
    JParticleEffect trail(nullptr);
    trail.Parse(OneEmitter("1", "mode=\"CONTINUOUS\"", Key(0, 10)));
    ps->StartEffect(&trail);
    ps->StopAllEffects();
    ps->Update(kFrame);
    EXPECT_FALSE(trail.Done());
    EXPECT_EQ(ps->Effects().size(), 1u);
  }
  EXPECT_TRUE(ps->Effects().empty());
  // Would reach a destroyed object if trail's destructor had left it on the list.
  ps->Update(kFrame);
}

// Load fails only for the missing file here. One that can be read but holds no usable emitter
// loads as an empty effect, which counts as done.
TEST_F(ParticleTest, EffectFilesAreReadForgivingly) {
  testsupport::ScratchDir dir;
  dir.Write("effects/none.eff", "<notaneffect/>");
  dir.Write("effects/broken.eff", "<effect><emitter life=\"1\"><param name=\"settings\" mode=\"ONCE\"");
  dir.Write("effects/odd.eff",
            "<effect><junk/><emitter life=\"abc\"><param name=\"settings\" mode=\"SOMETIMES\" type=\"AREA\" "
            "blend=\"ADDICTIVE\" width=\"x\" even=\"2\" image=\"nothing.png\"/>"
            "<param name=\"settings\" type=\"SQUARE\" height=\"3\"/>"
            "<param name=\"lifex\" base=\"1\"/><param name=\"anglex\" base=\"180\" max=\"360\"/>"
            "<other name=\"rotation\"><k lifeslice=\"0\" value=\"90\"/><k value=\"1\"/></other>"
            "<param name=\"nonsense\"/><param/></emitter><foo life=\"3\"/></effect>");
  EXPECT_FALSE(effect.Load("missing.eff", "effects"));
  EXPECT_TRUE(effect.Load("none.eff", "effects"));
  EXPECT_EQ(effect.GetEmitterCount(), 0);
  EXPECT_TRUE(effect.Done());
  EXPECT_TRUE(effect.Load("broken.eff", "effects"));
  EXPECT_EQ(effect.GetEmitterCount(), 0);
  EXPECT_TRUE(effect.Load("odd.eff", "effects"));
  ASSERT_EQ(effect.GetEmitterCount(), 2);  // any sibling element after the first emitter counts
  JParticleEmitter* e = effect.GetEmitter(0);
  // Unknown or unreadable values fall back: the mode to repeat, the life to 0, the width to 8. The
  // second settings element changes only the height, since its unknown type leaves AREA in place.
  EXPECT_EQ(e->mEmitterMode, kModeRepeat);
  EXPECT_EQ(e->mType, kShapeArea);
  EXPECT_TRUE(e->mAdditive);
  EXPECT_EQ(e->mWidth, 8);
  EXPECT_EQ(e->mHeight, 3);
  EXPECT_FALSE(e->mEven);
  EXPECT_FLOAT_EQ(e->mLife, 0);
  // The lifex parameter has a base but no max, and its base is not taken over.
  EXPECT_FLOAT_EQ(e->mLifeBase, 0);
  EXPECT_NEAR(e->mAngleBase, 3.14159265f, 1e-5);
  // The name attribute picks the channel, whatever the element is called. The second key has no
  // lifeslice and is not counted. Angles are stored in radians, so 90 becomes half of pi.
  EXPECT_EQ(e->mData[kFieldRotation].mKeyCount, 1);
  EXPECT_NEAR(e->mData[kFieldRotation].mKeyValues[0], 1.5707963f, 1e-5);
  EXPECT_EQ(e->mQuad, nullptr);
  EXPECT_FLOAT_EQ(effect.GetEmitter(1)->mLife, 3);

  // A null quad and an index past the last emitter are both accepted without effect.
  effect.AddQuad(0, nullptr);
  effect.AddQuad(2, nullptr);
  EXPECT_TRUE(e->mQuadList.empty());
}
