// Characters on a real physics world at the match's fixed 0.02 s step: resting, the ground
// probe, walking, jumping and landing, damage and death with their sounds, numbers and
// animation rows, the dead body, falling stones, rescue and falling out of the world.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "WorldMatch.h"
#include "world/HurtValueRenderer.h"

namespace {

// Bricks sit on a 0.32 m grid and are centred on it, with y growing downwards: row 10 has its
// centre at 3.2 and its top half a brick higher, at 3.04.
constexpr float kFloorTop = 10 * 0.32f - 0.16f;  // top of a floor on row 10

// The shared stage: a match with twenty bricks in columns 0 to 19, so the floor runs from x =
// -0.16 to 6.24, and two sides whose characters can be hurt, rescued or woken by each other. Tests
// drive a character through its own calls, advance time with Tick or Ticks, then read back the
// sounds, calls and animations that the match recorded.
class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestAnimTable();
    mMatch.AddFloor(0, 10, 20);
  }
  // A character standing on the floor at x, settled.
  Character* Standing(float x, CharacterSide* side = nullptr) {
    // Starts 0.3 m above the floor top although the resting height is 0.23, so it drops the last
    // 0.07 m and never begins overlapping a brick. The 60 ticks (1.2 s) let it land and return to
    // the standing animation.
    Character* c = mMatch.AddCharacter(x, kFloorTop - 0.3f, side ? side : &mLocal);
    c->SetHurtValueRenderer(new HurtValueRenderer(c, 0));
    mMatch.Ticks(60);
    return c;
  }
  int Anim(Character* c) { return mMatch.mRenderer.GetAnimType(c); }

  WorldMatch mMatch;
  TestSide mLocal{kPlayerLocal, 0};
  TestSide mComputer{kPlayerComputer, 1};
};

TEST_F(CharacterTest, RestsOnTheBricksAndTheProbeFindsThemOnlyWhenTouching) {
  Character* c = Standing(2.0f);
  EXPECT_NEAR(c->GetPosition().y, kFloorTop - 0.23f, 0.01f);
  EXPECT_NEAR(c->GetPosition().x, 2.0f, 1e-3f);
  EXPECT_TRUE(c->IsOnGround());
  EXPECT_EQ(Anim(c), kAnimStand);

  b2Body* body = c->GetBody();
  const b2Vec2 resting = body->GetPosition();
  // The probe also looks at the velocity, so it is zeroed first; from here the answers depend on
  // the height alone. No tick runs between the moves, so gravity cannot change the positions.
  body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  for (float above : {0.05f, 0.015f}) {  // inside the engine's enlarged box of the brick
    body->SetTransform(resting - b2Vec2(0.0f, above), 0.0f);
    EXPECT_FALSE(c->IsOnGround()) << above;
  }
  body->SetTransform(resting - b2Vec2(0.0f, 0.005f), 0.0f);  // within the probe's reach
  EXPECT_TRUE(c->IsOnGround());
  body->SetTransform(resting, 0.0f);
  EXPECT_TRUE(c->IsOnGround());
  // Upwards is negative y. Even at the exact resting height a rising body does not count as
  // grounded.
  body->SetLinearVelocity(b2Vec2(0.0f, -0.2f));  // rising
  EXPECT_FALSE(c->IsOnGround());
}

TEST_F(CharacterTest, BodyShapesAndFilters) {
  Character* c = mMatch.AddCharacter(1.0f, 1.0f, &mLocal);
  // The living body is one box and four circles, and every fixture must carry the same filter,
  // since collisions are filtered per fixture and a single odd one would change what the character
  // touches.
  int circles = 0, boxes = 0;
  for (b2Fixture* f = c->GetBody()->GetFixtureList(); f; f = f->GetNext()) {
    EXPECT_EQ(f->GetFilterData().categoryBits, kCategoryCharacter);
    EXPECT_EQ(f->GetFilterData().maskBits, kMaskLivingCharacter);
    (f->GetType() == b2Shape::e_circle ? circles : boxes)++;
  }
  EXPECT_EQ(circles, 4);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(PhysicalObject::FromBody(c->GetBody()), c);
  EXPECT_FLOAT_EQ(c->GetLife(), 1.0f);
  EXPECT_TRUE(c->IsActived());
}

