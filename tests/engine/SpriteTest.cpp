#include <gtest/gtest.h>

#include <vector>

#include "engine/JRenderer.h"
#include "engine/JSprite.h"

namespace {

// Three frames of 0.1 s on quads that need no texture (the sprite never draws here).
struct ThreeFrames {
  JQuad q0{nullptr, 0, 0, 1, 1}, q1{nullptr, 1, 0, 1, 1}, q2{nullptr, 2, 0, 1, 1};
  JSprite sprite;
  explicit ThreeFrames(int type) {
    for (JQuad* q : {&q0, &q1, &q2}) sprite.AddFrame(q, 0.1f, 0, 0, false);
    sprite.SetAnimationType(type);
    sprite.StartAnimation();
  }
  // The frame shown after each of n updates of dt.
  std::vector<int> Run(int n, float dt) {
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      sprite.Update(dt);
      shown.push_back(sprite.GetCurrentFrameIndex());
    }
    return shown;
  }
};

}  // namespace

TEST(Sprite, AdvancesAtMostOneFramePerUpdateAndCarriesTheExcess) {
  ThreeFrames f(kAnimLoop);
  f.sprite.Update(0.25f);
  EXPECT_EQ(f.sprite.GetCurrentFrameIndex(), 1);
  EXPECT_NEAR(f.sprite.GetTimer(), 0.15f, 1e-6);
  f.sprite.Update(0.0f);
  EXPECT_EQ(f.sprite.GetCurrentFrameIndex(), 2);
}

TEST(Sprite, ATimerEqualToTheDurationDoesNotAdvance) {
  JQuad q0(nullptr, 0, 0, 1, 1), q1(nullptr, 0, 0, 1, 1);
  JSprite s;
  s.AddFrame(&q0, 0.5f, 0, 0, false);
  s.AddFrame(&q1, 0.5f, 0, 0, false);
  s.StartAnimation();
  s.Update(0.5f);
  EXPECT_EQ(s.GetCurrentFrameIndex(), 0);
  s.Update(0.001f);
  EXPECT_EQ(s.GetCurrentFrameIndex(), 1);
}

TEST(Sprite, EndOfSequenceByAnimationType) {
  struct Case {
    int type;
    std::vector<int> frames;  // after each update of 0.11 s
    bool activeAfter, animatingAfter;
  };
  const Case cases[] = {
      {kAnimLoop, {1, 2, 0, 1, 2, 0, 1}, true, true},
      {kAnimHoldLast, {1, 2, 2, 2, 2, 2, 2}, true, false},
      {kAnimRewind, {1, 2, 0, 0, 0, 0, 0}, true, false},
      {kAnimHide, {1, 2, 2, 2, 2, 2, 2}, false, false},
      {kAnimPingPong, {1, 2, 2, 1, 0, 0, 1}, true, true},
      {kAnimFrozen, {0, 0, 0, 0, 0, 0, 0}, true, true},
  };
  for (const Case& c : cases) {
    ThreeFrames f(c.type);
    EXPECT_EQ(f.Run(7, 0.11f), c.frames) << "type " << c.type;
    EXPECT_EQ(f.sprite.IsActive(), c.activeAfter) << "type " << c.type;
    EXPECT_EQ(f.sprite.IsAnimating(), c.animatingAfter) << "type " << c.type;
  }
}

TEST(Sprite, FramesIndexesFlipsAndActivity) {
  JSprite empty;
  empty.SetActive(true);
  EXPECT_FALSE(empty.IsActive());
  empty.StartAnimation();
  empty.Update(1.0f);  // nothing to advance
  EXPECT_EQ(empty.GetCurrentFrameIndex(), 0);
  empty.AddFrame(nullptr, 1, 0, 0, false);
  EXPECT_EQ(empty.GetFrameCount(), 0);

  ThreeFrames f(kAnimLoop);
  f.sprite.SetCurrentFrameIndex(2);
  EXPECT_EQ(f.sprite.GetCurrentFrameIndex(), 2);
  f.sprite.SetCurrentFrameIndex(3);
  f.sprite.SetCurrentFrameIndex(-1);
  EXPECT_EQ(f.sprite.GetCurrentFrameIndex(), 2);

  f.sprite.SetFlip(true, -1);
  EXPECT_TRUE(f.q0.mHFlipped && f.q1.mHFlipped && f.q2.mHFlipped);
  f.sprite.SetFlip(false, 1);
  EXPECT_FALSE(f.q1.mHFlipped);
  EXPECT_TRUE(f.q2.mHFlipped);
  f.sprite.SetFlip(false, 7);
  EXPECT_TRUE(f.q2.mHFlipped);

  f.sprite.SetPosition(1, 1);
  f.sprite.SetDirection(1.0f, 2.0f);
  EXPECT_NEAR(f.sprite.GetDirectionAngle(), 1.5707963f, 1e-6);
}

TEST(Sprite, PlaybackStateRoundTripsForSharedSprites) {
  ThreeFrames f(kAnimPingPong);
  f.Run(3, 0.11f);  // frame 2, running backwards
  const JSprite::PlaybackState saved = f.sprite.GetPlaybackState();
  f.sprite.StartAnimation();
  f.sprite.SetAnimationType(kAnimLoop);
  f.sprite.SetPlaybackState(saved);
  EXPECT_EQ(f.Run(2, 0.11f), (std::vector<int>{1, 0}));
}
