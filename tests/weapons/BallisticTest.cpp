// Shots of the six ballistic kinds in a match with a real physics world on the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponMatch.h"
#include "app/Parameter.h"
#include "weapons/BulletNail.h"
#include "weapons/BulletWorm.h"
#include "weapons/BulletWormEgg.h"

namespace {

// Fires grenades, cannon balls, prickly balls, nails, worm eggs and worms in a match over a brick
// floor and checks when they end, whom they hurt and what they leave behind. Many tests let the
// characters settle, shoot, run frames and read the match's record of blasts, effects, sounds and
// shots. Others fill a bullet's contact map by hand and call Update directly, which fixes the
// exact order of touches. y grows downward, lengths are in metres, and the floor's top is 10 *
// 0.32 - 0.16 = 3.04, half a brick above the centre of row 10.
constexpr float kFloorTop = 10 * 0.32f - 0.16f;
constexpr float kBlastScaleOnCharacter = 0.3f;

class BallisticTest : public ::testing::Test {
 protected:
  void SetUp() override { match.AddFloor(-5, 10, 80); }
  // A character standing on the floor at x, at rest.
  Character* Stand(float x, CharacterSide* side) {
    // Starts a little above its resting height, about 0.24 over the floor, so it drops the last
    // few centimetres; call Settle before a test that needs it at rest.
    Character* c = match.AddCharacter(x, kFloorTop - 0.3f, side);
    return c;
  }
  void Settle() { match.Frames(60); }
  // The life a blast of the power and radius at (bx, by) takes from a character at p.
  static float BlastDamage(float power, float scope, float bx, float by, const b2Vec2& p) {
    const float dx = p.x - bx, dy = p.y - by;
    const float d = std::sqrt(dx * dx + dy * dy);
    // The loss falls in a straight line with distance and isn't divided by the radius: power 0.8
    // and radius 1 at 0.5 m give 0.8 * 0.5 * 0.3 = 0.12.
    return d > scope ? 0.0f : power * (scope - d) * kBlastScaleOnCharacter;
  }

