/*
 * Drives a worm by setting its sideways speed anew in each update on the ground and leaving it to
 * the physics in the air. UpdateBullet reads the speed the last step left before it writes the new
 * one, and that is how a blocked worm is noticed. Being stuck, biting and running out of time all
 * raise mShouldExplode. The ground test is shared with the egg.
 */
#include "weapons/BulletWorm.h"

#include <cmath>
#include <cstdio>

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "weapons/BulletWormEgg.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"

namespace {
// BulletWormEgg::IsOnGroundAt probes from 0.081 to 0.091 m below the centre, just around this
// radius. Change them together, or the worm no longer finds the ground.
constexpr float kWormRadius = 0.085f;  // m
// The walk runs forward and back: 01, 02, 03, 04, 03, 02.
constexpr int kWalkFrames[] = {1, 2, 3, 4, 3, 2};
// Must equal the length of kWalkFrames.
constexpr int kWalkFrameCount = 6;
constexpr float kWalkFrameSeconds = 0.1f;
// A worm on the ground slower than this share of its creeping speed is stuck.
constexpr float kStuckShare = 0.3f;
}  // namespace

BulletWorm::BulletWorm(BaseGameState* gameState, b2World* world, Character* firer,
                       const BulletInfo& bulletInfo, float creepingSpeed)
    : BulletBase(gameState, world, firer, bulletInfo),
      mLivingTicks(Parameter::ToCount(Parameter::Instance()->mBulletWormLivingTicks)),
      mCreepingSpeed(creepingSpeed) {}

BulletWorm::~BulletWorm() {}

void BulletWorm::SetupQuad() {
  mWalkSprite = std::make_unique<JSprite>();
  JResourceManager* resources = JResourceManager::GetInstance();
  for (int frame : kWalkFrames) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d.png", "worm_walk", frame);
    JQuad* quad = resources->GetQuad(name);
    // A missing picture shortens the walk instead of adding an empty frame.
    if (!quad) continue;
    quad->MakeCenterAsHotSpot();
    mWalkSprite->AddFrame(quad, kWalkFrameSeconds, 0.0f, 0.0f, false);
  }
  mWalkSprite->SetAnimationType(kAnimLoop);
  mWalkSprite->StartAnimation();
  // A random first frame, so that hatched worms do not walk in step.
  const int frame = static_cast<int>(kWalkFrameCount * (Random::Instance()->Next() / 32767.0));
  // The highest draw, 32767, gives 6, one past the last frame; the worm then starts on frame 0. A
  // draw near the middle gives frame 3.
  if (frame != kWalkFrameCount) mWalkSprite->SetCurrentFrameIndex(frame);
}

void BulletWorm::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  // The solid circle meets bricks; the massless sensor of the same size finds characters.
  AddCircle(kWormRadius, b2Vec2(0.0f, 0.0f), p->mBulletWormRestitution, p->mBulletWormFriction,
            p->mBulletWormDensity, kCategoryBullet, kMaskBulletBricks);
  AddCircle(kWormRadius, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f, 0.0f, kCategoryBullet,
            kMaskBulletCharacters, true);
}

void BulletWorm::UpdateBullet(float dt) {
  WakeBody();
  // True just when there is a body, so the code below may use mBody without another check.
  const bool onGround = mBody && BulletWormEgg::IsOnGroundAt(mWorld, mBody->GetPosition());
  // Has to come before the speed is set again below, which would hide the loss. At a creeping
  // speed of 0.5 m/s, a worm slower than 0.15 counts as stuck. In the air the test is skipped,
  // since a steep jump has little sideways speed.
  if (!mShouldExplode && onGround &&
      std::fabs(mBody->GetLinearVelocity().x) < std::fabs(mCreepingSpeed) * kStuckShare)
    mShouldExplode = true;
  if (!mShouldExplode) {
    const float hurt = Parameter::Instance()->mBulletWormHurtValueOnCharacter;
    // The loop does not stop at the first bite, so all living characters newly touched in this
    // update are hurt. Dead ones neither take the bite nor end the worm.
    for (const auto& entry : mNewContactingCharacters) {
      if (!entry.first->IsLive()) continue;
      entry.first->ReduceLife(hurt, kHurtGun, entry.second.position, mFirer, kBodyPartBody);
      mShouldExplode = true;
    }
    if (onGround) mBody->SetLinearVelocity(b2Vec2(mCreepingSpeed, 0.0f));
  }
  // A worm already ending does not count down further.
  if (!mShouldExplode && --mLivingTicks <= 0) mShouldExplode = true;
  if (mWalkSprite) mWalkSprite->Update(dt);
  PlayGameSound(kSoundWormWalk);
}

void BulletWorm::Render(JRenderer* /*renderer*/) {
  if (!mBody || !mWalkSprite) return;
  const b2Vec2 p = mBody->GetPosition();
  // The frames are shared with every worm: set the mirroring for this one before drawing.
  mWalkSprite->SetFlip(mCreepingSpeed < 0.0f);
  mWalkSprite->Render(p.x * kPhysicalWorldScale, (p.y + kWormRadius) * kPhysicalWorldScale, 0.0f,
                      1.0f, 1.0f);
}

void BulletWorm::Explode() {
  const b2Vec2 p = GetPosition();
  // The effect needs a match; the sound plays without one too.
  if (mGameState)
    mGameState->PlayEffectAnim(kEffectWormDie, p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
  PlayGameSound(kSoundWormDie);
}