TEST_F(CharacterTest, WalksAKnownDistanceAndStops) {
  Character* c = Standing(2.0f);
  const float x0 = c->GetPosition().x;
  c->WalkRight();
  EXPECT_FALSE(c->IsFacingLeft());
  EXPECT_EQ(mMatch.SoundCount(kSoundWalk), 1);
  EXPECT_EQ(Anim(c), kAnimWalk);
  mMatch.Ticks(50);  // one second at 1 m/s, less the damping of each step
  const float walked = c->GetPosition().x - x0;
  EXPECT_GT(walked, 0.9f);
  EXPECT_LT(walked, 1.0f);
  EXPECT_TRUE(c->IsOnGround());
  c->Stop();
  EXPECT_EQ(Anim(c), kAnimStand);
  // Stopping need not be instant: ten ticks are allowed for any slide to die out, and only then
  // must the position hold still.
  mMatch.Ticks(10);
  const float x1 = c->GetPosition().x;
  mMatch.Ticks(20);
  EXPECT_NEAR(c->GetPosition().x, x1, 1e-3f);

  c->WalkLeft();
  EXPECT_TRUE(c->IsFacingLeft());
  // Walking turns the aim as well as the face, so the target's x takes the sign of the walking
  // direction.
  EXPECT_LT(c->GetTargetX(), 0.0f);
  mMatch.Ticks(25);
  EXPECT_LT(c->GetPosition().x, x1 - 0.4f);
}

// Walks the character for the given ticks and expects it to cross every joint on its way as on
// one flat floor: on the ground, at its height and pace, walking, with no landing.
void ExpectSmoothWalk(WorldMatch& match, Character* c, bool left, int ticks) {
  // A failed ASSERT leaves only this helper, not the calling test, so the trace tells which of the
  // two directions failed.
  SCOPED_TRACE(left ? "walking left" : "walking right");
  // Landing sounds from the character's first drop would otherwise count against the walk.
  match.mSounds.clear();
  const float restY = c->GetPosition().y;
  if (left)
    c->WalkLeft();
  else
    c->WalkRight();
  // The first tick after the command is left out of the measurement; the second gives the stride
  // that every later tick is compared with.
  match.Tick();
  const float start = c->GetPosition().x;
  match.Tick();
  float x = c->GetPosition().x;
  const float stride = std::fabs(x - start);
  for (int tick = 0; tick < ticks; ++tick) {
    match.Tick();
    const float now = c->GetPosition().x;
    ASSERT_TRUE(c->IsOnGround()) << tick;
    ASSERT_NEAR(std::fabs(now - x), stride, 1e-3f) << tick;  // never caught at a joint
    ASSERT_NEAR(c->GetPosition().y, restY, 1e-3f) << tick;
    ASSERT_EQ(match.mRenderer.GetAnimType(c), kAnimWalk) << tick;
    x = now;
  }
  EXPECT_EQ(match.SoundCount(kSoundLand), 0);
  // The per-tick tolerance of 1 mm could hide a drift of 0.24 m over 240 ticks, so the whole
  // distance is checked too. It is ticks + 1 strides because start lies one tick before the loop.
  EXPECT_NEAR(std::fabs(x - start), (ticks + 1) * stride, 0.01f);
  // Guards against a reference stride that was itself slow: 0.0185 m a tick is 0.925 m/s.
  EXPECT_GT(std::fabs(x - start), (ticks + 1) * 0.0185f);  // the pace of walking on one brick
  c->Stop();
  match.Ticks(10);
}

// The floor is twenty separate bricks: crossing their joints is as smooth as walking on one.
TEST_F(CharacterTest, WalkingOverTheJointsOfSeparateBricksNeverLeavesTheGround) {
  Character* c = Standing(0.5f);
  ExpectSmoothWalk(mMatch, c, false, 240);  // 4.5 m: fourteen joints
  ExpectSmoothWalk(mMatch, c, true, 240);
}

