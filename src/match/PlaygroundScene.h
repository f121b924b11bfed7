#pragma once
// A playground set up in the battle world the way a match sets it up, without the match's
// turns, weapons, view and heads-up display: the bricks with their bodies, the border and the
// physics world around it, two sides of characters facing the middle, interior steel merged
// into its large pictures, arcade weapon boxes standing on their tables, and the match's frame
// order for stepping. The thumbnail tool draws it with the game's renderer; the data tests step
// it to see that every character comes to rest on a brick.
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "world/Brick.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/ContactListener.h"
#include "world/EffectRenderer.h"
#include "world/NullMatch.h"
#include "world/PlaygroundInfo.h"

namespace scene {

constexpr float kBoxAboveTable = 30.0f;  // pixels: a weapon box rests on its table

// Which kind of match the playground is built for: it decides who controls each side, the
// characters' life, the pop-up targets of the gun training and the arcade's captives, sleepers
// and weapon boxes.
enum class Kind { kTraining, kGunTraining, kArcade, kBattle };

// A rectangle in world pixels (metres x 100), y down.
struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

// A side of the scene: its controller and index.
class Side : public CharacterSide {
 public:
  Side(PlayerType type, int index) : mType(type), mIndex(index) {}
  PlayerType GetType() const override { return mType; }
  int GetSideIndex() const override { return mIndex; }
  // Nobody fires in a scene.
  bool HasWeapon(WeaponType) override { return false; }
  void SpendAmmunition(WeaponType) override {}
  std::vector<Character*> characters;  // in playground order; owned by the scene

 private:
  PlayerType mType;
  int mIndex;
};

class PlaygroundScene : public NullMatch {
 public:
  // Builds the playground, which must have parsed as kParseOk. Brick looks and idle animations
  // draw from the game's random generator: seed it first for the same picture every time.
  PlaygroundScene(const PlaygroundInfo& playground, Kind kind);
  ~PlaygroundScene() override;

  // One frame of the match's order: walking speeds, the sides' characters (activation in an
  // arcade match, then their updates), the physics step, characters set upright, the bricks,
  // the effects, the life checks.
  void Tick();
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // Keeps the pop-up targets of a gun training standing in sight (a picture shows them).
  void ShowTargets();
  // The character whose turn it is (none at first): it rescues captives beside it and, on the
  // local side of an arcade match, reaches checkpoints.
  void SetCurrentCharacter(Character* character) { mCurrent = character; }
  // Arcade: the checkpoints not reached yet, in the order they are to be reached, and the index
  // after the last one reached (the sleepers up to it wake).
  const std::vector<std::unique_ptr<Brick>>& CheckPoints() const { return mCheckPoints; }

  // The playground border: between the two invisible corner bricks, or the bricks' box grown by
  // half a cell.
  const Rect& Border() const { return mBorder; }
  // What a picture of the playground should show: every drawn brick, character and weapon box
  // that reaches into the columns from `left` to `right` (pixels).
  Rect ContentBox(float left = -1e9f, float right = 1e9f);

  // The zoom a picture of the scene is drawn at (screen pixels per world pixel): aim lines,
  // signs and life bars are drawn larger when the view is zoomed out, but never larger than at
  // the camera's widest zoom.
  void SetZoom(float zoom);

  // An arcade weapon box where the match puts its pick-up: on a table unless in the last row.
  struct WeaponBox {
    int type;
    float x, y;  // pixels, the brick's cell centre
    bool table;
  };

  const std::vector<std::unique_ptr<Brick>>& Bricks() const { return mBricks; }
  const std::vector<std::unique_ptr<Brick>>& DummyBricks() const { return mDummyBricks; }
  const std::vector<std::unique_ptr<Character>>& Characters() const { return mCharacters; }
  Side& GetSide(int index) { return *mSides[index]; }
  int SideCount() const { return static_cast<int>(mSides.size()); }
  const std::vector<WeaponBox>& WeaponBoxes() const { return mWeaponBoxes; }
  EffectRenderer& Effects() { return mEffects; }
  int BackgroundType() const { return mBackgroundType; }
  Kind GetKind() const { return mKind; }

  // The match interface: what bricks and characters ask of their match. The rest belongs to
  // turns, weapons, commands and the network, none of which a scene has: asked anyway, it
  // answers no, zero or nothing.
  bool OutOfBoundary(float x, float y) override;
  Brick* GetBrickAt(int col, int row) override;
  void DestroyAllBricksOfBody(b2Body* body) override;
  bool IsTrainingGame() override { return mKind == Kind::kTraining || mKind == Kind::kGunTraining; }
  bool IsArcadeGame() override { return mKind == Kind::kArcade; }
  bool Is1PlayerGunTrainingGame() override { return mKind == Kind::kGunTraining; }
  float GetTargetLineZoomScale() override { return mTargetLineZoom; }
  float GetZoomScale() override { return mZoom; }
  int GetCurrentCheckPointIndex() override { return mCurrentCheckPointIndex; }
  void UpdateCheckPoints() override;
  Character* GetCurrentCharacter() override { return mCurrent; }
  bool IsCurrentCharacter(Character* character) override { return character && character == mCurrent; }
  void PlayEffectAnim(EffectAnimType type, float x, float y) override;
  void PositionToColRow(float x, float y, int& col, int& row) override { Brick::PositionToColRow(x, y, col, row); }

 private:
  void MakeBricks(const PlaygroundInfo& playground);
  void MakeBorderAndWorld();
  void MakeSides(const PlaygroundInfo& playground);
  void MergeInteriorSteel();
  void MakeBodies();
  // Whether the first brick at the cell (live or merged into a steel picture) is steel.
  bool SteelAt(int col, int row) const;

  Kind mKind;
  Rect mBorder;
  float mWorldLowerX = 0, mWorldUpperX = 0, mWorldLowerY = 0, mWorldUpperY = 0;  // m
  std::unique_ptr<b2World> mB2World;
  ContactListener mListener;
  EffectRenderer mEffects;
  CharacterRenderer mAnimator;
  int mBackgroundType = 0;
  std::vector<std::unique_ptr<Brick>> mBricks;       // live bricks, in playground order
  std::vector<std::unique_ptr<Brick>> mDummyBricks;  // interior steel, drawn after the bricks
  std::vector<Brick*> mNeedUpdateBricks;
  std::vector<WeaponBox> mWeaponBoxes;
  std::vector<std::unique_ptr<Brick>> mCheckPoints;
  int mCurrentCheckPointIndex = 0;
  Character* mCurrent = nullptr;
  std::vector<std::unique_ptr<Side>> mSides;
  std::vector<std::unique_ptr<Character>> mCharacters;
  float mZoom = 1.0f;
  float mTargetLineZoom = 1.0f;
};

}  // namespace scene
