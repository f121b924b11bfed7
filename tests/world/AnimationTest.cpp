// Character animation (the frame table's links, the tick engine, the choice of animation from
// the character's state), effect animations on shared sprites, and damage numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "WorldMatch.h"
#include "world/HurtValueRenderer.h"

namespace {

// A frame's next is an index into the one list shared by every row, so each link is checked
// against the firstFrame or lastFrame that BuildAnimTable stored in gCharacterAnims.
TEST(AnimTable, LastFramesLeadWhereTheTableSays) {
  BuildTestAnimTable();
  const auto& frames = CharacterRenderer::GetFrames();
  auto first = [](int row) { return gCharacterAnims[row].firstFrame; };
  auto last = [](int row) { return gCharacterAnims[row].lastFrame; };
  EXPECT_EQ(first(kAnimStand), 0);
  // For example {1, 0} means row 1 ends by going to the first frame of row 0, {16, -1} that row 16
  // starts over, and {13, -2} that row 13 stays on its last frame, which has duration -1 and names
  // itself as next.
  struct Link {
    int row;
    int nextRow;  // -1: own first frame (loop); -2: own last frame held
  } const links[] = {
      {1, 0},    {9, 0},    {52, 0},   {54, 0},   {59, 0},   {79, 0},   {80, 0},   {94, 0},
      {142, 0},  {16, -1},  {44, -1},  {49, -1},  {55, -1},  {64, -1},  {138, -1}, {13, -2},
      {73, -2},  {74, -2},  {75, -2},  {8, 13},   {14, 13},  {10, 11},  {12, 75},  {70, 75},
      {15, 6},   {60, 6},   {50, 51},  {139, 51}, {62, 73},  {71, 73},  {63, 74},  {65, 74},
      {77, 18},  {107, 18}, {78, 19},  {81, 38},  {127, 38}, {86, 43},  {135, 43}, {87, 44},
      {136, 44}, {88, 45},  {89, 46},  {140, 46}, {90, 47},  {141, 47}, {109, 24}, {117, 24},
      {118, 33}, {126, 33}, {132, 133}, {133, 134}, {134, 135}, {137, 138},
  };
  for (const Link& link : links) {
    const CharacterAnimFrame& end = frames[last(link.row)];
    EXPECT_EQ(end.type, link.row);
    if (link.nextRow == -1)
      EXPECT_EQ(end.next, first(link.row)) << link.row;
    else if (link.nextRow == -2)
      EXPECT_TRUE(end.next == last(link.row) && end.duration == -1) << link.row;
    else
      EXPECT_EQ(end.next, first(link.nextRow)) << link.row;
  }
  // Held rows never advance by time; others last their sprite's frame time.
  for (int row : {0, 6, 11, 18, 24, 43, 46, 47, 51}) EXPECT_EQ(frames[first(row)].duration, -1) << row;
  EXPECT_EQ(frames[first(kAnimWalk)].duration, 6);
  // The third frame comes from TestFrameCount, which matches on the row's name; the walk row above
  // gets the default two.
  EXPECT_EQ(gCharacterAnims[kAnimJumpHighest].frameCount, 3);
}

// With no sprite for any name, each named row must still get exactly one frame, so that links into
// it have a target.
TEST(AnimTable, RowsWithoutPicturesStillLinkSafely) {
  CharacterRenderer::BuildAnimTable([](const std::string&) -> JSprite* { return nullptr; });
  const auto& frames = CharacterRenderer::GetFrames();
  for (int row = 0; row < kCharacterAnimCount; ++row) {
    // Rows without a name are gaps in the table and have no frames to check.
    if (!gCharacterAnims[row].name) continue;
    EXPECT_EQ(gCharacterAnims[row].firstFrame, gCharacterAnims[row].lastFrame);
  }
  // Next is used as an index, so even a row without pictures must not lead outside the list.
  for (const CharacterAnimFrame& frame : frames) {
    EXPECT_GE(frame.next, 0);
    EXPECT_LT(frame.next, static_cast<int>(frames.size()));
  }
  // The table is global; it is built again with sprites so that tests running later do not find
  // the one-frame rows.
  BuildTestAnimTable();
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestAnimTable();
    mMatch.AddFloor(0, 10, 20);
  }
  // The character starts a little above the floor's top at 3.04 m, and the 60 ticks let it land
  // and settle before the test looks at its animation.
  Character* Standing(float x, CharacterSide* side = nullptr) {
    Character* c = mMatch.AddCharacter(x, 2.74f, side ? side : &mLocal);
    mMatch.Ticks(60);
    return c;
  }
  int Anim(Character* c) { return mMatch.mRenderer.GetAnimType(c); }
  CharacterRenderer& R() { return mMatch.mRenderer; }

