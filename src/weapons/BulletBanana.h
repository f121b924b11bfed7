#pragma once
// The banana: thrown out along the aim, it is pulled back against its flight and drifts
// sideways, so it curves round like a boomerang, spinning. It hurts every character it newly
// touches except its thrower and ends at the first brick.
#include "weapons/BulletBase.h"

class BulletBanana : public BulletBase {
 public:
  BulletBanana(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override;
  // A throw's launch speed (m/s, from the projectile row and the aim's power) as the metres per
  // update the banana moves itself by; its return-speed limit is converted the same way.
  static float SpeedPerUpdate(float speedPerSecond);
  // angle: the aim; speed: metres per update.
  void SetPosAndVelocity(float pX, float pY, float angle, float speed) override;
  void Explode() override {}

  bool IsSide() const { return mSide; }
  bool IsTurned() const { return mTurned; }
  float GetLateralSpeed() const { return mLateralSpeed; }
  float GetForwardSpeed() const { return mForwardSpeed; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  bool mSide = false;    // thrown to the upper right or lower left
  bool mTurned = false;  // on its way back
  float mBodyAngle = 0.0f;
  float mSpinSpeed = 0.0f;  // rad per update
  float mForwardAngle = 0.0f, mLateralAngle = 0.0f;
  float mPosX = 0.0f, mPosY = 0.0f;
  float mForwardSpeed = 0.0f, mLateralSpeed = 0.0f;  // m per update
  float mForwardAccel = 0.0f;                         // m per update per update
};
