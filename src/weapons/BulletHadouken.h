#pragma once
// The hadouken: a fire ball that rolls level from the shooter toward the side it faces,
// through any number of characters (hurting and pushing each it newly touches), until a brick
// or the playground's edge stops it. Its picture cycles through three frames.
#include "weapons/BulletBase.h"

class BulletHadouken : public BulletBase {
 public:
  static constexpr int kFrameCount = 3;

  BulletHadouken(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override;
  // facingLeft: 0 or 1; speed: metres per update.
  void SetPosAndVelocity(float pX, float pY, float facingLeft, float speed) override;
  void Explode() override {}

  int GetFrameIndex() const { return mFrameIndex; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void CheckContacts();

  float mPosX = 0.0f, mPosY = 0.0f;
  float mAngle = 0.0f;
  float mStepX = 0.0f, mStepY = 0.0f;
  JQuad* mFrames[kFrameCount] = {nullptr, nullptr, nullptr};  // not owned
  int mFrameIndex = 0;
  int mFrameTicks = 0;
};
