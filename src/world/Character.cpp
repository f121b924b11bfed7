/*
 * Gives a fighter its body, movement, damage, death and per-tick timing, and adds a variant that
 * hides and reappears on a timer. Walk, Stop and Jump set flags and velocities;
 * UpdatePlayerBeforeStep renews the walking speed before a physics step, while Update runs down
 * the jump and fire delays and looks for the edge of the world, falling stones and a rescue. Hits,
 * stones and leaving the world all meet in ApplyDamage, which lowers mLife; CheckLife then swaps
 * the living body for a dead one. Positions are metres with y pointing down, and drawing scales
 * them to pixels.
 */
#include "engine/JConstants.h"
#include "world/Character.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "app/GameResourceManager.h"
#include "app/Random.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "world/Brick.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/HurtValueRenderer.h"
#include "world/Physics.h"

namespace {

constexpr float kTrainingLife = 0.01f;
constexpr float kAngularDamping = 100000.0f;
constexpr float kProbeHalfWidth = 0.01f;
constexpr float kProbeHalfHeight = 0.005f;
// The feet are 0.23 m below the origin (circle offset 0.11 + radius 0.12), so the probe spans
// 0.226 to 0.236 m and straddles the sole. Changing the circles in Makeb2Body means changing this
// too.
constexpr float kProbeDepth = 0.231f;      // below the body origin
constexpr float kRisingSpeed = -0.1f;      // m/s: faster upward is never on the ground
// Measured between body centres: with bodies 0.26 m wide, a gap of just under 0.13 m between them
// still counts.
constexpr float kRescueReachX = 0.39f;     // m
constexpr float kRescueReachY = 0.01f;     // m
constexpr float kHitBoxHalfWidth = 0.122f;   // the half sizes less the old time-of-impact slop
constexpr float kHitBoxHalfHeight = 0.222f;
constexpr float kStoneMovingSpeed = 0.1f;  // |vx| + |vy|, m/s
constexpr int kLifeBarWidth = 25;          // pixels

JQuad* CentredQuad(const char* name) { return GameResourceManager::Instance()->GetCentredQuad(name); }

}  // namespace

Character::Character(BaseGameState* owner, b2World* world, CharacterType type, float spawnX,
                     float spawnY, bool firstLook)
    : PhysicalObject(owner, world, kObjectCharacter),
      mCharacterType(type),
      mSpawnX(spawnX),
      mSpawnY(spawnY),
      mWeapon(kWeaponCannon),
      mFirstLook(firstLook) {
  if (WeaponBase* weapon = GetWeapon()) {
    mTargetX = weapon->GetDefaultTargetX();
    mTargetY = weapon->GetDefaultTargetY();
  }
  Parameter* parameter = BaseGameState::GetParameter();
  mMaxLife = owner && owner->IsTrainingGame() ? kTrainingLife : parameter->mCharacterOriginalLife;
  mLife = mMaxLife;
  mWalkingSpeed = parameter->mWalkingSpeed;
  // Arcade characters wait inactive until SetActived is called, by a rescue or by a hit from the
  // other side.
  mActived = !(owner && owner->IsArcadeGame());
  mSavedPosition.Set(spawnX / kPhysicalWorldScale, spawnY / kPhysicalWorldScale);
  mLifeBarBg = CentredQuad("healthBarBg.png");
  mLifeBarWhite = CentredQuad("healthBarWhite.png");
  mLifeBarGreen = CentredQuad("healthBarGreen.png");
  mLifeBarRed = CentredQuad("healthBarRed.png");
}

Character::~Character() {
  // A later character made at the same address must not count as the last one to switch.
  if (gLastCharacter == this) gLastCharacter = nullptr;
  if (mGameState && mGameState->mCharacterRenderer)
    mGameState->mCharacterRenderer->RemoveCharacterRenderState(this);
}

// Takes ownership and deletes the previous renderer. Null is allowed, since the uses in this class
// test the pointer first.
void Character::SetHurtValueRenderer(HurtValueRenderer* renderer) { mHurtValues.reset(renderer); }

