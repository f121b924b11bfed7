/*
 * Turns a parsed playground into a Box2D world and carries it through the match. Build works in
 * stages that lean on each other: the border is measured from the bricks, the sides face its
 * middle, interior steel is set aside, and only the bricks that remain get bodies. A frame then
 * runs UpdateBeforeStep, Step, UpdateAfterStep and CheckLife in that order. The class owns the
 * bricks, the sides and the b2World, while mNeedUpdateBricks only points into mBricks, so a brick
 * has to leave both lists together.
 */
#include "match/PlaygroundWorld.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/BaseGameState.h"
#include "app/Random.h"
#include "weapons/BulletFactory.h"
#include "world/Physics.h"
#include "world/PlaygroundInfo.h"

namespace {

constexpr float kCellPixels = 32.0f;
constexpr float kHalfCell = 16.0f;
constexpr float kBoxAboveTable = 0.3f;  // m: a weapon box stands on its table

bool IsWeaponBox(int type) { return type >= kBrickWeaponBoxFirst && type <= kBrickWeaponBoxLast; }
bool IsTall(int type) { return type >= kBrickTallStoneFirst && type <= kBrickTallStoneLast; }
// The bricks whose Update runs every frame: stones (they shake), tall stones, sliding stones.
bool NeedsUpdate(int type) {
  return type == kBrickStonePower1 || type == kBrickStonePower2 || type == kBrickStonePower3 ||
         type == kBrickStonePower4 || IsTall(type) || type == kBrickSliding;
}

using Cell = std::pair<int, int>;

// The large pictures of merged interior steel, by the number of rows a head took in.
int FiveWidePicture(int rows, Random& random) {
  // Shares one numbering with ThreeWidePicture, and no number is used twice: 0 to 6 and 11 to 13
  // here, 7 to 10, 14 and 15 there. Only heads of one or two rows draw a random number; the
  // default is the full five rows.
  switch (rows) {
    case 1: return random.Next() % 5;
    case 2: return 5 + random.Next() % 2;
    case 3: return 13;
    case 4: return 12;
    default: return 11;
  }
}

int ThreeWidePicture(int rows, Random& random) {
  switch (rows) {
    case 1: return 9 + random.Next() % 2;
    case 2: return 7 + random.Next() % 2;
    case 3: return 14;
    default: return 15;
  }
}

}  // namespace

// Needs both sides to exist and changes nothing otherwise. Training is settled before the switch;
// a game type the switch does not name leaves the sides' types as they were.
void AssignPlayerTypes(const std::vector<std::unique_ptr<Player>>& players, GameType gameType) {
  if (players.size() < 2) return;
  Player& first = *players[0];
  Player& second = *players[1];
  if (IsTrainingGame(gameType)) {
    first.SetType(kPlayerTrainee);
    second.SetType(kPlayerRemote);
    return;
  }
  switch (gameType) {
    case kGameArcade:
    case kGame1PVsCpu:
      first.SetType(kPlayerLocal);
      second.SetType(kPlayerComputer);
      break;
    case kGameCpuVsCpu:
      first.SetType(kPlayerComputer);
      second.SetType(kPlayerComputer);
      break;
    case kGame1PVs2P:
      first.SetType(kPlayerLocal);
      second.SetType(kPlayerLocal);
      break;
    case kGameNetworkServer:
    case kGameWifiServer:
      first.SetType(kPlayerLocal);
      second.SetType(kPlayerRemote);
      break;
    default:
      break;  // a joiner gets its types from the host
  }
}

PlaygroundWorld::PlaygroundWorld(BaseGameState* match) : mMatch(match) {}

PlaygroundWorld::~PlaygroundWorld() { TearDown(); }

void PlaygroundWorld::Build(const PlaygroundInfo& playground, GameType gameType) {
  // Makes a second Build on the same object start from nothing. TearDown leaves the check point
  // index alone, so it is reset here.
  TearDown();
  mGameType = gameType;
  mCurrentCheckPointIndex = 0;
  // Bricks keep the world they will make their bodies in, so it is made first; the world box
  // only decides what counts as out of bounds.
  mB2World = std::make_unique<b2World>(
      b2Vec2(BaseGameState::GetParameter()->mGravitateX, BaseGameState::GetParameter()->mGravitateY));
  MakeBricks(playground);
  MakeBorder();
  FindContentTop();
  MakeWorldBox();
  MakeSides(playground);
  mBulletFactory = std::make_unique<BulletFactory>(mMatch, mB2World.get());
  // Has to come before MakeBodies, which walks only mBricks: steel moved to mDummyBricks by then
  // never gets a body.
  MergeInteriorSteel();
  MakeBodies();
}

