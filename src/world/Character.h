#pragma once
// A character: one fighter of a side. A physics body that walks, jumps, falls, is hurt, heals,
// dies and leaves a dead body; it aims, chooses and fires the side's weapons and counts down
// its turn. Its animation is chosen by the match's CharacterRenderer.
#include <box2d/box2d.h>

#include <memory>

#include "world/GameSound.h"
#include "world/HurtType.h"
#include "world/PhysicalObject.h"
#include "world/WeaponInfo.h"

class JQuad;
class JSprite;
class HurtValueRenderer;
class WeaponBase;
struct CharacterSyncInfo;

// Who controls a side.
enum PlayerType : int {
  kPlayerLocal = 0,
  kPlayerTrainee = 1,
  kPlayerComputer = 2,
  kPlayerRemote = 3,  // a player on the other machine, or the passive target of a training
};

// What a character asks of the side that owns it. The side implements it.
class CharacterSide {
 public:
  virtual ~CharacterSide() {}
  virtual PlayerType GetType() const = 0;
  // 0 or 1: which side of the match (it picks the damage-number font).
  virtual int GetSideIndex() const = 0;
  // Whether the side may use the weapon now (free weapons always, sold ones while in stock).
  virtual bool HasWeapon(WeaponType weapon) = 0;
  // A shot of the weapon was fired: one unit of a sold weapon is used up.
  virtual void SpendAmmunition(WeaponType weapon) = 0;
};

// The look of a side (its pictures); 0 also gives a green life bar, 1 a red one.
enum CharacterType : int { kCharacterType1 = 0, kCharacterType2 = 1 };

constexpr float kCharacterHalfWidth = 0.13f;   // m
constexpr float kCharacterHalfHeight = 0.23f;  // m

// The aim vector's length L and the shot power p are tied by L = p * kAimArrowLength +
// kAimArrowDistFromCenter. The aim centre lies kAimCenterFromCharacterCenter above (y down)
// the body origin; a drag of the arrow is caught kAimArrowTolerance beyond the arrow's tip.
constexpr float kAimArrowLength = 1.2f;          // m
constexpr float kAimArrowDistFromCenter = 0.3f;  // m
constexpr float kAimCenterFromCharacterCenter = -0.06f;
constexpr float kAimArrowTolerance = 0.27f;  // m
// A brick-creator target is taken within this distance of the aim centre.
constexpr float kTargetPointReach = 1.5f;  // m

class Character : public PhysicalObject {
 public:
  // Spawn point in pixels (the cell centre). Life is mCharacterOriginalLife (0.01 in training
  // games); a character of an arcade game starts inactive. firstLook: start standing (true) or
  // hidden (the pop-up target).
  Character(BaseGameState* owner, b2World* world, CharacterType type, float spawnX, float spawnY,
            bool firstLook = true);
  ~Character() override;

  // The living body at the spawn point: four circles and a box, 0.26 m wide and 0.46 m tall.
  void Makeb2Body() override;
  // The target marks and aim arrows.
  void SetupQuad() override;
  void Update(float dt) override;
  void Render(JRenderer* renderer) override;

  // The pointer operations of aiming, with the pointer in world metres. 0: handled, -1: not
  // this character's (the match handles it).
  virtual int MouseDown(float x, float y);
  virtual int MouseMove(float x, float y);
  virtual int MouseUp(float x, float y);
  virtual int MouseClick(float x, float y);

  // Before each physics step: a walking character keeps its walking speed.
  void UpdatePlayerBeforeStep();
  void WalkLeft();
  void WalkRight();
  void Stop();
  void Jump();

  // Damage; returns the life actually taken.
  float ReduceLife(float amount, HurtType hurtType, const b2Vec2& hitPoint, Character* firer,
                   HurtBodyPart bodyPart);
  void AddLife(float amount);
  bool IsLive() const { return mLife > 0.0f; }
  // A dead character with its living body gets the dead body (none outside the world).
  void CheckLife();

  // Whether the character stands on a brick (always without a body or out of the world).
  bool IsOnGround();
  bool IsCurrentCharacter();
  // Whether the character is alive and its box meets the rectangle (x, y)-(x + w, y + h).
  bool ThereIsCharacter(float x, float y, float width, float height);
  // A captive of the local side, not yet rescued.
  bool IsRescue() const;
  void SetActived();
  bool IsActived() const { return mActived; }
  bool IsTargetForGunTraining();

