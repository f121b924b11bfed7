#pragma once
// The cannon ball: a small fast ball that blasts at the first thing it touches.
#include "weapons/BulletBase.h"

class BulletCannon : public BulletBase {
 public:
  BulletCannon(BaseGameState* gameState, b2World* world, Character* firer,
               const BulletInfo& bulletInfo);

  void SetupQuad() override;
  void Makeb2Body() override;
  void Explode() override;

 protected:
  // Keeps the body awake; finished once it touched a brick or a character in the last step.
  void UpdateBullet(float dt) override;
};
