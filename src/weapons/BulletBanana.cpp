/*
 * Moves the banana by its own arithmetic instead of by Box2D forces. SetPosAndVelocity turns the
 * aim into a forward speed, a sideways speed and a constant pull against the flight; UpdateBullet
 * adds these up once per update and places the body at the result. Speeds are metres per update,
 * so SetPosAndVelocity has to run before the first update and its speed has to be converted
 * already.
 */
#include "weapons/BulletBanana.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "weapons/BulletDriven.h"
#include "world/Character.h"
#include "world/GameSound.h"
#include "world/ContactListener.h"
#include "world/Physics.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kStandOff = 0.33f;  // m from the thrower after the first update
constexpr float kLift = 0.06f;
constexpr float kBackSpeedDamping = 0.9f;

const b2Vec2 kTriangle[3] = {{-0.08f, -0.14f}, {0.07f, 0.01f}, {-0.02f, 0.14f}};

}  // namespace

BulletBanana::BulletBanana(BaseGameState* gameState, b2World* world, Character* firer,
                           const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletBanana::Makeb2Body() {
  MakeBody();
  // The same outline twice: the solid one meets bricks, while the sensor reports characters
  // without bouncing off them, so the banana flies on through.
  AddPolygon(kTriangle, 3, 0.0f, 0.2f, 0.01f, kCategoryBullet, kMaskBulletBricks);
  AddPolygon(kTriangle, 3, 0.0f, 0.2f, 0.0f, kCategoryBullet, kMaskBulletCharacters, true);
}

void BulletBanana::SetupQuad() {
  SetupQuadNamed("brakmolen_playscreen_bullet_banana.png");
}

float BulletBanana::SpeedPerUpdate(float speedPerSecond) { return speedPerSecond * kPhysicsTimeStep; }

void BulletBanana::SetPosAndVelocity(float pX, float pY, float angle, float speed) {
  Parameter* parameter = BaseGameState::GetParameter();
  mForwardAngle = angle;
  mSide = (std::fabs(angle) < kHalfPi && angle <= 0.0f) || (std::fabs(angle) >= kHalfPi && angle > 0.0f);
  if (mSide) {
    mLateralAngle = angle - kHalfPi;
    mSpinSpeed = -parameter->mBulletBananaAngleSpeed;
  } else {
    mLateralAngle = angle + kHalfPi;
    mSpinSpeed = parameter->mBulletBananaAngleSpeed;
  }
  mBodyAngle = 0.0f;
  // The first update adds the speed again, so it is taken off here: at speed 0.1 the banana starts
  // 0.23 m out and arrives near 0.33 m, less one step of the pull.
  const float k = kStandOff - speed;
  mPosX = pX + k * std::cos(angle);
  mPosY = pY + k * std::sin(angle) - kLift;
  mForwardSpeed = speed;
  mLateralSpeed = parameter->mBulletBananaLateralSpeed;
  mForwardAccel = -parameter->mBulletBananaCentripetalForce;
  if (mBody) mBody->SetTransform(b2Vec2(mPosX, mPosY), 0.0f);
}

void BulletBanana::UpdateBullet(float /*dt*/) {
  // The fastest way back, read once for every banana of the run.
  static const float kMaxBackSpeed = SpeedPerUpdate(BaseGameState::GetParameter()->mBulletBananaMaxSpeed);
  Parameter* parameter = BaseGameState::GetParameter();
  WakeBody();
  if (mShouldExplode) return;

  for (const auto& entry : mNewContactingCharacters) {
    Character* character = entry.first;
    // The firer entered at construction is dropped once it stops touching, so a returning banana
    // would newly touch it; hence this test.
    if (character == mFirer || !character->IsLive()) continue;
    character->ReduceLife(parameter->mBulletBananaHurtValueOnCharacter, kHurtGun,
                          entry.second.position, mFirer, kBodyPartBody);
  }
  if (HurtFirstNewBrick(mNewContactingBricks, parameter->mBulletBananaHurtValueOnBrick, kHurtGun))
    mShouldExplode = true;

  mForwardSpeed += mForwardAccel;
  // Beyond the limit the speed still grows, but by 0.9, 0.81, 0.729 of the pull and so on, which
  // adds less than nine pulls in total.
  if (mForwardSpeed < -kMaxBackSpeed) mForwardAccel *= kBackSpeedDamping;
  // Runs once, when the forward speed changes sign; the negative speed along the turned angle then
  // carries the banana back.
  if (mForwardSpeed < 0.0f && !mTurned) {
    const float turn = parameter->mBulletBananaTurnAngle;
    if (mSide) {
      mLateralAngle += turn;
      mForwardAngle += turn;
    } else {
      mLateralAngle -= turn;
      mForwardAngle -= turn;
      mLateralSpeed *= 0.5f;
    }
    mTurned = true;
  }
  mPosX += mLateralSpeed * std::cos(mLateralAngle) + mForwardSpeed * std::cos(mForwardAngle);
  mPosY += mLateralSpeed * std::sin(mLateralAngle) + mForwardSpeed * std::sin(mForwardAngle);
  mBodyAngle += mSpinSpeed;
  PlaceDrivenBody(mBody, mPosX, mPosY, mBodyAngle);
  PlayGameSound(kSoundBananaFlight);
}
