#pragma once
// The exchange: acts at once. At the step after the shot the current character is moved to the
// aimed point.
#include "weapons/BulletBase.h"

class BulletExchange : public BulletBase {
 public:
  BulletExchange(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override {}  // no body
  void SetupQuad() override {}   // no picture
  // The aimed point: the shooter's position plus the aim vector.
  void SetPosAndVelocity(float pX, float pY, float targetX, float targetY) override;
  void Explode() override;

  float GetTargetX() const { return mTargetX; }
  float GetTargetY() const { return mTargetY; }

 protected:
  void UpdateBullet(float /*dt*/) override { mShouldExplode = true; }

 private:
  float mTargetX = 0.0f, mTargetY = 0.0f;
};
