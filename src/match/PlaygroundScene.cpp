#include "match/PlaygroundScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "app/Random.h"
#include "world/Physics.h"

namespace scene {

namespace {

constexpr float kCellPixels = 32.0f;
constexpr float kHalfCell = 16.0f;
constexpr float kBorderMargin = 16.0f;  // m of world around the border
constexpr float kStep = 0.02f;          // s, one frame and one physics step
constexpr int kLastRow = 20;
constexpr float kTallBrickGrowth = 31.0f;  // pixels above the cell of a 32 x 63 stone
constexpr float kLifeBarAbove = 45.0f;     // pixels from a character's centre to its bar top

bool IsWeaponBox(int type) { return type >= kBrickWeaponBoxFirst && type <= kBrickWeaponBoxLast; }
bool IsTall(int type) { return type >= kBrickTallStoneFirst && type <= kBrickTallStoneLast; }
// The bricks whose Update runs every frame.
bool NeedsUpdate(int type) {
  return type == kBrickStonePower1 || type == kBrickStonePower2 || type == kBrickStonePower3 ||
         type == kBrickStonePower4 || IsTall(type) || type == kBrickSliding;
}

// Characters with the facing the match gives them when it places them.
template <class Base>
class Placed : public Base {
 public:
  using Base::Base;
  void FaceTowards(bool left) {
    if (left)
      this->FaceLeft();
    else
      this->FaceRight();
  }
};

// The pop-up target of a gun training, which can be held in sight for a picture.
class Target : public Placed<CharacterFlash> {
 public:
  using Placed<CharacterFlash>::Placed;
  void Hold() {
    mHeld = true;
    mFirstLook = true;
    if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->StartAnim(this, kAnimWoodHold);
  }
  void Update(float dt) override {
    if (mHeld)
      Character::Update(dt);
    else
      CharacterFlash::Update(dt);
  }

 private:
  bool mHeld = false;
};

using Cell = std::pair<int, int>;

}  // namespace

PlaygroundScene::PlaygroundScene(const PlaygroundInfo& playground, Kind kind)
    : mKind(kind), mBackgroundType(playground.backgrnd) {
  mEffectRenderer = &mEffects;
  mCharacterRenderer = &mAnimator;
  MakeBricks(playground);
  MakeBorderAndWorld();
  MakeSides(playground);
  MergeInteriorSteel();
  MakeBodies();
}

PlaygroundScene::~PlaygroundScene() {
  // Objects go before the world that holds their bodies.
  mCharacters.clear();
  mBricks.clear();
  mDummyBricks.clear();
  mB2World.reset();
}

void PlaygroundScene::MakeBricks(const PlaygroundInfo& playground) {
  // The world is made from the border, which the bricks give; bricks get it with their bodies.
  mB2World = std::make_unique<b2World>(b2Vec2(GetParameter()->mGravitateX, GetParameter()->mGravitateY));
  for (const BrickInfo& info : playground.bricks)
    mBricks.push_back(std::make_unique<Brick>(this, mB2World.get(), info.col, info.row, info.checkPointIndex, info.type));
}

void PlaygroundScene::MakeBorderAndWorld() {
  std::vector<const Brick*> corners;
  for (const auto& brick : mBricks)
    if (brick->GetType() == kBrickInvisible) corners.push_back(brick.get());
  if (corners.size() == 2 && corners[0]->col() != corners[1]->col() && corners[0]->row() != corners[1]->row()) {
    const float x0 = corners[0]->col() * kCellPixels, x1 = corners[1]->col() * kCellPixels;
    const float y0 = corners[0]->row() * kCellPixels, y1 = corners[1]->row() * kCellPixels;
    mBorder = {std::min(x0, x1) + kHalfCell, std::min(y0, y1) + kHalfCell, std::max(x0, x1) - kHalfCell,
               std::max(y0, y1) - kHalfCell};
  } else {
    mBorder = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& brick : mBricks) {
      const float x = brick->col() * kCellPixels, y = brick->row() * kCellPixels;
      mBorder = {std::min(mBorder.left, x - kHalfCell), std::min(mBorder.top, y - kHalfCell),
                 std::max(mBorder.right, x + kHalfCell), std::max(mBorder.bottom, y + kHalfCell)};
    }
  }
  mWorldLowerX = std::min(mBorder.left / kPhysicalWorldScale - kBorderMargin, -kBorderMargin);
  mWorldUpperX = std::max(mBorder.right / kPhysicalWorldScale + kBorderMargin, kBorderMargin);
  mWorldLowerY = std::min(mBorder.top / kPhysicalWorldScale - kBorderMargin, -kBorderMargin);
  mWorldUpperY = std::max(mBorder.bottom / kPhysicalWorldScale + kBorderMargin, kBorderMargin);
  mB2World->SetAllowSleeping(true);
  mB2World->SetContactListener(&mListener);
  mWorld = mB2World.get();
}

