/*
 * Applies one explosion to characters and bricks around a bullet. Damage falls in a straight line
 * from the centre to zero at the bullet's scope, scaled by separate parameters for characters and
 * bricks. Characters are also pushed, with an impulse that ComputeBlastOnCharacter works out
 * without touching the world.
 */
#include "weapons/Blast.h"

#include <cmath>

#include "app/Parameter.h"
#include "weapons/BulletBase.h"
#include "world/Brick.h"
#include "world/Character.h"

namespace {

constexpr float kMaxBlastImpulse = 0.3f;
constexpr float kNearZero = 0.000001f;

// The damage up to which a blast counts as light, read at the first blast and kept.
float HeavyExplodeHurtThreshold() {
  static const float threshold = Parameter::Instance()->mHeavyExplodeHurtThreshold;
  return threshold;
}

}  // namespace

// Fills result only when it returns true. With power 2, scope 5 and an offset of (3, 0) the damage
// is 2 * (5 - 3) = 4 times the character scale.
bool ComputeBlastOnCharacter(float dx, float dy, float power, float scope,
                             BlastOnCharacter& result) {
  // The box test spares distant characters the square root; corners of the box that lie outside
  // the circle fall to the next test.
  if (std::fabs(dx) > scope || std::fabs(dy) > scope) return false;
  const float d = std::sqrt(dx * dx + dy * dy);
  // Written as a negation so that a NaN distance is rejected too.
  if (!(d <= scope)) return false;
  const Parameter* p = Parameter::Instance();
  result.damage = power * (scope - d) * p->mExplodeDamageScaleOnCharacter;
  const float b = p->mExplodeBurstScale;
  // Each axis is pushed by the burst scale divided by its own offset: with a scale of 0.5, an
  // offset of 5 gives 0.1, while 1 gives 0.5 and is capped to 0.3. Near zero the cap replaces the
  // division, and an offset of exactly 0 pushes towards negative x.
  float ix = std::fabs(dx) < kNearZero ? (dx > 0.0f ? kMaxBlastImpulse : -kMaxBlastImpulse) : b / dx;
  // The y impulse is negative whether the character is above or below the blast.
  float iy = std::fabs(dy) < kNearZero ? -kMaxBlastImpulse : -std::fabs(b / dy);
  if (std::fabs(ix) > kMaxBlastImpulse) ix = dx > 0.0f ? kMaxBlastImpulse : -kMaxBlastImpulse;
  if (iy < -kMaxBlastImpulse) iy = -kMaxBlastImpulse;
  // Halved after capping, so a light blast pushes with at most 0.15 per axis.
  if (result.damage <= HeavyExplodeHurtThreshold()) {
    ix *= 0.5f;
    iy *= 0.5f;
  }
  result.impulseX = ix;
  result.impulseY = iy;
  return true;
}

bool ExplodeOnCharacters(BulletBase* bullet, const std::vector<Character*>& characters) {
  if (!bullet) return false;
  const b2Vec2 at = bullet->GetPosition();
  const float scope = bullet->ExplodeScope();
  const float power = bullet->Power();
  bool reachedSecondLook = false;
  for (Character* character : characters) {
    if (!character || !character->IsLive()) continue;
    const b2Vec2 c = character->GetPosition();
    BlastOnCharacter blast;
    if (!ComputeBlastOnCharacter(c.x - at.x, c.y - at.y, power, scope, blast)) continue;
    // Noted for each live character of this type in reach, even one at the very edge who takes
    // zero damage.
    if (character->GetCharacterType() == kCharacterType2) reachedSecondLook = true;
    character->ReduceLife(blast.damage, kHurtExplode, at, bullet->GetFirer(), kBodyPartBody);
    // The body is fetched after the damage, so a character this blast kills is still thrown if it
    // has a body. Rescue characters take the damage but no push.
    b2Body* body = character->GetBody();
    if (body && !character->IsRescue())
      body->ApplyLinearImpulse(b2Vec2(blast.impulseX, blast.impulseY), body->GetPosition(), true);
  }
  return reachedSecondLook;
}

void ExplodeOnBricks(BulletBase* bullet, const std::vector<Brick*>& bricks) {
  if (!bullet) return;
  const b2Vec2 at = bullet->GetPosition();
  const float scope = bullet->ExplodeScope();
  const float power = bullet->Power();
  const float scale = Parameter::Instance()->mExplodeDamageScaleOnBrick;
  for (Brick* brick : bricks) {
    if (!brick || brick->IsBroken()) continue;
    const b2Vec2 b = brick->GetPosition();
    const float dx = b.x - at.x, dy = b.y - at.y;
    // A brick exactly at the scope is left out, as its damage would be zero; the character test
    // lets that distance through.
    if (std::fabs(dx) >= scope || std::fabs(dy) >= scope) continue;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d < scope)) continue;
    brick->ReducePower(power * (scope - d) * scale, kHurtExplode, at);
  }
}
