/*
 * Turns the raw contact records of PhysicalObject into what the projectile kinds work with, and
 * runs the frame of their update. Update sorts the touched objects into characters and bricks,
 * compares them with the previous update to find the new ones, plays sounds from those, checks the
 * boundary and then hands over to UpdateBullet. The end is signalled through mShouldExplode alone.
 * The remaining functions build the body and its shapes, which requires MakeBody to come before
 * AddCircle or AddPolygon.
 */
#include "weapons/BulletBase.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "world/GameSound.h"
#include "world/Physics.h"

namespace {

// A spin that makes a launched body roll the way it flies.
constexpr float kLaunchSpin = 10.0f;  // rad/s
// The default placement starts this much above the given point (y grows downward).
constexpr float kLaunchRise = 0.06f;  // m

struct CollideSounds {
  int character;
  int brick;
};

// One table for both sound queries and for CheckAndPlayCollideSound, which skips negative entries.
// The worm, hadouken, shoryuken and blood sucker borrow the sounds of the stick.
CollideSounds CollideSoundsOf(BulletType type) {
  switch (type) {
    case kBulletGrenade: return {kSoundGrenadeHitsCharacter, kSoundGrenadeHitsBrick};
    case kBulletStick: return {kSoundStickHitsCharacter, kSoundStickHitsBrick};
    case kBulletCannon: return {kSoundCannonHitsCharacter, kSoundCannonHitsBrick};
    case kBulletGun: return {kSoundGunHitsCharacter, kSoundGunHitsBrick};
    case kBulletPricklyBall: return {kSoundPricklyBallHitsCharacter, kSoundPricklyBallHitsBrick};
    case kBulletBanana: return {kSoundBananaHitsCharacter, kSoundBananaHitsBrick};
    case kBulletNail: return {kNoSound, kSoundNailHitsBrick};
    case kBulletWormEgg: return {kNoSound, kSoundWormEggHitsBrick};
    case kBulletWorm:
    case kBulletHadouken:
    case kBulletShoryuken:
    case kBulletBloodSucker: return {kSoundStickHitsCharacter, kSoundStickHitsBrick};
    default:
      return IsTreasureBullet(type) ? CollideSounds{kNoSound, kSoundTreasureHitsBrick} : CollideSounds{kNoSound, kNoSound};
  }
}

// The entries of current whose object is not in previous.
template <class Map>
void CollectNew(const Map& current, const Map& previous, Map& fresh) {
  // The result set is reused from update to update, so without this the new contacts of earlier
  // updates would pile up.
  fresh.clear();
  for (const auto& entry : current)
    if (previous.find(entry.first) == previous.end()) fresh.insert(entry);
}

// Looks the object up by its base pointer, so one call serves the character and the brick maps
// without a downcast; an object of the other kind is simply not found.
template <class Map>
void EraseObject(Map& map, PhysicalObject* object) {
  auto it = map.find(object);
  if (it != map.end()) map.erase(it);
}

}  // namespace

BulletBase::BulletBase(BaseGameState* gameState, b2World* world, Character* firer,
                       const BulletInfo& bulletInfo)
    : PhysicalObject(gameState, world, kObjectBullet),
      mBulletInfo(bulletInfo),
      mRemainingDelayTicks(bulletInfo.delayTicks),
      mFirer(firer) {
  // Both records need the entry, because the first Update compares the contacting and the
  // contacted characters separately. If the firer is not touching by then, the entry is gone and a
  // later touch counts as new.
  if (firer) {
    mContactingCharacters.emplace(firer, ContactPoint());
    mContactedCharacters.emplace(firer, ContactPoint());
  }
}

BulletBase::~BulletBase() {}

float BulletBase::LaunchDistance(BulletType type) {
  switch (type) {
    case kBulletGrenade:
    case kBulletPricklyBall:
    case kBulletNail:
    case kBulletWormEgg: return 0.13f;
    case kBulletCannon: return 0.38f;
    default: return 0.0f;
  }
}

int BulletBase::CharacterCollideSound(BulletType type) { return CollideSoundsOf(type).character; }
int BulletBase::BrickCollideSound(BulletType type) { return CollideSoundsOf(type).brick; }

