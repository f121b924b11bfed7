// The projectile table, the factory's shots and fans, and the default launch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WeaponMatch.h"
#include "app/Parameter.h"
#include "weapons/BulletWorm.h"

namespace {

// One expected table row. The rows below fill it by position, so the field order here must match
// the order of the numbers there.
struct InfoRow {
  BulletType type;
  int delayTicks;
  float power, scope, minSpeed, maxSpeed;
};

TEST(BulletTable, TheFactoryFillsTheRowsFromTheTuningValues) {
  // Only its construction matters here: the rows checked below are in a global table, so this
  // object has to exist before the loops read them.
  WeaponMatch match;  // makes a factory
  const InfoRow filled[] = {
      {kBulletGrenade, 240, 0.8f, 1.0f, 1.0f, 6.0f},
      {kBulletCannon, 0, 1.0f, 0.8f, 1.0f, 6.0f},
      {kBulletGun, 0, 0, 0, 0.1f, 0.1f},
      {kBulletPricklyBall, 240, 0, 0, 2.0f, 8.0f},
      {kBulletBanana, 0, 0, 0, 2.0f, 8.5f},
      {kBulletNail, 0, 0, 0, 2.0f, 8.0f},
      {kBulletWormEgg, 0, 0, 0, 7.0f, 10.0f},
      {kBulletWorm, 0, 0, 0, 2.0f, 2.0f},
      {kBulletHadouken, 0, 0, 0, 0.03f, 0.03f},
      {kBulletTreasure01, 0, 0, 0, 2.0f, 4.0f},
      {kBulletTreasure04, 0, 0, 0, 2.0f, 4.0f},
  };
  for (const InfoRow& row : filled) {
    SCOPED_TRACE(row.type);
    const BulletInfo& info = gBulletInfo[row.type];
    EXPECT_EQ(info.delayTicks, row.delayTicks);
    EXPECT_FLOAT_EQ(info.power, row.power);
    EXPECT_FLOAT_EQ(info.explodeScope, row.scope);
    EXPECT_FLOAT_EQ(info.minSpeed, row.minSpeed);
    EXPECT_FLOAT_EQ(info.maxSpeed, row.maxSpeed);
  }
  // A row must carry its own index as its type, since rows are looked up by type and then passed
  // on alone to the projectile.
  for (int type = 0; type < kBulletTypeCount; ++type) {
    EXPECT_EQ(gBulletInfo[type].bulletType, type);
    // These are raw type numbers, so inserting or reordering types means updating this condition.
    // A type left out of it must have zero delay, power and top speed.
    const bool hasRow = type == 0 || type == 2 || type == 3 || (type >= 5 && type <= 9) ||
                        type == 11 || (type >= 15 && type <= 18);
    if (!hasRow) {
      SCOPED_TRACE(type);
      EXPECT_EQ(gBulletInfo[type].delayTicks, 0);
      EXPECT_EQ(gBulletInfo[type].maxSpeed, 0.0f);
      EXPECT_EQ(gBulletInfo[type].power, 0.0f);
    }
  }
}

// Each test gets a fresh match, so the bullet list and the call counts start empty and a fan can
// be read from index 0. The tuning values are a shared instance and do carry over between tests.
class FactoryTest : public ::testing::Test {
 protected:
  b2Vec2 Velocity(const BulletBase* bullet) { return bullet->GetBody()->GetLinearVelocity(); }
  float Speed(const BulletBase* bullet) { return Velocity(bullet).Length(); }

