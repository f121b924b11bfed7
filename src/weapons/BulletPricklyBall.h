#pragma once
// The prickly ball: a heavy bouncing ball that hurts every character it strikes, each new
// strike again, until its fuse runs out.
#include "weapons/BulletBase.h"

class BulletPricklyBall : public BulletBase {
 public:
  BulletPricklyBall(BaseGameState* gameState, b2World* world, Character* firer,
                    const BulletInfo& bulletInfo);

  void SetupQuad() override;
  void Makeb2Body() override;
  // The ball's hit effect at its position and its sound.
  void Explode() override;

 protected:
  void UpdateBullet(float dt) override;
};
