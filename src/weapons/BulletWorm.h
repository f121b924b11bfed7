#pragma once
// The worm: hatched from an egg, it jumps out upward, then creeps sideways on the ground and
// bites every living character it newly touches. It ends with its bite, when it is stuck, or
// when its living time is over. It passes through characters; a sensor finds them.
#include <memory>

#include "weapons/BulletBase.h"

class JSprite;

class BulletWorm : public BulletBase {
 public:
  // creepingSpeed: m/s along x while on the ground (negative to the left).
  BulletWorm(BaseGameState* gameState, b2World* world, Character* firer,
             const BulletInfo& bulletInfo, float creepingSpeed);
  ~BulletWorm() override;

  // The worm's own walk animation.
  void SetupQuad() override;
  void Makeb2Body() override;
  // The current walk frame at the body's position lowered by the radius, unturned, mirrored
  // when creeping to the left.
  void Render(JRenderer* renderer) override;
  // Its end effect and sound.
  void Explode() override;

  float GetCreepingSpeed() const { return mCreepingSpeed; }
  int GetLivingTicks() const { return mLivingTicks; }
  const JSprite* GetWalkSprite() const { return mWalkSprite.get(); }

 protected:
  void UpdateBullet(float dt) override;

  int32_t mLivingTicks;
  float mCreepingSpeed;
  std::unique_ptr<JSprite> mWalkSprite;
};