  WeaponMatch match;
  TestSide local{kPlayerLocal, 0}, remote{kPlayerRemote, 1};
};

TEST_F(BallisticTest, AGrenadesFuseEndsOnUpdate240NotBefore) {
  Character* shooter = Stand(0.0f, &local);
  Settle();
  BulletBase* grenade = match.Shoot(kBulletGrenade, shooter, 0.6f, -0.6f, 0.3f);
  ASSERT_NE(grenade, nullptr);
  // The fuse is 240 updates, so 239 leave exactly one.
  match.Frames(239);
  ASSERT_TRUE(match.Has(grenade));
  EXPECT_EQ(grenade->GetRemainingDelayTicks(), 1);
  EXPECT_FALSE(grenade->IsStable());  // woken every update, even lying still
  EXPECT_FALSE(grenade->ShouldExplode());
  EXPECT_EQ(match.Count("AddBulletExplode"), 0);
  match.Frame();
  EXPECT_FALSE(match.Has(grenade));
  ASSERT_EQ(match.mExplodedStable.size(), 1u);
  EXPECT_TRUE(match.mExplodedStable[0]);  // put to sleep when it finished
  ASSERT_EQ(match.mBlasts.size(), 1u);
  EXPECT_EQ(match.mBlasts[0].type, kBulletGrenade);
}

TEST_F(BallisticTest, AGrenadeBlastsEveryoneInReach) {
  Character* shooter = Stand(0.0f, &local);
  Character* target = Stand(1.2f, &remote);
  Character* farAway = Stand(6.0f, &remote);
  // Column 6 is centred at 1.92 m, behind the target at 1.2, and keeps the grenade from rolling on
  // out of reach.
  for (int row = 7; row <= 9; ++row) match.AddBrick(6, row, kBrickSteel);  // a wall
  Settle();
  BulletBase* grenade = match.Shoot(kBulletGrenade, shooter, 0.6f, -0.6f, 0.25f);
  ASSERT_TRUE(match.RunUntilGone(grenade, 240));
  EXPECT_GE(match.SoundCount(kSoundGrenadeHitsBrick), 1);  // it landed on the floor
  ASSERT_EQ(match.mBlasts.size(), 1u);
  const WeaponMatch::Blast& blast = match.mBlasts[0];
  // Uses the positions stored with the blast, in the order the characters were added, because the
  // push may have moved them since.
  const float toShooter = BlastDamage(0.8f, 1.0f, blast.x, blast.y, blast.characters[0]);
  const float toTarget = BlastDamage(0.8f, 1.0f, blast.x, blast.y, blast.characters[1]);
  EXPECT_GT(toTarget, 0.0f);
  EXPECT_NEAR(shooter->GetLife(), 1.0f - toShooter, 1e-6f);
  EXPECT_NEAR(target->GetLife(), 1.0f - toTarget, 1e-6f);
  EXPECT_EQ(farAway->GetLife(), 1.0f);
  // The push lifts the target, away from the blast.
  const b2Vec2 v = target->GetBody()->GetLinearVelocity();
  EXPECT_LT(v.y, 0.0f);
  // The grenade may lie on either side of the target, so only the direction relative to the blast
  // is checked.
  EXPECT_EQ(v.x > 0.0f, blast.characters[1].x > blast.x);
}

TEST_F(BallisticTest, ACannonBallBlastsWhereItFirstTouchesACharacter) {
  Character* shooter = Stand(0.0f, &local);
  Character* target = Stand(2.0f, &remote);
  Settle();
  BulletBase* ball = match.Shoot(kBulletCannon, shooter, 1.0f, 0.0f, 1.0f);
  // At 0.02 s a step, 1.49 m at 6 m/s takes about 12.4 frames, hence the bounds of 12 and 15
  // below.
  int frames = 0;
  ASSERT_TRUE(match.RunUntilGone(ball, 120, &frames));
  // 6 m/s over the 1.49 m between the muzzle and the target's side.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 15);
  ASSERT_EQ(match.mBlasts.size(), 1u);
  const WeaponMatch::Blast& blast = match.mBlasts[0];
  EXPECT_NEAR(blast.x, 2.0f - 0.13f, 0.05f);  // at the target's side
  const float damage = BlastDamage(1.0f, 0.8f, blast.x, blast.y, blast.characters[1]);
  EXPECT_GT(damage, 0.15f);
  EXPECT_NEAR(target->GetLife(), 1.0f - damage, 1e-6f);
  EXPECT_EQ(shooter->GetLife(), 1.0f);  // 1.9 m away
  EXPECT_EQ(match.SoundCount(kSoundCannonHitsCharacter), 1);
  // Bricks below the blast lose power by the same rule.
  Brick* below = match.GetBrickAt(6, 10);
  const b2Vec2 b = below->GetPosition();
  const float d = std::hypot(b.x - blast.x, b.y - blast.y);
  EXPECT_NEAR(below->GetPower(), 1.0f - 1.0f * (0.8f - d) * 0.3f, 1e-5f);
}

TEST_F(BallisticTest, ACannonBallAimedDownBlastsAtTheFloorAndCanBreakBricks) {
  Parameter* p = Parameter::Instance();
  const float saved = p->mExplodeDamageScaleOnBrick;
  // At a scale of 10 a brick of power 1 loses all of it when its centre is within 0.7 m, since 1 *
  // (0.8 - 0.7) * 10 = 1.
  p->mExplodeDamageScaleOnBrick = 10.0f;
  Character* shooter = Stand(0.0f, &local);
  Settle();
  const size_t bricksBefore = match.mBricks.size();
  BulletBase* ball = match.Shoot(kBulletCannon, shooter, 1.0f, 0.6f, 1.0f);
  ASSERT_TRUE(match.RunUntilGone(ball, 60));
  // Restored only after the ball is gone, because the blast needs the raised scale.
  p->mExplodeDamageScaleOnBrick = saved;
  ASSERT_EQ(match.mBlasts.size(), 1u);
  EXPECT_NEAR(match.mBlasts[0].y, kFloorTop, 0.05f);
  EXPECT_LT(match.mBricks.size(), bricksBefore);  // the bricks under the blast broke
  EXPECT_GE(match.SoundCount(kSoundBrickBreak), 1);
  EXPECT_EQ(static_cast<size_t>(match.SoundCount(kSoundBrickBreak)), bricksBefore - match.mBricks.size());
}

TEST_F(BallisticTest, APricklyBallHurtsWhomItStrikesAndEndsByItsFuse) {
  Character* shooter = Stand(0.0f, &local);
  Character* target = Stand(1.0f, &remote);
  // A life of 5 lets the target outlast several strikes of 1 each, so their count can be read from
  // what is left.
  target->SetLife(5.0f);
  Settle();
  BulletBase* ball = match.Shoot(kBulletPricklyBall, shooter, 1.0f, -0.3f, 0.0f);
  int frames = 0;
  ASSERT_TRUE(match.RunUntilGone(ball, 300, &frames));
  EXPECT_EQ(frames, 240);
  // Struck at least once, each strike takes the whole hurt value.
  EXPECT_LT(target->GetLife(), 5.0f);
  EXPECT_FLOAT_EQ(std::fmod(5.0f - target->GetLife(), 1.0f), 0.0f);
  ASSERT_EQ(match.CountEffects(kEffectBallHit), 1);
  EXPECT_EQ(match.SoundCount(kSoundPricklyBallExplode), 1);
  EXPECT_TRUE(match.mBlasts.empty());
}

TEST_F(BallisticTest, APricklyBallStrikingTheSameCharacterTwiceHurtsItTwice) {
  Character* target = Stand(3.0f, &remote);
  target->SetLife(5.0f);
  AimInfo aim;
  aim.x = 10.0f;
  BulletBase* ball = match.mFactory.GenerateBullet(kBulletPricklyBall, aim);
  // Replaces the contacts and runs one update without stepping the world, so a new strike is one
  // absent from the update before.
  auto touched = [&](bool touching) {
    ball->mContactedObjects.clear();
    if (touching) ball->mContactedObjects[target] = ContactPoint();
    ball->Update(0.02f);
  };
  touched(true);
  touched(true);  // the same collision
  touched(false);
  touched(true);  // a second one
  EXPECT_FLOAT_EQ(target->GetLife(), 3.0f);
  EXPECT_EQ(ball->GetRemainingDelayTicks(), 236);
}

// Four nails are thrown short; they come to rest and wait. A character walking onto them is
// hurt once by every nail it newly steps on, and each such nail is gone.
TEST_F(BallisticTest, NailsSettleAsTrapsAndHurtOneCharacterEach) {
  Character* shooter = Stand(0.0f, &local);
  Character* walker = Stand(-1.0f, &remote);
  Settle();
  match.Shoot(kBulletNail, shooter, 0.6f, -0.6f, 0.0f);
  ASSERT_EQ(match.CountBullets(kBulletNail), 4);
  // Waits for the nails to come to rest, as only a settled nail hurts; 600 frames bound the wait.
  for (int i = 0; i < 600 && match.AnyActive(); ++i) match.Frame();
  ASSERT_FALSE(match.AnyActive());
  ASSERT_EQ(match.CountBullets(kBulletNail), 4);  // nobody hurt in flight, the firer included
  for (const auto& b : match.mBullets) {
    auto* nail = static_cast<BulletNail*>(b.get());
    EXPECT_TRUE(nail->IsSettled());
    EXPECT_GT(nail->GetPosition().x, 0.1f);
    EXPECT_LT(nail->GetPosition().y, kFloorTop);
  }
  EXPECT_EQ(shooter->GetLife(), 1.0f);
  // The shooter is not in the way: it leaves.
  match.mCharacters.front()->GetBody()->SetTransform(b2Vec2(-3.0f, kFloorTop - 0.24f), 0.0f);
  match.Frames(5);
  for (int i = 0; i < 150; ++i) {
    walker->WalkRight();
    match.Frame();
  }
  walker->Stop();
  // Each nail that hurts is removed, so the missing ones count the hurts. Two hurts of 0.5 use up
  // a life of 1 and the dead are passed over, so further nails stay.
  const int hurtBy = 4 - match.CountBullets(kBulletNail);
  EXPECT_GE(hurtBy, 1);
  EXPECT_NEAR(walker->GetLife(), 1.0f - 0.5f * hurtBy, 1e-6f);
  EXPECT_EQ(match.SoundCount(kSoundStickHitsCharacter), hurtBy);
}

// Drives one nail by hand without stepping the world, with both characters standing well away from
// its start at (8, 1), so its contacts are just those a test hands it. The base SetUp runs first
// because it lays the floor.
class NailTrap : public BallisticTest {
 protected:
  void SetUp() override {
    BallisticTest::SetUp();
    a = Stand(2.0f, &local);
    b = Stand(4.0f, &remote);
    AimInfo aim;
    aim.x = 8.0f;
    aim.y = 1.0f;
    nail = static_cast<BulletNail*>(match.mFactory.GenerateBullet(kBulletNail, aim));
  }
  // Gives the nail this exact set of contacts for one update; passing an empty list means that
  // everyone has stepped off.
  void Touching(std::vector<Character*> now) {
    nail->mContactingObjects.clear();
    for (Character* c : now) nail->mContactingObjects[c] = ContactPoint();
    nail->Update(0.02f);
  }
  Character *a, *b;
  BulletNail* nail;
};

TEST_F(NailTrap, ACharacterTouchingWhenTheNailSettlesIsHurtOnlyAfterSteppingOnAgain) {
  Touching({a});
  EXPECT_FALSE(nail->IsSettled());  // still flying: awake
  // Stands in for coming to rest. The next update settles the nail and takes whoever touches it
  // then as already there, so a is hurt only once it has been absent for an update and comes back.
  nail->GetBody()->SetAwake(false);
  Touching({a});
  EXPECT_TRUE(nail->IsSettled());
  EXPECT_EQ(a->GetLife(), 1.0f);
  Touching({});
  Touching({a});
  EXPECT_FLOAT_EQ(a->GetLife(), 0.5f);
  EXPECT_TRUE(nail->ShouldExplode());
  EXPECT_TRUE(nail->IsStable());  // the nail is never woken by itself
}

TEST_F(NailTrap, TwoCharactersSteppingOnTogetherOnlyOneIsHurt) {
  nail->GetBody()->SetAwake(false);
  Touching({});
  b->SetLife(0.0f);  // a dead one is passed over
  // With b dead, a has to be the one hurt, whichever of the two is looked at first.
  Touching({a, b});
  EXPECT_FLOAT_EQ(a->GetLife(), 0.5f);
  EXPECT_TRUE(nail->ShouldExplode());
  Touching({});
  b->SetLife(1.0f);
  Touching({b});  // finished: nothing more
  EXPECT_EQ(b->GetLife(), 1.0f);
}

TEST_F(BallisticTest, AWormEggLandsHatchesThirtyUpdatesLaterIntoFourWorms) {
  Character* shooter = Stand(0.0f, &local);
  Settle();
  BulletBase* egg = match.Shoot(kBulletWormEgg, shooter, 0.6f, -0.6f, 0.0f);
  int landedAt = -1, hatchedAt = -1;
  for (int i = 1; i <= 600 && hatchedAt < 0; ++i) {
    match.Frame();
    if (landedAt < 0 && match.CountEffects(kEffectWormEgg) == 1) landedAt = i;
    if (!match.Has(egg)) hatchedAt = i;
  }
  ASSERT_GT(landedAt, 0);
  ASSERT_GT(hatchedAt, 0);
  EXPECT_EQ(hatchedAt - landedAt, 30);
  ASSERT_EQ(match.mShots.size(), 1u);
  const WeaponMatch::Shot& hatch = match.mShots[0];
  EXPECT_EQ(hatch.type, kBulletWorm);
  EXPECT_EQ(hatch.aim.shooter, shooter);
  EXPECT_FLOAT_EQ(hatch.aim.angle, -1.5707963f);
  EXPECT_EQ(hatch.aim.power, 1.0f);
  // Laid on the floor, 7 m/s at 45 degrees: about 12 m away.
  EXPECT_NEAR(hatch.aim.y, kFloorTop - 0.085f, 0.01f);
  EXPECT_GT(hatch.aim.x, 8.0f);
  EXPECT_EQ(match.CountBullets(kBulletWorm), 4);
  const WeaponMatch::Effect& laid = match.mEffects[0];
  // Effects use pixels at 100 to the metre: the floor's top at 3.04 m is 304.
  EXPECT_NEAR(laid.y, kFloorTop * 100.0f, 1.0f);  // drawn at the egg's foot
}

TEST_F(BallisticTest, AnEggThatLeavesThePlaygroundHatchesNothing) {
  Character* shooter = Stand(0.0f, &local);
  Settle();
  // Puts the right edge at 4 m, well short of where the egg lands in the test before, so this one
  // leaves while flying.
  match.mWorldRight = 4.0f;
  BulletBase* egg = match.Shoot(kBulletWormEgg, shooter, 0.6f, -0.6f, 1.0f);
  ASSERT_TRUE(match.RunUntilGone(egg, 300));
  EXPECT_TRUE(match.mShots.empty());
  EXPECT_EQ(match.CountBullets(kBulletWorm), 0);
}

TEST_F(BallisticTest, OnlyABrickJustBelowCountsAsGround) {
  Character* c = Stand(3.0f, &remote);
  Settle();
  const float restingEgg = kFloorTop - 0.085f;
  EXPECT_TRUE(BulletWormEgg::IsOnGroundAt(&match.mB2World, b2Vec2(0.5f, restingEgg)));
  // One centimetre higher is already too far, so the probe must reach just below the resting egg
  // and no more.
  EXPECT_FALSE(BulletWormEgg::IsOnGroundAt(&match.mB2World, b2Vec2(0.5f, restingEgg - 0.01f)));
  // On a character's head.
  const float head = c->GetPosition().y - 0.23f;
  EXPECT_FALSE(BulletWormEgg::IsOnGroundAt(&match.mB2World, b2Vec2(3.0f, head - 0.085f)));
}

TEST_F(BallisticTest, HatchedWormsCreepAndBiteAndAllEndWithinTheirLivingTime) {
  Character* target = Stand(1.0f, &remote);
  Settle();
  AimInfo aim;
  aim.x = 0.0f;
  aim.y = kFloorTop - 0.085f;
  aim.angle = -1.5707963f;
  aim.power = 1.0f;
  match.GenerateBullet(kBulletWorm, aim);
  ASSERT_EQ(match.CountBullets(kBulletWorm), 4);
  int frames = 0;
  // The cap of 400 is above the living time of 300, so a worm that lives too long fails the check
  // below instead of looping on.
  while (match.CountBullets(kBulletWorm) > 0 && frames < 400) {
    match.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 300);
  EXPECT_EQ(match.CountEffects(kEffectWormDie), 4);
  EXPECT_EQ(match.SoundCount(kSoundWormDie), 4);
  EXPECT_GE(match.SoundCount(kSoundWormWalk), 1);
  // Those creeping right reached the target; every bite takes 0.2.
  const float taken = 1.0f - target->GetLife();
  EXPECT_GT(taken, 0.1f);
  EXPECT_NEAR(taken / 0.2f, std::round(taken / 0.2f), 1e-4f);
}

TEST_F(BallisticTest, AWormThatDoesNotCreepLivesItsWholeTime) {
  Parameter* p = Parameter::Instance();
  const float saved = p->mBulletWormCount;
  // The factory reads the count while generating, so one worm is made and the old value can go
  // back right after.
  p->mBulletWormCount = 1.0f;
  AimInfo aim;
  aim.x = 5.0f;
  aim.y = kFloorTop - 0.085f;
  aim.angle = -1.5707963f;
  aim.power = 1.0f;
  BulletBase* worm = match.mFactory.GenerateBullet(kBulletWorm, aim);
  p->mBulletWormCount = saved;
  int frames = 0;
  ASSERT_TRUE(match.RunUntilGone(worm, 400, &frames));
  EXPECT_EQ(frames, 300);
}

TEST_F(BallisticTest, AWormLandingTooSlowIsStuckBeforeItBites) {
  Character* victim = Stand(5.0f, &remote);
  Settle();
  BulletWorm worm(&match, &match.mB2World, nullptr, gBulletInfo[kBulletWorm], 0.3f);
  worm.CreateBody();
  worm.GetBody()->SetTransform(b2Vec2(5.0f, kFloorTop - 0.085f), 0.0f);
  // The victim already touches the worm, so a bite would show here if the check for being stuck
  // came second.
  worm.mContactingObjects[victim] = ContactPoint();
  worm.Update(0.02f);
  EXPECT_TRUE(worm.ShouldExplode());
  EXPECT_EQ(victim->GetLife(), 1.0f);
}

TEST_F(BallisticTest, AWormBitesEveryLivingCharacterItNewlyTouches) {
  Character* first = Stand(5.0f, &remote);
  Character* second = Stand(5.2f, &local);
  Settle();
  BulletWorm worm(&match, &match.mB2World, nullptr, gBulletInfo[kBulletWorm], 0.3f);
  worm.CreateBody();
  // Held off the ground so that the landing check of the test before can't end the worm first.
  worm.GetBody()->SetTransform(b2Vec2(5.0f, 0.0f), 0.0f);  // in the air
  worm.mContactingObjects[first] = ContactPoint();
  worm.mContactingObjects[second] = ContactPoint();
  worm.Update(0.02f);
  EXPECT_TRUE(worm.ShouldExplode());
  // Unlike a nail, one worm hurts all it newly touches in the same update: 1 - 0.2 = 0.8 each.
  EXPECT_FLOAT_EQ(first->GetLife(), 0.8f);
  EXPECT_FLOAT_EQ(second->GetLife(), 0.8f);
  EXPECT_EQ(worm.GetLivingTicks(), 300);  // finished before its age counts down
}

TEST_F(BallisticTest, OutOfThePlaygroundAGrenadeStillBlastsANailStaysSilent) {
  Character* shooter = Stand(0.0f, &local);
  Settle();
  match.mWorldRight = 2.0f;
  BulletBase* grenade = match.Shoot(kBulletGrenade, shooter, 0.6f, -0.6f, 1.0f);
  // The limit of 239 is one short of the fuse, so only leaving the playground can have ended the
  // grenade.
  ASSERT_TRUE(match.RunUntilGone(grenade, 239));
  ASSERT_EQ(match.mBlasts.size(), 1u);
  EXPECT_GT(match.mBlasts[0].x, 2.0f);
  match.Shoot(kBulletNail, shooter, 0.6f, -0.6f, 1.0f);
  for (int i = 0; i < 200 && match.CountBullets(kBulletNail) > 0; ++i) match.Frame();
  EXPECT_EQ(match.CountBullets(kBulletNail), 0);
  EXPECT_EQ(match.SoundCount(kSoundStickHitsCharacter), 0);
}

}  // namespace
