/*
 * Carries the shooter through a leap with a sensor box attached to it. The first update gives the
 * shooter its jump velocity; later ones renew the horizontal part and watch the vertical part for
 * the turn into a fall. Contacts are handled first in each update, then the box catches up with
 * the shooter. Neither characters nor bricks end the leap.
 */
#include "weapons/BulletShoryuken.h"

#include "app/BaseGameState.h"
#include "weapons/BulletDriven.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/Physics.h"

namespace {

constexpr float kBrickDamage = 4.1f;  // enough to break any brick that can break

}  // namespace

BulletShoryuken::BulletShoryuken(BaseGameState* gameState, b2World* world, Character* firer,
                                 const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletShoryuken::Makeb2Body() {
  MakeBody();
  b2Vec2 box[4];
  BoxVertices(0.23f, 0.23f, b2Vec2(0.0f, -0.03f), box);
  AddPolygon(box, 4, 0.0f, 0.0f, 0.01f, kCategoryBullet, kMaskBulletBricksAndCharacters, true);
}

void BulletShoryuken::SetPosAndVelocity(float /*pX*/, float /*pY*/, float facingLeft, float /*speed*/) {
  mFacingLeft = facingLeft != 0.0f;
  FollowFirer();
}

void BulletShoryuken::FollowFirer() {
  // Leaves the box where it is when either is missing, so the caller need not check.
  if (!mBody || !mFirer) return;
  mBody->SetTransform(mFirer->GetPosition(), 0.0f);
  // Copying the velocity as well lets the box travel along with the shooter during the physics
  // step between two updates.
  if (b2Body* firerBody = mFirer->GetBody()) mBody->SetLinearVelocity(firerBody->GetLinearVelocity());
}

void BulletShoryuken::UpdateBullet(float /*dt*/) {
  // Read once for every shoryuken of the run.
  static const float kMoveSpeedH = BaseGameState::GetParameter()->mBulletShoryukenMoveSpeedH;
  static const float kJumpSpeed = BaseGameState::GetParameter()->mBulletShoryukenJumpSpeed;
  WakeBody();
  if (mShouldExplode) return;
  CheckContacts();
  FollowFirer();

  b2Body* firerBody = mFirer ? mFirer->GetBody() : nullptr;
  const float vx = mFacingLeft ? -kMoveSpeedH : kMoveSpeedH;
  // The launch takes an update of its own. The fall test must wait until the next one, because
  // before the jump the shooter's velocity says nothing about the leap.
  if (!mStarted) {
    if (firerBody) firerBody->SetLinearVelocity(b2Vec2(vx, kJumpSpeed));
    mStarted = true;
  } else if (!mFirer || !mFirer->IsLive() || !firerBody) {
    // A shooter that died, or lost its body, ends the leap.
    mShouldExplode = true;
  } else if (firerBody->GetLinearVelocity().y > 0.0f) {
    // With y pointing down, a positive velocity means falling; exactly 0, the top of the leap,
    // still counts as rising. The landing animation belongs to this ending and not to a shooter's
    // death.
    mShouldExplode = true;
    if (mGameState && mGameState->mCharacterRenderer)
      mGameState->mCharacterRenderer->StartAnim(mFirer, kAnimShoryukenDown);
  } else {
    // Only the sideways speed is renewed. The vertical speed is passed back unchanged, so gravity
    // can slow the rise and bring the leap to its end.
    firerBody->SetLinearVelocity(b2Vec2(vx, firerBody->GetLinearVelocity().y));
  }
}

void BulletShoryuken::CheckContacts() {
  Parameter* parameter = BaseGameState::GetParameter();
  const b2Vec2 p = GetPosition();
  for (const auto& entry : mNewContactingCharacters) {
    Character* character = entry.first;
    if (character == mFirer || !character->IsLive()) continue;
    const float h = parameter->mBulletShoryukenHurtBurstScaleH;
    // Characters are pushed away from the box's centre: a contact at x 1.9 with the box at 2
    // pushes left, one at 2.1 pushes right.
    PushCharacter(character, b2Vec2(entry.second.position.x < p.x ? -h : h,
                                    -parameter->mBulletShoryukenHurtBurstScaleV));
    character->ReduceLife(parameter->mBulletShoryukenHurtValueOnCharacter, kHurtShoryuken, p, mFirer,
                          kBodyPartBody);
  }
  for (const auto& entry : mNewContactingBricks)
    entry.first->ReducePower(kBrickDamage, kHurtGun, entry.second.position);
}