// Makes a body without fixtures; the caller adds them. It overwrites mBody, so an earlier body
// must be destroyed first, as Makeb2Body and CreateBodyForDead do.
void Character::MakeBodyAt(const b2Vec2& position) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = position;
  def.allowSleep = true;
  def.awake = true;
  def.linearDamping = ConvertDamping(BaseGameState::GetParameter()->mCharacterLinearDamping);
  def.angularDamping = ConvertDamping(kAngularDamping);
  mBody = mWorld->CreateBody(&def);
  mOwnBody = true;
}

// Can be called again to put the character back at its spawn point: the old body goes and the dead
// and out-of-world flags are cleared. Life is not restored here.
void Character::Makeb2Body() {
  DestroyBody();
  mDeadBody = false;
  mOutOfWorld = false;
  Parameter* parameter = BaseGameState::GetParameter();

  MakeBodyAt(b2Vec2(mSpawnX / kPhysicalWorldScale, mSpawnY / kPhysicalWorldScale));

  b2FixtureDef fixture;
  fixture.filter = MakeFilter(kCategoryCharacter, kMaskLivingCharacter);
  fixture.restitution = parameter->mCharacterRestitution;
  b2CircleShape circle;
  fixture.shape = &circle;
  // The 0.13 m circles are the widest but end at 0.22 m, while the 0.12 m circles reach 0.23 m. On
  // flat ground the narrower pair, which has friction, carries the weight; against a wall the
  // frictionless pair touches, so the body slides down instead of sticking.
  const struct {
    float radius, y, friction, density;
  } circles[] = {
      {0.13f, 0.09f, 0.0f, parameter->mCharacterDensity * 0.5f},
      {0.13f, -0.09f, 0.0f, parameter->mCharacterDensity * 0.5f},
      {0.12f, 0.11f, parameter->mCharacterFriction, parameter->mCharacterDensity * 0.5f},
      {0.12f, -0.11f, parameter->mCharacterFriction, parameter->mCharacterDensity * 0.5f},
  };
  // One circle and one fixture definition serve all four rounds because Box2D clones the shape in
  // CreateFixture.
  for (const auto& c : circles) {
    circle.m_radius = c.radius;
    circle.m_p.Set(0.0f, c.y);
    fixture.friction = c.friction;
    fixture.density = c.density;
    mBody->CreateFixture(&fixture);
  }
  b2PolygonShape box;
  SetAsSkinnedBox(&box, 0.13f, 0.10f);
  fixture.shape = &box;
  fixture.friction = 0.0f;
  fixture.density = parameter->mCharacterDensity;
  mBody->CreateFixture(&fixture);

  if (mGameState && mGameState->mCharacterRenderer)
    mGameState->mCharacterRenderer->StartAnim(this, mFirstLook ? kAnimStand : kAnimWoodDead);
}

// Does its work once per death, as mDeadBody blocks a second run. It destroys and creates bodies,
// which Box2D forbids during a world step, so call it between steps.
void Character::CheckLife() {
  if (mLife > 0.0f || !mBody || mDeadBody) return;
  CreateBodyForDead();
}

void Character::CreateBodyForDead() {
  // Read before DestroyBody, since the velocity is lost with the body; the dead body takes it over
  // and keeps flying the same way.
  const b2Vec2 velocity = mBody->GetLinearVelocity();
  mDeadBody = true;
  DestroyBody();
  const b2Vec2 position = GetPosition();
  // Outside the world no new body is made, so mBody may be null for a dead character and users of
  // it must check.
  if (!mGameState || !mGameState->OutOfBoundary(position.x, position.y)) {
    Makeb2BodyForDead(position);
    mBody->SetLinearVelocity(velocity);
    mBody->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  }
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (renderer) {
    const int type = renderer->GetAnimType(this);
    // Depends on the order of the animation enum: a type from kAnimDeadGun to kAnimWoodDead is
    // left running, and anything else is replaced by the general death animation.
    if (type < kAnimDeadGun || type > kAnimWoodDead) renderer->StartAnim(this, kAnimDeadBodyA);
  }
}

