/*
 * Runs the grenade on a fuse alone: the physics engine moves the body, UpdateBullet counts the
 * ticks, and Explode reports the blast once the count is used up.
 */
#include "weapons/BulletGrenade.h"

#include "app/Parameter.h"
#include "world/Physics.h"

BulletGrenade::BulletGrenade(BaseGameState* gameState, b2World* world, Character* firer,
                             const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletGrenade::SetupQuad() { SetupQuadNamed("brakmolen_playscreen_bullet_grenade.png"); }

void BulletGrenade::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  const float restitution = p->mBulletGrenadeRestitution, friction = p->mBulletGrenadeFriction;
  // The ball spans y -0.07 to 0.05 and the knob below reaches up to -0.085, so the knob sticks out
  // by 0.015.
  AddCircle(0.06f, b2Vec2(0.0f, -0.01f), restitution, friction, p->mBulletGrenadeDensity,
            kCategoryBullet, kMaskBulletBricksAndCharacters);
  // The knob weighs next to nothing.
  AddCircle(0.025f, b2Vec2(0.0f, -0.06f), restitution, friction, p->mBulletGrenadeDensity * 0.01f,
            kCategoryBullet, kMaskBulletBricksAndCharacters);
}

void BulletGrenade::UpdateBullet(float /*dt*/) {
  // Without this return the next update would wake the body that was just put to sleep.
  if (mShouldExplode) return;
  WakeBody();
  // Decrements before testing: a count of 3 ends on the third update, and a count of 0 or 1 on the
  // first.
  if (--mRemainingDelayTicks <= 0) {
    mShouldExplode = true;
    PutBodyToSleep();
  }
}

void BulletGrenade::Explode() { ReportBlast(); }
