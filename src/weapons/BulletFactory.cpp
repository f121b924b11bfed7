#include "weapons/BulletFactory.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "weapons/BulletBanana.h"
#include "weapons/BulletBase.h"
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
  FillBulletInfo();
}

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
  speeds(kBulletGun, p->mBulletGunSpeed, p->mBulletGunSpeed);
  gBulletInfo[kBulletPricklyBall].delayTicks = Parameter::ToCount(p->mBulletPricklyBallDelayTicks);
  speeds(kBulletPricklyBall, p->mBulletPricklyBallMinSpeed, p->mBulletPricklyBallMaxSpeed);
  speeds(kBulletBanana, p->mBulletBananaMinSpeed, p->mBulletBananaMaxSpeed);
  speeds(kBulletNail, p->mBulletNailMinSpeed, p->mBulletNailMaxSpeed);
  speeds(kBulletWormEgg, p->mBulletWormEggMinSpeed, p->mBulletWormEggMaxSpeed);
  speeds(kBulletWorm, p->mBulletWormShootSpeed, p->mBulletWormShootSpeed);
  speeds(kBulletHadouken, p->mBulletHadoukenSpeed, p->mBulletHadoukenSpeed);
  for (int type = kBulletTreasure01; type <= kBulletTreasure04; ++type)
    speeds(static_cast<BulletType>(type), p->mBulletTreasureMinSpeed, p->mBulletTreasureMaxSpeed);
}

BulletBase* BulletFactory::Construct(BulletType bulletType, Character* shooter,
                                     float creepingSpeed) {
  (void)creepingSpeed;
  const BulletInfo& info = gBulletInfo[bulletType];
  switch (bulletType) {
    case kBulletStick: return new BulletStick(mGameState, mWorld, shooter, info);
    case kBulletGun: return new BulletGun(mGameState, mWorld, shooter, info);
    case kBulletBrickCreator: return new BulletBrickCreator(mGameState, mWorld, shooter, info);
    case kBulletBanana: return new BulletBanana(mGameState, mWorld, shooter, info);
    case kBulletExchange: return new BulletExchange(mGameState, mWorld, shooter, info);
    case kBulletHadouken: return new BulletHadouken(mGameState, mWorld, shooter, info);
    case kBulletShoryuken: return new BulletShoryuken(mGameState, mWorld, shooter, info);
    case kBulletBloodSucker: return new BulletBloodSucker(mGameState, mWorld, shooter, info);
    case kBulletFood: return new BulletFood(mGameState, mWorld, shooter, info);
    case kBulletTreasure01:
    case kBulletTreasure02:
    case kBulletTreasure03:
    case kBulletTreasure04: return new BulletTreasure(mGameState, mWorld, shooter, info);
    case kBulletWeaponBoxTable: return new BulletWeaponBoxTable(mGameState, mWorld, shooter, info);
    default:
      if (IsWeaponBoxBullet(bulletType)) return new BulletWeaponBox(mGameState, mWorld, shooter, info);
      return nullptr;
  }
}

void BulletFactory::Launch(BulletBase* bullet, const AimInfo& aimInfo, bool place, float param1,
                           float param2) {
  bullet->CreateBody();
  bullet->SetupQuad();
  if (place) bullet->SetPosAndVelocity(aimInfo.x, aimInfo.y, param1, param2);
  if (mGameState) mGameState->AddBullet(bullet);
}

BulletBase* BulletFactory::GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) {
  (void)aimInfo;
  if (!IsValidBulletType(bulletType)) return nullptr;
  return nullptr;
}