// One circle is enough for a body that no longer walks. Its lowest point is 0.10 + 0.13 = 0.23 m
// below the origin, the same as the living feet, so the body neither sinks nor drops at the swap
// and the IsOnGround probe still fits.
void Character::Makeb2BodyForDead(const b2Vec2& position) {
  Parameter* parameter = BaseGameState::GetParameter();
  MakeBodyAt(position);
  b2CircleShape circle;
  circle.m_radius = 0.13f;
  circle.m_p.Set(0.0f, 0.10f);
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.friction = parameter->mCharacterFriction;
  fixture.restitution = parameter->mCharacterRestitution;
  fixture.density = parameter->mCharacterDensity;
  fixture.filter = MakeFilter(kCategoryCharacter, kMaskDeadCharacter);
  mBody->CreateFixture(&fixture);
}

// Friction and damping would slow a walker, so its horizontal speed is set anew while the vertical
// speed is kept for falls and jumps. It also gives a walker its sideways speed back after DoJump
// has set it to 0.
void Character::UpdatePlayerBeforeStep() {
  if (!IsLive() || !mBody) return;
  if (mWalkingLeft || mWalkingRight) {
    // A body that fell asleep against a wall stays asleep.
    const float vx = mWalkingLeft ? -mWalkingSpeed : mWalkingSpeed;
    SetLinearVelocityIfAwake(mBody, b2Vec2(vx, mBody->GetLinearVelocity().y));
    if (mBody->IsAwake()) mBody->SetAngularVelocity(0.0f);
  }
}

// Facing and the sign of mTargetX change together, which mirrors the aim: 0.6 becomes -0.6, and a
// second call leaves it at -0.6.
void Character::FaceLeft() {
  mFacingLeft = true;
  mTargetX = -std::fabs(mTargetX);
}

void Character::FaceRight() {
  mFacingLeft = false;
  mTargetX = std::fabs(mTargetX);
}

void Character::WalkLeft() { Walk(true); }

void Character::WalkRight() { Walk(false); }

void Character::Walk(bool left) {
  if (!IsLive()) return;
  mWalkingLeft = left;
  mWalkingRight = !left;
  if (mBody) {
    mBody->SetAwake(true);
    mBody->SetLinearVelocity(b2Vec2(left ? -mWalkingSpeed : mWalkingSpeed, mBody->GetLinearVelocity().y));
    mBody->SetAngularVelocity(0.0f);
  }
  if (left)
    FaceLeft();
  else
    FaceRight();
  if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->Walk(this);
  // The remembered aim belongs to the place of the last shot, so it is dropped once the character
  // moves.
  mHasLastAim = false;
}

// Works for dead characters too. A walk is ended first; only when there is none is the jump flag
// looked at, and a jump whose delay is still running is left for DoJump to finish.
void Character::Stop() {
  if (!mBody) return;
  if (mWalkingLeft || mWalkingRight || mJumping) mBody->SetAwake(true);
  if (mWalkingLeft || mWalkingRight) {
    mWalkingLeft = false;
    mWalkingRight = false;
    mBody->SetLinearVelocity(b2Vec2(0.0f, mBody->GetLinearVelocity().y));
    mBody->SetAngularVelocity(0.0f);
    if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->Stop(this);
  } else if (mJumping && mJumpDelay < 0) {
    mJumping = false;
  }
}

// Only arms the jump: the body leaves the ground when Update has run the delay down. mJumping
// blocks a second request in the meantime.
void Character::Jump() {
  if (!IsLive() || mJumping || !IsOnGround()) return;
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (renderer && renderer->IsJumping(this)) return;
  mJumping = true;
  mJumpDelay = static_cast<int>(BaseGameState::GetParameter()->mDelayToJump);
  if (renderer) renderer->StartAnim(this, kAnimJumpUp);
}

// Life and ground are tested again because both may have been lost during the delay. The flags are
// reset even when the jump fails, otherwise Jump would refuse from then on.
void Character::DoJump() {
  if (IsLive() && IsOnGround() && mBody) {
    mBody->SetAwake(true);
    mBody->SetLinearVelocity(b2Vec2(0.0f, BaseGameState::GetParameter()->mJumpSpeed));
    PlayGameSound(kSoundJump);
  }
  mJumping = false;
  mJumpDelay = -1;
}

