/*
 * Takes the egg from flight to hatching. UpdateBullet tests the ground until a brick is found,
 * puts the egg to sleep there and counts updates; at the delay it raises mShouldExplode. Explode
 * then asks the match for the worms, provided the egg had landed.
 */
#include "weapons/BulletWormEgg.h"

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "world/AimInfo.h"
#include "world/EffectRenderer.h"
#include "world/Physics.h"

namespace {
// IsOnGroundAt has its probe distances written out for this radius, so they must change with it.
constexpr float kEggRadius = 0.085f;           // m, the egg and the worm
constexpr float kStraightUp = -1.5707963f;     // rad
}  // namespace

BulletWormEgg::BulletWormEgg(BaseGameState* gameState, b2World* world, Character* firer,
                             const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo),
      mHatchDelay(Parameter::ToCount(Parameter::Instance()->mBulletWormEggDelayToFireWorm)) {}

void BulletWormEgg::SetupQuad() { SetupQuadNamed("brakmolen_playscreen_bullet_worm_egg.png"); }

void BulletWormEgg::Makeb2Body() {
  const Parameter* p = Parameter::Instance();
  MakeBody();
  AddCircle(kEggRadius, b2Vec2(0.0f, 0.0f), p->mBulletWormEggRestitution,
            p->mBulletWormEggFriction, p->mBulletWormEggDensity, kCategoryBullet,
            kMaskBulletBricksAndCharacters);
}

// A thin box across the ball's lowest point, 0.085 m under the centre: 4 mm inside the ball and 6
// mm below it. Narrow as it is, a wall at the side does not count as ground. Without a world the
// answer is no.
bool BulletWormEgg::IsOnGroundAt(b2World* world, const b2Vec2& position) {
  if (!world) return false;
  b2AABB box;
  box.lowerBound.Set(position.x - 0.01f, position.y + 0.081f);
  box.upperBound.Set(position.x + 0.01f, position.y + 0.091f);
  b2Fixture* fixtures[kMaxQueryShapes];
  const int count = QueryShapes(world, box, fixtures, kMaxQueryShapes);
  for (int i = 0; i < count; ++i) {
    const PhysicalObject* object = PhysicalObject::FromBody(fixtures[i]->GetBody());
    if (object && object->GetObjectType() == kObjectBrick) return true;
  }
  return false;
}

void BulletWormEgg::UpdateBullet(float /*dt*/) {
  // Stands before the landing code, so counting starts in the update after the landing: a delay of
  // 3 hatches in the third one.
  if (mLanded && ++mTicksSinceLanding >= mHatchDelay) mShouldExplode = true;
  if (mShouldExplode || mLanded || !mBody) return;
  const b2Vec2 p = mBody->GetPosition();
  if (!IsOnGroundAt(mWorld, p)) return;
  // Stops the egg where it landed, so it does not roll on while it waits.
  PutBodyToSleep();
  mLanded = true;
  mTicksSinceLanding = 0;
  if (mGameState)
    mGameState->PlayEffectAnim(kEffectWormEgg, p.x * kPhysicalWorldScale,
                               (p.y + kEggRadius) * kPhysicalWorldScale);
}

void BulletWormEgg::Explode() {
  if (!mLanded || !mGameState) return;
  AimInfo aim;
  // Passing on the egg's shooter keeps the worms' bites credited to that character.
  aim.shooter = mFirer;
  const b2Vec2 p = GetPosition();
  aim.x = p.x;
  aim.y = p.y;
  // Minus a quarter turn, which is up because y grows downward.
  aim.angle = kStraightUp;
  aim.power = 1.0f;
  mGameState->GenerateBullet(kBulletWorm, aim);
}