  WorldMatch mMatch;
  TestSide mLocal{kPlayerLocal, 0};
};

// Nine poses cover the half circle from straight up (0) to straight down (8), with y growing
// downwards. Left and right mirror each other, so (1, 0) and (-1, 0) both give 4; (1, -1) lies 45
// of 180 degrees from the top, a quarter of the eight steps, hence 2.
TEST_F(AnimationTest, AimIndexFollowsTheTargetLine) {
  Character* c = mMatch.AddCharacter(1.0f, 1.0f, &mLocal);
  struct {
    float x, y;
    int index;
  } const cases[] = {{0.0f, -1.0f, 0}, {0.0f, 1.0f, 8}, {1.0f, 0.0f, 4}, {-1.0f, 0.0f, 4},
                     {1.0f, -1.0f, 2}, {-1.0f, 1.0f, 6}};
  for (const auto& k : cases) {
    c->SetTarget(k.x, k.y);
    EXPECT_EQ(CharacterRenderer::GetIndexByTargetLine(c, 9), k.index) << k.x << "," << k.y;
  }
}

TEST_F(AnimationTest, StandingTurnsToBreathWithinTheIdleTime) {
  for (int trial = 0; trial < 5; ++trial) {
    Character* c = mMatch.AddCharacter(1.0f + trial, 2.74f, &mLocal);
    R().StartAnim(c, kAnimStand);
    int ticks = 0;
    // The limit of 200 turns a stand that never ends into a failed check below instead of a hang.
    while (Anim(c) == kAnimStand && ticks < 200) {
      // The match is not ticked here: asking again for the row already shown, with false, is what
      // uses up the idle time.
      R().SetAnimType(R().GetOrCreateCharacterRenderState(c), kAnimStand, false);
      ++ticks;
    }
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 121);
    const int after = Anim(c);
    // Idling may end in breathing or in one of the rows from kAnimDance to kAnimAngry, so the test
    // accepts them all.
    EXPECT_TRUE(after == kAnimBreath || (after >= kAnimDance && after <= kAnimAngry)) << after;
  }
}

TEST_F(AnimationTest, BecomingCurrentTakesThenHoldsAndLeavingHides) {
  Character* c = Standing(2.0f);
  c->SetTarget(0.6f, 0.0f);  // level
  c->SetWeapon(static_cast<WeaponType>(1));  // grenade
  // The renderer learns of the change from the match at the next tick; nothing is called on the
  // character itself.
  mMatch.mResultGetCurrentCharacter = c;
  mMatch.Tick();
  EXPECT_EQ(Anim(c), 77);  // TAKE_GRENADE
  // Two frames of 6 ticks each, then the table's link from row 77 to row 18.
  mMatch.Ticks(12);
  EXPECT_EQ(Anim(c), kAnimHoldGrenade);
  EXPECT_TRUE(R().IsStanding(c));
  mMatch.mResultGetCurrentCharacter = nullptr;
  mMatch.Tick();
  EXPECT_EQ(Anim(c), 92);  // HIDE_GRENADE
  mMatch.Ticks(12);
  EXPECT_EQ(Anim(c), kAnimStand);

  // The cannon: take, then the aim pose by the target line.
  c->SetWeapon(static_cast<WeaponType>(0));
  c->SetTarget(0.0f, -1.0f);  // straight up
  mMatch.mResultGetCurrentCharacter = c;
  // One tick starts the take row, twelve play its two frames, and one is left over for the aim
  // pose.
  mMatch.Ticks(14);
  // Up gives the last cannon row and down the first, the reverse of GetIndexByTargetLine, where up
  // is 0.
  EXPECT_EQ(Anim(c), kAnimAimCannonLast);  // AIM_CANNON+80
  c->SetTarget(0.0f, 1.0f);
  mMatch.Tick();
  EXPECT_EQ(Anim(c), kAnimAimCannonFirst);
  c->SetTarget(1.0f, 0.0f);
  mMatch.Tick();
  EXPECT_EQ(Anim(c), kAnimAimCannonLevel);
  R().Fire(c);
  EXPECT_EQ(Anim(c), 113);  // ATTACK_CANNON0
  EXPECT_FALSE(R().AllAnimIsFinished());
  // Twelve ticks for the attack row's two frames and one more to return to the pose of the
  // unchanged target line.
  mMatch.Ticks(13);
  EXPECT_EQ(Anim(c), kAnimAimCannonLevel);
  EXPECT_TRUE(R().AllAnimIsFinished());
}

