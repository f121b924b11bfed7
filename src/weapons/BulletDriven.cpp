/*
 * Stateless helpers for placing bodies, pushing characters and hurting bricks.
 */
#include "weapons/BulletDriven.h"

#include "world/Brick.h"
#include "world/Character.h"

void PlaceDrivenBody(b2Body* body, float x, float y, float angle) {
  if (!body) return;
  body->SetTransform(b2Vec2(x, y), angle);
  // A leftover velocity would let the next physics step carry the body away from the place its
  // kind has worked out.
  body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

void PushCharacter(Character* character, const b2Vec2& impulse) {
  b2Body* body = character->GetBody();
  if (!body || character->IsRescue()) return;
  body->ApplyLinearImpulse(impulse, body->GetPosition(), true);
}

bool IsHiddenTarget(Character* character) {
  const CharacterFlash* target = dynamic_cast<const CharacterFlash*>(character);
  // The cast gives null for other kinds of character, so those never count as hidden.
  return target && !target->IsShown();
}

bool HurtFirstNewBrick(const BrickContacts& newBricks, float damage, HurtType hurtType) {
  if (newBricks.empty()) return false;
  // The record is sorted by creation order, so of several bricks touched at once the oldest takes
  // the damage.
  const auto& first = *newBricks.begin();
  first.first->ReducePower(damage, hurtType, first.second.position);
  return true;
}

void BoxVertices(float halfWidth, float halfHeight, const b2Vec2& center, b2Vec2 corners[4]) {
  corners[0].Set(center.x - halfWidth, center.y - halfHeight);
  corners[1].Set(center.x + halfWidth, center.y - halfHeight);
  corners[2].Set(center.x + halfWidth, center.y + halfHeight);
  corners[3].Set(center.x - halfWidth, center.y + halfHeight);
}