void PlaygroundScene::MakeSides(const PlaygroundInfo& playground) {
  const float midline = (mBorder.left + mBorder.right) / 2.0f;
  for (size_t index = 0; index < playground.players.size(); ++index) {
    PlayerType type = kPlayerLocal;
    if (mKind == Kind::kTraining || mKind == Kind::kGunTraining)
      type = index == 0 ? kPlayerTrainee : kPlayerRemote;
    else
      type = index == 0 ? kPlayerLocal : kPlayerComputer;
    mSides.push_back(std::make_unique<Side>(type, static_cast<int>(index)));
    Side& side = *mSides.back();
    for (const CharacterInfo& info : playground.players[index]->characters) {
      const float x = info.col * kCellPixels, y = info.row * kCellPixels;
      const CharacterType look = static_cast<CharacterType>(info.characterType);
      const bool left = x > midline;
      Character* character = nullptr;
      if (mKind == Kind::kGunTraining && index != 0) {
        auto target = std::make_unique<Target>(this, mB2World.get(), look, x, y);
        target->FaceTowards(left);
        character = target.get();
        mCharacters.push_back(std::move(target));
      } else {
        auto placed = std::make_unique<Placed<Character>>(this, mB2World.get(), look, x, y);
        placed->FaceTowards(left);
        character = placed.get();
        mCharacters.push_back(std::move(placed));
      }
      character->SetCheckPointIndex(info.checkPointIndex);
      character->SetOwnerSide(&side);
      character->CreateBody();
      side.characters.push_back(character);
    }
  }
}

void PlaygroundScene::MergeInteriorSteel() {
  std::map<Cell, Brick*> first;
  for (const auto& brick : mBricks) first.emplace(Cell(brick->col(), brick->row()), brick.get());
  auto steelAt = [&](int col, int row) {
    auto it = first.find({col, row});
    return it != first.end() && it->second->GetType() == kBrickSteel;
  };
  std::set<Brick*> interior;
  for (const auto& brick : mBricks) {
    const int c = brick->col(), r = brick->row();
    if (brick->GetType() == kBrickSteel && steelAt(c - 1, r) && steelAt(c + 1, r) && steelAt(c, r - 1) &&
        steelAt(c, r + 1))
      interior.insert(brick.get());
  }
  std::vector<std::unique_ptr<Brick>> live;
  for (auto& brick : mBricks) (interior.count(brick.get()) ? mDummyBricks : live).push_back(std::move(brick));
  mBricks = std::move(live);
  for (auto& brick : mDummyBricks) brick->SetDummy(true);

  auto& d = mDummyBricks;
  auto byRowThenCol = [](const std::unique_ptr<Brick>& a, const std::unique_ptr<Brick>& b) {
    return a->row() != b->row() ? a->row() < b->row() : a->col() < b->col();
  };
  std::set<const Brick*> pictured;  // heads that have their large picture
  auto free = [&](size_t i) { return pictured.count(d[i].get()) == 0; };
  auto at = [&](size_t i, int col, int row) { return d[i]->col() == col && d[i]->row() == row; };
  // Whether a run of `width` free bricks starts at index i on (col .. col + width - 1, row).
  auto runAt = [&](size_t i, int col, int row, int width) {
    if (i + width - 1 >= d.size()) return false;
    for (int k = 0; k < width; ++k)
      if (!free(i + k) || !at(i + k, col + k, row)) return false;
    return true;
  };
  // One pass over runs of the width: each head takes the run to its right and the runs of the
  // same columns below it (up to `maxRows` rows in all), and the picture for its row count.
  auto pass = [&](int width, int maxRows, auto pictureFor) {
    std::stable_sort(d.begin(), d.end(), byRowThenCol);
    for (size_t i = 0; i < d.size(); ++i) {
      const int c = d[i]->col(), r = d[i]->row();
      if (!runAt(i, c, r, width)) continue;
      d.erase(d.begin() + i + 1, d.begin() + i + width);
      int rows = 1;
      size_t start = i + 1;
      for (int row = r + 1; row < r + maxRows; ++row) {
        size_t j = start;
        while (j < d.size() && !(free(j) && at(j, c, row))) ++j;
        if (j >= d.size() || !runAt(j, c, row, width)) break;
        d.erase(d.begin() + j, d.begin() + j + width);
        start = j;
        ++rows;
      }
      d[i]->SetLargeDummyBrick(pictureFor(rows));
      pictured.insert(d[i].get());
    }
  };
  Random* random = Random::Instance();
  pass(5, 5, [&](int rows) {
    switch (rows) {
      case 1: return random->Next() % 5;
      case 2: return 5 + random->Next() % 2;
      case 3: return 13;
      case 4: return 12;
      default: return 11;
    }
  });
  pass(3, 4, [&](int rows) {
    switch (rows) {
      case 1: return 9 + random->Next() % 2;
      case 2: return 7 + random->Next() % 2;
      case 3: return 14;
      default: return 15;
    }
  });
}