TEST_F(AnimationTest, AFlungCharacterThatLandsAliveGetsUp) {
  Character* c = Standing(2.0f);
  c->ReduceLife(0.6f, kHurtExplode, b2Vec2(1.5f, 2.8f), nullptr, kBodyPartBody);
  EXPECT_EQ(Anim(c), kAnimFlung);
  EXPECT_FALSE(R().AllAnimIsFinished());
  // Negative y is upwards, so the character leaves the floor and has a landing to get up from.
  c->GetBody()->SetLinearVelocity(b2Vec2(1.0f, -2.0f));  // thrown
  int ticks = 0;
  while (Anim(c) != kAnimGetUp && ticks < 200) {
    mMatch.Tick();
    ++ticks;
  }
  EXPECT_EQ(Anim(c), kAnimGetUp);
  // A bounce may land more than once, so only the minimum is fixed.
  EXPECT_GE(mMatch.SoundCount(kSoundLand), 1);
  mMatch.Ticks(60);  // up again, after any bounce
  EXPECT_EQ(Anim(c), kAnimStand);
}

TEST_F(AnimationTest, AllAnimIsFinishedIsFalseWhileWalkingHurtOrDying) {
  Character* a = Standing(2.0f);
  Character* b = Standing(4.0f);
  EXPECT_TRUE(R().AllAnimIsFinished());
  // Walking and stopping count at once, without a tick between the call and the check.
  a->WalkRight();
  EXPECT_FALSE(R().AllAnimIsFinished());
  a->Stop();
  EXPECT_TRUE(R().AllAnimIsFinished());
  b->ReduceLife(0.1f, kHurtGun, b2Vec2(3.0f, 2.8f), nullptr, kBodyPartBody);
  EXPECT_FALSE(R().AllAnimIsFinished());
  mMatch.Ticks(12);
  EXPECT_TRUE(R().AllAnimIsFinished());
  // Together with the 0.1 before, this hit is fatal. The dying row still counts as unfinished, but
  // the dead body it ends in does not, or a dead character would hold up the match for good.
  b->ReduceLife(1.0f, kHurtStick, b2Vec2(3.0f, 2.8f), nullptr, kBodyPartBody);
  EXPECT_FALSE(R().AllAnimIsFinished());
  mMatch.Ticks(13);
  EXPECT_EQ(Anim(b), kAnimDeadBodyA);
  EXPECT_TRUE(R().AllAnimIsFinished());
}

TEST_F(AnimationTest, GunTrainingTargetsShowWhereTheyWereHit) {
  mMatch.mBool["Is1PlayerGunTrainingGame"] = true;
  TestSide target(kPlayerRemote, 1);
  // The two arrays run in parallel. The hit point is the same for each target, so the row can only
  // come from the body part passed in.
  const HurtBodyPart parts[] = {kBodyPartHead, kBodyPartBody, kBodyPartLeg};
  const int rows[] = {kAnimWoodHitHead, kAnimWoodHitBody, kAnimWoodHitLeg};
  for (int i = 0; i < 3; ++i) {
    Character* c = mMatch.AddCharacter(1.0f + i, 2.74f, &target);
    c->ReduceLife(2.0f, kHurtGun, b2Vec2(0.0f, 2.8f), nullptr, parts[i]);
    EXPECT_EQ(Anim(c), rows[i]);
  }
  EXPECT_EQ(mMatch.SoundCount(kSoundDieGun), 0);  // no gun sounds in gun training
}

TEST_F(AnimationTest, PendingVictoryRoarsAtTheNextUpdate) {
  Character* c = Standing(2.0f);
  // This only notes the character; the roar starts in the following tick.
  R().SetPendingVictory(c);
  mMatch.Tick();
  EXPECT_EQ(Anim(c), kAnimVictoryRoar);
  // Thirty ticks are more than two rounds of a two-frame row, so a row that did not loop would
  // have ended.
  mMatch.Ticks(30);
  EXPECT_EQ(Anim(c), kAnimVictoryRoar);  // it loops
}

// A sprite of n frames of the given duration on null pictures.
struct TestEffectSprite {
  explicit TestEffectSprite(int n, float seconds, int animationType) {
    for (int i = 0; i < n; ++i) {
      quads.push_back(std::make_unique<JQuad>(nullptr, 0.0f, 0.0f, 8.0f, 8.0f));
      sprite.AddFrame(quads.back().get(), seconds, 0.0f, 0.0f, false);
    }
    sprite.SetAnimationType(animationType);
  }
  // The sprite gets raw pointers, so the pictures are held one by one on the heap, where they stay
  // put as the vector grows. Declared before the sprite, they also outlive it.
  std::vector<std::unique_ptr<JQuad>> quads;
  JSprite sprite;
};

