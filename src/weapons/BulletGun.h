#pragma once
// The gun's shot: a small sensor box that its own code moves in a straight line, one step per
// update. It spends a power budget on the characters it passes through and stops at the first
// brick it meets.
#include "weapons/BulletBase.h"

class BulletGun : public BulletBase {
 public:
  BulletGun(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override;
  // angle: the aim; speed: metres per update.
  void SetPosAndVelocity(float pX, float pY, float angle, float speed) override;
  void Explode() override {}

  float GetRemainingPower() const { return mRemainingPower; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void CheckContacts();

  float mAngle = 0.0f;
  float mPosX = 0.0f, mPosY = 0.0f;
  float mStepX = 0.0f, mStepY = 0.0f;
  float mRemainingPower = 0.0f;
};