// So are the joints between the stones of one sliding group.
TEST_F(CharacterTest, WalkingOverARowOfSlidingStonesNeverLeavesTheGround) {
  // Sixteen stones on row 9 lie directly on the floor and span x = 0.48 to 5.6, which leaves room
  // for the 3.7 m walk from x = 1.
  for (int col = 2; col < 18; ++col) mMatch.AddBrick(col, 9, kBrickSliding);
  // Index 20 is the first stone, after the twenty floor bricks. First and last sharing one body
  // proves the row was joined into a group; otherwise this would only repeat the test of separate
  // bricks.
  ASSERT_EQ(mMatch.mBricks.back()->GetBody(), mMatch.mBricks[20]->GetBody());
  mMatch.Ticks(30);
  // Standing() would place the character at floor height, inside the stones, so it is set down
  // here one brick higher.
  Character* c = mMatch.AddCharacter(1.0f, kFloorTop - 0.32f - 0.3f, &mLocal);
  mMatch.Ticks(60);
  ExpectSmoothWalk(mMatch, c, false, 200);  // 3.7 m: eleven joints
  ExpectSmoothWalk(mMatch, c, true, 200);
}

TEST_F(CharacterTest, JumpsOnceAfterTheDelayAndLands) {
  Character* c = Standing(2.0f);
  c->Jump();
  c->Jump();  // a second request before take-off is ignored
  EXPECT_EQ(Anim(c), kAnimJumpUp);
  // Take-off comes 18 ticks (0.36 s) after the request. The sound marks it, so none may be heard
  // in the first 17.
  for (int tick = 1; tick < 18; ++tick) {
    mMatch.Tick();
    ASSERT_EQ(mMatch.SoundCount(kSoundJump), 0) << tick;
  }
  mMatch.Tick();  // the 18th tick: take-off
  EXPECT_EQ(mMatch.SoundCount(kSoundJump), 1);
  // -4.6 m/s at take-off, then one step of gravity and damping.
  EXPECT_NEAR(c->GetBody()->GetLinearVelocity().y, (-4.6f + 0.08f) * 0.97f, 0.01f);
  EXPECT_FLOAT_EQ(c->GetBody()->GetLinearVelocity().x, 0.0f);
  // The jumping state covers only the wait before take-off. That is why it can show below that a
  // request made in the air was refused.
  EXPECT_FALSE(c->IsJumpingState());
  const float startY = c->GetPosition().y;
  mMatch.Tick();
  EXPECT_FALSE(c->IsOnGround());
  c->Jump();  // in the air: ignored
  EXPECT_FALSE(c->IsJumpingState());

  float top = startY;
  bool sawHighest = false;
  // Ground contact counts as the landing only after more than ten further ticks, and the limit of
  // 150 ticks (3 s) keeps a character that never lands from hanging the test.
  for (int i = 0; i < 150 && !(c->IsOnGround() && i > 10); ++i) {
    mMatch.Tick();
    top = std::min(top, c->GetPosition().y);
    sawHighest = sawHighest || Anim(c) == kAnimJumpHighest;
  }
  EXPECT_TRUE(sawHighest);
  // The undamped height would be about 2.6 m, so 1 m leaves a wide margin for damping.
  EXPECT_LT(top, startY - 1.0f);  // about 4.6^2 / (2 x 4) less damping
  // The landing row is looked for one tick after the loop first saw the ground.
  mMatch.Tick();
  EXPECT_EQ(Anim(c), kAnimJumpDown);
  EXPECT_GE(mMatch.SoundCount(kSoundLand), 1);
  EXPECT_EQ(mMatch.SoundCount(kSoundJump), 1);
  mMatch.Ticks(20);
  EXPECT_TRUE(c->IsOnGround());
  EXPECT_EQ(Anim(c), kAnimStand);
}

