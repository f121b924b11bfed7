/*
 * Lets physics drop the nail, then turns it into a trap. UpdateBullet ignores characters until the
 * body has fallen asleep once; after that the first live one found is hurt and the nail ends.
 */
#include "weapons/BulletNail.h"

#include "app/Parameter.h"
#include "world/GameSound.h"
#include "world/Physics.h"

namespace {
}

BulletNail::BulletNail(BaseGameState* gameState, b2World* world, Character* firer,
                       const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletNail::SetupQuad() { SetupQuadNamed("brakmolen_playscreen_bullet_nail.png"); }

void BulletNail::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  const b2Vec2 triangle[3] = {b2Vec2(-0.07f, 0.04f), b2Vec2(0.01f, -0.06f), b2Vec2(0.07f, 0.05f)};
  AddPolygon(triangle, 3, p->mBulletNailRestitution, p->mBulletNailFriction, p->mBulletNailDensity,
             kCategoryBullet, kMaskBulletBricks);
  // The sensor has density 0, so the triangle alone decides the weight and how the nail falls.
  AddCircle(0.04f, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f, 0.0f, kCategoryBullet, kMaskBulletCharacters,
            true);
}

void BulletNail::UpdateBullet(float /*dt*/) {
  if (mShouldExplode) return;
  // The body is never woken here, so the nail rests where it fell.
  if (!mSettled && (!mBody || !mBody->IsAwake())) mSettled = true;
  // mSettled is not reset, so a nail that is knocked awake later stays armed.
  if (!mSettled) return;
  // Goes from the back of the container and stops at the first live character, so one nail hurts
  // one at most. The shooter is not exempt.
  for (auto it = mNewContactingCharacters.rbegin(); it != mNewContactingCharacters.rend(); ++it) {
    if (!it->first->IsLive()) continue;
    it->first->ReduceLife(Parameter::Instance()->mBulletNailHurtValueOnCharacter, kHurtStick,
                          it->second.position, mFirer, kBodyPartBody);
    mShouldExplode = true;
    return;
  }
}

void BulletNail::Explode() {
  if (!mOutOfBoundary) PlayGameSound(kSoundStickHitsCharacter);
}
