#include "weapons/BulletBrickCreator.h"

#include "app/BaseGameState.h"

BulletBrickCreator::BulletBrickCreator(BaseGameState* gameState, b2World* world, Character* firer,
                                       const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletBrickCreator::SetPosAndVelocity(float pX, float pY, float targetX, float targetY) {
  mTargetX = pX + targetX;
  mTargetY = pY + targetY;
}

void BulletBrickCreator::Explode() {
  // The power a shot builds, read once for every brick creator of the run.
  static const float kPower = BaseGameState::GetParameter()->mBulletBrickCreatorPower;
  if (!mGameState) return;
  mGameState->WakupAllCharacters();
  mGameState->RepairBrick(mTargetX, mTargetY, kPower);
}