TEST_F(CharacterTest, DamageSoundsNumbersAndAnimationRowsByHurtType) {
  // Damage taken is capped by the life that was left, while the life itself may go below zero: 0.3
  // on a life of 0.2 returns 0.2 and leaves -0.1. Explosions pick their row by strength, 0.3
  // giving the plain hurt row and 0.6 the flung one, and a lethal hit has its own sounds and rows.
  struct Case {
    HurtType type;
    float amount;
    float lifeBefore;
    int sound;  // -1 none
    int anim;
    float taken;
  } const cases[] = {
      {kHurtExplode, 0.3f, 1.0f, kSoundHurtExplode, kAnimHurtBomb, 0.3f},
      {kHurtExplode, 0.6f, 1.0f, kSoundHurtExplode, kAnimFlung, 0.6f},
      {kHurtStick, 0.1f, 1.0f, kSoundHurtStick, kAnimHurtStick, 0.1f},
      {kHurtGun, 0.33f, 1.0f, kSoundHurtGun, kAnimHurtGun, 0.33f},
      {kHurtShoryuken, 0.2f, 1.0f, kSoundHurtGun, kAnimFlung, 0.2f},
      {kHurtHadouken, 0.2f, 1.0f, kSoundHurtGun, kAnimHurtGun, 0.2f},
      {kHurtExplode, 0.3f, 0.2f, kSoundDieExplode, kAnimDeadBombA, 0.2f},
      {kHurtExplode, 0.8f, 0.2f, kSoundDieExplode, kAnimDeadFlung, 0.2f},
      {kHurtStick, 0.3f, 0.2f, kSoundDieStick, kAnimDeadStick, 0.2f},
      {kHurtGun, 0.3f, 0.2f, kSoundDieGun, kAnimDeadGun, 0.2f},
      {kHurtHadouken, 0.3f, 0.2f, kSoundDieGun, kAnimDeadGun, 0.2f},
      {kHurtGun, 0.3f, -0.1f, -1, kAnimDeadGun, -0.1f},  // already dead: no sound, the life left
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.amount) + " on " +
                 std::to_string(k.lifeBefore));
    // A new character for each row keeps the previous animation and floating numbers out of the
    // result.
    Character* c = mMatch.AddCharacter(3.0f, 1.0f, &mLocal);
    c->SetHurtValueRenderer(new HurtValueRenderer(c, 0));
    c->SetLife(k.lifeBefore);
    mMatch.mSounds.clear();
    const float taken = c->ReduceLife(k.amount, k.type, c->GetPosition(), nullptr, kBodyPartBody);
    EXPECT_NEAR(taken, k.taken, 1e-5f);
    EXPECT_NEAR(c->GetLife(), k.lifeBefore - k.amount, 1e-5f);
    if (k.sound < 0)
      EXPECT_TRUE(mMatch.mSounds.empty());
    else
      EXPECT_EQ(mMatch.mSounds, std::vector<int>{k.sound});
    EXPECT_EQ(Anim(c), k.anim);
    ASSERT_EQ(c->GetHurtValueRenderer()->GetItems().size(), 1u);
    char text[16];
    // The number shows the full strength of the hit, not the life actually lost: 0.3 on a life of
    // 0.2 reads "-30".
    std::snprintf(text, sizeof text, "-%d", static_cast<int>(k.amount * 100.0f));
    EXPECT_EQ(c->GetHurtValueRenderer()->GetItems()[0].text, text);
  }
  Character* c = mMatch.AddCharacter(3.0f, 1.0f, &mLocal);
  mMatch.mSounds.clear();
  EXPECT_EQ(c->ReduceLife(0.5f, kHurtNoDamage, b2Vec2(0.0f, 0.0f), nullptr, kBodyPartBody), 0.0f);
  EXPECT_FLOAT_EQ(c->GetLife(), 1.0f);
  EXPECT_TRUE(mMatch.mSounds.empty());
}

