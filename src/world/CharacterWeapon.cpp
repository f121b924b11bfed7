// The weapon half of the character: the aim vector and its power, aiming by pointer and by the
// oscillating power button, the choice of weapon, the fire sequence, the turn timer, the
// snapshot record and the drawing of aim arrows and target marks.
#include <algorithm>
#include <cmath>

#include "app/BaseGameState.h"
#include "app/GameResourceManager.h"
#include "engine/JConstants.h"
#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "engine/Platform.h"
#include "world/AimInfo.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"
#include "world/SyncInfo.h"

// Turns player input into shots. Pointer drags, clicks or angle-and-power calls set the target
// vector, held within the current weapon's power limits, while an oscillating button can supply
// the power instead. Fire only checks the conditions and starts a countdown; when it runs out,
// DoFire copies the aim into an AimInfo, hands it to the weapon and spends the shot. The shots
// left and the turn ticks gate aiming, firing and drawing alike, so most methods test or change
// them. The snapshot methods carry the same state to and from a record, and the drawing methods
// read it without changing the aim.
Character* Character::gLastCharacter = nullptr;
// Together with gLastCharacter this remembers the last selection made by any character, so that
// selecting the same weapon again for the same character stays silent.
WeaponType Character::gLastWeaponType = kWeaponCannon;

namespace {

constexpr float kGridCell = 0.32f;            // m
constexpr int kEscapeTicksWithoutWeapon = 60;
constexpr int kStickLockTicks = 120;          // no stick swing in the last two seconds
// The range of animation types that IsFiring counts as an attack, both ends included.
constexpr int kAttackAnimFirst = 107;
constexpr int kAttackAnimLast = 142;
constexpr float kMarkFrameWidth = 40.0f;      // pixels
constexpr float kMarkFrameSeconds = 0.1f;
constexpr unsigned kHintPeriodMs = 2000;

// Only these aim types have power limits, can be dragged and use the oscillating power. An
// exchange target is set by a click and is left out on purpose of the clamping.
bool IsAimedByVector(AimType type) { return type == kAimTrajectory || type == kAimTargetPoint; }

JQuad* CentredPicture(const char* name) { return GameResourceManager::Instance()->GetCentredQuad(name); }

// Centred first, then moved to the middle of the left edge: arrows grow from their origin.
JQuad* ArrowPicture(const char* name) {
  JQuad* quad = CentredPicture(name);
  if (quad) quad->SetHotSpot(0.0f, quad->mHeight / 2.0f);
  return quad;
}

std::unique_ptr<JSprite> MarkSprite(const char* name) {
  auto sprite = std::make_unique<JSprite>();
  GameResourceManager::Instance()->AddFrameForSprite(sprite.get(), name, kMarkFrameWidth,
                                                     kMarkFrameSeconds);
  sprite->SetAnimationType(kAnimLoop);
  sprite->SetCurrentFrameIndex(0);
  sprite->StartAnimation();
  return sprite;
}

}  // namespace

WeaponBase* Character::GetWeapon() const { return WeaponManager::Instance().GetWeapon(mWeapon); }

// Converts a target vector to a power by its length alone; the direction plays no part.
float Character::AimPowerOfVector(float x, float y) {
  return AimPowerOfLength(std::sqrt(x * x + y * y));
}

// The resting value of the button power: full for the gun, empty for every other weapon. It is
// restored whenever a weapon is set or a shot has left.
float Character::ButtonPowerOfWeapon() const { return mWeapon == kWeaponGun ? 1.0f : 0.0f; }

void Character::SetupQuad() {
  mBrickCreatorMark = MarkSprite("tg_02.png");
  mExchangeMark = MarkSprite("tg_01.png");
  mBrickCreatorMarkDisabled = CentredPicture("tg_02_disable.png");
  mExchangeMarkDisabled = CentredPicture("tg_01_disable.png");
  mArrowBorder = ArrowPicture("brakmolen_playscreen_aim_arrow_border.png");
  mArrowFill = ArrowPicture("brakmolen_playscreen_aim_arrow_fill.png");
  mArrowBorderPrevious = ArrowPicture("brakmolen_playscreen_aim_arrow_border_previous.png");
  mArrowFillPrevious = ArrowPicture("brakmolen_playscreen_aim_arrow_fill_previous.png");
}

// ---- Aim ----