  void SetOwnerSide(CharacterSide* side) { mOwnerSide = side; }
  CharacterSide* GetOwnerSide() const { return mOwnerSide; }
  bool IsOfSide(PlayerType type) const { return mOwnerSide && mOwnerSide->GetType() == type; }
  // The side gives the character its damage numbers (owned from then on).
  void SetHurtValueRenderer(HurtValueRenderer* renderer);
  HurtValueRenderer* GetHurtValueRenderer() const { return mHurtValues.get(); }

  BaseGameState* GetGameState() const { return mGameState; }
  CharacterType GetCharacterType() const { return mCharacterType; }
  float GetLife() const { return mLife; }
  float GetMaxLife() const { return mMaxLife; }
  void SetLife(float life) { mLife = life; }
  WeaponType GetWeaponType() const { return mWeapon; }
  // Only the weapon value; SetWeaponType is the full change of weapon.
  void SetWeapon(WeaponType weapon) { mWeapon = weapon; }
  float GetTargetX() const { return mTargetX; }
  float GetTargetY() const { return mTargetY; }
  bool IsFacingLeft() const { return mFacingLeft; }
  // Turns the character and its aim to that side (the aim's x takes the side's sign).
  void FaceLeft();
  void FaceRight();
  bool IsWalkingLeft() const { return mWalkingLeft; }
  bool IsWalkingRight() const { return mWalkingRight; }
  bool IsJumpingState() const { return mJumping; }
  int GetJumpDelay() const { return mJumpDelay; }
  bool IsOutOfWorld() const { return mOutOfWorld; }
  bool IsDeadBody() const { return mDeadBody; }
  int GetCheckPointIndex() const { return mCheckPointIndex; }
  void SetCheckPointIndex(int index) { mCheckPointIndex = index; }
  float GetSpawnX() const { return mSpawnX; }
  float GetSpawnY() const { return mSpawnY; }

  // Aim. The vector is kept within the weapon's power range and sets the facing.
  void SetTarget(float x, float y);
  void SetTargetByAngleAndPower(float angle, float power);
  // The aim vector of an angle and a power: length power * 1.2 + 0.3 along the angle.
  static void GetTargetByAngleAndPower(float angle, float power, float& x, float& y);
  void MakeSureTargetValid();
  // The power of an aim vector, or the button power while that is used.
  float GetShootingPower(float x, float y) const;
  // A point on the drawn (zoomed) aim line to the world point it stands for.
  void AdjustTargetLineXY(float& x, float& y);

  // The oscillating power of the fire button.
  void SetUsingButtonPower(bool flag);
  bool IsUsingButtonPower() const { return mUsingButtonPower; }
  float GetButtonPower() const { return mButtonPower; }
  void SetButtonPower(float power) { mButtonPower = power; }
  // While the fire button is held: the power swings between the weapon's limits.
  void UpdatePower(float dt);

  // The shared object of the current weapon.
  WeaponBase* GetWeapon() const;
  // Takes the weapon: shots for the turn, aim within its range, the take animation and sound.
  void SetWeaponType(WeaponType weapon, bool forceAnimation);
  // When the character becomes current: the turn's time and the weapon to start with.
  void ResetForThisTurn();
  WeaponType GetLastUnlimitedWeapon() const { return mLastUnlimitedWeapon; }

  // The fire request: checks the weapon's condition, then arms the fire delay with the attack
  // animation and sound. Does nothing without shots, when dead or when the condition fails.
  void Fire();
  // -1: the escape time after a shot (the weapon's, 60 ticks without one); else seconds.
  void SetEscapeTimer(int seconds);
  bool WeaponFiredThisTurn() const;
  bool IsFiring();
  // On the ground, standing (or lying dead), no jump pending and not firing.
  bool IsStable(bool forTargetLine);
  bool CouldFire(bool forTargetLine);
  int GetFireDelay() const { return mFireDelay; }
  bool IsDragging() const { return mDragging; }
  float GetLastAimAngle() const { return mLastAimAngle; }
  float GetLastAimPower() const { return mLastAimPower; }
  // The blinking hint drawn on the aim arrow.
  void ShowTutorial(bool show);
  bool IsTutorialShown() const { return mShowTutorial; }

  // The snapshot record. Applying refuses (false, nothing changed) a record with a number
  // that is not finite, a flag other than 0 or 1, a weapon outside the table or an animation
  // frame outside the frame table.
  void GetCharacterSyncInfo(CharacterSyncInfo& info);
  bool UpdateByCharacterSyncInfo(const CharacterSyncInfo& info);
  // Whether UpdateByCharacterSyncInfo would take the record.
  bool AcceptsSyncInfo(const CharacterSyncInfo& info) const;