TEST_F(CharacterTest, AHitTurnsTheCharacterTowardsItAndStopsTheCurrentOne) {
  Character* c = Standing(2.0f);
  // Aims right and upwards. A hit from the other side mirrors only the x of the aim, 0.6 to -0.6.
  c->SetTarget(0.6f, -0.6f);
  // The match is told to stop only for the character whose turn it is, so this one is made current
  // before the hit.
  mMatch.mResultGetCurrentCharacter = c;
  c->ReduceLife(0.1f, kHurtExplode, b2Vec2(1.0f, 2.0f), nullptr, kBodyPartBody);
  EXPECT_TRUE(c->IsFacingLeft());
  EXPECT_FLOAT_EQ(c->GetTargetX(), -0.6f);
  EXPECT_EQ(mMatch.Count("Stop"), 1);
  c->ReduceLife(0.1f, kHurtExplode, b2Vec2(3.0f, 2.0f), nullptr, kBodyPartBody);
  EXPECT_FALSE(c->IsFacingLeft());
  EXPECT_FLOAT_EQ(c->GetTargetX(), 0.6f);
  c->ReduceLife(0.1f, kHurtExplode, c->GetPosition(), nullptr, kBodyPartBody);
  EXPECT_FALSE(c->IsFacingLeft());  // straight above or below: unchanged
}

TEST_F(CharacterTest, HealingIsCappedAndOnlyForTheLiving) {
  Character* c = mMatch.AddCharacter(3.0f, 1.0f, &mLocal);
  c->SetHurtValueRenderer(new HurtValueRenderer(c, 1));
  c->SetLife(0.5f);
  c->AddLife(1.0f);
  EXPECT_FLOAT_EQ(c->GetLife(), 1.0f);
  // As with damage, the number shows the amount given, 100, although only 0.5 could be added
  // before the cap.
  EXPECT_EQ(c->GetHurtValueRenderer()->GetItems().back().text, "+100");
  EXPECT_EQ(mMatch.SoundCount(kSoundHeal), 1);
  c->SetLife(-0.1f);
  c->AddLife(0.5f);
  // Healing must not bring back the dead: life stays negative and the sound count stays at one.
  EXPECT_FLOAT_EQ(c->GetLife(), -0.1f);
  EXPECT_EQ(mMatch.SoundCount(kSoundHeal), 1);
}

TEST_F(CharacterTest, DiesIntoADeadBodyThatRestsOnBricksOnly) {
  Character* c = Standing(2.0f);
  c->ReduceLife(1.5f, kHurtGun, b2Vec2(1.0f, 2.0f), nullptr, kBodyPartBody);
  EXPECT_FALSE(c->IsLive());
  EXPECT_EQ(Anim(c), kAnimDeadGun);
  c->WalkRight();  // the dead do not walk or jump
  c->Jump();
  EXPECT_FALSE(c->IsWalkingRight());
  EXPECT_FALSE(c->IsJumpingState());
  // The dead body takes the place of the living one during the next tick, not inside ReduceLife,
  // so the body is fetched only after it.
  mMatch.Tick();
  ASSERT_TRUE(c->IsDeadBody());
  b2Body* body = c->GetBody();
  ASSERT_NE(body, nullptr);
  b2Fixture* f = body->GetFixtureList();
  // A single circle replaces the box and four circles, and its mask is the one for the dead.
  EXPECT_EQ(f->GetNext(), nullptr);
  EXPECT_EQ(f->GetType(), b2Shape::e_circle);
  EXPECT_EQ(f->GetFilterData().maskBits, kMaskDeadCharacter);
  EXPECT_EQ(PhysicalObject::FromBody(body), c);
  mMatch.Ticks(60);
  EXPECT_EQ(Anim(c), kAnimDeadBodyA);  // DEAD_GUN played out into the dead body
  EXPECT_NEAR(c->GetPosition().y, kFloorTop - 0.23f, 0.02f);  // resting on the bricks
  EXPECT_TRUE(mMatch.mRenderer.AllAnimIsFinished());

  // Sliding stones do not carry the dead.
  Brick* stone = mMatch.AddBrick(30, 5, kBrickSliding);
  // Column 30 lies beyond the floor, so without gravity the stone hangs alone in the air with
  // nothing else below the body that could stop it.
  stone->GetBody()->SetGravityScale(0.0f);
  body->SetTransform(b2Vec2(30 * 0.32f, 5 * 0.32f - 0.5f), 0.0f);
  // Box2D does not wake a body on SetTransform, and one that has rested may be asleep and would
  // hang where it was put.
  body->SetAwake(true);
  mMatch.Ticks(30);
  // Carried by the stone, the body would stop near y = 1.21, that is 1.6 - 0.16 - 0.23. Being
  // below the stone's centre at 1.6 means it fell through.
  EXPECT_GT(c->GetPosition().y, 5 * 0.32f);
}

