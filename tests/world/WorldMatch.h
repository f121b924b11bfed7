#pragma once
// A test match with a real physics world: bricks on a grid that GetBrickAt answers from, the
// removal of sliding-stone groups, a world rectangle for OutOfBoundary, a current character,
// the match's effect renderer, and the world's sounds recorded in order.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "TestMatch.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/ContactListener.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"

// A side of a chosen type that has every weapon; it counts the ammunition spent.
class TestSide : public CharacterSide {
 public:
  explicit TestSide(PlayerType type = kPlayerLocal, int index = 0) : mType(type), mIndex(index) {}
  PlayerType GetType() const override { return mType; }
  int GetSideIndex() const override { return mIndex; }
  bool HasWeapon(WeaponType) override { return true; }
  void SpendAmmunition(WeaponType) override { ++mSpent; }
  PlayerType mType;
  int mIndex;
  int mSpent = 0;
};

class WorldMatch : public TestMatch {
 public:
  struct Point {
    float x, y;
  };

  explicit WorldMatch(float gravityY = 4.0f) : mB2World(b2Vec2(0.0f, gravityY)) {
    mB2World.SetAllowSleeping(true);
    mB2World.SetContactListener(&mListener);
    mWorld = &mB2World;
    mEffectRenderer = &mEffects;
    mCharacterRenderer = &mRenderer;
    mFloat["GetTargetLineZoomScale"] = 1.0f;
    mOldPlayer = SetGameSoundPlayer([this](int sound) { mSounds.push_back(sound); });
  }
  ~WorldMatch() override {
    mCharacters.clear();  // before the world goes
    mBricks.clear();
    SetGameSoundPlayer(std::move(mOldPlayer));
  }

  // A brick at the cell, registered for GetBrickAt; its body is made at once unless asked not to.
  Brick* AddBrick(int col, int row, BrickType type, bool makeBody = true) {
    mBricks.push_back(std::make_unique<Brick>(this, &mB2World, col, row, 0, type));
    Brick* brick = mBricks.back().get();
    mGrid[{col, row}] = brick;
    if (makeBody) brick->CreateBody();
    return brick;
  }
  // A horizontal run of bricks from (col, row).
  void AddFloor(int col, int row, int count, BrickType type = kBrickStonePower4) {
    for (int i = 0; i < count; ++i) AddBrick(col + i, row, type);
  }

  // A character whose spawn point is (x, y) m, with its body, on the given side.
  Character* AddCharacter(float x, float y, CharacterSide* side, CharacterType type = kCharacterType1) {
    mCharacters.push_back(std::make_unique<Character>(this, &mB2World, type, x * 100.0f, y * 100.0f));
    Character* character = mCharacters.back().get();
    character->SetOwnerSide(side);
    character->CreateBody();
    return character;
  }

  void Step() { StepWorld(&mB2World, &mListener); }
  // One frame in the match's order: walking speeds, the characters' updates and life checks,
  // the step, characters set upright again (as their side does), then the bricks.
  void Tick() {
    for (auto& character : mCharacters) character->UpdatePlayerBeforeStep();
    for (auto& character : mCharacters) character->Update(0.02f);
    for (auto& character : mCharacters) character->CheckLife();
    PhysicalObjectManager::Instance()->ResetContactedPoints();
    Step();
    for (auto& character : mCharacters)
      if (b2Body* body = character->GetBody()) body->SetTransform(body->GetPosition(), 0.0f);
    for (auto& brick : mBricks) brick->Update(0.02f);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  int SoundCount(int sound) const {
    int n = 0;
    for (int s : mSounds) n += s == sound;
    return n;
  }

  Brick* GetBrickAt(int col, int row) override {
    Record("GetBrickAt");
    auto it = mGrid.find({col, row});
    return it == mGrid.end() ? nullptr : it->second;
  }
  // As the match does: every brick of the body lets go of it (the owner destroys it last).
  void DestroyAllBricksOfBody(b2Body* body) override {
    Record("DestroyAllBricksOfBody");
    for (auto& brick : mBricks)
      if (brick->GetBody() == body && !brick->OwnsBody()) brick->ReleaseBody();
    for (auto& brick : mBricks)
      if (brick->GetBody() == body) brick->ReleaseBody();
  }
  bool OutOfBoundary(float x, float y) override {
    Record("OutOfBoundary");
    return x < mWorldLeft || x > mWorldRight || y < mWorldTop || y > mWorldBottom;
  }
  bool IsCurrentCharacter(Character* character) override {
    Record("IsCurrentCharacter");
    return character && character == mResultGetCurrentCharacter;
  }
  void PlayBrickHurtAnim(float x, float y) override {
    Record("PlayBrickHurtAnim");
    mHurtAnims.push_back({x, y});
  }
  void PlayBrickBreakAnim(float x, float y) override {
    Record("PlayBrickBreakAnim");
    mBreakAnims.push_back({x, y});
  }

  b2World mB2World;
  ContactListener mListener;
  EffectRenderer mEffects;
  CharacterRenderer mRenderer;
  std::vector<std::unique_ptr<Brick>> mBricks;
  std::map<std::pair<int, int>, Brick*> mGrid;
  std::vector<std::unique_ptr<Character>> mCharacters;
  std::vector<int> mSounds;
  std::vector<Point> mHurtAnims, mBreakAnims;
  float mWorldLeft = -16.0f, mWorldRight = 48.0f, mWorldTop = -16.0f, mWorldBottom = 30.0f;

 private:
  GameSoundPlayer mOldPlayer;
};
