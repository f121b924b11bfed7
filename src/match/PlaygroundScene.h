#pragma once
// A playground set up in the battle world by the match's own set-up (PlaygroundWorld), without
// the match's turns, weapons, view and heads-up display: the bricks with their bodies, the
// border and the physics world around it, the sides of characters facing the middle, interior
// steel merged into its large pictures, arcade weapon boxes standing on their tables, and the
// world's part of the match's frame for stepping. The thumbnail tool draws it with the game's
// renderer; the data tests step it to see that every character comes to rest on a brick.
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "match/PlaygroundWorld.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/NullMatch.h"
#include "world/PlaygroundInfo.h"

namespace scene {

constexpr float kBoxAboveTable = 30.0f;  // pixels: a weapon box rests on its table

// A rectangle in world pixels (metres x 100), y down.
struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

class PlaygroundScene : public NullMatch {
 public:
  // Builds the playground, which must have parsed as kParseOk, for the game type: it decides
  // who controls each side, the characters' life, the pop-up targets of the gun training and
  // the arcade's captives, sleepers and weapon boxes. Brick looks and idle animations draw from
  // the game's random generator: seed it first for the same picture every time.
  PlaygroundScene(const PlaygroundInfo& playground, GameType gameType);
  ~PlaygroundScene() override;

  // One frame of 0.02 s in the match's order: the world's part of the frame (characters, the
  // physics step, characters set upright, the bricks), the effects, the life checks, the
  // check points.
  void Tick();
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // Keeps the pop-up targets of a gun training standing in sight (a picture shows them).
  void ShowTargets();
  // The character whose turn it is (none at first): it rescues captives beside it and, on the
  // local side of an arcade match, reaches checkpoints.
  void SetCurrentCharacter(Character* character) { mCurrent = character; }
  // Arcade: the checkpoints not reached yet, in the order they are to be reached.
  const std::vector<std::unique_ptr<Brick>>& CheckPoints() const { return mPlayground.mCheckPoints; }

  // The playground border: between the two invisible corner bricks, or the bricks' box grown by
  // half a cell.
  Rect Border() const;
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

  const std::vector<std::unique_ptr<Brick>>& Bricks() const { return mPlayground.mBricks; }
  const std::vector<std::unique_ptr<Brick>>& DummyBricks() const { return mPlayground.mDummyBricks; }
  // Every character, side by side in playground order; those of one side.
  std::vector<Character*> Characters() const;
  std::vector<Character*> Characters(int side) const;
  Player& GetSide(int index) { return *mPlayground.GetPlayer(index); }
  int SideCount() const { return mPlayground.PlayerCount(); }
  const std::vector<WeaponBox>& WeaponBoxes() const { return mWeaponBoxes; }
  EffectRenderer& Effects() { return mEffects; }
  int BackgroundType() const { return mBackgroundType; }
  GameType GetGameType() const { return mGameType; }
  const PlaygroundWorld& World() const { return mPlayground; }

  // The match interface: what bricks and characters ask of their match, and what the set-up
  // asks (who controls the sides, the arcade's pick-ups). The rest belongs to turns, weapons,
  // commands and the network, none of which a scene has: asked anyway, it answers no, zero or
  // nothing.
  void AssignPlayerType() override { AssignPlayerTypes(mPlayground.mPlayers, mGameType); }
  void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) override;
  bool OutOfBoundary(float x, float y) override { return mPlayground.OutOfBoundary(x, y); }
  Brick* GetBrickAt(int col, int row) override { return mPlayground.FindBrickByColRow(col, row); }
  void DestroyAllBricksOfBody(b2Body* body) override { mPlayground.DestroyAllBricksOfBody(body); }
  bool IsTrainingGame() override { return ::IsTrainingGame(mGameType); }
  bool IsArcadeGame() override { return mGameType == kGameArcade; }
  bool Is1PlayerGunTrainingGame() override { return mGameType == kGameTrainingGun; }
  float GetTargetLineZoomScale() override { return mTargetLineZoom; }
  float GetZoomScale() override { return mZoom; }
  int GetCurrentCheckPointIndex() override { return mPlayground.GetCurrentCheckPointIndex(); }
  void UpdateCheckPoints() override { mPlayground.PassCheckPoint(mCurrent); }
  Character* GetCurrentCharacter() override { return mCurrent; }
  bool IsCurrentCharacter(Character* character) override { return character && character == mCurrent; }
  void PlayEffectAnim(EffectAnimType type, float x, float y) override;
  void PositionToColRow(float x, float y, int& col, int& row) override { Brick::PositionToColRow(x, y, col, row); }

 private:
  // The world of a scene makes its gun-training targets so that a picture can hold them up.
  class SceneWorld : public PlaygroundWorld {
   public:
    using PlaygroundWorld::PlaygroundWorld;

   protected:
    Character* MakeCharacter(int sideIndex, CharacterType type, float x, float y, bool target) override;
  };

  GameType mGameType;
  EffectRenderer mEffects;
  CharacterRenderer mAnimator;
  SceneWorld mPlayground;
  int mBackgroundType = 0;
  std::vector<WeaponBox> mWeaponBoxes;
  Character* mCurrent = nullptr;
  float mZoom = 1.0f;
  float mTargetLineZoom = 1.0f;
};

}  // namespace scene