TEST_F(CharacterTest, FallingOutOfTheWorldKillsAndLeavesNoBody) {
  mMatch.mWorldBottom = 6.0f;
  Character* c = mMatch.AddCharacter(9.0f, 1.0f, &mLocal);  // beyond the floor
  c->SetHurtValueRenderer(new HurtValueRenderer(c, 0));
  int ticks = 0;
  // Ends on either sign of the fall being over; the cap of 500 ticks bounds it if neither comes.
  while (c->GetBody() && !c->IsOutOfWorld() && ticks < 500) {
    mMatch.Tick();
    ++ticks;
  }
  ASSERT_TRUE(c->IsOutOfWorld());
  EXPECT_FALSE(c->IsLive());
  EXPECT_EQ(mMatch.SoundCount(kSoundDieStick), 1);
  EXPECT_EQ(c->GetHurtValueRenderer()->GetItems().back().text, "-100");
  EXPECT_EQ(c->GetBody(), nullptr);  // no place for a dead body outside the world
  // Without a body there is nothing to probe, and the character then reports itself as grounded.
  EXPECT_TRUE(c->IsOnGround());
  EXPECT_EQ(Anim(c), kAnimDeadBodyA);
  mMatch.Ticks(10);
  // Staying below the world's bottom must not kill again on each later tick.
  EXPECT_EQ(mMatch.SoundCount(kSoundDieStick), 1);
}

TEST_F(CharacterTest, AFallingSlidingStoneKillsAtOnceAResitingOneDoesNot) {
  Character* c = Standing(3.2f);
  // Column 10 is x = 3.2, right over the character, and row 2 puts the stone's centre at y = 0.64,
  // so it gathers speed before it hits.
  mMatch.AddBrick(10, 2, kBrickSliding);  // above its head
  for (int i = 0; i < 100 && c->IsLive(); ++i) mMatch.Tick();
  EXPECT_FALSE(c->IsLive());
  EXPECT_EQ(mMatch.SoundCount(kSoundDieStick), 1);

  Character* other = Standing(5.12f);
  Brick* resting = mMatch.AddBrick(16, 7, kBrickSliding);
  // Puts the stone's underside 0.23 m above the character's centre, right at its head. Asleep it
  // has no velocity, so this shows that closeness alone does not kill.
  resting->GetBody()->SetTransform(b2Vec2(5.12f, other->GetPosition().y - 0.23f - 0.16f), 0.0f);
  resting->GetBody()->SetAwake(false);
  mMatch.Ticks(5);
  EXPECT_TRUE(other->IsLive());
}

TEST_F(CharacterTest, ACaptiveNextToTheCurrentCharacterOfItsSideIsRescued) {
  // With this flag characters start as captives, not active; without it a new one is active at
  // once, as BodyShapesAndFilters expects.
  mMatch.mBool["IsArcadeGame"] = true;
  Character* hero = Standing(2.0f);
  Character* captive = Standing(2.32f);
  Character* far = Standing(2.8f);
  EXPECT_FALSE(captive->IsActived());
  EXPECT_TRUE(captive->IsRescue());
  // No current character is set yet, so the captive next to the hero keeps waiting. The rescue
  // needs both the closeness, 0.32 m here, and a hero whose turn it is.
  mMatch.Tick();
  EXPECT_EQ(Anim(captive), kAnimHoldRescue);
  mMatch.mResultGetCurrentCharacter = hero;
  mMatch.Tick();
  EXPECT_TRUE(captive->IsActived());
  EXPECT_EQ(Anim(captive), kAnimRescue);
  EXPECT_EQ(mMatch.SoundCount(kSoundRescue), 1);
  EXPECT_FALSE(far->IsActived());  // 0.8 m away
}

