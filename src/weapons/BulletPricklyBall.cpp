/*
 * Bounces a solid ball through the physics world, hurting live characters on new contact while a
 * fuse counts down. Strikes do not shorten the fuse, and the finish plays an effect and a sound.
 */
#include "weapons/BulletPricklyBall.h"

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"

namespace {
}

BulletPricklyBall::BulletPricklyBall(BaseGameState* gameState, b2World* world, Character* firer,
                                     const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletPricklyBall::SetupQuad() {
  SetupQuadNamed("brakmolen_playscreen_bullet_prickly_ball.png");
}

void BulletPricklyBall::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  AddCircle(0.095f, b2Vec2(0.0f, 0.0f), p->mBulletPricklyBallRestitution,
            p->mBulletPricklyBallFriction, p->mBulletPricklyBallDensity, kCategoryBullet,
            kMaskBulletBricksAndCharacters);
}

void BulletPricklyBall::UpdateBullet(float /*dt*/) {
  // A sleeping ball would stop taking part in the simulation, so it is kept awake for the whole
  // fuse.
  WakeBody();
  const float hurt = Parameter::Instance()->mBulletPricklyBallHurtValueOnCharacter;
  for (const auto& entry : mNewContactedCharacters)
    if (entry.first->IsLive())
      entry.first->ReduceLife(hurt, kHurtStick, entry.second.position, mFirer, kBodyPartBody);
  // Counted after the contacts, so strikes noticed in the last update still hurt. A count of 2
  // ends on the second update.
  if (--mRemainingDelayTicks <= 0) mShouldExplode = true;
}

void BulletPricklyBall::Explode() {
  const b2Vec2 p = GetPosition();
  // The effect is placed in scaled coordinates rather than metres, hence the factor. It needs the
  // game state, while the sound plays without one.
  if (mGameState)
    mGameState->PlayEffectAnim(kEffectBallHit, p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
  PlayGameSound(kSoundPricklyBallExplode);
}