void PlaygroundWorld::MakeBricks(const PlaygroundInfo& playground) {
  // The playground's order is kept, and it matters later: when two bricks share a cell, the
  // lookups answer with the first one, and bodies are made in this order.
  for (const BrickInfo& info : playground.bricks)
    mBricks.push_back(std::make_unique<Brick>(mMatch, mB2World.get(), info.col, info.row, info.checkPointIndex, info.type));
}

void PlaygroundWorld::MakeBorder() {
  std::vector<const Brick*> corners;
  for (const auto& brick : mBricks)
    if (brick->GetType() == kBrickInvisible) corners.push_back(brick.get());
  // Exactly two invisible bricks, differing in both column and row, mark opposite corners, in
  // either order. The border runs along the inner edges of their cells: columns 0 and 10 give left
  // 16 and right 304. Any other number or placement falls back to the box around the bricks.
  if (corners.size() == 2 && corners[0]->col() != corners[1]->col() && corners[0]->row() != corners[1]->row()) {
    const float x0 = corners[0]->col() * kCellPixels, x1 = corners[1]->col() * kCellPixels;
    const float y0 = corners[0]->row() * kCellPixels, y1 = corners[1]->row() * kCellPixels;
    mPlaygroundLeft = std::min(x0, x1) + kHalfCell;
    mPlaygroundRight = std::max(x0, x1) - kHalfCell;
    mPlaygroundTop = std::min(y0, y1) + kHalfCell;
    mPlaygroundBottom = std::max(y0, y1) - kHalfCell;
    return;
  }
  mPlaygroundLeft = mPlaygroundTop = 1e9f;
  mPlaygroundRight = mPlaygroundBottom = -1e9f;
  for (const auto& brick : mBricks) {
    const float x = brick->col() * kCellPixels, y = brick->row() * kCellPixels;
    mPlaygroundLeft = std::min(mPlaygroundLeft, x - kHalfCell);
    mPlaygroundTop = std::min(mPlaygroundTop, y - kHalfCell);
    mPlaygroundRight = std::max(mPlaygroundRight, x + kHalfCell);
    mPlaygroundBottom = std::max(mPlaygroundBottom, y + kHalfCell);
  }
}

void PlaygroundWorld::FindContentTop() {
  mContentTop = mPlaygroundBottom;
  bool visible = false;
  for (const auto& brick : mBricks) {
    if (brick->GetType() == kBrickInvisible) continue;
    // One cell of room is left above the highest visible brick: for row 5 that is 160 - 16 - 32 =
    // 112 pixels.
    mContentTop = std::min(mContentTop, brick->row() * kCellPixels - kHalfCell - kCellPixels);
    visible = true;
  }
  if (!visible) mContentTop = mPlaygroundTop;
}

void PlaygroundWorld::MakeWorldBox() {
  // The box also takes in the margin around the origin, so it stays the right way round even when
  // a playground without bricks leaves the border inside out.
  mWorldLowerX = std::min(mPlaygroundLeft / kPhysicalWorldScale - kBorderMargin, -kBorderMargin);
  mWorldUpperX = std::max(mPlaygroundRight / kPhysicalWorldScale + kBorderMargin, kBorderMargin);
  mWorldLowerY = std::min(mPlaygroundTop / kPhysicalWorldScale - kBorderMargin, -kBorderMargin);
  mWorldUpperY = std::max(mPlaygroundBottom / kPhysicalWorldScale + kBorderMargin, kBorderMargin);
  mB2World->SetAllowSleeping(true);
  mB2World->SetContactListener(&mContactListener);
  // The match gets its world here, before MakeSides creates the first bodies.
  mMatch->mWorld = mB2World.get();
}

void PlaygroundWorld::MakeSides(const PlaygroundInfo& playground) {
  const float midline = (mPlaygroundLeft + mPlaygroundRight) / 2.0f;
  const int sides = std::min(static_cast<int>(playground.players.size()), kMaxPlayers);
  for (int index = 0; index < sides; ++index) {
    mPlayers.push_back(std::make_unique<Player>(mMatch, playground.players[index]->name, index));
    MakeCharacters(*mPlayers.back(), index, playground, midline);
  }
  // Called once the sides are in place, since AssignPlayerTypes does nothing with fewer than two.
  mMatch->AssignPlayerType();
}