void Character::SetTarget(float x, float y) {
  mTargetX = x;
  mTargetY = y;
  MakeSureTargetValid();
  FaceByTargetSign(x);
}

// An x of exactly 0 keeps the present facing, so a vertical aim does not turn the character.
void Character::FaceByTargetSign(float x) {
  if (x > 0.0f)
    mFacingLeft = false;
  else if (x < 0.0f)
    mFacingLeft = true;
}

// The vector starts at the base of the arrow, not at the centre: power 0 still gives a length of
// kAimArrowDistFromCenter, and power 1 adds one full kAimArrowLength.
void Character::GetTargetByAngleAndPower(float angle, float power, float& x, float& y) {
  const float length = power * kAimArrowLength + kAimArrowDistFromCenter;
  x = std::cos(angle) * length;
  y = std::sin(angle) * length;
}

// For a weapon without an aim the target becomes (0, 0). SetTarget then neither clamps it nor
// changes the facing, so the facing chosen here from the sign of the power survives.
void Character::SetTargetByAngleAndPower(float angle, float power) {
  WeaponBase* weapon = GetWeapon();
  float x = 0.0f, y = 0.0f;
  if (weapon && weapon->GetAimType() == kAimNone) {
    // No aim vector: the power only says which way the character faces.
    mFacingLeft = power > 0.0f;
  } else {
    // A target point or an exchange is set like an arrow; the target point is then held within
    // its reach.
    GetTargetByAngleAndPower(angle, power, x, y);
  }
  SetTarget(x, y);
}

// Pulls a vector that is too short or too long to the nearest limit and keeps its direction. The
// limits belong to the current weapon, so this must run again after each change of mWeapon.
void Character::MakeSureTargetValid() {
  WeaponBase* weapon = GetWeapon();
  if (!weapon || !IsAimedByVector(weapon->GetAimType())) return;
  const float power = AimPowerOfVector(mTargetX, mTargetY);
  float limit;
  if (power < weapon->TargetLineMinPower())
    limit = weapon->TargetLineMinPower();
  else if (power > weapon->TargetLineMaxPower())
    limit = weapon->TargetLineMaxPower();
  else
    return;
  // The angle is computed before the call, so the method can write its result into the same two
  // fields. A zero vector has angle 0 and comes out pointing right.
  GetTargetByAngleAndPower(std::atan2(mTargetY, mTargetX), limit, mTargetX, mTargetY);
}

float Character::GetShootingPower(float x, float y) const {
  return mUsingButtonPower ? mButtonPower : AimPowerOfVector(x, y);
}

// Undoes the zoom of the drawn arrow for a pointer position. Only the part beyond the arrow's base
// is scaled: at zoom 2, a point 0.4 m past the base becomes one 0.2 m past it. A scale that is
// zero, negative or not a number leaves the point unchanged.
void Character::AdjustTargetLineXY(float& x, float& y) {
  const float s = mGameState ? mGameState->GetTargetLineZoomScale() : 1.0f;
  if (!(s > 0.0f)) return;
  const b2Vec2 origin = GetPosition();
  const float dx = x - origin.x, dy = y - origin.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float a = std::atan2(dy, dx);
  const float length = (d - kAimArrowDistFromCenter) / s + kAimArrowDistFromCenter;
  x = origin.x + std::cos(a) * length;
  y = origin.y + std::sin(a) * length;
}

// ---- Pointer ----

int Character::MouseDown(float x, float y) {
  WeaponBase* weapon = GetWeapon();
  const AimType type = weapon ? weapon->GetAimType() : kAimNone;
  // Cleared before the tests, so a rejected press also ends an earlier drag. The pointer methods
  // return 0 when they take the event and -1 when they do not.
  mDragging = false;
  if (!IsAimedByVector(type) || mShotsLeft <= 0 || !IsStable(true) || !IsLive()) return -1;
  const b2Vec2 p = GetPosition();
  const float cx = p.x, cy = p.y + kAimCenterFromCharacterCenter;
  if (type == kAimTrajectory) {
    AdjustTargetLineXY(x, y);
    const float reach = kAimArrowLength + kAimArrowDistFromCenter + kAimArrowTolerance;
    if (std::hypot(x - cx, y - cy) >= reach) return -1;
    // Pressing on the arrow leaves the aim as it is and only records the starting point; the moves
    // that follow are applied as differences. A target point, below, jumps to the pointer at once.
    mDragging = true;
    mLastDragX = x;
    mLastDragY = y;
    return 0;
  }
  if (std::hypot(x - cx, y - cy) >= kTargetPointReach) return -1;
  mDragging = true;
  SetTarget(x - cx, y - cy);
  return 0;
}