bool Character::IsOnGround() {
  if (!mBody || mOutOfWorld) return true;
  // Just after take-off the probe can still touch the brick below. Upward is negative, so a speed
  // of -0.2 is rejected here while a slight bounce of -0.05 goes on to the probe.
  if (mBody->GetLinearVelocity().y < kRisingSpeed) return false;
  const b2Vec2 p = mBody->GetPosition();
  b2AABB box;
  box.lowerBound.Set(p.x - kProbeHalfWidth, p.y + kProbeDepth - kProbeHalfHeight);
  box.upperBound.Set(p.x + kProbeHalfWidth, p.y + kProbeDepth + kProbeHalfHeight);
  b2Fixture* fixtures[kMaxQueryShapes];
  const int count = QueryShapes(mWorld, box, fixtures, kMaxQueryShapes);
  for (int i = 0; i < count; ++i) {
    PhysicalObject* object = FromBody(fixtures[i]->GetBody());
    // Only bricks count as ground; standing on another character does not.
    if (object && object->GetObjectType() == kObjectBrick) return true;
  }
  return false;
}

bool Character::IsCurrentCharacter() { return mGameState && mGameState->IsCurrentCharacter(this); }

void Character::ApplyDamage(float amount, HurtType hurtType, const b2Vec2& hitPoint,
                            HurtBodyPart bodyPart) {
  // Taken before the life is lowered, so the death sound plays only for the hit that kills and not
  // for later hits on the dead body.
  const bool wasAlive = IsLive();
  const b2Vec2 p = GetPosition();
  if (hitPoint.x > p.x)
    FaceRight();
  else if (hitPoint.x < p.x)
    FaceLeft();
  if (IsCurrentCharacter()) mGameState->Stop(true);
  // Life may fall below zero; ReduceLife needs that excess to work out what was really taken.
  mLife -= amount;

  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (renderer) renderer->ReduceLife(this, hurtType, amount, bodyPart);
  if (hurtType == kHurtHadouken && mGameState && mGameState->mEffectRenderer)
    mGameState->mEffectRenderer->PlayEffect(kEffectHadokenHit, hitPoint.x * kPhysicalWorldScale,
                                            hitPoint.y * kPhysicalWorldScale);

  const bool gunTraining = mGameState && mGameState->Is1PlayerGunTrainingGame();
  int sound = -1;
  if (IsLive()) {
    if (hurtType == kHurtExplode) sound = kSoundHurtExplode;
    if (hurtType == kHurtStick) sound = kSoundHurtStick;
    if (hurtType == kHurtHadouken) sound = kSoundHurtGun;
    if ((hurtType == kHurtGun || hurtType == kHurtShoryuken) && !gunTraining) sound = kSoundHurtGun;
  } else if (wasAlive) {
    if (hurtType == kHurtExplode) sound = kSoundDieExplode;
    if (hurtType == kHurtStick || hurtType == kHurtOutOfWorld) sound = kSoundDieStick;
    if (hurtType == kHurtHadouken) sound = kSoundDieGun;
    if ((hurtType == kHurtGun || hurtType == kHurtShoryuken) && !gunTraining) sound = kSoundDieGun;
  }
  if (sound >= 0) PlayGameSound(sound);
  if (mHurtValues) mHurtValues->AddHurtValueItem(-amount);
}

float Character::ReduceLife(float amount, HurtType hurtType, const b2Vec2& hitPoint,
                            Character* firer, HurtBodyPart bodyPart) {
  // Comes before the kHurtNoDamage return, so even a harmless hit from the other side wakes an
  // arcade computer character.
  if (mGameState && mGameState->IsArcadeGame() && IsOfSide(kPlayerComputer) && firer &&
      firer->GetOwnerSide() != mOwnerSide)
    SetActived();
  if (hurtType == kHurtNoDamage) return 0.0f;
  ApplyDamage(amount, hurtType, hitPoint, bodyPart);
  // With 10 life left, a hit of 30 leaves -20 and returns -20 + 30 = 10, the life there was to
  // take.
  return mLife >= 0.0f ? amount : mLife + amount;
}

void Character::AddLife(float amount) {
  if (!IsLive()) return;
  mLife += amount;
  if (mLife > mMaxLife) mLife = mMaxLife;
  if (mHurtValues) mHurtValues->AddHurtValueItem(amount);
  PlayGameSound(kSoundHeal);
}