  // The current character's aim: arrows, or the mark of the target point.
  void RenderWeapon(JRenderer* renderer);
  void RenderAimArrow(JRenderer* renderer, float angle, float power, JQuad* border, JQuad* fill);

  int mTurnTicksLeft = 0;  // ticks left in the turn
  int mShotsPerTurn = 1;
  int mShotsLeft = 0;
  bool mHasLastAim = false;  // the previous shot's aim is shown
  bool mArcadeKeepTurn = false;  // shots do not count down

  // The character and weapon of the last weapon change (a repeated change plays nothing).
  static Character* gLastCharacter;
  static WeaponType gLastWeaponType;

 protected:
  void Walk(bool left);
  // A dynamic body at the position with the character's damping; owned.
  void MakeBodyAt(const b2Vec2& position);
  // Runs when a pending jump's delay is over.
  void DoJump();
  // Runs when a pending shot's delay is over: spends the shot and hands the aim to the weapon.
  void DoFire();
  // The turn timer of one tick.
  void UpdateTurnTimer();
  // Whether the weapon's condition for firing holds (brick creator, exchange, blood sucker).
  bool FireConditionHolds();
  bool ExchangeAllowed();
  // The centre of the grid cell of the target point, in metres.
  void TargetCellCentre(float& x, float& y);
  float ButtonPowerOfWeapon() const;
  // Right for a positive x, left for a negative one; 0 keeps the facing.
  void FaceByTargetSign(float x);
  static float AimPowerOfVector(float x, float y);
  void CheckForContactPoints();
  void CheckRescue();
  void RenderLifeBar(JRenderer* renderer, float cx, float cy);
  // The shared steps of damage: facing, stopping, life, animation, sound, damage number.
  void ApplyDamage(float amount, HurtType hurtType, const b2Vec2& hitPoint, HurtBodyPart bodyPart);
  void CreateBodyForDead();
  void Makeb2BodyForDead(const b2Vec2& position);

  CharacterSide* mOwnerSide = nullptr;  // not owned
  CharacterType mCharacterType;
  float mSpawnX, mSpawnY;  // pixels
  float mMaxLife;
  float mLife;
  bool mWalkingLeft = false;
  bool mWalkingRight = false;
  bool mJumping = false;
  WeaponType mWeapon;
  float mTargetX = 0.6f;  // the cannon's default aim
  float mTargetY = -0.6f;
  bool mFacingLeft = false;
  float mWalkingSpeed;
  bool mOutOfWorld = false;
  bool mFirstLook;
  int mJumpDelay = -1;
  int mFireDelay = -1;
  bool mDeadBody = false;
  bool mActived = true;
  int mCheckPointIndex = 0;
  JQuad* mLifeBarBg = nullptr;
  JQuad* mLifeBarWhite = nullptr;
  JQuad* mLifeBarGreen = nullptr;
  JQuad* mLifeBarRed = nullptr;
  std::unique_ptr<HurtValueRenderer> mHurtValues;

  bool mDragging = false;
  float mLastDragX = 0.0f, mLastDragY = 0.0f;  // m
  std::unique_ptr<JSprite> mBrickCreatorMark;  // animated target marks
  std::unique_ptr<JSprite> mExchangeMark;
  JQuad* mBrickCreatorMarkDisabled = nullptr;
  JQuad* mExchangeMarkDisabled = nullptr;
  JQuad* mArrowBorder = nullptr;
  JQuad* mArrowFill = nullptr;
  JQuad* mArrowBorderPrevious = nullptr;
  JQuad* mArrowFillPrevious = nullptr;
  float mLastAimPower = 0.0f, mLastAimAngle = 0.0f;
  WeaponType mLastUnlimitedWeapon = kWeaponCannon;
  bool mUsingButtonPower = false;
  float mButtonPower = 0.0f;
  float mPowerStep = 1.0f;
  bool mShowTutorial = false;
  JQuad* mHint = nullptr;  // "hint_01.png" while shown
};

// The pop-up target of a training course: hidden for 3 to 6 s, shown for 3 s, over again.
class CharacterFlash : public Character {
 public:
  CharacterFlash(BaseGameState* owner, b2World* world, CharacterType type, float spawnX,
                 float spawnY);
  void Update(float dt) override;
  bool IsShown() const { return mFirstLook; }

 private:
  void Hide();
  int mTicks = 0;
  int mDuration = 0;
};
