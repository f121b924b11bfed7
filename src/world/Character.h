#pragma once
// A character: one fighter of a side. A physics body that walks, jumps, falls, is hurt, heals,
// dies and leaves a dead body; its animation is chosen by the match's CharacterRenderer.
// Aiming and firing build on the fields kept here (weapon, target, facing, delays, shots).
#include <box2d/box2d.h>

#include <memory>

#include "world/HurtType.h"
#include "world/PhysicalObject.h"

class JQuad;
class HurtValueRenderer;
enum WeaponType : int;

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
};

// The look of a side (its pictures); 0 also gives a green life bar, 1 a red one.
enum CharacterType : int { kCharacterType1 = 0, kCharacterType2 = 1 };

constexpr float kCharacterHalfWidth = 0.13f;   // m
constexpr float kCharacterHalfHeight = 0.23f;  // m

// The sounds of characters (numbers of the game's sound table).
constexpr int kSoundHurtExplode = 46;
constexpr int kSoundHurtStick = 47;
constexpr int kSoundHurtGun = 48;
constexpr int kSoundDieExplode = 50;
constexpr int kSoundDieStick = 51;
constexpr int kSoundDieGun = 52;
constexpr int kSoundWalk = 56;
constexpr int kSoundJump = 57;
constexpr int kSoundLand = 58;
constexpr int kSoundHeal = 59;
constexpr int kSoundRescue = 60;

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
  void SetupQuad() override {}
  void Update(float dt) override;
  void Render(JRenderer* renderer) override;

  // The pointer operations of aiming.
  virtual void MouseDown(float x, float y) { (void)x, (void)y; }
  virtual void MouseMove(float x, float y) { (void)x, (void)y; }
  virtual void MouseUp(float x, float y) { (void)x, (void)y; }
  virtual void MouseClick(float x, float y) { (void)x, (void)y; }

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
  void SetWeapon(WeaponType weapon) { mWeapon = weapon; }
  float GetTargetX() const { return mTargetX; }
  float GetTargetY() const { return mTargetY; }
  void SetTarget(float x, float y) { mTargetX = x; mTargetY = y; }
  bool IsFacingLeft() const { return mFacingLeft; }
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

  int mTurnTicksLeft = 0;  // ticks left in the turn
  int mShotsPerTurn = 1;
  int mShotsLeft = 0;
  bool mHasLastAim = false;  // the previous shot's aim is shown

 protected:
  void Walk(bool left);
  // A dynamic body at the position with the character's damping; owned.
  void MakeBodyAt(const b2Vec2& position);
  // Runs when a pending jump's delay is over.
  void DoJump();
  // Runs when a pending shot's delay is over; firing builds on it.
  virtual void DoFire() {}
  void FaceLeft();
  void FaceRight();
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