void PlaygroundWorld::MakeCharacters(Player& side, int sideIndex, const PlaygroundInfo& playground, float midline) {
  const bool targets = mGameType == kGameTrainingGun && sideIndex != 0;
  for (const CharacterInfo& info : playground.players[sideIndex]->characters) {
    const float x = info.col * kCellPixels, y = info.row * kCellPixels;
    Character* character = MakeCharacter(sideIndex, static_cast<CharacterType>(info.characterType), x, y, targets);
    // A character exactly on the midline faces right.
    if (x > midline)
      character->FaceLeft();
    else
      character->FaceRight();
    character->SetCheckPointIndex(info.checkPointIndex);
    character->SetOwnerSide(&side);
    character->CreateBody();
    character->SetupQuad();
    // A side takes at most Player::kMaxCharacters; one it refuses is not kept.
    if (!side.AddCharacter(character)) delete character;
  }
}

// Subclasses override this to supply their own kind of character. The caller takes ownership of
// the raw pointer: it goes to the side, or is deleted if the side refuses it.
Character* PlaygroundWorld::MakeCharacter(int /*sideIndex*/, CharacterType type, float x, float y, bool target) {
  if (target) return new CharacterFlash(mMatch, mB2World.get(), type, x, y);
  return new Character(mMatch, mB2World.get(), type, x, y);
}

// Steel with steel on its four sides (diagonals do not count) is set aside as dummies, and blocks
// of dummies collapse into one head brick with a large picture. A 7 x 7 block of steel has a 5 x 5
// interior, which ends as a single head with picture 11; a 3 x 3 block has one interior brick,
// which stays single.
void PlaygroundWorld::MergeInteriorSteel() {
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
  // The interior is fully known before the first brick moves, because steelAt needs the neighbours
  // in place. Moving a unique_ptr leaves the brick at its address, so the set stays valid, and the
  // live bricks keep their order for MakeBodies.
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
    // The bricks of a run must be neighbours in the sorted list as well as on the grid, so a
    // second brick in one of the cells breaks the run.
    if (i + width - 1 >= d.size()) return false;
    for (int k = 0; k < width; ++k)
      if (!free(i + k) || !at(i + k, col + k, row)) return false;
    return true;
  };
  // One pass over runs of the width: each head takes the run to its right and the runs of the
  // same columns below it (up to `maxRows` rows in all), and the picture for its row count.
  auto pass = [&](int width, int maxRows, int (*pictureFor)(int, Random&)) {
    std::stable_sort(d.begin(), d.end(), byRowThenCol);
    for (size_t i = 0; i < d.size(); ++i) {
      const int c = d[i]->col(), r = d[i]->row();
      if (!runAt(i, c, r, width)) continue;
      // The swallowed bricks are destroyed; only the head remains to draw the block. Whatever is
      // erased here and below lies after index i, so d[i] is still the head.
      d.erase(d.begin() + i + 1, d.begin() + i + width);
      int rows = 1;
      size_t start = i + 1;
      for (int row = r + 1; row < r + maxRows; ++row) {
        size_t j = start;
        while (j < d.size() && !(free(j) && at(j, c, row))) ++j;
        // The first row without a complete run ends the block, even if rows further down would
        // fit.
        if (j >= d.size() || !runAt(j, c, row, width)) break;
        d.erase(d.begin() + j, d.begin() + j + width);
        start = j;
        ++rows;
      }
      d[i]->SetLargeDummyBrick(pictureFor(rows, *Random::Instance()));
      pictured.insert(d[i].get());
    }
  };
  // The wider pass goes first, and its heads are then no longer free for the second. A row of
  // eight dummies becomes a five and a three; threes first would leave two single bricks over.
  pass(5, 5, FiveWidePicture);
  pass(3, 4, ThreeWidePicture);
}