void BulletBase::Update(float dt) {
  // A finished projectile keeps its contact records and flags as they were.
  if (mShouldExplode) return;
  if (mBody) {
    // The order matters: the sound check reads the new contacts that UpdateContactingPoints has
    // just worked out, and UpdateBullet relies on both records being those of this step.
    UpdateContactingPoints();
    UpdateContactedPoints();
    CheckAndPlayCollideSound();
    const b2Vec2 p = mBody->GetPosition();
    // A position that is no number at all has left the playground as surely as a far one.
    const bool lost = !std::isfinite(p.x) || !std::isfinite(p.y);
    // Either way the kind's own step is skipped for this update. A box that lost its body skips
    // this whole block from the next update on and goes straight to UpdateBullet.
    if (lost || (mGameState && mGameState->OutOfBoundary(p.x, p.y))) {
      if (IsWeaponBoxBullet(mBulletInfo.bulletType)) {
        // A box stays without a body: it can no longer be picked up.
        DestroyBody();
      } else {
        mShouldExplode = true;
        // Kept apart from mShouldExplode so that a projectile that flew away can be told from one
        // that finished by itself.
        mOutOfBoundary = true;
      }
      return;
    }
  }
  // Kinds without a body, such as the exchange, get here directly and have empty new-contact
  // records.
  UpdateBullet(dt);
}

void BulletBase::Render(JRenderer* renderer) {
  if (!mBody || !mQuad || !renderer) return;
  const b2Vec2 p = mBody->GetPosition();
  renderer->RenderQuad(mQuad, p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale,
                       -mBody->GetAngle());
}

bool BulletBase::IsStable() { return !mBody || !mBody->IsAwake(); }
int BulletBase::DelayTicks() { return mBulletInfo.delayTicks; }
float BulletBase::Power() { return mBulletInfo.power; }
float BulletBase::ExplodeScope() { return mBulletInfo.explodeScope; }
bool BulletBase::ShouldExplode() { return mShouldExplode; }

void BulletBase::SetPosAndVelocity(float pX, float pY, float angle, float speed) {
  if (!mBody) return;
  const float r = LaunchDistance(mBulletInfo.bulletType);
  const float c = std::cos(angle), s = std::sin(angle);
  // A grenade launched at angle 0 from (2, 3) starts at (2.13, 2.94): 0.13 m along the aim and
  // 0.06 m up.
  mBody->SetTransform(b2Vec2(pX + r * c, pY - kLaunchRise + r * s), 0.0f);
  mBody->SetAngularVelocity(c > 0.0f ? kLaunchSpin : -kLaunchSpin);
  mBody->SetLinearVelocity(b2Vec2(c * speed, s * speed));
}

// Called while the object is being destroyed. The six records here hold plain pointers, so an
// entry left behind would dangle at the next update; a new record of objects has to be added to
// this list. The firer becomes null, which the kinds have to expect in their later steps.
void BulletBase::ForgetContactsWith(PhysicalObject* object) {
  PhysicalObject::ForgetContactsWith(object);
  EraseObject(mContactingCharacters, object);
  EraseObject(mContactingBricks, object);
  EraseObject(mNewContactingCharacters, object);
  EraseObject(mNewContactingBricks, object);
  EraseObject(mContactedCharacters, object);
  EraseObject(mNewContactedCharacters, object);
  if (object == mFirer) mFirer = nullptr;
}

void BulletBase::UpdateContactingPoints() {
  // The old record is moved out for the comparison below. A moved-from map has no guaranteed
  // content, so it is cleared before it is filled again.
  const CharacterContacts previousCharacters = std::move(mContactingCharacters);
  const BrickContacts previousBricks = std::move(mContactingBricks);
  mContactingCharacters.clear();
  mContactingBricks.clear();
  for (const auto& entry : mContactingObjects) {
    PhysicalObject* other = entry.first;
    // The object type decides the cast, so it has to match the real class; objects of other types
    // are left out of both records.
    if (other->GetObjectType() == kObjectCharacter)
      mContactingCharacters.emplace(static_cast<Character*>(other), entry.second);
    else if (other->GetObjectType() == kObjectBrick)
      mContactingBricks.emplace(static_cast<Brick*>(other), entry.second);
  }
  // Something touched in both updates is not new. If it was missing for one update, it counts as
  // new again.
  CollectNew(mContactingCharacters, previousCharacters, mNewContactingCharacters);
  CollectNew(mContactingBricks, previousBricks, mNewContactingBricks);
}