  WeaponMatch match;
  TestSide side;
};

// The expected speed is the row's minimum plus power times the range: a grenade at 0.5 gives 1 +
// 0.5 * (6 - 1) = 3.5, and a worm egg at 1 gives its full 10.
TEST_F(FactoryTest, LaunchSpeedGrowsWithThePowerBetweenTheRowsLimits) {
  Character* shooter = match.AddCharacter(0.0f, 0.0f, &side);
  struct Case {
    BulletType type;
    float power, speed, distance;
  } cases[] = {
      {kBulletGrenade, 0.5f, 3.5f, 0.13f}, {kBulletCannon, 1.0f, 6.0f, 0.38f},
      {kBulletCannon, 0.0f, 1.0f, 0.38f},  {kBulletPricklyBall, 0.5f, 5.0f, 0.13f},
      {kBulletWormEgg, 1.0f, 10.0f, 0.13f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    BulletBase* bullet = match.Shoot(c.type, shooter, 0.6f, -0.6f, c.power);
    ASSERT_NE(bullet, nullptr);
    EXPECT_NEAR(Speed(bullet), c.speed, 1e-5f);
    // Started the kind's distance along the aim from the point 0.06 m above the centre.
    const b2Vec2 start = bullet->GetBody()->GetPosition();
    const b2Vec2 centre = shooter->GetPosition();
    // y grows downward, so this aim points up and right at 45 degrees. A grenade starts 0.13 *
    // 0.707 = 0.092 m to the right and 0.092 + 0.06 = 0.152 m above the centre.
    EXPECT_NEAR(start.x - centre.x, c.distance * std::cos(std::atan2(-0.6f, 0.6f)), 1e-6f);
    EXPECT_NEAR(start.y - (centre.y - 0.06f), c.distance * std::sin(std::atan2(-0.6f, 0.6f)), 1e-6f);
    EXPECT_EQ(bullet->GetFirer(), shooter);
    EXPECT_EQ(match.mBullets.back().get(), bullet);  // registered with the match
  }
  EXPECT_EQ(match.Count("AddBullet"), 5);
}

TEST_F(FactoryTest, SpinFollowsTheSideOfTheLaunch) {
  struct Case {
    float targetX, targetY, spin;
  } cases[] = {{1.0f, -1.0f, 10.0f}, {-1.0f, -1.0f, -10.0f}, {0.0f, -1.0f, -10.0f}, {0.0f, 1.0f, -10.0f}};
  for (const Case& c : cases) {
    // Only angle and power are set, so the side has to come from the angle. Straight up and
    // straight down both count as left and spin at -10.
    AimInfo aim;
    aim.angle = std::atan2(c.targetY, c.targetX);
    aim.power = 1.0f;
    BulletBase* grenade = match.mFactory.GenerateBullet(kBulletGrenade, aim);
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->GetBody()->GetAngularVelocity(), c.spin) << c.targetX << ", " << c.targetY;
    EXPECT_EQ(grenade->GetBody()->GetAngle(), 0.0f);
  }
}

TEST_F(FactoryTest, EveryProjectileBodyIsAContinuousSleepableBody) {
  AimInfo aim;
  for (BulletType type : {kBulletGrenade, kBulletCannon, kBulletPricklyBall, kBulletNail,
                          kBulletWormEgg, kBulletWorm}) {
    BulletBase* bullet = match.mFactory.GenerateBullet(type, aim);
    ASSERT_NE(bullet, nullptr);
    b2Body* body = bullet->GetBody();
    // Box2D sweeps bodies flagged as bullets against other moving bodies too, so a fast small
    // projectile does not skip through a character between steps.
    EXPECT_TRUE(body->IsBullet());
    EXPECT_TRUE(body->IsSleepingAllowed());
    EXPECT_TRUE(body->IsAwake());
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_EQ(PhysicalObject::FromBody(body), bullet);
    // A body may have several fixtures, and collision filtering works per fixture, so each one is
    // checked.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().categoryBits, kCategoryBullet);
  }
}

// Nail k of n is offset by k - (n - 1) / 2, which for four gives -1.5 to 1.5. One offset shifts
// both angle and speed by 0.1 per unit: the first nail flies at -0.65 rad and 4.85 m/s, the last
// at -0.35 rad and 5.15 m/s.
TEST_F(FactoryTest, FourNailsFanSymmetricallyInAngleAndSpeed) {
  AimInfo aim;
  aim.x = 1.0f;
  aim.y = 2.0f;
  aim.angle = -0.5f;
  aim.power = 0.5f;  // 5 m/s
  BulletBase* last = match.mFactory.GenerateBullet(kBulletNail, aim);
  ASSERT_EQ(match.mBullets.size(), 4u);
  // The caller gets only the last nail of the fan; the others are reached through the match's
  // list.
  EXPECT_EQ(last, match.mBullets.back().get());
  const float offsets[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const b2Vec2 v = Velocity(match.mBullets[k].get());
    EXPECT_NEAR(std::atan2(v.y, v.x), -0.5f + offsets[k] * 0.1f, 1e-5f);
    EXPECT_NEAR(v.Length(), 5.0f + offsets[k] * 0.1f, 1e-5f);
    EXPECT_EQ(match.mBullets[k]->GetBulletType(), kBulletNail);
  }
}

// Creep is the fan offset times 0.2, so the outer worms get -1.5 * 0.2 = -0.3 and 0.3. The launch
// speed stays at 2 whatever the power, because the row's minimum and maximum are equal.
TEST_F(FactoryTest, WormsFanInAngleAndCreepApartAtOneSpeed) {
  AimInfo aim;
  aim.angle = -1.5707963f;
  aim.power = 1.0f;
  match.mFactory.GenerateBullet(kBulletWorm, aim);
  ASSERT_EQ(match.mBullets.size(), 4u);
  const float creep[] = {-0.3f, -0.1f, 0.1f, 0.3f};
  const float offsets[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    auto* worm = static_cast<BulletWorm*>(match.mBullets[k].get());
    EXPECT_NEAR(worm->GetCreepingSpeed(), creep[k], 1e-6f);
    const b2Vec2 v = Velocity(worm);
    EXPECT_NEAR(v.Length(), 2.0f, 1e-5f);
    EXPECT_NEAR(std::atan2(v.y, v.x), -1.5707963f + offsets[k] * 0.1f, 1e-5f);
    // A worm starts at the egg's centre raised by 0.06 m.
    EXPECT_NEAR(worm->GetBody()->GetPosition().y, -0.06f, 1e-6f);
  }
}

TEST_F(FactoryTest, AnOddWormCountGivesOneWormThatNeverCreepsSideways) {
  Parameter* p = Parameter::Instance();
  const float saved = p->mBulletWormCount;
  p->mBulletWormCount = 3.7f;  // truncated to 3
  AimInfo aim;
  aim.angle = -1.5707963f;
  match.mFactory.GenerateBullet(kBulletWorm, aim);
  // Restored before the assertion, which leaves the test on failure and would otherwise pass a
  // count of 3 on to later tests that expect four worms.
  p->mBulletWormCount = saved;
  ASSERT_EQ(match.mBullets.size(), 3u);
  // With three worms the middle offset is 1 - 1 = 0 exactly, so the comparison needs no tolerance.
  EXPECT_EQ(static_cast<BulletWorm*>(match.mBullets[1].get())->GetCreepingSpeed(), 0.0f);
}

TEST_F(FactoryTest, NothingIsMadeForAnEmptyFanAnUnknownTypeOrAnAimThatIsNoNumber) {
  Parameter* p = Parameter::Instance();
  const float saved = p->mBulletNailCount;
  p->mBulletNailCount = 0.0f;
  AimInfo aim;
  EXPECT_EQ(match.mFactory.GenerateBullet(kBulletNail, aim), nullptr);
  // The check above is an EXPECT, which carries on after a failure, so this line is still reached
  // and the count is put back.
  p->mBulletNailCount = saved;
  EXPECT_EQ(match.mFactory.GenerateBullet(static_cast<BulletType>(34), aim), nullptr);
  EXPECT_EQ(match.mFactory.GenerateBullet(static_cast<BulletType>(-1), aim), nullptr);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Walks the six float fields by member pointer. Each pass starts from a fresh aim, so exactly
  // one field is bad and a missing check on that field shows up.
  for (float AimInfo::*field : {&AimInfo::x, &AimInfo::y, &AimInfo::angle, &AimInfo::power,
                                &AimInfo::targetX, &AimInfo::targetY}) {
    AimInfo bad;
    bad.*field = nan;
    EXPECT_EQ(match.mFactory.GenerateBullet(kBulletGrenade, bad), nullptr);
    bad.*field = inf;
    EXPECT_EQ(match.mFactory.GenerateBullet(kBulletGrenade, bad), nullptr);
  }
  // Refusal has to come before registration: a null result alone would not show that nothing was
  // left in the match.
  EXPECT_TRUE(match.mBullets.empty());
  EXPECT_EQ(match.Count("AddBullet"), 0);
}

}  // namespace
