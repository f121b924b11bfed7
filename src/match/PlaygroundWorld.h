#pragma once
// The battle world of a match built from its playground: the part of the match's set-up that
// has no view, so that the match, the thumbnail tool and the tests set a playground up through
// the same code. In the order of the build:
//   1. one brick per brick of the playground, in playground order;
//   2. the playground border: between the two invisible corner bricks when there are exactly
//      two in different rows and columns, else the box of all bricks grown by half a cell;
//   3. the physics world, 16 m larger than the border on every side and never smaller than
//      -16 m to +16 m on either axis;
//   4. the sides with their characters, each facing the middle of the border (one exactly on
//      the middle faces right), then the match's AssignPlayerType;
//   5. the projectile factory;
//   6. interior steel (steel with steel on all four sides) taken out of the live bricks and
//      merged into large pictures;
//   7. the bodies: corner bricks dropped, check points set aside with their catch columns,
//      weapon-box bricks dropped (an arcade match first gets them from the match's
//      GenerateBullet as pick-ups, on a table unless in the last row), every other brick given
//      its body; check points sorted by their index; the bricks that change by themselves listed.
// Bricks and characters keep the match (a BaseGameState) and ask it what they need; the match
// answers from here. The world also runs its part of the match's frame.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "ui/GameType.h"
#include "world/Brick.h"
#include "world/ContactListener.h"
#include "world/Player.h"

class BaseGameState;
class BulletFactory;
class PlaygroundInfo;

// Who controls each side and what money it starts with, by game type: a trainee against the
// passive targets in a training, the local player against the computer in an arcade match and
// in one player against the computer, the computer on both sides, two local players, the host
// against the remote player. A joiner (and the editor) keeps the types it has. Nothing changes
// with fewer than two sides.
void AssignPlayerTypes(const std::vector<std::unique_ptr<Player>>& players, GameType gameType);

class PlaygroundWorld {
 public:
  static constexpr int kMaxPlayers = 16;         // sides beyond these are not made
  static constexpr float kBorderMargin = 16.0f;  // m of physics world around the border
  static constexpr int kLastRow = 20;            // the playground's rows run from -20 to 20

  // The match the objects will keep; not owned.
  explicit PlaygroundWorld(BaseGameState* match);
  PlaygroundWorld(const PlaygroundWorld&) = delete;
  PlaygroundWorld& operator=(const PlaygroundWorld&) = delete;
  virtual ~PlaygroundWorld();

  // Builds the world of a playground that parsed, for the game type, and points the match's
  // world at it. Brick looks and steel pictures draw from the game's random generator.
  void Build(const PlaygroundInfo& playground, GameType gameType);
  // The world's contacts are no longer reported: the first step of tearing a whole match down.
  void SilenceContacts();
  // Deletes what the build made: the factory, the check points, live and interior bricks, the
  // sides with their characters, then the physics world. Every object goes in one sweep (see
  // PhysicalObjectManager::TearDownScope). The match's projectiles must be gone before.
  void TearDown();
  bool IsBuilt() const { return mB2World != nullptr; }

  // The world's part of one frame of the match, in this order: UpdateBeforeStep (each
  // character before the step, each side's update, the contacts of the last step forgotten),
  // the physics steps the match takes, UpdateAfterStep (characters set upright, the bricks
  // that change by themselves), the match's effects, CheckLife.
  void UpdateBeforeStep(float dt);
  // One physics step of 0.02 s.
  void Step();
  void UpdateAfterStep(float dt);
  void CheckLife();

  // Arcade: the current character of a local side standing in the catch column of the next
  // check point passes it: the check point goes and the index after it becomes current.
  // Whether it was passed.
  bool PassCheckPoint(Character* current);
  int GetCurrentCheckPointIndex() const { return mCurrentCheckPointIndex; }
  // The check points before the index count as passed: they go, and the index is current.
  void SkipCheckPointsBefore(int index);

  // Outside the physics world box (m).
  bool OutOfBoundary(float x, float y) const;
  // The first live brick at the cell, null if none.
  Brick* FindBrickByColRow(int col, int row) const;
  // A new live brick of the type at the cell, with its body, at the end of the live bricks (and
  // of the bricks that change by themselves, when it is one of those).
  Brick* AddBrick(int col, int row, BrickType type);
  // Takes the live brick out of both lists and deletes it.
  void RemoveBrick(Brick* brick);
  // Every live brick of that body gives it up; the stones joined to it first, its owner last.
  void DestroyAllBricksOfBody(b2Body* body);
  int LiveBrickCount() const { return static_cast<int>(mBricks.size()); }
  int PlayerCount() const { return static_cast<int>(mPlayers.size()); }
  // The side of that index, null outside.
  Player* GetPlayer(int index) const;
  b2World* GetB2World() const { return mB2World.get(); }
  GameType GetGameType() const { return mGameType; }

  // The playground border in pixels, which the camera also keeps to.
  float mPlaygroundLeft = 0.0f, mPlaygroundRight = 0.0f, mPlaygroundTop = 0.0f, mPlaygroundBottom = 0.0f;
  // The top, in pixels, of what the playground shows: its highest visible brick with a
  // character's height of room above it (the border's top when it has no visible brick).
  float mContentTop = 0.0f;
  // The physics world box in metres.
  float mWorldLowerX = 0.0f, mWorldUpperX = 0.0f, mWorldLowerY = 0.0f, mWorldUpperY = 0.0f;
  std::vector<std::unique_ptr<Brick>> mBricks;       // live bricks, in playground order
  std::vector<Brick*> mNeedUpdateBricks;             // the live bricks that change by themselves
  std::vector<std::unique_ptr<Brick>> mDummyBricks;  // interior steel, drawn after the bricks
  std::vector<std::unique_ptr<Brick>> mCheckPoints;  // not reached yet, in the order to reach
  std::vector<std::unique_ptr<Player>> mPlayers;     // in playground order
  std::unique_ptr<BulletFactory> mBulletFactory;

 protected:
  // Makes one character of a side at the pixel point; `target` asks for the pop-up target of
  // the gun training.
  virtual Character* MakeCharacter(int sideIndex, CharacterType type, float x, float y, bool target);
  BaseGameState* GetMatch() const { return mMatch; }

 private:
  void MakeBricks(const PlaygroundInfo& playground);
  void MakeBorder();
  void FindContentTop();
  void MakeWorldBox();
  void MakeSides(const PlaygroundInfo& playground);
  void MakeCharacters(Player& side, int sideIndex, const PlaygroundInfo& playground, float midline);
  void MergeInteriorSteel();
  void MakeBodies();
  void SetCatchColumn(Brick& checkPoint) const;
  void MakeWeaponBox(const Brick& brick);
  // Whether the first brick at the cell (live or merged into a steel picture) is steel.
  bool SteelAt(int col, int row) const;

  BaseGameState* mMatch;
  GameType mGameType = kGameEditor;
  std::unique_ptr<b2World> mB2World;
  ContactListener mContactListener;
  int mCurrentCheckPointIndex = 0;
};