TEST_F(CharacterTest, AnEnemyCaptiveWakesWhenHitByTheOtherSide) {
  mMatch.mBool["IsArcadeGame"] = true;
  Character* hero = Standing(2.0f);
  Character* sleeper = Standing(4.0f, &mComputer);
  hero->SetActived();
  mMatch.Tick();
  EXPECT_EQ(Anim(sleeper), kAnimSitting);
  // The attacker is passed along because waking depends on who struck: here an active character of
  // the other side. Until then an enemy captive sits, where one of the player's own side shows the
  // rescue pose.
  sleeper->ReduceLife(0.1f, kHurtGun, b2Vec2(3.0f, 2.8f), hero, kBodyPartBody);
  EXPECT_TRUE(sleeper->IsActived());
}

TEST_F(CharacterTest, HitBoxMeetsRectanglesEdgesIncluded) {
  Character* c = mMatch.AddCharacter(1.0f, 1.0f, &mLocal);
  // The arguments are left, top, width and height. These pairs bracket the box around the centre
  // (1, 1): its right edge lies between 1.121 and 1.123, its left between 0.877 and 0.879, its top
  // between 0.777 and 0.779.
  EXPECT_TRUE(c->ThereIsCharacter(1.121f, 0.9f, 0.1f, 0.1f));
  EXPECT_FALSE(c->ThereIsCharacter(1.123f, 0.9f, 0.1f, 0.1f));
  EXPECT_TRUE(c->ThereIsCharacter(0.0f, 0.0f, 0.879f, 0.779f));
  EXPECT_FALSE(c->ThereIsCharacter(0.0f, 0.0f, 0.877f, 1.0f));
  EXPECT_FALSE(c->ThereIsCharacter(0.0f, 0.0f, 1.0f, 0.777f));
  // A life of exactly 0 already counts as dead, and the dead are not hit even by a rectangle over
  // their centre.
  c->SetLife(0.0f);
  EXPECT_FALSE(c->ThereIsCharacter(0.9f, 0.9f, 0.2f, 0.2f));
}

TEST_F(CharacterTest, PopUpTargetHidesAndShows) {
  mMatch.mCharacters.push_back(
      std::make_unique<CharacterFlash>(&mMatch, &mMatch.mB2World, kCharacterType2, 160.0f, 200.0f));
  // The match owns the target through the unique_ptr; this pointer only gives access to IsShown,
  // and stays valid if the vector grows.
  auto* flash = static_cast<CharacterFlash*>(mMatch.mCharacters.back().get());
  flash->CreateBody();
  EXPECT_FALSE(flash->IsShown());
  int hidden = 0;
  while (!flash->IsShown() && hidden < 400) {
    // Updated directly, without a match tick, so only the target's own timer advances and each
    // update is exactly 0.02 s.
    flash->Update(0.02f);
    ++hidden;
  }
  // The hidden time is accepted anywhere from 181 to 361 updates, 3.62 to 7.22 s, and the loop's
  // cap of 400 lies above that range so that a late target fails here.
  EXPECT_GE(hidden, 181);  // more than 3 s
  EXPECT_LE(hidden, 361);
  EXPECT_EQ(Anim(flash), kAnimWoodAppear);
  // The shown time must be over within 181 updates, 3.62 s.
  for (int i = 0; i < 181; ++i) flash->Update(0.02f);
  EXPECT_FALSE(flash->IsShown());
  EXPECT_EQ(Anim(flash), kAnimWoodDisappear);
}

}  // namespace
