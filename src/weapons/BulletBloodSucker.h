#pragma once
// The blood sucker: acts at once. At the step after the shot it bites the first living
// character in front of the shooter and gives the shooter the life it took.
#include "weapons/BulletBase.h"

class BulletBloodSucker : public BulletBase {
 public:
  BulletBloodSucker(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override {}  // no body
  void SetupQuad() override {}   // no picture
  // The shooter's position at the shot and its facing (0 or 1); the last argument is not used.
  void SetPosAndVelocity(float pX, float pY, float facingLeft, float unused) override;
  void Explode() override;

  // The bite rectangle in front of a shooter at (x, y) facing the given way: left, top, width
  // and height in metres. The shooter checks it before firing, the bite at the step after.
  static void GetBiteRect(float x, float y, bool facingLeft, float& left, float& top, float& width,
                          float& height);

 protected:
  void UpdateBullet(float /*dt*/) override { mShouldExplode = true; }

 private:
  float mHurtX = 0.0f, mHurtY = 0.0f;
  bool mFacingLeft = false;
};
