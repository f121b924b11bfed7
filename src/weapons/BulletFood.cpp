/*
 * Heals the shooter by a tuned amount when the food finishes; without a shooter nothing happens.
 */
#include "weapons/BulletFood.h"

#include "app/BaseGameState.h"
#include "world/Character.h"

BulletFood::BulletFood(BaseGameState* gameState, b2World* world, Character* firer, const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletFood::Explode() {
  if (mFirer) mFirer->AddLife(BaseGameState::GetParameter()->mBulletFoodRecoverLifeValue);
}