int Character::MouseMove(float x, float y) {
  if (!mDragging) return -1;
  WeaponBase* weapon = GetWeapon();
  const AimType type = weapon ? weapon->GetAimType() : kAimNone;
  if (type == kAimTrajectory) {
    if (IsLive()) {
      AdjustTargetLineXY(x, y);
      // Adds the pointer's movement since the last event to the vector. The last position advances
      // even when the limits cut the vector, so moving back takes effect at once instead of first
      // making up the overshoot.
      SetTarget(mTargetX + x - mLastDragX, mTargetY + y - mLastDragY);
      mLastDragX = x;
      mLastDragY = y;
    }
  } else if (type == kAimTargetPoint) {
    const b2Vec2 p = GetPosition();
    SetTarget(x - p.x, y - p.y);
  }
  return 0;
}

int Character::MouseUp(float, float) {
  if (!mDragging) return -1;
  mDragging = false;
  return 0;
}

int Character::MouseClick(float x, float y) {
  WeaponBase* weapon = GetWeapon();
  if (!weapon || weapon->GetAimType() != kAimExchange || mShotsLeft <= 0 || !IsStable(false) ||
      !IsLive())
    return -1;
  const b2Vec2 p = GetPosition();
  // Written directly rather than through SetTarget, so choosing an exchange point does not turn
  // the character.
  mTargetX = x - p.x;
  mTargetY = y - p.y;
  return 0;
}

// ---- Button power ----

void Character::SetUsingButtonPower(bool flag) {
  mUsingButtonPower = flag;
  mPowerStep = 1.0f;
  mButtonPower = ButtonPowerOfWeapon();
}

// Swings the power between the weapon's limits. With limits 0 and 1, a step of +1 and dt 0.1, a
// power of 0.95 reaches 1.05, is cut to 1 and turns round, and the next update gives 0.9.
void Character::UpdatePower(float dt) {
  WeaponBase* weapon = GetWeapon();
  if (!weapon || !IsAimedByVector(weapon->GetAimType())) {
    mButtonPower = ButtonPowerOfWeapon();
    return;
  }
  mButtonPower += mPowerStep * dt;
  // Each limit is tested only while moving towards it. The power may start at 0, below the
  // minimum, and must be able to rise from there without being turned back.
  if (mPowerStep < 0.0f && mButtonPower < weapon->TargetLineMinPower()) {
    mButtonPower = weapon->TargetLineMinPower();
    mPowerStep = -mPowerStep;
  } else if (mPowerStep > 0.0f && mButtonPower > weapon->TargetLineMaxPower()) {
    mButtonPower = weapon->TargetLineMaxPower();
    mPowerStep = -mPowerStep;
  }
  if (mGameState) mGameState->UpdateButtonPower();
}

// ---- Weapon ----

void Character::SetWeaponType(WeaponType weapon, bool forceAnimation) {
  if (!IsValidWeaponType(weapon)) return;
  // Must be taken before mWeapon is overwritten, since the animation and sound below depend on it.
  const bool changed = weapon != mWeapon;
  mWeapon = weapon;
  WeaponBase* object = GetWeapon();
  // Setting a weapon refills the shots, even when it is the same weapon. Both counts start equal
  // because WeaponFiredThisTurn detects a shot by their difference.
  mShotsPerTurn = mShotsLeft = object->BulletsPerTurn();
  MakeSureTargetValid();
  FaceByTargetSign(mTargetX);
  // The animation and sound need a living character, a selection different from the last one
  // recorded, and either a real change or forceAnimation.
  if ((this != gLastCharacter || weapon != gLastWeaponType) && IsLive() &&
      (forceAnimation || changed)) {
    if (mGameState && mGameState->mCharacterRenderer)
      mGameState->mCharacterRenderer->SetWeaponType(this, weapon);
    PlayGameSound(object->GetSwitchWeaponSound());
  }
  gLastCharacter = this;
  gLastWeaponType = weapon;
  // A cost of -1 marks a weapon that ResetForThisTurn may fall back on when the owner no longer
  // has the selected one.
  if (gWeaponInfo[weapon].costToBuy == -1) mLastUnlimitedWeapon = weapon;
  mButtonPower = ButtonPowerOfWeapon();
}

