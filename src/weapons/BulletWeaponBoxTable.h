#pragma once
// The table a weapon box may stand on: a solid block that lasts the whole match.
#include "weapons/BulletBase.h"

// Boxes and tables are solid blocks of these materials; they rest on bricks, boxes and tables
// and pass through characters and other projectiles.
constexpr float kBlockRestitution = 0.25f;
constexpr float kBlockFriction = 0.3f;
constexpr float kBlockDensity = 100.0f;

class BulletWeaponBoxTable : public BulletBase {
 public:
  BulletWeaponBoxTable(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override;
  // Places the table at (pX, pY), upright. The other arguments are not used.
  void SetPosAndVelocity(float pX, float pY, float unused1, float unused2) override;
  void Explode() override {}

 protected:
  void UpdateBullet(float /*dt*/) override {}
};