void PlaygroundWorld::MakeBodies() {
  // In playground order: what only marked something goes, check points wait for their turn,
  // and the bricks that stay get their bodies (a sliding stone joins the body of the stone to
  // its left or above, so order matters).
  for (size_t i = 0; i < mBricks.size();) {
    Brick& brick = *mBricks[i];
    const int type = brick.GetType();
    if (type == kBrickCheckpoint) {
      // Must come before the move below: SteelAt looks at each entry of mBricks, and a moved-out
      // one would be null. After an erase the index stays put, as the next brick has slid into its
      // place.
      SetCatchColumn(brick);
      mCheckPoints.push_back(std::move(mBricks[i]));
      mBricks.erase(mBricks.begin() + i);
      continue;
    }
    if (type == kBrickInvisible || IsWeaponBox(type)) {
      // Outside the arcade the marker simply disappears.
      if (IsWeaponBox(type) && mGameType == kGameArcade) MakeWeaponBox(brick);
      mBricks.erase(mBricks.begin() + i);
      continue;
    }
    brick.CreateBody();
    ++i;
  }
  // PassCheckPoint looks only at the front, so this order is the order they must be reached in.
  // Check points with equal indices keep their playground order.
  std::stable_sort(mCheckPoints.begin(), mCheckPoints.end(),
                   [](const std::unique_ptr<Brick>& a, const std::unique_ptr<Brick>& b) {
                     return a->GetCheckPointIndex() < b->GetCheckPointIndex();
                   });
  for (auto& brick : mBricks)
    if (NeedsUpdate(brick->GetType())) mNeedUpdateBricks.push_back(brick.get());
}

void PlaygroundWorld::SetCatchColumn(Brick& checkPoint) const {
  // The catch column runs up and down from the check point to just before the nearest steel.
  const int c = checkPoint.col();
  // Without steel in the column, the search ends at row -kLastRow above and kLastRow below.
  int top = checkPoint.row(), bottom = checkPoint.row();
  while (top - 1 >= -kLastRow && !SteelAt(c, top - 1)) --top;
  while (bottom + 1 <= kLastRow && !SteelAt(c, bottom + 1)) ++bottom;
  // Rows become metres at the outer cell edges. A check point in column 4, row 6, with steel in
  // rows 2 and 9, covers rows 3 to 8: x from 1.12 to 1.44 and y from 0.80 to 2.72.
  checkPoint.SetCheckPointRect((c * kCellPixels - kHalfCell) / kPhysicalWorldScale,
                               (c * kCellPixels + kHalfCell) / kPhysicalWorldScale,
                               (top * kCellPixels - kHalfCell) / kPhysicalWorldScale,
                               (bottom * kCellPixels + kHalfCell) / kPhysicalWorldScale);
}

void PlaygroundWorld::MakeWeaponBox(const Brick& brick) {
  AimInfo aim;
  aim.x = brick.col() * kGridCellSize;
  aim.y = brick.row() * kGridCellSize;
  if (brick.row() < kLastRow) {
    // The table is sent before its box, and PlaygroundScene::GenerateBullet relies on that to pair
    // them. Since y points down, subtracting lifts the box. In the last row the box comes alone,
    // at the cell's centre.
    mMatch->GenerateBullet(kBulletWeaponBoxTable, aim);
    aim.y -= kBoxAboveTable;
  }
  mMatch->GenerateBullet(static_cast<BulletType>(brick.GetType()), aim);
}

bool PlaygroundWorld::SteelAt(int col, int row) const {
  for (const auto* list : {&mBricks, &mDummyBricks})
    for (const auto& brick : *list)
      if (brick->col() == col && brick->row() == row) return brick->GetType() == kBrickSteel;
  return false;
}

void PlaygroundWorld::SilenceContacts() {
  if (!mB2World) return;
  mB2World->SetContactListener(nullptr);
  mContactListener.Clear();
}

// Contacts are silenced first, because Box2D reports ended contacts to its listener while bodies
// are being destroyed. Whatever holds bodies goes before the b2World that contains them. Calling
// this again, or before any Build, does no harm.
void PlaygroundWorld::TearDown() {
  PhysicalObjectManager::TearDownScope scope;
  SilenceContacts();
  mBulletFactory.reset();
  mNeedUpdateBricks.clear();
  mCheckPoints.clear();
  mBricks.clear();
  mDummyBricks.clear();
  mPlayers.clear();
  // Only this world's own pointer is cleared; if the match already points at another world, it
  // keeps it.
  if (mB2World && mMatch->mWorld == mB2World.get()) mMatch->mWorld = nullptr;
  mB2World.reset();
}

