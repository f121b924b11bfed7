/*
 * Makes projectiles of a requested kind and sends them off. The constructor copies the tuning
 * values into the global table gBulletInfo, so a factory has to be made, or FillBulletInfo called,
 * before the rows hold usable speeds and fuses. GenerateBullet rejects bad input, works out the
 * launch speed from the kind's row and picks two numbers whose meaning depends on the kind.
 * Construct chooses the class, and Launch passes the two numbers on to SetPosAndVelocity. The
 * table is shared by all factories, while the game state and the world are kept per factory.
 */
#include "weapons/BulletFactory.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletCannon.h"
#include "weapons/BulletGrenade.h"
#include "weapons/BulletNail.h"
#include "weapons/BulletPricklyBall.h"
#include "weapons/BulletWorm.h"
#include "weapons/BulletWormEgg.h"
#include "weapons/BulletBanana.h"
#include "weapons/BulletBloodSucker.h"
#include "weapons/BulletBrickCreator.h"
#include "weapons/BulletExchange.h"
#include "weapons/BulletFood.h"
#include "weapons/BulletGun.h"
#include "weapons/BulletHadouken.h"
#include "weapons/BulletShoryuken.h"
#include "weapons/BulletStick.h"
#include "weapons/BulletTreasure.h"
#include "weapons/BulletWeaponBox.h"
#include "weapons/BulletWeaponBoxTable.h"

// clang-format off
BulletInfo gBulletInfo[kBulletTypeCount] = {
  {kBulletGrenade, 0, 0, 0, 0, 0},        {kBulletStick, 0, 0, 0, 0, 0},
  {kBulletCannon, 0, 0, 0, 0, 0},         {kBulletGun, 0, 0, 0, 0, 0},
  {kBulletBrickCreator, 0, 0, 0, 0, 0},   {kBulletPricklyBall, 0, 0, 0, 0, 0},
  {kBulletBanana, 0, 0, 0, 0, 0},         {kBulletNail, 0, 0, 0, 0, 0},
  {kBulletWormEgg, 0, 0, 0, 0, 0},        {kBulletWorm, 0, 0, 0, 0, 0},
  {kBulletExchange, 0, 0, 0, 0, 0},       {kBulletHadouken, 0, 0, 0, 0, 0},
  {kBulletShoryuken, 0, 0, 0, 0, 0},      {kBulletBloodSucker, 0, 0, 0, 0, 0},
  {kBulletFood, 0, 0, 0, 0, 0},           {kBulletTreasure01, 0, 0, 0, 0, 0},
  {kBulletTreasure02, 0, 0, 0, 0, 0},     {kBulletTreasure03, 0, 0, 0, 0, 0},
  {kBulletTreasure04, 0, 0, 0, 0, 0},     {kBulletWeaponBoxTable, 0, 0, 0, 0, 0},
  {kBulletWeaponBox20, 0, 0, 0, 0, 0},    {kBulletWeaponBox21, 0, 0, 0, 0, 0},
  {kBulletWeaponBox22, 0, 0, 0, 0, 0},    {kBulletWeaponBox23, 0, 0, 0, 0, 0},
  {kBulletWeaponBox24, 0, 0, 0, 0, 0},    {kBulletWeaponBox25, 0, 0, 0, 0, 0},
  {kBulletWeaponBox26, 0, 0, 0, 0, 0},    {kBulletWeaponBox27, 0, 0, 0, 0, 0},
  {kBulletWeaponBox28, 0, 0, 0, 0, 0},    {kBulletWeaponBox29, 0, 0, 0, 0, 0},
  {kBulletWeaponBox30, 0, 0, 0, 0, 0},    {kBulletWeaponBox31, 0, 0, 0, 0, 0},
  {kBulletWeaponBox32, 0, 0, 0, 0, 0},    {kBulletWeaponBox33, 0, 0, 0, 0, 0},
};
// clang-format on

BulletFactory::BulletFactory(BaseGameState* gameState, b2World* world)
    : mGameState(gameState), mWorld(world) {
  // This writes to the global table, not to the factory, so making a second factory refreshes the
  // rows that the first one reads as well.
  FillBulletInfo();
}

