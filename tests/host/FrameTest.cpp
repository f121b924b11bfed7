// The frame cap: a frame only when strictly more than 1/ticks seconds of the millisecond clock
// have passed; the whole gap arrives as one step.
#include <gtest/gtest.h>

#include "HostFakes.h"

using namespace hosttest;

namespace {
// Advances the clock and reports whether a frame is due (and its dt).
bool After(Rig& rig, uint32_t ms, float* dt = nullptr) {
  rig.clock.now += ms;
  float local = -1.0f;
  const bool due = rig.host.FrameDue(&local);
  if (dt) *dt = local;
  return due;
}
}  // namespace

TEST(HostFrames, SeventyTicksNeedFifteenMilliseconds) {
  Rig rig;
  float dt = 0;
  EXPECT_FALSE(After(rig, 14)) << "14 ms is not more than 1/70 s";
  EXPECT_TRUE(After(rig, 1, &dt));
  EXPECT_FLOAT_EQ(dt, 0.015f);
  // The frame's time became the last frame's: the next needs 15 ms again.
  EXPECT_FALSE(After(rig, 14));
  EXPECT_TRUE(After(rig, 1));
  EXPECT_EQ(rig.ticksReads, 1) << "the rate is read once";
}

TEST(HostFrames, WaitHintMatchesTheTest) {
  Rig rig;
  EXPECT_EQ(rig.host.MsUntilFrameDue(), 15u);
  rig.clock.now += 10;
  EXPECT_EQ(rig.host.MsUntilFrameDue(), 5u);
  rig.clock.now += 5;
  EXPECT_EQ(rig.host.MsUntilFrameDue(), 1u);
  EXPECT_TRUE(rig.host.FrameDue(nullptr));

  // For every rate the hint lands exactly on the first due millisecond.
  for (float ticks : {1.0f, 30.0f, 60.0f, 64.0f, 100.0f, 1000.0f, 2000.0f}) {
    Rig r;
    r.ticks = ticks;
    const uint32_t wait = r.host.MsUntilFrameDue();
    r.clock.now += wait - 1;
    EXPECT_FALSE(r.host.FrameDue(nullptr)) << ticks;
    r.clock.now += 1;
    EXPECT_TRUE(r.host.FrameDue(nullptr)) << ticks;
  }
}

TEST(HostFrames, LongStallIsOneStepAndOnlyPlayUpdatesTheGame) {
  Rig rig;
  float dt = 0;
  ASSERT_TRUE(After(rig, 5000, &dt));
  rig.host.UpdateGame(dt);
  EXPECT_TRUE(rig.app.updates.empty()) << "the start screen does not run the game";

  rig.StartPlaying();
  ASSERT_TRUE(After(rig, 5000, &dt));
  rig.host.UpdateGame(dt);
  ASSERT_EQ(rig.app.updates.size(), 1u);
  EXPECT_FLOAT_EQ(rig.app.updates[0], 5.0f);

  rig.boxes.answers = {MessageBoxService::kYes};
  rig.host.CloseRequested();
  ASSERT_TRUE(After(rig, 20, &dt));
  rig.host.UpdateGame(dt);
  EXPECT_EQ(rig.app.updates.size(), 1u) << "the end screen freezes the game";
}

TEST(HostFrames, ClockWrapKeepsTheGap) {
  Rig rig;
  rig.clock.now = 0xFFFFFFF0u;
  rig.host.StartClock();
  float dt = 0;
  ASSERT_TRUE(After(rig, 0x20, &dt));
  EXPECT_FLOAT_EQ(dt, 0.032f);
}

TEST(HostFrames, NonPositiveOrInvalidRateFallsBackToSeventy) {
  for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    Rig rig;
    rig.ticks = bad;
    EXPECT_FALSE(After(rig, 14)) << bad;
    EXPECT_TRUE(After(rig, 1)) << bad;
    EXPECT_FLOAT_EQ(rig.host.TicksForDebug(), 70.0f);
  }
  Rig fast;
  fast.ticks = 200.0f;  // 5 ms frames: 5 ms is not more than 1/200 s, 6 ms is
  EXPECT_FALSE(After(fast, 5));
  EXPECT_TRUE(After(fast, 1));
}
