/*
 * Holds the weapon table and serves one shared object per weapon. The first call of
 * WeaponManager::Instance writes the tuned fire delays into the table, and GetWeapon later copies
 * a row into each object it makes. That order matters: an object built before the delays are
 * filled would keep -1 as its delay. A shot goes from WeaponBase::Fire to the game state, which
 * receives the bullet type and the aim.
 */
#include "world/WeaponInfo.h"

#include "app/IGameStateCallback.h"
#include "app/Parameter.h"
#include "world/AimInfo.h"
#include "world/GameSound.h"

// clang-format off
WeaponInfo gWeaponInfo[kWeaponCount] = {
  // bullet             aim               per  power      default aim   delay escape
  //  switch sound              fire sound              cost
  {kBulletCannon,       kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchCannon,        kSoundFireCannon,       -1},
  {kBulletGrenade,      kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGrenade,       kSoundFireGrenade,      -1},
  {kBulletStick,        kAimNone,         100, 0.0f, 0.0f, 0.0f, 0.0f,  -1, 5,
   kSoundSwitchStick,         kSoundFireStick,        -1},
  {kBulletGun,          kAimTrajectory,   1,   1.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGun,           kSoundFireGun,          -1},
  {kBulletBrickCreator, kAimTargetPoint,  3,   0.0f, 0.8f, 0.6f, 0.0f,  -1, 5,
   kSoundSwitchBrickCreator,  kSoundFireBrickCreator, -1},
  {kBulletPricklyBall,  kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGrenade,       kSoundFireGrenade,      -1},
  {kBulletNail,         kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 5,
   kSoundSwitchGrenade,       kSoundFireGrenade,      -1},
  {kBulletHadouken,     kAimNone,         1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchHadouken,      kSoundFireHadouken,     100},
  {kBulletBanana,       kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGrenade,       kSoundFireGrenade,      -1},
  {kBulletWormEgg,      kAimTrajectory,   1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGrenade,       kSoundFireGrenade,      -1},
  {kBulletShoryuken,    kAimNone,         1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchShoryuken,     kSoundFireShoryuken,    100},
  {kBulletBloodSucker,  kAimNone,         1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchBloodSucker,   kSoundFireBloodSucker,  150},
  {kBulletExchange,     kAimExchange,     1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchGrenade,       kSoundFireExchange,     100},
  {kBulletFood,         kAimNone,         1,   0.0f, 1.0f, 0.6f, -0.6f, -1, 0,
   kSoundSwitchFood,          kSoundFireFood,         100},
};
// clang-format on

WeaponBase::WeaponBase(WeaponType weaponType, const WeaponInfo& weaponInfo)
    : mWeaponType(weaponType), mWeaponInfo(weaponInfo) {}

// The getters answer from the row copied at construction. A later change to gWeaponInfo reaches
// them only after Destroy, when GetWeapon makes a new object.
AimType WeaponBase::GetAimType() { return mWeaponInfo.aimType; }
int WeaponBase::BulletsPerTurn() { return mWeaponInfo.bulletsPerTurn; }
float WeaponBase::TargetLineMinPower() { return mWeaponInfo.targetLineMinPower; }
float WeaponBase::TargetLineMaxPower() { return mWeaponInfo.targetLineMaxPower; }
float WeaponBase::GetDefaultTargetX() { return mWeaponInfo.defaultTargetX; }
float WeaponBase::GetDefaultTargetY() { return mWeaponInfo.defaultTargetY; }
int WeaponBase::GetDelayToFire() { return mWeaponInfo.delayToFire; }
int WeaponBase::GetEscapeTimeAfterFire() { return mWeaponInfo.escapeTimeAfterFire; }
int WeaponBase::GetSwitchWeaponSound() { return mWeaponInfo.switchWeaponSound; }
int WeaponBase::GetFireWeaponSound() { return mWeaponInfo.fireWeaponSound; }
int WeaponBase::GetCostToBuy() { return mWeaponInfo.costToBuy; }

void WeaponBase::Fire(IGameStateCallback* gameState, const AimInfo& aimInfo) {
  // Without a game state the shot is dropped silently. The bullet type is read from the shared
  // table, not from the copied row, so mWeaponType must be a valid index; GetWeapon ensures that
  // for the objects it makes.
  if (gameState) gameState->GenerateBullet(gWeaponInfo[mWeaponType].bulletType, aimInfo);
}

WeaponManager& WeaponManager::Instance() {
  // Constructed on the first call and destroyed at program exit, which also deletes the remaining
  // weapon objects.
  static WeaponManager instance;
  return instance;
}

WeaponManager::WeaponManager() {
  const Parameter* p = Parameter::Instance();
  // The entries must follow the order of WeaponType, because the loop below pairs them with table
  // rows by position alone: the third entry, the stick's delay, goes to row 2, kWeaponStick.
  // Swapping two entries would still compile but give both weapons the wrong delay.
  const float delays[kWeaponCount] = {
      p->mDelayToFireCannon,      p->mDelayToFireGrenade,   p->mDelayToFireStick,
      p->mDelayToFireGun,         p->mDelayToFireBrickCreator, p->mDelayToFirePricklyBall,
      p->mDelayToFireNail,        p->mDelayToFireHadouken,  p->mDelayToFireBanana,
      p->mDelayToFireWorm,        p->mDelayToFireShoryuken, p->mDelayToFireBloodSucker,
      p->mDelayToFireExchange,    p->mDelayToFireFood,
  };
  for (int i = 0; i < kWeaponCount; ++i) gWeaponInfo[i].delayToFire = Parameter::ToCount(delays[i]);
  // The array has no initializer, so the slots must be nulled here: GetWeapon takes a null slot to
  // mean not made yet, and Destroy deletes whatever a slot holds.
  for (WeaponBase*& weapon : mWeapons) weapon = nullptr;
}

WeaponManager::~WeaponManager() { Destroy(); }

WeaponBase* WeaponManager::GetWeapon(WeaponType weaponType) {
  // An enum variable can hold a number outside the table, for instance after a cast, so the range
  // is checked before indexing.
  if (!IsValidWeaponType(weaponType)) return nullptr;
  // A reference to the array element, so the assignment below stores the new object for later
  // calls. The manager keeps ownership; callers must not delete the result.
  WeaponBase*& slot = mWeapons[weaponType];
  if (!slot) slot = new WeaponBase(weaponType, gWeaponInfo[weaponType]);
  return slot;
}

// Pointers obtained from GetWeapon before this call dangle afterwards and must be fetched again.
// Nulling each slot makes a repeated call harmless, as when the destructor runs after an explicit
// Destroy. The fire delays in the table stay filled.
void WeaponManager::Destroy() {
  for (WeaponBase*& weapon : mWeapons) {
    delete weapon;
    weapon = nullptr;
  }
}