// Picks the weapon for the new turn in order: the training game's weapon, the present one for the
// computer, the present one if the owner still has it, else the last unlimited one. Each path goes
// through SetWeaponType, which refills the shots.
void Character::ResetForThisTurn() {
  const bool trainee = IsOfSide(kPlayerTrainee);
  mTurnTicksLeft = trainee ? 1 : static_cast<int>(BaseGameState::GetParameter()->mTicksEachTurn);
  if (mGameState && mGameState->IsTrainingGame())
    SetWeaponType(mGameState->GetTrainingWeapon(), false);
  else if (IsOfSide(kPlayerComputer))
    SetWeaponType(mWeapon, true);
  else if (mOwnerSide && mOwnerSide->HasWeapon(mWeapon))
    SetWeaponType(mWeapon, true);
  else
    SetWeaponType(mLastUnlimitedWeapon, false);
  mArcadeKeepTurn = false;
  ShowTutorial(false);
  mButtonPower = ButtonPowerOfWeapon();
}

// ---- Firing ----

void Character::TargetCellCentre(float& x, float& y) {
  const b2Vec2 p = GetPosition();
  int col = 0, row = 0;
  // Snaps the target to the grid. Cell centres lie at whole multiples of the cell size, so column
  // 5 gives x = 1.6 m. Without a game state the result is (0, 0).
  if (mGameState) mGameState->PositionToColRow(p.x + mTargetX, p.y + mTargetY, col, row);
  x = col * kGridCell;
  y = row * kGridCell;
}

// The target point itself must be free of bricks, and so must at least one of the points one cell
// below and above it; a gap closed on both sides is refused.
bool Character::ExchangeAllowed() {
  if (!mGameState) return false;
  const b2Vec2 p = GetPosition();
  const float x = p.x + mTargetX, y = p.y + mTargetY;
  return !mGameState->ThereIsBrick(x, y) &&
         (!mGameState->ThereIsBrick(x, y - kGridCell) || !mGameState->ThereIsBrick(x, y + kGridCell));
}

// Not a pure test: for the brick creator it also plays the appearing effect. Call it once per
// shot; RenderWeapon asks CouldRepairBrick itself for this reason.
bool Character::FireConditionHolds() {
  switch (mWeapon) {
    case kWeaponBrickCreator: {
      float cx, cy;
      TargetCellCentre(cx, cy);
      if (!mGameState || !mGameState->CouldRepairBrick(cx, cy)) return false;
      mGameState->PlayEffectAnim(kEffectStoneAppear, cx * kPhysicalWorldScale,
                                 cy * kPhysicalWorldScale);
      return true;
    }
    case kWeaponExchange:
      return ExchangeAllowed();
    case kWeaponBloodSucker: {
      if (!mGameState) return false;
      const b2Vec2 p = GetPosition();
      const float bias = BaseGameState::GetParameter()->mBulletBloodSuckerBiasX;
      // The search box has the size of the character and is shifted by the bias, with the sign
      // chosen by the facing.
      const float left = p.x - kCharacterHalfWidth + (mFacingLeft ? -bias : bias);
      return mGameState->GetCharacterByRect(left, p.y - kCharacterHalfHeight,
                                            2.0f * kCharacterHalfWidth,
                                            2.0f * kCharacterHalfHeight, this) != nullptr;
    }
    default:
      return true;
  }
}

// Starts the sequence only. The shot is not yet counted, so until DoFire runs it is mFireDelay
// that shows a shot is under way.
void Character::Fire() {
  if (mShotsLeft <= 0 || !IsLive()) return;
  WeaponBase* weapon = GetWeapon();
  if (!weapon || !FireConditionHolds()) return;
  // The shot comes when the delay has counted down to 0 in the updates; a delay below one
  // tick (from the tuning file) would never get there, so it fires at the next update.
  mFireDelay = std::max(1, weapon->GetDelayToFire());
  if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->Fire(this);
  PlayGameSound(weapon->GetFireWeaponSound());
}

