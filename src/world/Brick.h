#pragma once
// The brick table and the bricks of a match.
//
// Bricks sit on the 32-pixel grid. Stone bricks come in four chains of looks: a hit that takes
// a whole unit of power steps a brick down to the weaker look of its chain until it breaks;
// the brick creator steps it back up. Steel, the invisible border brick, the sliding stone, the
// checkpoint and the weapon-box markers never break. Sliding stones are dynamic: stones next to
// each other share one body, made by the first of them (the group's owner).
#include <box2d/box2d.h>

#include <vector>

#include "world/BrickType.h"
#include "world/GameSound.h"
#include "world/HurtType.h"
#include "world/PhysicalObject.h"

class JQuad;

constexpr int kMaxBrickLooks = 10;

// One row of the brick table.
struct BrickDefine {
  const char* texture;  // the name of the one whole picture, or null for looks cut from a sheet
  BrickType weaker;     // the type after losing a whole unit of power; -1 breaks; itself: never
  BrickType stronger;   // the type after gaining a whole unit; itself: the strongest
  JQuad* quads[kMaxBrickLooks];  // the looks; filled at resource loading
  int count;                     // looks in use
};

// 34 rows (types 0 to 33) and a terminating row (weaker and stronger -1, no pictures).
extern BrickDefine gBrickDefines[kBrickTypeCount + 1];

// The sheets the stone looks are cut from.
extern const char* const kBrickSheetStone;    // stones, steel and the tall stones
extern const char* const kBrickSheetSliding;  // the sliding stones

constexpr int kLargeDummyBrickCount = 16;

class Brick : public PhysicalObject {
 public:
  // A brick of the type at the cell, power 1, with a randomly chosen look; the body is made
  // afterwards by CreateBody.
  Brick(BaseGameState* owner, b2World* world, int col, int row, int checkPointIndex, BrickType type);
  // Lets go of the body first (see ReleaseBody), so the base class never reads a freed one.
  ~Brick() override;

  // A sliding stone joins the body of the sliding stone to its left, else of the one above,
  // when that one already has a body; every other brick makes its own: static for bricks,
  // dynamic for a sliding stone. One box of 0.318 x 0.32 m at the brick's offset in the body.
  void Makeb2Body() override;
  void Update(float dt) override;
  void Render(JRenderer* renderer) override;
  // The body origin plus this brick's offset in the body (turned with the body).
  b2Vec2 GetPosition() override;
  // For a sliding stone with a body: the match removes every brick of that body
  // (IGameStateCallback::DestroyAllBricksOfBody); afterwards this brick holds no body even
  // when the match did not release it. Every other brick: as ReleaseBody.
  void DestroyBody() override;
  void SetupQuad() override {}

  // Gives up the body without asking the match. A stone that joined another's body saves its
  // position and forgets the body; the owner of a group first makes every joined stone let
  // go, then destroys the body; any other brick destroys its body. The match uses this for
  // every brick it removes with a group.
  void ReleaseBody();

  // Damage: power -= amount, stepping down the weaker chain for each whole unit lost. A broken
  // brick (type -1) plays the break animation and sound; others show the hit effect of a gun
  // or hadouken at the hit point (m) and, unless steel or sliding, shake and play the hurt
  // animation and sound.
  void ReducePower(float amount, HurtType hurtType, const b2Vec2& hitPoint);
  // Repair: power += amount, stepping up the stronger chain for each whole unit gained; the
  // strongest type keeps at most power 1.
  void AddPower(float amount);

  // The cell that contains a world point (m); halves round away from zero.
  static void PositionToColRow(float x, float y, int& col, int& row);
  // Whether the point (m) lies in the checkpoint area, edges included.
  bool IsInCheckPoint(float x, float y) const;
  void SetCheckPointRect(float left, float right, float top, float bottom);
  // Draws the brick with large picture index (0 to 15) instead of its own look.
  void SetLargeDummyBrick(int index);
  // For the owner of a sliding-stone group: snaps the body to the grid column, straightens it
  // and wakes it. Any other brick does nothing.
  void WakeUpMovableBrick();

  int col() const { return mCol; }
  int row() const { return mRow; }
  BrickType GetType() const { return mType; }
  // The kind a continued match gives back to the brick (a kind of the brick's own chain: its
  // body and lists stay as they are).
  void SetType(BrickType type) { mType = type; }
  bool IsBroken() const { return mType == kBrickBroken; }
  float GetPower() const { return mPower; }
  int GetCheckPointIndex() const { return mCheckPointIndex; }
  int GetVariant() const { return mVariant; }
  bool IsShaking() const { return mShaking; }
  float GetShakeX() const { return mShakeX; }
  bool IsOutOfWorld() const { return mOutOfWorld; }
  bool IsFalling() const { return mFalling; }
  bool IsDummy() const { return mDummy; }
  // Drawn with a large picture (its variant is the picture's index).
  bool IsLargeDummy() const { return mLargeDummy; }
  void SetDummy(bool dummy) { mDummy = dummy; }
  bool OwnsBody() const { return mOwnBody; }
  const b2Vec2& GetBodyOffset() const { return mBodyOffset; }
  // The stones that joined this one's body (empty unless it owns a sliding group).
  const std::vector<Brick*>& GetJoinedBricks() const { return mJoinedBricks; }

  // The look drawn for the current type and variant; a variant the type has no picture for
  // shows the type's last look in use (null when the pictures are missing).
  JQuad* GetLook() const;

  // Set by the match before it draws the bricks: half the screen width minus the camera's pan
  // x, and the camera's pan y minus half the screen height.
  static float mMapOffsetX;
  static float mMapOffsetY;
  static JQuad* mQuadLargeDummyBrick[kLargeDummyBrickCount];
  static bool mLargeDummyBrickLoaded;
  // Loads the large pictures once (after the atlases are loaded).
  static void LoadLargeDummyBricks();

 private:
  void LeaveGroup();
  bool IsVisible(float refX, float refY, JQuad* large) const;

  int mCol;
  int mRow;
  BrickType mType;
  int mCheckPointIndex;
  float mPower = 1.0f;
  float mPixelX;
  float mPixelY;
  int mVariant = 0;
  bool mShaking = false;
  int mShakeTicks = 0;
  float mShakeX = 0.0f;
  float mShakeY = 0.0f;
  bool mOutOfWorld = false;
  b2Vec2 mBodyOffset{0.0f, 0.0f};
  float mCheckPointLeft = 0.0f, mCheckPointRight = 0.0f;
  float mCheckPointTop = 0.0f, mCheckPointBottom = 0.0f;
  bool mDummy = false;
  bool mFalling = false;
  bool mLargeDummy = false;

  Brick* mGroupOwner = nullptr;        // the stone whose body this one joined
  std::vector<Brick*> mJoinedBricks;  // the stones that joined this one's body
};
