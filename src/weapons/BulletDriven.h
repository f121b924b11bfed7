#pragma once
// Small pieces shared by the projectile kinds that place their own bodies and hurt what they
// touch (gun, banana, hadouken, stick, shoryuken) and by the pick-ups.
#include <box2d/box2d.h>

#include "weapons/BulletBase.h"

class Character;

// Puts a driven body at the point with the angle and leaves it without velocity: the physics
// only reports what it overlaps.
void PlaceDrivenBody(b2Body* body, float x, float y, float angle);

// Pushes a character that has a body, unless it is a captive of the local side that has not
// been rescued yet; the impulse acts at its body position.
void PushCharacter(Character* character, const b2Vec2& impulse);

// A pop-up training target that is down: shots pass it by.
bool IsHiddenTarget(Character* character);

// Damages the first of the newly touched bricks, in the record's order, at its contact point.
// True when there was one.
bool HurtFirstNewBrick(const BrickContacts& newBricks, float damage, HurtType hurtType);

// The corners of a box of the half sizes around the centre, for BulletBase::AddPolygon.
void BoxVertices(float halfWidth, float halfHeight, const b2Vec2& center, b2Vec2 corners[4]);
