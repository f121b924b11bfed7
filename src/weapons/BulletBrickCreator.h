#pragma once
// The brick creator: acts at once. At the step after the shot it wakes every character and
// builds a brick in the aimed cell, or strengthens the brick that is there.
#include "weapons/BulletBase.h"

class BulletBrickCreator : public BulletBase {
 public:
  BulletBrickCreator(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override {}  // no body
  void SetupQuad() override {}   // no picture
  // The aimed point: the shooter's position plus the aim vector.
  void SetPosAndVelocity(float pX, float pY, float targetX, float targetY) override;
  // The aimed point.
  b2Vec2 GetPosition() override { return b2Vec2(mTargetX, mTargetY); }
  // Never stable: the match sees the shot as active until it has been built.
  bool IsStable() override { return false; }
  void Explode() override;

 protected:
  void UpdateBullet(float /*dt*/) override { mShouldExplode = true; }

 private:
  float mTargetX = 0.0f, mTargetY = 0.0f;
};
