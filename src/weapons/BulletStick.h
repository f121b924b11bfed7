#pragma once
// The stick: a sensor at the end of an arm that swings round the shooter's centre from 60
// degrees on the facing side of upright to past the horizontal, holds there for a while and
// ends. It hurts and pushes every character it newly touches except the shooter, and damages
// every brick it newly touches, less those beyond the shooter's neighbouring columns.
#include "weapons/BulletBase.h"

class BulletStick : public BulletBase {
 public:
  BulletStick(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override {}  // the shooter's attack animation shows the stick
  // facingLeft: 0 or 1; the last argument is not used.
  void SetPosAndVelocity(float pX, float pY, float facingLeft, float unused) override;
  void Explode() override {}

  float GetSwingAngle() const { return mAngle; }
  int GetHoldTicks() const { return mHoldTicks; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void CheckContacts();

  float mAngle = 0.0f;  // of the arm from upright, toward the facing side
  bool mFacingLeft = false;
  int mHoldTicks = 0;
  float mPivotX = 0.0f, mPivotY = 0.0f;
};