// Works on mContactedObjects, so a character whose touch began and ended within one step still
// shows up here, though not among those touching now. Bricks have no such record.
void BulletBase::UpdateContactedPoints() {
  const CharacterContacts previous = std::move(mContactedCharacters);
  mContactedCharacters.clear();
  for (const auto& entry : mContactedObjects)
    if (entry.first->GetObjectType() == kObjectCharacter)
      mContactedCharacters.emplace(static_cast<Character*>(entry.first), entry.second);
  CollectNew(mContactedCharacters, previous, mNewContactedCharacters);
}

void BulletBase::CheckAndPlayCollideSound() {
  const CollideSounds sounds = CollideSoundsOf(mBulletInfo.bulletType);
  const bool newCharacters = !mNewContactingCharacters.empty();
  const bool newBricks = !mNewContactingBricks.empty();
  if (newCharacters && !mCharacterSoundLatch && sounds.character >= 0) PlayGameSound(sounds.character);
  // The latch follows the new contacts even when no sound was played. With new contacts in updates
  // 1, 2 and 3, none in 4 and again in 5, the sound plays in 1 and 5.
  mCharacterSoundLatch = newCharacters;
  if (newBricks && !mBrickSoundLatch && sounds.brick >= 0) PlayGameSound(sounds.brick);
  mBrickSoundLatch = newBricks;
}

// Box2D does not create bodies while the world is stepping, so this must not be called from a
// contact callback.
void BulletBase::MakeBody() {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(0.0f, 0.0f);
  def.allowSleep = true;
  def.awake = true;
  def.bullet = true;
  mBody = mWorld->CreateBody(&def);
}

namespace {

b2Fixture* AddFixture(b2Body* body, const b2Shape& shape, float restitution, float friction,
                      float density, uint16_t category, uint16_t mask, bool sensor) {
  b2FixtureDef def;
  def.shape = &shape;
  def.restitution = restitution;
  def.friction = friction;
  def.density = density;
  def.isSensor = sensor;
  def.filter = MakeFilter(category, mask);
  // Box2D copies the shape into the fixture, so the callers may pass one that lives on their
  // stack.
  return body->CreateFixture(&def);
}

}  // namespace

b2Fixture* BulletBase::AddCircle(float radius, const b2Vec2& center, float restitution,
                                 float friction, float density, uint16_t category, uint16_t mask,
                                 bool sensor) {
  b2CircleShape shape;
  shape.m_radius = radius;
  shape.m_p = center;
  return AddFixture(mBody, shape, restitution, friction, density, category, mask, sensor);
}

b2Fixture* BulletBase::AddPolygon(const b2Vec2* vertices, int count, float restitution,
                                  float friction, float density, uint16_t category,
                                  uint16_t mask, bool sensor) {
  b2PolygonShape shape;
  // An outline that cannot be made into a polygon gives null and adds no shape; the body itself
  // stays.
  if (!SetAsSkinnedPolygon(&shape, vertices, count)) return nullptr;
  return AddFixture(mBody, shape, restitution, friction, density, category, mask, sensor);
}

// Passes the projectile itself along, so its power, radius and firer can still be read; it has to
// be alive during the call.
void BulletBase::ReportBlast() {
  if (!mBody || !mGameState) return;
  const b2Vec2 p = mBody->GetPosition();
  mGameState->AddBulletExplode(p.x, p.y, this);
}

void BulletBase::SetupQuadNamed(const char* name) {
  mQuad = JResourceManager::GetInstance()->GetQuad(name);
  // With the hot spot at the centre, Render draws and turns the picture around the body position.
  if (mQuad) mQuad->MakeCenterAsHotSpot();
}

// A kind that calls this in each of its updates also keeps IsStable false for as long as it has a
// body.
void BulletBase::WakeBody() {
  if (mBody) mBody->SetAwake(true);
}

// Box2D clears the velocities and forces of a body that is put to sleep, so the projectile also
// stops moving.
void BulletBase::PutBodyToSleep() {
  if (mBody) mBody->SetAwake(false);
}
