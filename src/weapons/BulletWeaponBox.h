#pragma once
// A weapon box of an arcade playground. While it lies in the playground its weapon cannot be
// used. It falls onto the bricks (or its table, whose middle it snaps to), and a living
// character of a local side that newly touches it picks it up: the box is carried overhead for
// a while and then goes, and the weapon is free again. A box that leaves the playground loses
// its body and stays, keeping its weapon locked.
#include <functional>

#include "weapons/BulletBase.h"

class BulletWeaponBox : public BulletBase {
 public:
  // The character's animation of taking a treasure, and the sound of a picked box.
  static constexpr int kAnimTakeBox = 142;
  // Updates a picked box is carried before it goes.
  static constexpr int kCarryTicks = 120;

  BulletWeaponBox(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override;
  // Places the box at (pX, pY), upright; it then falls. The other arguments are not used.
  void SetPosAndVelocity(float pX, float pY, float unused1, float unused2) override;
  // Unstable while carried, else as every projectile: without a body or asleep.
  bool IsStable() override;
  void Explode() override {}

  // The weapon a box locks, and the box of a weapon (-1 and the box of weapon 0 outside).
  static WeaponType WeaponOfBox(BulletType boxType);
  static BulletType BoxOfWeapon(WeaponType weapon);
  static const char* PictureOfBox(BulletType boxType);

  // Told when a carried box has gone, so that a saved match does not bring it back.
  using GoneRecorder = std::function<void(BulletBase* box)>;
  static GoneRecorder SetGoneRecorder(GoneRecorder recorder);

  bool IsLanded() const { return mLanded; }
  bool IsPicked() const { return mPicked; }
  int GetCarryTicks() const { return mCarryTicks; }
  Character* GetCarrier() const { return mCarrier; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void AlignOnTable();
  void CheckPickUp();
  void Carry();

  bool mLanded = false;
  bool mPicked = false;
  int mCarryTicks = 0;
  Character* mCarrier = nullptr;  // not owned
};