void Character::DoFire() {
  if (!IsLive()) return;
  WeaponBase* weapon = GetWeapon();
  if (mBody) mBody->SetAwake(true);
  // Trainees, and an arcade character that keeps its turn, shoot without using up a shot.
  if (!IsOfSide(kPlayerTrainee) && !mArcadeKeepTurn) --mShotsLeft;
  // After the last shot the remaining turn is cut to the weapon's escape time.
  if (mShotsLeft <= 0) SetEscapeTimer(-1);

  AimInfo aim;
  aim.shooter = this;
  const b2Vec2 p = GetPosition();
  aim.x = p.x;
  aim.y = p.y;
  aim.targetX = mTargetX;
  aim.targetY = mTargetY;
  aim.angle = std::atan2(mTargetY, mTargetX);
  // Read before the button power is reset at the end of this method; the reset must stay after
  // this copy.
  aim.power = GetShootingPower(mTargetX, mTargetY);
  aim.facingLeft = mFacingLeft;
  if (weapon && weapon->GetAimType() == kAimTrajectory) {
    // Kept so that RenderWeapon can show the previous arrow beside the new one.
    mLastAimAngle = aim.angle;
    mLastAimPower = aim.power;
    mHasLastAim = true;
  }
  if (weapon && mGameState) weapon->Fire(mGameState, aim);
  if (mOwnerSide) mOwnerSide->SpendAmmunition(mWeapon);
  if (IsOfSide(kPlayerTrainee) && mGameState) mGameState->IncreaseFireCountForTraining();
  mButtonPower = ButtonPowerOfWeapon();
}

// The value -1 means the weapon's own escape time and can only shorten the turn: with 100 ticks
// left and an escape of 300, it stays at 100. Other values replace the timer outright, even with a
// longer time.
void Character::SetEscapeTimer(int seconds) {
  if (seconds == -1) {
    WeaponBase* weapon = GetWeapon();
    const int escape =
        weapon ? weapon->GetEscapeTimeAfterFire() * kFramesPerSecond : kEscapeTicksWithoutWeapon;
    mTurnTicksLeft = std::min(mTurnTicksLeft, escape);
  } else {
    mTurnTicksLeft = seconds * kFramesPerSecond;
  }
}

// The second test covers the time between Fire and DoFire, when the shot has begun but the count
// is still full. A negative delay means that no shot is pending.
bool Character::WeaponFiredThisTurn() const { return mShotsLeft != mShotsPerTurn || mFireDelay >= 0; }

bool Character::IsFiring() {
  if (mFireDelay >= 0) return true;
  if (!mGameState || !mGameState->mCharacterRenderer) return false;
  const int type = mGameState->mCharacterRenderer->GetAnimType(this);
  return type >= kAttackAnimFirst && type <= kAttackAnimLast;
}

// Needs ground contact, no pending jump and no attack in progress. With a renderer the animation
// must also be a standing one or one of the dead-body types. The argument has no influence on the
// result.
bool Character::IsStable(bool) {
  if (!IsOnGround() || mJumpDelay >= 0 || IsFiring()) return false;
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  if (!renderer) return true;
  const int type = renderer->GetAnimType(this);
  return renderer->IsStanding(this) || (type >= kAnimDeadBodyA && type <= kAnimWoodDead);
}

bool Character::CouldFire(bool forTargetLine) { return mShotsLeft > 0 && IsStable(forTargetLine); }

void Character::UpdateTurnTimer() {
  if (!mGameState) return;
  // Runs before the arcade check, so the stick is locked near the end of the turn even while the
  // countdown is held.
  if (mTurnTicksLeft < kStickLockTicks && mWeapon == kWeaponStick &&
      mGameState->IsControlledByLocal())
    mShotsLeft = 0;
  if (mGameState->IsArcadeGame() && !mGameState->CouldSwitchCharacterForArcadeGame()) return;
  --mTurnTicksLeft;
  // Only the machine in control ends the turn by taking the shots away. The ticks themselves may
  // go on below zero.
  if (mTurnTicksLeft <= 0 && mGameState->IsControlledByLocal()) mShotsLeft = 0;
}

void Character::ShowTutorial(bool show) {
  mShowTutorial = show;
  mHint = show ? CentredPicture("hint_01.png") : nullptr;
}

// ---- Snapshot ----

