#pragma once
// Food: acts at once. At the step after the shot the shooter heals.
#include "weapons/BulletBase.h"

class BulletFood : public BulletBase {
 public:
  BulletFood(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override {}  // no body
  void SetupQuad() override {}   // no picture
  void Explode() override;

 protected:
  void UpdateBullet(float /*dt*/) override { mShouldExplode = true; }
};
