// The weapon table, the weapon objects and their manager.
#include <gtest/gtest.h>

#include <vector>

#include "TestMatch.h"
#include "world/AimInfo.h"
#include "world/WeaponInfo.h"

namespace {

// Checks the weapon table, the weapon objects built from it and the manager that hands them out.
// The expected rows are written out separately here, so a changed tuning value shows up as a
// difference. The manager is one instance for all tests: it keeps the objects it has made until
// Destroy, and then makes new ones on request. Firing is checked with a match that only records,
// so no projectile or physics world is involved.
struct Row {
  WeaponType weapon;
  BulletType bullet;
  AimType aim;
  int perTurn;
  // The power range of the aim line. Equal values leave nothing to choose: the gun has 1 for both
  // and so fires at full power.
  float minPower, maxPower, targetX, targetY;
  // A cost of -1 means that the weapon is not for sale.
  int delay, escape, switchSound, fireSound, cost;
};

// The table with the built-in tuning values.
const Row kRows[] = {
    {kWeaponCannon, kBulletCannon, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 6, 0, 4, 15, -1},
    {kWeaponGrenade, kBulletGrenade, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 12, 0, 2, 13, -1},
    {kWeaponStick, kBulletStick, kAimNone, 100, 0, 0, 0, 0, 12, 5, 3, 14, -1},
    {kWeaponGun, kBulletGun, kAimTrajectory, 1, 1, 1, 0.6f, -0.6f, 6, 0, 5, 16, -1},
    {kWeaponBrickCreator, kBulletBrickCreator, kAimTargetPoint, 3, 0, 0.8f, 0.6f, 0, 12, 5, 6, 17, -1},
    {kWeaponPricklyBall, kBulletPricklyBall, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 12, 0, 2, 13, -1},
    {kWeaponNail, kBulletNail, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 12, 5, 2, 13, -1},
    {kWeaponHadouken, kBulletHadouken, kAimNone, 1, 0, 1, 0.6f, -0.6f, 12, 0, 9, 21, 100},
    {kWeaponBanana, kBulletBanana, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 12, 0, 2, 13, -1},
    {kWeaponWorm, kBulletWormEgg, kAimTrajectory, 1, 0, 1, 0.6f, -0.6f, 12, 0, 2, 13, -1},
    {kWeaponShoryuken, kBulletShoryuken, kAimNone, 1, 0, 1, 0.6f, -0.6f, 12, 0, 10, 22, 100},
    {kWeaponBloodSucker, kBulletBloodSucker, kAimNone, 1, 0, 1, 0.6f, -0.6f, 12, 0, 11, 23, 150},
    {kWeaponExchange, kBulletExchange, kAimExchange, 1, 0, 1, 0.6f, -0.6f, 12, 0, 2, 20, 100},
    {kWeaponFood, kBulletFood, kAimNone, 1, 0, 1, 0.6f, -0.6f, 12, 0, 12, 24, 100},
};

TEST(WeaponTable, EveryRowThroughItsWeaponObject) {
  // A weapon added to the enumeration without a row here fails at once instead of going untested.
  ASSERT_EQ(sizeof kRows / sizeof kRows[0], static_cast<size_t>(kWeaponCount));
  WeaponManager& manager = WeaponManager::Instance();
  // Each row is looked up by its weapon and not by its position, so the order of the rows does not
  // matter to the checks.
  for (const Row& row : kRows) {
    // Adds the weapon's number to every failure in the loop, which would otherwise not tell the
    // rows apart.
    SCOPED_TRACE(row.weapon);
    WeaponBase* weapon = manager.GetWeapon(row.weapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetWeaponType(), row.weapon);
    EXPECT_EQ(weapon->GetWeaponInfo().bulletType, row.bullet);
    EXPECT_EQ(weapon->GetAimType(), row.aim);
    EXPECT_EQ(weapon->BulletsPerTurn(), row.perTurn);
    // Exact comparison of floats works because the values are stored and returned without
    // arithmetic.
    EXPECT_EQ(weapon->TargetLineMinPower(), row.minPower);
    EXPECT_EQ(weapon->TargetLineMaxPower(), row.maxPower);
    EXPECT_EQ(weapon->GetDefaultTargetX(), row.targetX);
    EXPECT_EQ(weapon->GetDefaultTargetY(), row.targetY);
    EXPECT_EQ(weapon->GetDelayToFire(), row.delay);
    EXPECT_EQ(weapon->GetEscapeTimeAfterFire(), row.escape);
    EXPECT_EQ(weapon->GetSwitchWeaponSound(), row.switchSound);
    EXPECT_EQ(weapon->GetFireWeaponSound(), row.fireSound);
    EXPECT_EQ(weapon->GetCostToBuy(), row.cost);
    // Readers of the table outside the objects see the same row.
    EXPECT_EQ(gWeaponInfo[row.weapon].costToBuy, row.cost);
    EXPECT_EQ(gWeaponInfo[row.weapon].delayToFire, row.delay);
  }
}

TEST(WeaponTable, ExactlyFiveWeaponsAreSold) {
  int sold = 0;
  // Each comparison adds 0 or 1. The five are the rows above with a cost of 100 or 150.
  for (const WeaponInfo& row : gWeaponInfo) sold += row.costToBuy != -1;
  EXPECT_EQ(sold, 5);
}

TEST(WeaponTable, DestroyEmptiesEverySlotAndTheNextRequestMakesAFreshCopy) {
  WeaponManager& manager = WeaponManager::Instance();
  WeaponBase* first = manager.GetWeapon(kWeaponGun);
  EXPECT_EQ(manager.GetWeapon(kWeaponGun), first);  // one object shared by every character
  manager.Destroy();
  // The old pointer is invalid from here on. It is not compared with the new one either, because
  // the new object may be given the same address.
  WeaponBase* again = manager.GetWeapon(kWeaponGun);
  ASSERT_NE(again, nullptr);
  // These two values belong to the gun's row, so the fresh object was filled from the table again.
  EXPECT_EQ(again->GetDelayToFire(), 6);
  EXPECT_EQ(again->TargetLineMinPower(), 1.0f);
  manager.Destroy();
}

TEST(WeaponTable, NumbersOutsideTheTableGiveNoWeapon) {
  WeaponManager& manager = WeaponManager::Instance();
  // The two nearest numbers on either side of the valid range, which runs from 0 to kWeaponCount -
  // 1. Callers that pass an unchecked number must handle null.
  EXPECT_EQ(manager.GetWeapon(static_cast<WeaponType>(-1)), nullptr);
  EXPECT_EQ(manager.GetWeapon(static_cast<WeaponType>(kWeaponCount)), nullptr);
}

// A match that notes each shot and creates nothing. Type and aim are added together, so the same
// index in both lists belongs to the same shot, and the aims are copies that outlive the caller's
// record.
class FireRecorder : public TestMatch {
 public:
  void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) override {
    Record("GenerateBullet");
    mTypes.push_back(bulletType);
    mAims.push_back(aimInfo);
  }
  std::vector<BulletType> mTypes;
  std::vector<AimInfo> mAims;
};