void Character::GetCharacterSyncInfo(CharacterSyncInfo& info) {
  // Starting from a fresh record leaves the default sleep state, velocity and frame in place when
  // there is no body or renderer.
  info = CharacterSyncInfo();
  info.mLife = mLife;
  info.mWeapon = static_cast<uint16_t>(mWeapon);
  info.mTargetX = mTargetX;
  info.mTargetY = mTargetY;
  info.mFacingLeft = mFacingLeft;
  const b2Vec2 p = GetPosition();
  info.mPositionX = p.x;
  info.mPositionY = p.y;
  info.mOutOfWorld = mOutOfWorld;
  if (mBody) {
    info.mAsleep = !mBody->IsAwake();
    info.mVelocityX = mBody->GetLinearVelocity().x;
    info.mVelocityY = mBody->GetLinearVelocity().y;
  }
  info.mActived = mActived;
  if (mGameState && mGameState->mCharacterRenderer) {
    // Before its first animation a character has no frame; it is sent as the first one.
    info.mAnimationFrame =
        std::max(0, mGameState->mCharacterRenderer->GetOrCreateCharacterRenderState(this)->frame);
  }
  info.mUsingButtonPower = mUsingButtonPower;
  info.mPositionOnly = 0;
  info.mShotsLeft = mShotsLeft;
  info.mTurnTicksLeft = mTurnTicksLeft;
}

// The record comes from another machine or a file: a number that is not finite would ruin the
// physics world, an index outside its table would be read out of bounds.
bool Character::AcceptsSyncInfo(const CharacterSyncInfo& info) const {
  // The whole record is judged before UpdateByCharacterSyncInfo changes anything, so a rejected
  // one leaves the character untouched. A position-only record skips the frame check because its
  // frame is not applied.
  if (!IsValidCharacterSyncInfo(info)) return false;
  const bool renderer = mGameState && mGameState->mCharacterRenderer;
  const int frames = static_cast<int>(CharacterRenderer::GetFrames().size());
  // Without a frame table (nothing loaded) there is nothing the frame could index.
  return info.mPositionOnly || !renderer || frames <= 0 || info.mAnimationFrame < frames;
}

bool Character::UpdateByCharacterSyncInfo(const CharacterSyncInfo& info) {
  if (!AcceptsSyncInfo(info)) return false;
  CharacterRenderer* renderer = mGameState ? mGameState->mCharacterRenderer : nullptr;
  const int frames = static_cast<int>(CharacterRenderer::GetFrames().size());

  if (!info.mPositionOnly) {
    mWeapon = static_cast<WeaponType>(info.mWeapon);
    mUsingButtonPower = info.mUsingButtonPower;
    mShotsLeft = info.mShotsLeft;
    mTurnTicksLeft = info.mTurnTicksLeft;
    // The record does not carry this count, so it is derived from the weapon just set;
    // WeaponFiredThisTurn then compares matching values.
    mShotsPerTurn = GetWeapon()->BulletsPerTurn();
  }
  mTargetX = info.mTargetX;
  mTargetY = info.mTargetY;
  // Has to follow the weapon assignment above, since the limits are those of the new weapon.
  MakeSureTargetValid();
  mFacingLeft = info.mFacingLeft;  // the record's facing, not the aim's sign

  const b2Vec2 position(info.mPositionX, info.mPositionY);
  if (mBody)
    mBody->SetTransform(position, 0.0f);
  else
    mSavedPosition = position;
  // The body is exchanged only when the record and the present body disagree about life. Each new
  // body is put at the recorded position again, because the transform above went to the old one.
  if (info.mLife > 0.0f && mDeadBody) {
    CreateBody();
    mBody->SetTransform(position, 0.0f);
  } else if (info.mLife <= 0.0f && !mDeadBody && mBody) {
    CreateBodyForDead();
    if (mBody)
      mBody->SetTransform(position, 0.0f);
    else
      mSavedPosition = position;
  }
  mLife = info.mLife;
  mOutOfWorld = info.mOutOfWorld;
  // Tested afresh because the exchange above may have replaced or removed the body.
  if (mBody) {
    if (info.mAsleep && mBody->IsAwake())
      mBody->SetAwake(false);
    else if (!info.mAsleep && !mBody->IsAwake())
      mBody->SetAwake(true);
    // Follows the sleep state because putting a Box2D body to sleep clears its velocity, while
    // setting a non-zero velocity would wake it.
    SetLinearVelocityIfAwake(mBody, b2Vec2(info.mVelocityX, info.mVelocityY));
  }
  if (!info.mPositionOnly) {
    mActived = info.mActived;
    // The range is tested again because a record is also accepted when no frame table is loaded;
    // then frames is 0 and nothing is stored.
    if (renderer && info.mAnimationFrame < frames)
      renderer->GetOrCreateCharacterRenderState(this)->frame = info.mAnimationFrame;  // ticks kept
  }
  return true;
}

