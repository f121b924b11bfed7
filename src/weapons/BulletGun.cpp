/*
 * Moves a sensor box along a fixed step and settles what it has touched. SetPosAndVelocity fixes
 * start, step and power budget, so it must run before the first update. UpdateBullet then handles
 * the contacts gathered so far and moves on. Damage dealt to characters is taken off the budget,
 * and a spent budget or a brick ends the shot.
 */
#include "weapons/BulletGun.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "weapons/BulletDriven.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/Physics.h"

namespace {

constexpr float kStartDistance = 0.35f;  // m ahead of the shooter's centre
constexpr float kLift = 0.06f;           // m above it
constexpr float kHurtPointShift = 0.1f;  // m toward the shot's origin
constexpr float kBodyPartBand = 0.08f;   // m above or below the body's centre: head or leg

}  // namespace

BulletGun::BulletGun(BaseGameState* gameState, b2World* world, Character* firer,
                     const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletGun::Makeb2Body() {
  MakeBody();
  b2Vec2 box[4];
  // The box is centred ahead of the body's origin, so it leads the position along the aim.
  BoxVertices(0.05f, 0.045f, b2Vec2(0.05f, 0.0f), box);
  AddPolygon(box, 4, 0.0f, 0.0f, 0.01f, kCategoryBullet, kMaskBulletBricksAndCharacters, true);
}

void BulletGun::SetupQuad() {
  mQuad = JResourceManager::GetInstance()->GetQuad("brakmolen_playscreen_bullet_gun.png");
  if (mQuad) mQuad->SetHotSpot(0.0f, 5.0f);
}

// The y axis points down, hence the minus for the lift. From (2, 1) with angle 0 the shot starts
// at (2.35, 0.94).
void BulletGun::SetPosAndVelocity(float pX, float pY, float angle, float speed) {
  mAngle = angle;
  mPosX = pX + kStartDistance * std::cos(angle);
  mPosY = pY - kLift + kStartDistance * std::sin(angle);
  mStepX = std::cos(angle) * speed;
  mStepY = std::sin(angle) * speed;
  PlaceDrivenBody(mBody, mPosX, mPosY, mAngle);
  mRemainingPower = BaseGameState::GetParameter()->mBulletGunOriginalPower;
}

void BulletGun::UpdateBullet(float /*dt*/) {
  WakeBody();
  if (mShouldExplode) return;
  // Contacts come before the move; a shot ended by one still takes this last step.
  CheckContacts();
  mPosX += mStepX;
  mPosY += mStepY;
  PlaceDrivenBody(mBody, mPosX, mPosY, mAngle);
}

void BulletGun::CheckContacts() {
  Parameter* parameter = BaseGameState::GetParameter();
  for (const auto& entry : mNewContactingCharacters) {
    Character* character = entry.first;
    if (character == mFirer || !character->IsLive() || IsHiddenTarget(character)) continue;
    b2Body* body = character->GetBody();
    const b2Vec2 bodyPosition = body ? body->GetPosition() : character->GetPosition();
    const b2Vec2 contact = entry.second.position;
    const b2Vec2 hurtPoint(bodyPosition.x + (mStepX > 0.0f ? -kHurtPointShift : kHurtPointShift),
                           bodyPosition.y);
    bool headShot = false;
    // Training targets are not pushed and take the ordinary damage even when hit high up.
    if (!character->IsTargetForGunTraining()) {
      const float burst = parameter->mBulletGunHurtBurstScale * 10.0f;
      PushCharacter(character, b2Vec2(mStepX * burst, mStepY * burst));
      headShot = contact.y < bodyPosition.y - parameter->mBulletGunCharacterHeadPosition;
    }
    HurtBodyPart part = kBodyPartBody;
    // This band is separate from the head shot threshold above. With the body at y 1, a contact at
    // 0.9 counts as head, 1.05 as body and 1.1 as leg.
    if (contact.y < bodyPosition.y - kBodyPartBand) part = kBodyPartHead;
    if (contact.y > bodyPosition.y + kBodyPartBand) part = kBodyPartLeg;
    const float damage = headShot ? parameter->mBulletGunHurtValueOnCharacterHead
                                  : parameter->mBulletGunHurtValueOnCharacter;
    character->ReduceLife(damage, kHurtGun, hurtPoint, mFirer, part);
    // The full damage is charged whatever life was left: a budget of 10 with 6 per hit goes to 4,
    // then -2, and ends at the second character.
    mRemainingPower -= damage;
    if (mRemainingPower <= 0.0f) {
      mShouldExplode = true;
      break;
    }
  }
  // Runs even when the budget has just been spent, because the break leaves the character loop
  // only.
  if (HurtFirstNewBrick(mNewContactingBricks, parameter->mBulletGunHurtValueOnBrick, kHurtGun)) mShouldExplode = true;
}
