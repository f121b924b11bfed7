#pragma once
// A treasure coin, released from a broken brick. It flies out, comes to rest on the bricks and
// then goes to the first living character that newly touches it: that character's side gains
// the coin's value. A sliding stone that comes down on it crushes it. While it lies it flashes
// now and then.
#include <memory>

#include "weapons/BulletBase.h"

class JSprite;

class BulletTreasure : public BulletBase {
 public:
  // The pick-up sound.

  BulletTreasure(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo);
  ~BulletTreasure() override;

  void Makeb2Body() override;
  void SetupQuad() override;
  void Render(JRenderer* renderer) override;
  void Explode() override;

  // The coin's value in money (kinds 15 to 18), truncated.
  static int GetValue(BulletType type);

  bool IsSettled() const { return mSettled; }
  int GetIdleTicks() const { return mIdleTicks; }
  int GetNextFlashTicks() const { return mNextFlashTicks; }
  JSprite* GetSprite() const { return mSprite.get(); }

 protected:
  void UpdateBullet(float dt) override;

 private:
  void CheckPickUp();
  bool IsCrushed();
  void UpdateFlash(float dt);
  static int DrawNextFlashTicks();

  bool mSettled = false;
  std::unique_ptr<JSprite> mSprite;
  int mIdleTicks = 0;
  int mNextFlashTicks = 0;
};