// ---- Drawing ----

void Character::RenderWeapon(JRenderer* renderer) {
  // Marks and arrows appear only while the character could really shoot, so they vanish during a
  // jump or an attack.
  if (!renderer || !IsLive() || mShotsLeft <= 0 || !IsStable(true)) return;
  WeaponBase* weapon = GetWeapon();
  if (!weapon) return;
  const b2Vec2 p = GetPosition();
  switch (weapon->GetAimType()) {
    case kAimExchange: {
      const float x = (p.x + mTargetX) * kPhysicalWorldScale;
      const float y = (p.y + mTargetY) * kPhysicalWorldScale;
      // The same test that Fire uses, so the mark shown agrees with whether the exchange would be
      // let through.
      if (ExchangeAllowed()) {
        if (mExchangeMark) mExchangeMark->Render(x, y, 0.0f, 1.0f, 1.0f);
      } else {
        renderer->RenderQuad(mExchangeMarkDisabled, x, y);
      }
      break;
    }
    case kAimTargetPoint: {
      float cx, cy;
      TargetCellCentre(cx, cy);
      const float x = cx * kPhysicalWorldScale, y = cy * kPhysicalWorldScale;
      if (mGameState && mGameState->CouldRepairBrick(cx, cy)) {
        if (mBrickCreatorMark) mBrickCreatorMark->Render(x, y, 0.0f, 1.0f, 1.0f);
      } else {
        renderer->RenderQuad(mBrickCreatorMarkDisabled, x, y);
      }
      break;
    }
    case kAimTrajectory:
      // Drawn first, so the current arrow lies on top of the previous one. It is not shown for the
      // computer.
      if (mHasLastAim && !IsOfSide(kPlayerComputer))
        RenderAimArrow(renderer, mLastAimAngle, mLastAimPower, mArrowBorderPrevious,
                       mArrowFillPrevious);
      RenderAimArrow(renderer, std::atan2(mTargetY, mTargetX),
                     GetShootingPower(mTargetX, mTargetY), mArrowBorder, mArrowFill);
      break;
    case kAimNone:
      break;
  }
}

void Character::RenderAimArrow(JRenderer* renderer, float angle, float power, JQuad* border,
                               JQuad* fill) {
  if (!renderer) return;
  const b2Vec2 p = GetPosition();
  const float x = (p.x + kAimArrowDistFromCenter * std::cos(angle)) * kPhysicalWorldScale;
  const float y = (p.y + kAimArrowDistFromCenter * std::sin(angle) +
                   kAimCenterFromCharacterCenter) * kPhysicalWorldScale +
                  kAimCenterFromCharacterCenter;
  const float s = mGameState ? mGameState->GetTargetLineZoomScale() : 1.0f;
  if (fill) {
    const float x0 = fill->mX, y0 = fill->mY, w0 = fill->mWidth, h0 = fill->mHeight;
    // Crops the picture to the power, so a fill 100 wide at power 0.5 shows its left 50. The full
    // rectangle is put back after drawing; otherwise the next frame would start from 50 and show
    // 25.
    fill->SetTextureRect(x0, y0, w0 * std::max(0.0f, power), h0);
    renderer->RenderQuad(fill, x, y, -angle, s, s);
    fill->SetTextureRect(x0, y0, w0, h0);
  }
  renderer->RenderQuad(border, x, y, -angle, s, s);
  if (!mShowTutorial || !mHint) return;
  // The hint blinks: its alpha rises from 0 to 1 in one second and falls back in the next.
  const float t = static_cast<float>(GetTickCount() % kHintPeriodMs) / 1000.0f;
  // At 1500 ms into the period t is 1.5 and the alpha is 0.5, on its way down.
  const float alpha = t < 1.0f ? t : 2.0f - t;
  // Draws what is already queued before the colour mode changes; the second flush does the same
  // for the hint before the mode is restored.
  renderer->Flush();
  const bool vertexColours = renderer->mUseVertexColours;
  renderer->mUseVertexColours = true;
  mHint->SetColor(1.0f, 1.0f, 1.0f, alpha);
  renderer->RenderQuad(mHint, x, y);
  renderer->RenderQuad(mHint, x, y);
  // The colour stays with the picture, so it is set back to opaque white for later use.
  mHint->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  renderer->Flush();
  renderer->mUseVertexColours = vertexColours;
}
