#pragma once
// Turns an aimed shot into projectiles: looks the kind up in gBulletInfo, turns the aim power
// into a launch speed, makes one projectile (a fan of several for nails and worms), gives it its
// body and picture, places and launches it, and registers it with the match. The match makes
// one factory per playground; it also makes the projectiles that nobody fires (hatching worms,
// coins, weapon boxes and tables, restored projectiles).
#include "world/AimInfo.h"
#include "weapons/BulletInfo.h"

class b2World;
class BaseGameState;
class BulletBase;

class BulletFactory {
 public:
  // Keeps both (not owned) and fills gBulletInfo from the tuning values.
  BulletFactory(BaseGameState* gameState, b2World* world);
  virtual ~BulletFactory() {}

  // Makes and registers the projectiles of the type; returns the last one made, or null when
  // none was made (a type outside the table, a fan count below 1, an aim that is not finite).
  BulletBase* GenerateBullet(BulletType bulletType, const AimInfo& aimInfo);

  // Writes the tuning values into gBulletInfo (the factory's constructor does it).
  static void FillBulletInfo();

 private:
  // Constructs the kind's class, or null for the kinds this build does not make.
  BulletBase* Construct(BulletType bulletType, Character* shooter, float creepingSpeed);
  // CreateBody, SetupQuad, SetPosAndVelocity (unless skipped), AddBullet.
  void Launch(BulletBase* bullet, const AimInfo& aimInfo, bool place, float param1, float param2);

  BaseGameState* mGameState;
  b2World* mWorld;
};
