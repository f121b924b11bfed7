/*
 * Works without a body: the shot stores the hurt point and the facing, the next update marks the
 * projectile finished, and Explode looks for a victim and moves life from it to the firer.
 */
#include "weapons/BulletBloodSucker.h"

#include "app/BaseGameState.h"
#include "world/Character.h"

BulletBloodSucker::BulletBloodSucker(BaseGameState* gameState, b2World* world, Character* firer,
                                     const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletBloodSucker::GetBiteRect(float x, float y, bool facingLeft, float& left, float& top,
                                    float& width, float& height) {
  // The bias shifts the middle of the box: with 0.2 it lies at x + 0.2 facing right and at x - 0.2
  // facing left.
  float bias = BaseGameState::GetParameter()->mBulletBloodSuckerBiasX;
  if (facingLeft) bias = -bias;
  left = x - kCharacterHalfWidth + bias;
  top = y - kCharacterHalfHeight;
  width = 2.0f * kCharacterHalfWidth;
  height = 2.0f * kCharacterHalfHeight;
}

void BulletBloodSucker::SetPosAndVelocity(float pX, float pY, float facingLeft, float /*unused*/) {
  mHurtX = pX;
  mHurtY = pY;
  mFacingLeft = facingLeft != 0.0f;
}

void BulletBloodSucker::Explode() {
  if (!mGameState || !mFirer) return;
  // The box follows the firer's present position, while facing and hurt point stay those of the
  // shot.
  const b2Vec2 p = mFirer->GetPosition();
  float left, top, width, height;
  GetBiteRect(p.x, p.y, mFacingLeft, left, top, width, height);
  Character* victim = mGameState->GetCharacterByRect(left, top, width, height, mFirer);
  if (!victim) return;
  const float taken = victim->ReduceLife(BaseGameState::GetParameter()->mBulletBloodSuckerHurtValueOnCharacter,
                                         kHurtStick, b2Vec2(mHurtX, mHurtY), mFirer, kBodyPartBody);
  // Credits what ReduceLife reports as taken, not the nominal damage.
  mFirer->AddLife(taken);
}
