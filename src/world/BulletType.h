#pragma once
// The projectile kinds: what a weapon's shot makes and what the match is asked to create.

// The 34 projectile kinds, also the index of the projectile table (weapons/BulletInfo.h).
// Types 20 to 33 carry the numbers of the weapon-box bricks of the playground.
enum BulletType : int {
  kBulletGrenade = 0,
  kBulletStick = 1,
  kBulletCannon = 2,
  kBulletGun = 3,
  kBulletBrickCreator = 4,
  kBulletPricklyBall = 5,
  kBulletBanana = 6,
  kBulletNail = 7,
  kBulletWormEgg = 8,
  kBulletWorm = 9,
  kBulletExchange = 10,
  kBulletHadouken = 11,
  kBulletShoryuken = 12,
  kBulletBloodSucker = 13,
  kBulletFood = 14,
  kBulletTreasure01 = 15,
  kBulletTreasure02 = 16,
  kBulletTreasure03 = 17,
  kBulletTreasure04 = 18,
  kBulletWeaponBoxTable = 19,
  kBulletWeaponBox20 = 20,
  kBulletWeaponBox21 = 21,
  kBulletWeaponBox22 = 22,
  kBulletWeaponBox23 = 23,
  kBulletWeaponBox24 = 24,
  kBulletWeaponBox25 = 25,
  kBulletWeaponBox26 = 26,
  kBulletWeaponBox27 = 27,
  kBulletWeaponBox28 = 28,
  kBulletWeaponBox29 = 29,
  kBulletWeaponBox30 = 30,
  kBulletWeaponBox31 = 31,
  kBulletWeaponBox32 = 32,
  kBulletWeaponBox33 = 33,
};
constexpr int kBulletTypeCount = 34;

inline bool IsValidBulletType(int type) { return type >= 0 && type < kBulletTypeCount; }
inline bool IsTreasureBullet(int type) { return type >= kBulletTreasure01 && type <= kBulletTreasure04; }
inline bool IsWeaponBoxBullet(int type) { return type >= kBulletWeaponBox20 && type <= kBulletWeaponBox33; }