// Overwrites only the cells named below; the rest keep the zeros of the initialiser. Stick, brick
// creator, exchange, shoryuken, blood sucker, food and the weapon boxes therefore have a launch
// speed of 0 at any aim power. A second call just writes the current tuning values again.
void BulletFactory::FillBulletInfo() {
  const Parameter* p = Parameter::Instance();
  auto speeds = [](BulletType type, float minSpeed, float maxSpeed) {
    gBulletInfo[type].minSpeed = minSpeed;
    gBulletInfo[type].maxSpeed = maxSpeed;
  };
  BulletInfo& grenade = gBulletInfo[kBulletGrenade];
  grenade.delayTicks = Parameter::ToCount(p->mBulletGrenadeDelayTicks);
  grenade.power = p->mBulletGrenadePower;
  grenade.explodeScope = p->mBulletGrenadeExplodeScope;
  speeds(kBulletGrenade, p->mBulletGrenadeMinSpeed, p->mBulletGrenadeMaxSpeed);
  BulletInfo& cannon = gBulletInfo[kBulletCannon];
  cannon.power = p->mBulletCannonPower;
  cannon.explodeScope = p->mBulletCannonExplodeScope;
  speeds(kBulletCannon, p->mBulletCannonMinSpeed, p->mBulletCannonMaxSpeed);
  // Equal minimum and maximum make the interpolated speed independent of the aim power; worm and
  // hadouken use the same trick.
  speeds(kBulletGun, p->mBulletGunSpeed, p->mBulletGunSpeed);
  gBulletInfo[kBulletPricklyBall].delayTicks = Parameter::ToCount(p->mBulletPricklyBallDelayTicks);
  speeds(kBulletPricklyBall, p->mBulletPricklyBallMinSpeed, p->mBulletPricklyBallMaxSpeed);
  speeds(kBulletBanana, p->mBulletBananaMinSpeed, p->mBulletBananaMaxSpeed);
  speeds(kBulletNail, p->mBulletNailMinSpeed, p->mBulletNailMaxSpeed);
  speeds(kBulletWormEgg, p->mBulletWormEggMinSpeed, p->mBulletWormEggMaxSpeed);
  speeds(kBulletWorm, p->mBulletWormShootSpeed, p->mBulletWormShootSpeed);
  speeds(kBulletHadouken, p->mBulletHadoukenSpeed, p->mBulletHadoukenSpeed);
  // Relies on the four treasure types being consecutive in BulletType; a kind inserted between
  // them would get the coins' speeds too.
  for (int type = kBulletTreasure01; type <= kBulletTreasure04; ++type)
    speeds(static_cast<BulletType>(type), p->mBulletTreasureMinSpeed, p->mBulletTreasureMaxSpeed);
}

// Indexes the table before looking at the type, so the caller must have checked the type first, as
// GenerateBullet does. creepingSpeed reaches the worm alone. The new object has no place in the
// world yet: Launch has to follow.
BulletBase* BulletFactory::Construct(BulletType bulletType, Character* shooter,
                                     float creepingSpeed) {
  const BulletInfo& row = gBulletInfo[bulletType];
  switch (bulletType) {
    case kBulletGrenade: return new BulletGrenade(mGameState, mWorld, shooter, row);
    case kBulletCannon: return new BulletCannon(mGameState, mWorld, shooter, row);
    case kBulletPricklyBall: return new BulletPricklyBall(mGameState, mWorld, shooter, row);
    case kBulletNail: return new BulletNail(mGameState, mWorld, shooter, row);
    case kBulletWormEgg: return new BulletWormEgg(mGameState, mWorld, shooter, row);
    case kBulletWorm: return new BulletWorm(mGameState, mWorld, shooter, row, creepingSpeed);
    case kBulletStick: return new BulletStick(mGameState, mWorld, shooter, row);
    case kBulletGun: return new BulletGun(mGameState, mWorld, shooter, row);
    case kBulletBrickCreator: return new BulletBrickCreator(mGameState, mWorld, shooter, row);
    case kBulletBanana: return new BulletBanana(mGameState, mWorld, shooter, row);
    case kBulletExchange: return new BulletExchange(mGameState, mWorld, shooter, row);
    case kBulletHadouken: return new BulletHadouken(mGameState, mWorld, shooter, row);
    case kBulletShoryuken: return new BulletShoryuken(mGameState, mWorld, shooter, row);
    case kBulletBloodSucker: return new BulletBloodSucker(mGameState, mWorld, shooter, row);
    case kBulletFood: return new BulletFood(mGameState, mWorld, shooter, row);
    case kBulletTreasure01:
    case kBulletTreasure02:
    case kBulletTreasure03:
    case kBulletTreasure04: return new BulletTreasure(mGameState, mWorld, shooter, row);
    case kBulletWeaponBoxTable: return new BulletWeaponBoxTable(mGameState, mWorld, shooter, row);
    default:
      // The numbered weapon boxes share one class and are told apart by their row, so a predicate
      // replaces fourteen case labels.
      if (IsWeaponBoxBullet(bulletType)) return new BulletWeaponBox(mGameState, mWorld, shooter, row);
      return nullptr;
  }
}

// The order matters. SetPosAndVelocity moves the body, so CreateBody has to run before it, and the
// match receives the projectile last, when it is fully set up. param1 and param2 are angle and
// speed for thrown kinds, facing and speed for the hadouken, and the target point for brick
// creator and exchange.
void BulletFactory::Launch(BulletBase* bullet, const AimInfo& aimInfo, bool place, float param1,
                           float param2) {
  bullet->CreateBody();
  bullet->SetupQuad();
  if (place) bullet->SetPosAndVelocity(aimInfo.x, aimInfo.y, param1, param2);
  // Without a game state the projectile is still built and placed, but is registered nowhere.
  if (mGameState) mGameState->AddBullet(bullet);
}

