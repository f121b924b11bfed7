#pragma once
// The nail: flies, comes to rest and stays as a trap across turns until it has hurt one
// character that steps onto it. Its solid shape passes through characters; a small sensor
// finds them.
#include "weapons/BulletBase.h"

class BulletNail : public BulletBase {
 public:
  BulletNail(BaseGameState* gameState, b2World* world, Character* firer,
             const BulletInfo& bulletInfo);

  void SetupQuad() override;
  void Makeb2Body() override;
  // Its sound, unless it left the playground.
  void Explode() override;

  bool IsSettled() const { return mSettled; }

 protected:
  void UpdateBullet(float dt) override;

  bool mSettled = false;  // the nail has come to rest once
};
