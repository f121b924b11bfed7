#pragma once
// The worm egg: flies, lands on a brick, waits and hatches a fan of worms that jump out
// upward. An egg that never landed hatches nothing.
#include "weapons/BulletBase.h"

class BulletWormEgg : public BulletBase {
 public:
  BulletWormEgg(BaseGameState* gameState, b2World* world, Character* firer,
                const BulletInfo& bulletInfo);

  void SetupQuad() override;
  void Makeb2Body() override;
  // Hatches the worms when the egg has landed.
  void Explode() override;

  bool HasLanded() const { return mLanded; }
  int TicksSinceLanding() const { return mTicksSinceLanding; }

  // Whether a brick lies just below a ball of the egg's and worm's radius centred at the point:
  // a shape of a brick meets the box from (x - 0.01, y + 0.081) to (x + 0.01, y + 0.091).
  static bool IsOnGroundAt(b2World* world, const b2Vec2& position);

 protected:
  void UpdateBullet(float dt) override;

  bool mLanded = false;
  int32_t mHatchDelay;  // updates from landing to hatching
  int32_t mTicksSinceLanding = 0;
};
