#pragma once
// The grenade: a ball with a knob that bounces off bricks and characters and blasts when its
// fuse has run out. Touching things does not end it.
#include "weapons/BulletBase.h"

class BulletGrenade : public BulletBase {
 public:
  BulletGrenade(BaseGameState* gameState, b2World* world, Character* firer,
                const BulletInfo& bulletInfo);

  void SetupQuad() override;
  void Makeb2Body() override;
  void Explode() override;

 protected:
  // Keeps the body awake and counts the fuse down; at 0 the grenade is finished and sleeps.
  void UpdateBullet(float dt) override;
};