TEST(WeaponTable, FireHandsTheShotToTheMatchWithTheRowsProjectile) {
  FireRecorder match;
  AimInfo aim;
  aim.x = 1.5f;
  aim.y = -2.0f;
  aim.angle = -0.7f;
  aim.power = 0.25f;
  aim.facingLeft = true;
  // The worm is a telling case because its projectile is the egg: the type has to come from the
  // weapon's row.
  WeaponManager::Instance().GetWeapon(kWeaponWorm)->Fire(&match, aim);
  WeaponManager::Instance().GetWeapon(kWeaponNail)->Fire(&match, aim);
  // Stops the test before the lists are indexed, should a shot be missing.
  ASSERT_EQ(match.mTypes.size(), 2u);
  EXPECT_EQ(match.mTypes[0], kBulletWormEgg);
  EXPECT_EQ(match.mTypes[1], kBulletNail);
  EXPECT_EQ(match.mAims[0].x, 1.5f);
  EXPECT_EQ(match.mAims[0].power, 0.25f);
  EXPECT_TRUE(match.mAims[1].facingLeft);
  // Comparing the whole list also shows that Fire makes no other recorded call on the match.
  EXPECT_EQ(match.mCalls, (std::vector<std::string>{"GenerateBullet", "GenerateBullet"}));
  WeaponManager::Instance().Destroy();
}

// The three points lie on one line, power = (length - 0.3) / 1.2, which starts where the aim arrow
// does. For 1.26 that is 0.96 / 1.2 = 0.8, the highest power in the brick creator's row.
TEST(WeaponTable, AimPowerOfLength) {
  EXPECT_FLOAT_EQ(AimPowerOfLength(0.3f), 0.0f);
  EXPECT_FLOAT_EQ(AimPowerOfLength(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(AimPowerOfLength(1.26f), 0.8f);  // the brick creator's reach
}

}  // namespace
