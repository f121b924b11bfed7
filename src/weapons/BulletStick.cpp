/*
 * Swings a sensor at the end of an arm around a fixed pivot. SetPosAndVelocity stores pivot, side
 * and starting angle; each update handles contacts, turns the arm until it reaches the limit, then
 * holds it for a number of ticks before finishing. The sensor stays active during the hold.
 */
#include "weapons/BulletStick.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "weapons/BulletDriven.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/Physics.h"

namespace {

constexpr float kStartAngle = 1.0471976f;  // 60 degrees from upright
constexpr float kArmLength = 0.4f;         // m from the pivot to the sensor's centre
constexpr float kFullDamageReach = 0.32f;  // m: bricks of the neighbouring columns

}  // namespace

BulletStick::BulletStick(BaseGameState* gameState, b2World* world, Character* firer,
                         const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletStick::Makeb2Body() {
  MakeBody();
  b2Vec2 box[4];
  // The body's origin is the pivot and the box hangs off it, so turning the body alone swings the
  // stick.
  BoxVertices(0.05f, 0.08f, b2Vec2(0.0f, -kArmLength), box);
  AddPolygon(box, 4, 0.0f, 0.0f, 0.01f, kCategoryBullet, kMaskBulletBricksAndCharacters, true);
}

void BulletStick::SetPosAndVelocity(float pX, float pY, float facingLeft, float /*unused*/) {
  if (mBody) mBody->SetTransform(b2Vec2(pX, pY), 0.0f);
  mFacingLeft = facingLeft != 0.0f;
  mPivotX = pX;
  mPivotY = pY;
  // The sign gives the side. At 60 degrees to the right the sensor's centre lies 0.35 m ahead of
  // the pivot and 0.2 m above it.
  mAngle = mFacingLeft ? -kStartAngle : kStartAngle;
}

void BulletStick::UpdateBullet(float /*dt*/) {
  Parameter* parameter = BaseGameState::GetParameter();
  WakeBody();
  CheckContacts();
  const float limit = parameter->mBulletStickRotateLimit;
  // The magnitude is compared so that one limit serves both sides.
  if (std::fabs(mAngle) < limit) {
    mAngle += mFacingLeft ? -parameter->mBulletStickRotateSpeed : parameter->mBulletStickRotateSpeed;
    // The hold is counted from the update that reaches the limit. With a delay of 5 the stick
    // finishes on the sixth update after it.
    if (std::fabs(mAngle) >= limit) mHoldTicks = 0;
  } else if (++mHoldTicks > parameter->mBulletStickDelayTicksAfterSwing) {
    mShouldExplode = true;
  }
  PlaceDrivenBody(mBody, mPivotX, mPivotY, mAngle);
}

void BulletStick::CheckContacts() {
  Parameter* parameter = BaseGameState::GetParameter();
  for (const auto& entry : mNewContactingCharacters) {
    Character* character = entry.first;
    // The shooter stands within the stick's reach and must not be hurt by its own swing.
    if (character == mFirer) continue;
    character->ReduceLife(parameter->mBulletStickHurtValueOnCharacter, kHurtStick,
                          entry.second.position, mFirer, kBodyPartBody);
    const float burst = parameter->mBulletStickHurtBurstScale;
    PushCharacter(character, b2Vec2(mFacingLeft ? -burst : burst, 0.0f));
    if (mGameState) mGameState->CheckWeaponStatus();
  }
  // The shooter's column is measured where the shooter stands now; a stick without a shooter
  // measures from where it was swung.
  const float firerX = mFirer ? mFirer->GetPosition().x : mPivotX;
  for (const auto& entry : mNewContactingBricks) {
    Brick* brick = entry.first;
    float damage = parameter->mBulletStickHurtValueOnBrick;
    // Bricks farther than 0.32 m sideways take half: with a damage of 2, one at 0.3 m loses 2 and
    // one at 0.4 m loses 1. Height plays no part.
    if (std::fabs(brick->GetPosition().x - firerX) > kFullDamageReach) damage *= 0.5f;
    brick->ReducePower(damage, kHurtStick, entry.second.position);
  }
}