void PlaygroundWorld::UpdateBeforeStep(float dt) {
  for (const auto& side : mPlayers)
    for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->UpdatePlayerBeforeStep();
  for (const auto& side : mPlayers) side->UpdatePlayer(dt);
  // Reset after the sides have updated and just before the step, so the updates above still run
  // with the points of the previous step.
  PhysicalObjectManager::Instance()->ResetContactedPoints();
}

void PlaygroundWorld::Step() {
  if (mB2World) StepWorld(mB2World.get(), &mContactListener);
}

void PlaygroundWorld::UpdateAfterStep(float dt) {
  for (const auto& side : mPlayers) side->UpdatePlayerAfterStep();
  for (Brick* brick : mNeedUpdateBricks) brick->Update(dt);
}

void PlaygroundWorld::CheckLife() {
  for (const auto& side : mPlayers)
    for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->CheckLife();
}

// Passes at most one check point per call and tells whether it did. Only a live character of a
// local side counts, and only the next check point in order: standing in a later one's column has
// no effect.
bool PlaygroundWorld::PassCheckPoint(Character* current) {
  if (mGameType != kGameArcade || !current || !current->IsLive() || mCheckPoints.empty()) return false;
  if (!current->IsOfSide(kPlayerLocal)) return false;
  const b2Vec2 p = current->GetPosition();
  if (!mCheckPoints.front()->IsInCheckPoint(p.x, p.y)) return false;
  // Read before the erase destroys the check point. Passing index 2 makes the current index 3.
  mCurrentCheckPointIndex = mCheckPoints.front()->GetCheckPointIndex() + 1;
  mCheckPoints.erase(mCheckPoints.begin());
  return true;
}

// Index 2 drops check points 0 and 1 and keeps the rest in order. The current index is set even if
// nothing was dropped.
void PlaygroundWorld::SkipCheckPointsBefore(int index) {
  auto passed = [index](const std::unique_ptr<Brick>& b) { return b->GetCheckPointIndex() < index; };
  mCheckPoints.erase(std::remove_if(mCheckPoints.begin(), mCheckPoints.end(), passed), mCheckPoints.end());
  mCurrentCheckPointIndex = index;
}

bool PlaygroundWorld::OutOfBoundary(float x, float y) const {
  // A point that is not a number lies nowhere inside.
  return !(x >= mWorldLowerX && x <= mWorldUpperX && y >= mWorldLowerY && y <= mWorldUpperY);
}

// Searches the live bricks only: interior steel and waiting check points are not found, and the
// cell then counts as empty.
Brick* PlaygroundWorld::FindBrickByColRow(int col, int row) const {
  for (const auto& brick : mBricks)
    if (brick->col() == col && brick->row() == row) return brick.get();
  return nullptr;
}

// Needs a built world, as the body is made at once. The brick goes to the end of the list, so one
// already in the cell is still found first.
Brick* PlaygroundWorld::AddBrick(int col, int row, BrickType type) {
  mBricks.push_back(std::make_unique<Brick>(mMatch, mB2World.get(), col, row, 0, type));
  Brick* brick = mBricks.back().get();
  brick->CreateBody();
  if (NeedsUpdate(type)) mNeedUpdateBricks.push_back(brick);
  return brick;
}

void PlaygroundWorld::RemoveBrick(Brick* brick) {
  // The raw pointer goes first, since the erase below destroys the brick and would leave
  // UpdateAfterStep calling a dead one. The caller's pointer is dead afterwards too.
  mNeedUpdateBricks.erase(std::remove(mNeedUpdateBricks.begin(), mNeedUpdateBricks.end(), brick),
                          mNeedUpdateBricks.end());
  auto it = std::find_if(mBricks.begin(), mBricks.end(), [brick](const std::unique_ptr<Brick>& b) { return b.get() == brick; });
  if (it != mBricks.end()) mBricks.erase(it);
}

// The bricks stay in mBricks; they only let go of the body.
void PlaygroundWorld::DestroyAllBricksOfBody(b2Body* body) {
  // The joined stones let go first; the owner destroys the body last.
  for (const auto& brick : mBricks)
    if (brick->GetBody() == body && !brick->OwnsBody()) brick->ReleaseBody();
  for (const auto& brick : mBricks)
    if (brick->GetBody() == body) brick->ReleaseBody();
}

// An index out of range gives null, which callers have to check.
Player* PlaygroundWorld::GetPlayer(int index) const {
  return index >= 0 && index < PlayerCount() ? mPlayers[index].get() : nullptr;
}