void Character::CheckForContactPoints() {
  if (!IsLive()) return;
  const b2Vec2 p = GetPosition();
  // Copied: the damage below may change the records.
  const ContactRecord contacts = mContactingObjects;
  for (const auto& entry : contacts) {
    PhysicalObject* object = entry.first;
    if (object->GetObjectType() != kObjectBrick) continue;
    Brick* stone = static_cast<Brick*>(object);
    if (stone->GetType() != kBrickSliding || !stone->GetBody()) continue;
    const b2Vec2 c = entry.second.position;
    const b2Vec2 v = stone->GetBody()->GetLinearVelocity();
    // A stone crushes only from above while moving. For a character at (2.00, 3.00), a contact at
    // (2.05, 2.80) is above 2.87 and 0.05 m off centre, so a stone centred higher and falling at
    // 0.5 m/s kills; a resting stone does nothing.
    if (c.y < p.y - 0.13f && std::fabs(p.x - c.x) < 0.13f && stone->GetPosition().y < p.y &&
        std::fabs(v.x) + std::fabs(v.y) > kStoneMovingSpeed) {
      // The whole remaining life is taken, leaving exactly 0, which IsLive counts as dead. Passing
      // the character itself as firer keeps ReduceLife from treating this as an enemy hit.
      ReduceLife(mLife, kHurtStick, c, this, kBodyPartBody);
      return;
    }
  }
}

void Character::CheckRescue() {
  if (!mGameState || !mGameState->IsArcadeGame() || !IsOfSide(kPlayerLocal) || mActived) return;
  Character* current = mGameState->GetCurrentCharacter();
  if (!current || current == this || current->GetOwnerSide() != mOwnerSide) return;
  const b2Vec2 a = GetPosition(), b = current->GetPosition();
  // The tiny height limit means both must stand on practically the same level; passing overhead in
  // a jump does not free the captive.
  if (std::fabs(a.x - b.x) < kRescueReachX && std::fabs(a.y - b.y) < kRescueReachY) {
    PlayGameSound(kSoundRescue);
    SetActived();
  }
}

void Character::Update(float dt) {
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (renderer) renderer->Update(this, dt);

  if (mBody && !mOutOfWorld && mGameState) {
    const b2Vec2 p = GetPosition();
    if (mGameState->OutOfBoundary(p.x, p.y)) {
      // Set before the damage so that leaving the world is punished once. The animation is started
      // after ApplyDamage so that it replaces whatever the hit itself started.
      mOutOfWorld = true;
      ApplyDamage(mLife, kHurtOutOfWorld, p, kBodyPartBody);
      if (renderer) {
        const bool captive = mGameState->IsArcadeGame() && IsOfSide(kPlayerLocal);
        renderer->StartAnim(this, captive ? kAnimDeadRescue : kAnimDeadBodyA);
      }
      return;
    }
  }
  // Puts the body to sleep so that it does not keep falling outside the world.
  if (mOutOfWorld && mBody && mBody->IsAwake()) mBody->SetAwake(false);
  if (IsLive()) CheckForContactPoints();
  CheckRescue();
  if (IsCurrentCharacter()) {
    if (mBrickCreatorMark) mBrickCreatorMark->Update(dt);
    if (mExchangeMark) mExchangeMark->Update(dt);
  }

  // Delays count in ticks, with -1 meaning idle: a delay of 3 goes 2, 1, 0 and jumps in the third
  // Update. The fire delay below works the same way.
  if (mJumpDelay > 0) {
    if (--mJumpDelay == 0) DoJump();
  } else if (mJumpDelay == 0) {
    mJumpDelay = -1;
  }
  if (mFireDelay > 0) {
    if (--mFireDelay == 0) DoFire();
  } else if (mFireDelay == 0) {
    mFireDelay = -1;
  }
  if (!IsOfSide(kPlayerTrainee)) UpdateTurnTimer();
  if (mHurtValues) mHurtValues->Update(dt);
}

void Character::SetActived() {
  mActived = true;
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (!renderer) return;
  if (IsOfSide(kPlayerLocal)) renderer->StartAnim(this, kAnimRescue);
  if (IsOfSide(kPlayerComputer)) renderer->StartAnim(this, kAnimSittingUp);
}