TEST(Effects, FrameNamesUseTwoDigitsBelowTen) {
  EXPECT_EQ(EffectRenderer::FrameName("explosion", 1), "explosion_01.png");
  EXPECT_EQ(EffectRenderer::FrameName("worm_egg", 10), "worm_egg_10.png");
  // The list holds picture numbers in playing order, which need not match the position: the fifth
  // entry is picture 3.
  EXPECT_EQ(gEffectFrames[kEffectWormWalk].frames[4], 3);
  EXPECT_EQ(gEffectFrames[kEffectExplosion].milliseconds, 60);
  // The table has one entry past the last effect, with a null name as its end mark.
  EXPECT_EQ(gEffectAnims[kEffectAnimCount].name, nullptr);
}

TEST(Effects, InstancesOnOneSpriteRunIndependentlyAndEndInStartOrder) {
  // Nine frames of 0.06 s last 0.54 s, about 27 updates of 0.02 s, well below the limit of 100
  // that the two loops share.
  TestEffectSprite explosion(9, 0.06f, kAnimHide);
  gEffectAnims[kEffectExplosion].sprite = &explosion.sprite;
  EffectRenderer effects;
  effects.PlayEffect(kEffectExplosion, 10.0f, 20.0f);
  // A head start of 0.1 s puts the first instance past its first frame before the second begins.
  for (int i = 0; i < 5; ++i) effects.Update(0.02f);
  effects.PlayEffect(kEffectExplosion, 30.0f, 40.0f);
  EXPECT_FALSE(explosion.sprite.IsActive());  // the sprite's own state is left alone
  ASSERT_EQ(effects.GetInstances().size(), 2u);
  EXPECT_GT(effects.GetInstances()[0].state.currentFrame, effects.GetInstances()[1].state.currentFrame);
  int updates = 0;
  while (effects.GetInstances().size() == 2 && updates < 100) {
    effects.Update(0.02f);
    ++updates;
  }
  ASSERT_EQ(effects.GetInstances().size(), 1u);
  EXPECT_FLOAT_EQ(effects.GetInstances()[0].x, 30.0f);  // the first one ended first
  while (effects.HasPlayingEffects() && updates < 100) {
    effects.Update(0.02f);
    ++updates;
  }
  EXPECT_FALSE(effects.HasPlayingEffects());
  EXPECT_LT(updates, 100);
  // The table is global and the sprite local to this test, so the pointer must not stay behind.
  gEffectAnims[kEffectExplosion].sprite = nullptr;
}

TEST(Effects, AnEffectWithoutPicturesIsDroppedAtTheNextUpdate) {
  EffectRenderer effects;
  // A known effect is entered even without a sprite and goes at the update, while an unknown
  // number such as 42 is never entered.
  effects.PlayEffect(kEffectBallHit, 0.0f, 0.0f);
  EXPECT_TRUE(effects.HasPlayingEffects());
  effects.Update(0.02f);
  EXPECT_FALSE(effects.HasPlayingEffects());
  effects.PlayEffect(static_cast<EffectAnimType>(42), 0.0f, 0.0f);  // unknown: ignored
  EXPECT_FALSE(effects.HasPlayingEffects());
}

TEST(DamageNumbers, TextInPercentOfMaximumLife) {
  WorldMatch match;
  TestSide side;
  Character* c = match.AddCharacter(1.0f, 1.0f, &side);
  HurtValueRenderer numbers(c, 0);
  struct {
    float value;
    // The percentage is cut towards zero, not rounded: 0.257 gives 25.7 and shows +25, and -0.005
    // gives -0.5 and shows -0, keeping its sign. Exactly zero is a case of its own and shows -1.
    const char* text;
  } const cases[] = {{-0.33f, "-33"}, {1.0f, "+100"}, {0.0f, "-1"}, {-0.005f, "-0"}, {0.257f, "+25"}};
  for (const auto& k : cases) numbers.AddHurtValueItem(k.value);
  ASSERT_EQ(numbers.GetItems().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(numbers.GetItems()[i].text, cases[i].text);
}

TEST(DamageNumbers, AreGoneAfterTheirLifetime) {
  // The limit is inclusive: a number is still there after 138 updates and goes with the next. The
  // loop below repeats this figure and must change with it.
  EXPECT_EQ(MaxHurtValueTicks(), 138);
  WorldMatch match;
  TestSide side;
  Character* c = match.AddCharacter(1.0f, 1.0f, &side);
  HurtValueRenderer numbers(c, 1);
  numbers.AddHurtValueItem(-0.5f);
  for (int i = 0; i < 138; ++i) numbers.Update(0.02f);
  EXPECT_EQ(numbers.GetItems().size(), 1u);
  numbers.Update(0.02f);  // the 139th
  EXPECT_TRUE(numbers.GetItems().empty());
}

}  // namespace
