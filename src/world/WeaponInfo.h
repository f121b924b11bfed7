#pragma once
// The weapon table, the weapon objects and the manager that shares them between characters.
#include <cstdint>

#include "world/BulletType.h"

class IGameStateCallback;
struct AimInfo;

// The 14 weapons, also the index of gWeaponInfo, of a side's ammunition counts and of the
// cells of the weapon chooser.
enum WeaponType : int {
  kWeaponCannon = 0,
  kWeaponGrenade = 1,
  kWeaponStick = 2,
  kWeaponGun = 3,
  kWeaponBrickCreator = 4,
  kWeaponPricklyBall = 5,
  kWeaponNail = 6,
  kWeaponHadouken = 7,
  kWeaponBanana = 8,
  kWeaponWorm = 9,
  kWeaponShoryuken = 10,
  kWeaponBloodSucker = 11,
  kWeaponExchange = 12,
  kWeaponFood = 13,
};
constexpr int kWeaponCount = 14;

inline bool IsValidWeaponType(int type) { return type >= 0 && type < kWeaponCount; }

// How a weapon is aimed.
enum AimType : int {
  kAimNone = 0,         // no aim: the shot goes to the side the character faces
  kAimTrajectory = 1,   // an aim vector whose length gives the power, shown as an arrow
  kAimTargetPoint = 2,  // the aim vector points at a grid cell
  kAimExchange = 3,     // the aim vector points where the character is to be moved
};

// The power of an aim vector of the given length (m): (length - 0.3) / 1.2.
inline float AimPowerOfLength(float length) { return (length - 0.3f) / 1.2f; }

// One row of the weapon table.
struct WeaponInfo {
  BulletType bulletType;     // projectile kind that a shot creates
  AimType aimType;
  int32_t bulletsPerTurn;    // shots allowed in one turn
  float targetLineMinPower;  // lowest aim power, 0 to 1
  float targetLineMaxPower;  // highest aim power, 0 to 1
  float defaultTargetX;      // m, the aim vector a character starts with
  float defaultTargetY;      // m, y grows downward
  int32_t delayToFire;       // frames from the start of the fire animation to the shot
  int32_t escapeTimeAfterFire;  // s the character may still act after its last shot
  int32_t switchWeaponSound;    // sound table number, played when the weapon is taken
  int32_t fireWeaponSound;      // sound table number, played when the fire animation starts
  int32_t costToBuy;            // coins for one shot; -1: not sold and never used up
};

// 14 rows indexed by WeaponType. delayToFire is -1 until the WeaponManager is first made,
// which fills it from the tuning values.
extern WeaponInfo gWeaponInfo[kWeaponCount];

// One weapon: its type and a copy of its row. Every character shares the same object.
class WeaponBase {
 public:
  WeaponBase(WeaponType weaponType, const WeaponInfo& weaponInfo);
  virtual ~WeaponBase() {}

  virtual AimType GetAimType();
  virtual int BulletsPerTurn();
  virtual float TargetLineMinPower();
  virtual float TargetLineMaxPower();
  virtual float GetDefaultTargetX();
  virtual float GetDefaultTargetY();
  virtual int GetDelayToFire();  // frames
  virtual int GetEscapeTimeAfterFire();  // seconds
  virtual int GetSwitchWeaponSound();
  virtual int GetFireWeaponSound();
  virtual int GetCostToBuy();
  // Hands the shot to the match, which has the projectile factory make the projectiles.
  virtual void Fire(IGameStateCallback* gameState, const AimInfo& aimInfo);

  WeaponType GetWeaponType() const { return mWeaponType; }
  const WeaponInfo& GetWeaponInfo() const { return mWeaponInfo; }

 protected:
  WeaponType mWeaponType;
  WeaponInfo mWeaponInfo;
};

// Keeps one weapon object per weapon, made on first request and deleted by Destroy.
class WeaponManager {
 public:
  // The one manager; its first call fills the fire delays of gWeaponInfo.
  static WeaponManager& Instance();
  virtual ~WeaponManager();

  // The object of the weapon, made with a copy of its row when there is none yet. Null for a
  // number outside the table.
  WeaponBase* GetWeapon(WeaponType weaponType);
  // Deletes every weapon object; the next request makes a fresh one.
  void Destroy();

 private:
  WeaponManager();
  WeaponManager(const WeaponManager&) = delete;
  WeaponManager& operator=(const WeaponManager&) = delete;

  WeaponBase* mWeapons[kWeaponCount];
};