void PlaygroundScene::MakeBodies() {
  for (auto& brick : mBricks) {
    if (brick->GetType() != kBrickCheckpoint) continue;
    // The catch column runs up and down from the checkpoint to just before the nearest steel.
    const int c = brick->col();
    int top = brick->row(), bottom = brick->row();
    while (top - 1 >= -kLastRow && !SteelAt(c, top - 1)) --top;
    while (bottom + 1 <= kLastRow && !SteelAt(c, bottom + 1)) ++bottom;
    brick->SetCheckPointRect((c * kCellPixels - kHalfCell) / kPhysicalWorldScale,
                             (c * kCellPixels + kHalfCell) / kPhysicalWorldScale,
                             (top * kCellPixels - kHalfCell) / kPhysicalWorldScale,
                             (bottom * kCellPixels + kHalfCell) / kPhysicalWorldScale);
  }
  std::vector<std::unique_ptr<Brick>> live;
  for (auto& brick : mBricks) {
    const int type = brick->GetType();
    if (type == kBrickInvisible) continue;  // it only marked the border
    if (type == kBrickCheckpoint) {
      mCheckPoints.push_back(std::move(brick));
      continue;
    }
    if (IsWeaponBox(type)) {
      // Outside arcade matches weapon-box bricks are dropped.
      if (mKind == Kind::kArcade)
        mWeaponBoxes.push_back({type, brick->col() * kCellPixels, brick->row() * kCellPixels, brick->row() < kLastRow});
      continue;
    }
    live.push_back(std::move(brick));
  }
  mBricks = std::move(live);
  std::stable_sort(mCheckPoints.begin(), mCheckPoints.end(),
                   [](const std::unique_ptr<Brick>& a, const std::unique_ptr<Brick>& b) {
                     return a->GetCheckPointIndex() < b->GetCheckPointIndex();
                   });
  for (auto& brick : mBricks) {
    brick->CreateBody();
    if (NeedsUpdate(brick->GetType())) mNeedUpdateBricks.push_back(brick.get());
  }
}

void PlaygroundScene::ShowTargets() {
  for (auto& character : mCharacters)
    if (Target* target = dynamic_cast<Target*>(character.get())) target->Hold();
}