namespace {

// Checks even the fields that the kind will not use: a gun shot with an infinite targetX is turned
// down although the gun goes by the angle.
bool IsFinite(const AimInfo& aim) {
  return std::isfinite(aim.x) && std::isfinite(aim.y) && std::isfinite(aim.targetX) &&
         std::isfinite(aim.targetY) && std::isfinite(aim.angle) && std::isfinite(aim.power);
}

// The place of projectile k of a fan of n, symmetric about the aim: k - (n - 1) / 2.
float FanOffset(int k, int n) { return static_cast<float>(k) - static_cast<float>(n - 1) / 2.0f; }

}  // namespace

BulletBase* BulletFactory::GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) {
  // Has to come before the table lookup below, which would otherwise read outside the array.
  if (!IsValidBulletType(bulletType)) return nullptr;
  // An aim that is no number would put the physics world itself out of order.
  if (!IsFinite(aimInfo)) return nullptr;
  const BulletInfo& row = gBulletInfo[bulletType];
  // Linear between the row's two speeds: with 2 and 8.5, an aim power of 0.5 gives 2 + 6.5 * 0.5 =
  // 5.25. The power is not clamped here, so it is expected to lie between 0 and 1.
  const float speed = row.minSpeed + (row.maxSpeed - row.minSpeed) * aimInfo.power;
  // The side travels as a float because it shares the parameter that carries an angle for other
  // kinds; the receivers test it against 0.
  const float facing = aimInfo.facingLeft ? 1.0f : 0.0f;
  const Parameter* p = Parameter::Instance();

  // One projectile launched with the given arguments; null when this build has no such kind.
  auto one = [&](bool place, float param1, float param2) -> BulletBase* {
    BulletBase* bullet = Construct(bulletType, aimInfo.shooter, 0.0f);
    if (bullet) Launch(bullet, aimInfo, place, param1, param2);
    return bullet;
  };

  switch (bulletType) {
    case kBulletStick:
    case kBulletBloodSucker:
      return one(true, facing, 0.0f);
    case kBulletHadouken:
    case kBulletShoryuken:
      return one(true, facing, speed);
    case kBulletBrickCreator:
    case kBulletExchange:
      return one(true, aimInfo.targetX, aimInfo.targetY);
    case kBulletFood:
      // Food has no body: it acts on its shooter at once.
      return one(false, 0.0f, 0.0f);
    case kBulletNail: {
      const int n = Parameter::ToCount(p->mBulletNailCount);
      const float scatter = p->mBulletNailScatterScale;
      // Stays null when the count is below 1, which is how an empty fan is reported to the caller.
      BulletBase* last = nullptr;
      for (int k = 0; k < n; ++k) {
        const float o = FanOffset(k, n);
        BulletBase* nail = Construct(bulletType, aimInfo.shooter, 0.0f);
        if (!nail) break;
        // One scatter value spreads both angle and speed. With 3 nails, scatter 0.1, angle 1 and
        // speed 5, the offsets -1, 0 and 1 give 0.9 at 4.9, 1 at 5 and 1.1 at 5.1, so the nails
        // part in direction and in distance.
        Launch(nail, aimInfo, true, aimInfo.angle + o * scatter, speed + o * scatter);
        last = nail;
      }
      return last;
    }
    case kBulletWorm: {
      const int n = Parameter::ToCount(p->mBulletWormCount);
      BulletBase* last = nullptr;
      for (int k = 0; k < n; ++k) {
        const float o = FanOffset(k, n);
        // The offset also sets the creeping speed, so the two halves of the fan creep with
        // opposite signs and the outer worms fastest. With 3 worms and a tuning value of 0.2 they
        // get -0.2, 0 and 0.2; an even count has no worm at 0.
        BulletBase* worm = Construct(bulletType, aimInfo.shooter, o * p->mBulletWormCreepingSpeed);
        if (!worm) break;
        Launch(worm, aimInfo, true, aimInfo.angle + o * p->mBulletWormScatterScale, speed);
        last = worm;
      }
      return last;
    }
    case kBulletBanana:
      // The banana's row holds its throw in m/s like the thrown kinds, but the banana moves
      // itself by metres per update: taken as it stands, a throw of 2 to 8.5 m per update
      // would leave the playground long before it could turn.
      return one(true, aimInfo.angle, BulletBanana::SpeedPerUpdate(speed));
    default:
      // Depends on the order of BulletType: the table and the numbered boxes are its last entries.
      // A new kind added after them would land here and be launched with two zeros instead of
      // angle and speed.
      if (bulletType >= kBulletWeaponBoxTable) return one(true, 0.0f, 0.0f);
      // Grenade, cannon, prickly ball, worm egg, coins by the default placement; the gun by
      // its own, with the same arguments.
      return one(true, aimInfo.angle, speed);
  }
}
