/*
 * Gives the ball one small solid circle with material values from the parameters, leaves its
 * flight to Box2D and reports a blast when it ends.
 */
#include "weapons/BulletCannon.h"

#include "app/Parameter.h"
#include "world/Physics.h"

BulletCannon::BulletCannon(BaseGameState* gameState, b2World* world, Character* firer,
                           const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletCannon::SetupQuad() { SetupQuadNamed("brakmolen_playscreen_bullet_cannon.png"); }

void BulletCannon::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  AddCircle(0.01f, b2Vec2(0.0f, 0.0f), p->mBulletCannonRestitution, p->mBulletCannonFriction,
            p->mBulletCannonDensity, kCategoryBullet, kMaskBulletBricksAndCharacters);
}

void BulletCannon::UpdateBullet(float /*dt*/) {
  WakeBody();
  // Tests the contacts of the whole step, so a touch that has already bounced apart still sets it
  // off.
  if (!mContactedObjects.empty()) mShouldExplode = true;
}

void BulletCannon::Explode() { ReportBlast(); }