void PlaygroundScene::Tick() {
  for (auto& character : mCharacters) character->UpdatePlayerBeforeStep();
  for (auto& side : mSides) {
    for (Character* character : side->characters) {
      // An arcade side wakes its characters of the first stretch: the local side's own
      // fighters and the computer's awake ones; captives and sleepers wait.
      if (mKind == Kind::kArcade && character->IsLive() && !character->IsActived() &&
          character->GetCheckPointIndex() <= GetCurrentCheckPointIndex())
        character->SetActived();
      character->Update(kStep);
    }
  }
  PhysicalObjectManager::Instance()->ResetContactedPoints();
  StepWorld(mB2World.get(), &mListener);
  for (auto& character : mCharacters)
    if (b2Body* body = character->GetBody()) body->SetTransform(body->GetPosition(), 0.0f);
  for (Brick* brick : mNeedUpdateBricks) brick->Update(kStep);
  mEffects.Update(kStep);
  for (auto& character : mCharacters) character->CheckLife();
  UpdateCheckPoints();
}

void PlaygroundScene::UpdateCheckPoints() {
  if (mKind != Kind::kArcade || !mCurrent || !mCurrent->IsLive() || mCheckPoints.empty()) return;
  if (!mCurrent->IsOfSide(kPlayerLocal)) return;
  const b2Vec2 p = mCurrent->GetPosition();
  if (!mCheckPoints.front()->IsInCheckPoint(p.x, p.y)) return;
  mCurrentCheckPointIndex = mCheckPoints.front()->GetCheckPointIndex() + 1;
  mCheckPoints.erase(mCheckPoints.begin());
}

bool PlaygroundScene::SteelAt(int col, int row) const {
  for (const auto* list : {&mBricks, &mDummyBricks})
    for (const auto& brick : *list)
      if (brick->col() == col && brick->row() == row) return brick->GetType() == kBrickSteel;
  return false;
}

bool PlaygroundScene::OutOfBoundary(float x, float y) {
  return x < mWorldLowerX || x > mWorldUpperX || y < mWorldLowerY || y > mWorldUpperY;
}

Brick* PlaygroundScene::GetBrickAt(int col, int row) {
  for (const auto& brick : mBricks)
    if (brick->col() == col && brick->row() == row) return brick.get();
  return nullptr;
}

void PlaygroundScene::DestroyAllBricksOfBody(b2Body* body) {
  // The joined stones let go first; the owner destroys the body last.
  for (const auto& brick : mBricks)
    if (brick->GetBody() == body && !brick->OwnsBody()) brick->ReleaseBody();
  for (const auto& brick : mBricks)
    if (brick->GetBody() == body) brick->ReleaseBody();
}

void PlaygroundScene::PlayEffectAnim(EffectAnimType type, float x, float y) { mEffects.PlayEffect(type, x, y); }

Rect PlaygroundScene::ContentBox(float fromX, float toX) {
  Rect box{1e9f, 1e9f, -1e9f, -1e9f};
  auto add = [&](float left, float top, float right, float bottom) {
    if (right < fromX || left > toX) return;
    box = {std::min(box.left, left), std::min(box.top, top), std::max(box.right, right), std::max(box.bottom, bottom)};
  };
  for (const auto* list : {&mBricks, &mDummyBricks})
    for (const auto& brick : *list) {
      const b2Vec2 p = brick->GetPosition();
      const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
      add(x - kHalfCell, y - kHalfCell - (IsTall(brick->GetType()) ? kTallBrickGrowth : 0.0f), x + kHalfCell,
          y + kHalfCell);
    }
  for (const auto& character : mCharacters) {
    const b2Vec2 p = character->GetPosition();
    const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
    add(x - kHalfCell, y - (IsTrainingGame() ? kCharacterHalfHeight * kPhysicalWorldScale : kLifeBarAbove),
        x + kHalfCell, y + kCharacterHalfHeight * kPhysicalWorldScale);
  }
  for (const WeaponBox& box : mWeaponBoxes) add(box.x - kHalfCell, box.y - kBoxAboveTable - kHalfCell, box.x + kHalfCell, box.y);
  if (box.left > box.right) return mBorder;
  return box;
}

void PlaygroundScene::SetZoom(float zoom) {
  mZoom = zoom;
  const float z = std::max(zoom, 0.41f);
  mTargetLineZoom = ((z - 1.0f) * 0.5f + 1.0f) / z;
}

}  // namespace scene