bool Character::IsRescue() const { return !mActived && IsOfSide(kPlayerLocal); }

bool Character::IsTargetForGunTraining() {
  return mGameState && mGameState->Is1PlayerGunTrainingGame() && IsOfSide(kPlayerRemote);
}

// Tests overlap of two boxes, touching edges included. A character at x = 2.00 covers 1.878 to
// 2.122, slightly less than its body, so a rectangle starting at 2.125 misses although the body
// reaches 2.13.
bool Character::ThereIsCharacter(float x, float y, float width, float height) {
  if (!IsLive()) return false;
  const b2Vec2 p = GetPosition();
  return p.x - kHitBoxHalfWidth <= x + width && p.x + kHitBoxHalfWidth >= x &&
         p.y - kHitBoxHalfHeight <= y + height && p.y + kHitBoxHalfHeight >= y;
}

// The drawing order is the layering: life bar, then character, then damage numbers on top.
void Character::Render(JRenderer* renderer) {
  if (!renderer) return;
  const b2Vec2 p = GetPosition();
  const float cx = p.x * kPhysicalWorldScale, cy = p.y * kPhysicalWorldScale;
  const bool training = mGameState && mGameState->IsTrainingGame();
  if (IsLive() && !training) RenderLifeBar(renderer, cx, cy);
  if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->Render(renderer, this);
  if (!training && mHurtValues) mHurtValues->Render(renderer);
}

void Character::RenderLifeBar(JRenderer* renderer, float cx, float cy) {
  if (IsTargetForGunTraining()) return;
  const float s = mGameState ? mGameState->GetTargetLineZoomScale() : 1.0f;
  const float y = cy - 23.5f - 15.0f;
  renderer->RenderQuad(mLifeBarWhite, cx, y, 0.0f, s, s);
  JQuad* bar = mCharacterType == kCharacterType1 ? mLifeBarGreen : mLifeBarRed;
  if (bar && mMaxLife > 0.0f) {
    float fraction = mLife / mMaxLife;
    if (fraction < 0.0f) fraction = 0.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    // The picture's rectangle is narrowed just for this draw and then put back, otherwise the next
    // draw would start from the shortened width. Life 40 of 100 shows 0.4 * 25 = 10 pixels.
    const float x0 = bar->mX, y0 = bar->mY, w0 = bar->mWidth, h0 = bar->mHeight;
    bar->SetTextureRect(x0, y0, fraction * kLifeBarWidth, h0);
    renderer->RenderQuad(bar, cx, y, 0.0f, s, s);
    bar->SetTextureRect(x0, y0, w0, h0);
  }
  renderer->RenderQuad(mLifeBarBg, cx, y, 0.0f, s, s);
}

CharacterFlash::CharacterFlash(BaseGameState* owner, b2World* world, CharacterType type,
                               float spawnX, float spawnY)
    : Character(owner, world, type, spawnX, spawnY, false) {
  Hide();
}

// Changes only the animation, the flag and the timer; body and life stay, so others learn from
// IsShown whether the target is up. A random value of 0.5 gives 4.5 seconds of hiding.
void CharacterFlash::Hide() {
  mFirstLook = false;
  if (mGameState && mGameState->mCharacterRenderer)
    mGameState->mCharacterRenderer->StartAnim(this, kAnimWoodDisappear);
  mTicks = 0;
  const double r = Random::Instance()->Uniform();
  mDuration = static_cast<int>((3.0 * r + 3.0) * kFramesPerSecond);
}

void CharacterFlash::Update(float dt) {
  Character::Update(dt);
  // A dead target stops its cycle, so no appear or disappear animation covers the death animation.
  if (!IsLive()) return;
  ++mTicks;
  if (!mFirstLook && mTicks > mDuration) {
    mFirstLook = true;
    if (mGameState && mGameState->mCharacterRenderer)
      mGameState->mCharacterRenderer->StartAnim(this, kAnimWoodAppear);
    mTicks = 0;
    mDuration = 180;
  } else if (mFirstLook && mTicks > mDuration) {
    Hide();
  }
}
