#pragma once
// The shoryuken: a sensor box that rides on the shooter and launches it into a rising leap
// toward the side it faces. On the way up it hurts and pushes every character it newly touches
// and smashes the bricks it meets; it ends when the shooter starts to fall or dies.
#include "weapons/BulletBase.h"

class BulletShoryuken : public BulletBase {
 public:
  // The shooter's animation on its way down.
  static constexpr int kAnimShoryukenDown = 139;

  BulletShoryuken(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);

  void Makeb2Body() override;
  void SetupQuad() override {}
  // facingLeft: 0 or 1; the box goes where the shooter is, so the other arguments are not used.
  void SetPosAndVelocity(float pX, float pY, float facingLeft, float speed) override;
  void Explode() override {}

  bool IsStarted() const { return mStarted; }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void CheckContacts();
  void FollowFirer();

  bool mFacingLeft = false;
  bool mStarted = false;
};
