/*
 * Drives a ball sideways by a constant step and flips through its pictures. SetupQuad loads the
 * frames and SetPosAndVelocity sets the direction, both before the first update. Each update
 * handles new contacts, moves the ball and then advances the animation. Characters do not stop it;
 * a brick hit sets the finish flag.
 */
#include "engine/JConstants.h"
#include "weapons/BulletHadouken.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "weapons/BulletDriven.h"
#include "world/Character.h"
#include "world/Physics.h"

namespace {

constexpr float kStandOff = 0.33f;       // m from the shooter after the first move
constexpr float kRadius = 0.145f;
constexpr float kHurtPointShift = 0.1f;  // m toward the ball's origin
constexpr int kLastTickOfFrame = 16;     // each frame shows for 17 updates

const char* const kFrameNames[BulletHadouken::kFrameCount] = {
    "hadokenBall_01.png", "hadokenBall_02.png", "hadokenBall_03.png"};

}  // namespace

BulletHadouken::BulletHadouken(BaseGameState* gameState, b2World* world, Character* firer,
                               const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletHadouken::Makeb2Body() {
  MakeBody();
  const b2Vec2 centre(0.0f, 0.0f);
  // Two shapes of the same size split the work: the solid one meets bricks, while the sensor
  // notices characters without bouncing off them and, with density 0, adds no mass.
  AddCircle(kRadius, centre, 0.0f, 0.0f, 0.01f, kCategoryBullet, kMaskBulletBricks);
  AddCircle(kRadius, centre, 0.0f, 0.0f, 0.0f, kCategoryBullet, kMaskBulletCharacters, true);
}

void BulletHadouken::SetupQuad() {
  for (int i = 0; i < kFrameCount; ++i) {
    mFrames[i] = JResourceManager::GetInstance()->GetQuad(kFrameNames[i]);
    if (mFrames[i]) mFrames[i]->SetHotSpot(35.0f, 13.0f);
  }
  mQuad = mFrames[0];
}

void BulletHadouken::SetPosAndVelocity(float pX, float pY, float facingLeft, float speed) {
  mAngle = facingLeft != 0.0f ? kPi : 0.0f;
  // The first update moves the ball before it settles at its stand-off, so one step is taken off
  // here. At speed 0.05 it starts 0.28 from the shooter and is at 0.33 after that update.
  const float k = kStandOff - speed;
  mPosX = pX + k * std::cos(mAngle);
  mPosY = pY + k * std::sin(mAngle);
  mStepX = std::cos(mAngle) * speed;
  mStepY = std::sin(mAngle) * speed;
  if (mBody) mBody->SetTransform(b2Vec2(mPosX, mPosY), mAngle);
}

void BulletHadouken::UpdateBullet(float /*dt*/) {
  WakeBody();
  // Once finished the ball stands still, but the frames below keep turning.
  if (!mShouldExplode) {
    CheckContacts();
    mPosX += mStepX;
    mPosY += mStepY;
    PlaceDrivenBody(mBody, mPosX, mPosY, mAngle);
  }
  // The counter goes from 0 to 16 and the 17th update resets it, so the three frames take 51
  // updates to come round.
  if (++mFrameTicks > kLastTickOfFrame) {
    mFrameTicks = 0;
    mFrameIndex = (mFrameIndex + 1) % kFrameCount;
    mQuad = mFrames[mFrameIndex];
  }
}

void BulletHadouken::CheckContacts() {
  Parameter* parameter = BaseGameState::GetParameter();
  for (const auto& entry : mNewContactingCharacters) {
    Character* character = entry.first;
    if (character == mFirer || !character->IsLive()) continue;
    const b2Vec2 p = character->GetPosition();
    const b2Vec2 hurtPoint(p.x + (mStepX > 0.0f ? -kHurtPointShift : kHurtPointShift), p.y);
    const float h = parameter->mBulletHadoukenHurtBurstScaleH;
    // Pushes along the ball's direction and, as y points down, upwards through the negative second
    // component.
    PushCharacter(character, b2Vec2(mStepX > 0.0f ? h : -h, -parameter->mBulletHadoukenHurtBurstScaleV));
    character->ReduceLife(parameter->mBulletHadoukenHurtValueOnCharacter, kHurtHadouken, hurtPoint,
                          mFirer, kBodyPartBody);
  }
  if (HurtFirstNewBrick(mNewContactingBricks, parameter->mBulletHadoukenHurtValueOnBrick, kHurtHadouken))
    mShouldExplode = true;
}
