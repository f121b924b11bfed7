/*
 * Keeps the aimed point, so that (2, 3) with the aim vector (1, -1) gives (3, 2), and passes it to
 * the match in Explode.
 */
#include "weapons/BulletExchange.h"

#include "app/BaseGameState.h"

BulletExchange::BulletExchange(BaseGameState* gameState, b2World* world, Character* firer,
                               const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletExchange::SetPosAndVelocity(float pX, float pY, float targetX, float targetY) {
  mTargetX = pX + targetX;
  mTargetY = pY + targetY;
}

void BulletExchange::Explode() {
  if (mGameState) mGameState->MoveCurrentCharacterTo(mTargetX, mTargetY);
}
