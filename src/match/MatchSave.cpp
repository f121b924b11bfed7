// Keeping a running match for the next start, and continuing it: what the match puts into the
// saved match when it is left or the game closes, and how a match built afresh from the same
// playground takes that state back once its first turn was given. A record is checked whole
// against the match it is to continue before any of it is applied: the bricks, sides and
// characters it names must be those of the playground, its indexes must name what is there and
// its places must lie in the playground's world.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "engine/AtomicFile.h"
#include "match/GameStatePrototype.h"
#include "net/ActionGeneratorBase.h"
#include "net/ActionManager.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFactory.h"
#include "weapons/BulletNail.h"
#include "world/TreasureManager.h"

// What a record does to the match, found and checked before anything is applied.
struct RestorePlan {
  // A brick of the record and the live brick of the set-up it is; null for a brick the brick
  // creator made, which is made again.
  struct PlacedBrick {
    const BrickData* data;
    Brick* brick;
  };
  // A projectile of the record and, for a weapon box, the box of the set-up it is.
  struct PlacedBullet {
    BulletData data;
    BulletBase* box;
  };
  std::vector<Brick*> broken;
  std::vector<PlacedBrick> bricks;
  std::vector<PlacedBullet> bullets;
};

namespace {

using Cell = std::pair<int, int>;

bool IsKeptGameType(GameType type) { return type >= kGameArcade && type <= kGame1PVs2P; }

// Two kinds of one chain of looks (a brick weakened or repaired along it) share their strongest.
BrickType StrongestOf(BrickType type) {
  for (int step = 0; step < kBrickTypeCount && gBrickDefines[type].stronger != type; ++step)
    type = gBrickDefines[type].stronger;
  return type;
}

bool CanBreak(BrickType type) {
  for (int step = 0; step < kBrickTypeCount; ++step) {
    const BrickType weaker = gBrickDefines[type].weaker;
    if (weaker == kBrickBroken) return true;
    if (weaker == type) return false;
    type = weaker;
  }
  return false;
}

// A place of the record in or near the physics world: a stone, a character or a box that left
// the world is kept a little outside it; anything far beyond is not of this playground.
bool WithinReach(const PlaygroundWorld& world, float x, float y) {
  const float margin = GameStatePrototype::kBorderMargin;
  return x >= world.mWorldLowerX - margin && x <= world.mWorldUpperX + margin && y >= world.mWorldLowerY - margin &&
         y <= world.mWorldUpperY + margin;
}

bool IsInteriorSteel(const PlaygroundWorld& world, int col, int row) {
  return std::any_of(world.mDummyBricks.begin(), world.mDummyBricks.end(),
                     [&](const std::unique_ptr<Brick>& b) { return b->col() == col && b->row() == row; });
}

// Every brick of the set-up is in the record, broken or where it lies now; the bricks beyond
// them are the brick creator's, of its chain, each in a cell that nothing else fills.
bool PlanBricks(const PlaygroundWorld& world, const GameSave& save, RestorePlan& plan) {
  std::vector<Brick*> left;  // not yet found in the record
  for (const auto& brick : world.mBricks) left.push_back(brick.get());
  auto take = [&left](int col, int row) -> Brick* {
    auto it = std::find_if(left.begin(), left.end(), [&](Brick* b) { return b->col() == col && b->row() == row; });
    if (it == left.end()) return nullptr;
    Brick* brick = *it;
    left.erase(it);
    return brick;
  };
  for (const BrickCell& cell : save.GetDestroyedBricks()) {
    // A brick the brick creator made and that broke again was never part of the set-up.
    Brick* brick = take(cell.col, cell.row);
    if (brick && !CanBreak(brick->GetType())) return false;
    if (brick) plan.broken.push_back(brick);
  }
  std::set<Cell> filled;
  for (const BrickData& data : save.GetLiveBricks()) {
    if (!WithinReach(world, data.x, data.y)) return false;
    const BrickType type = static_cast<BrickType>(data.type);
    const Cell cell(data.col, data.row);
    Brick* brick = take(data.col, data.row);
    if (brick && StrongestOf(type) != StrongestOf(brick->GetType())) return false;
    if (!brick && (StrongestOf(type) != StrongestOf(kBrickStonePower1) || filled.count(cell) ||
                   IsInteriorSteel(world, data.col, data.row)))
      return false;
    filled.insert(cell);
    plan.bricks.push_back({&data, brick});
  }
  return left.empty();
}

// One snapshot for every side and every character, each one its character takes, in the world.
bool FitsSides(const PlaygroundWorld& world, const GameSave& save) {
  const std::vector<CharacterSyncInfo>& characters = save.GetCharacterSyncInfos();
  if (save.GetPlayerSyncInfos().size() != static_cast<size_t>(world.PlayerCount())) return false;
  size_t next = 0;
  for (const auto& side : world.mPlayers) {
    for (int i = 0; i < side->GetCharacterCount(); ++i, ++next) {
      if (next >= characters.size()) return false;
      const CharacterSyncInfo& info = characters[next];
      if (!side->GetCharacter(i)->AcceptsSyncInfo(info) || !WithinReach(world, info.mPositionX, info.mPositionY))
        return false;
    }
  }
  return next == characters.size();
}

// The current side and its character are there, and the turn is no longer than a turn lasts.
bool FitsTurn(const PlaygroundWorld& world, const GameSave& save) {
  if (!save.HasCurrentPlayer()) return false;
  Player* side = world.GetPlayer(save.GetCurrentPlayerIndex());
  const int character = save.GetCurrentCharacterIndex();
  if (!side || character < 0 || character >= side->GetCharacterCount()) return false;
  const int longestTurn = std::max(static_cast<int>(BaseGameState::GetParameter()->mTicksEachTurn),
                                   GameStatePrototype::kStickTurnTicks);
  return save.GetTurnTick() <= longestTurn;
}

// Arcade: the index is the start's, or the one after a check point of the playground.
bool FitsCheckPoints(const PlaygroundWorld& world, const GameSave& save) {
  const int index = save.GetCheckPointIndex();
  if (world.GetGameType() != kGameArcade || world.mCheckPoints.empty() || index == 0) return true;
  return std::any_of(world.mCheckPoints.begin(), world.mCheckPoints.end(),
                     [index](const std::unique_ptr<Brick>& b) { return b->GetCheckPointIndex() == index - 1; });
}

// Each weapon box of the record is the first box of its kind of the set-up that no earlier
// record took; a box record without one is passed over, as is a projectile of another kind that
// is marked gone (only boxes go that way).
bool PlanBullets(const PlaygroundWorld& world, const std::vector<BulletBase*>& bullets, const GameSave& save,
                 RestorePlan& plan) {
  std::vector<BulletBase*> boxes;
  for (BulletBase* bullet : bullets)
    if (IsWeaponBoxBullet(bullet->GetBulletType())) boxes.push_back(bullet);
  for (size_t i = 0; i < save.GetBulletCount(); ++i) {
    BulletData data;
    save.GetBulletInfo(i, data);
    if (!data.destroyed && !WithinReach(world, data.x, data.y)) return false;
    if (!IsWeaponBoxBullet(data.type)) {
      if (!data.destroyed) plan.bullets.push_back({data, nullptr});
      continue;
    }
    auto box = std::find_if(boxes.begin(), boxes.end(), [&](BulletBase* b) { return b->GetBulletType() == data.type; });
    if (box == boxes.end()) continue;
    plan.bullets.push_back({data, *box});
    boxes.erase(box);
  }
  return true;
}

}  // namespace

// ---- Keeping ----

bool GameStatePrototype::CouldRestore() { return IsKeptGameType(mGameType); }

bool GameStatePrototype::IsGameFinished() const { return mGameFinished || mResultDecided; }

void GameStatePrototype::CollectRestoreData(GameSave& save) {
  for (const auto& brick : mPlayground.mBricks) {
    if (brick->IsBroken()) continue;  // it goes in this step and is kept as broken
    const b2Vec2 p = brick->GetPosition();
    save.AddLiveBrick({brick->col(), brick->row(), brick->GetType(), p.x, p.y, brick->GetAngle()});
  }
  save.SetCheckPointIndex(mPlayground.GetCurrentCheckPointIndex());
  Player* side = CurrentPlayer();
  if (side && side->GetCurrentIndex() >= 0) save.SetCurrentPlayer(mCurrentPlayerIndex, side->GetCurrentIndex());
  Character* current = GetCurrentCharacter();
  const int queueTick = mActionManager ? mActionManager->GetCurrentTick() : 0;
  save.SetTurnTick(current ? current->mTurnTicksLeft : queueTick);
  for (BulletBase* bullet : mBullets)
    if (IsSavedBulletType(bullet->GetBulletType())) save.AddBullet(SavedBulletOf(bullet));
}

BulletData GameStatePrototype::SavedBulletOf(BulletBase* bullet) {
  BulletData data;
  const b2Vec2 p = bullet->GetPosition();
  data.type = bullet->GetBulletType();
  data.x = p.x;
  data.y = p.y;
  data.angle = bullet->GetAngle();
  if (b2Body* body = bullet->GetBody()) {
    data.angularVelocity = body->GetAngularVelocity();
    data.velocityX = body->GetLinearVelocity().x;
    data.velocityY = body->GetLinearVelocity().y;
  }
  return data;
}

// ---- Continuing ----

bool GameStatePrototype::PlanRestore(const GameSave& save, RestorePlan& plan) const {
  return IsKeptGameType(mGameType) && save.GetGameType() == mGameType && mPlayground.IsBuilt() &&
         PlanBricks(mPlayground, save, plan) && FitsSides(mPlayground, save) && FitsTurn(mPlayground, save) &&
         FitsCheckPoints(mPlayground, save) && PlanBullets(mPlayground, mBullets, save, plan);
}

void GameStatePrototype::FinalizeRestoreGame() {
  GameSave* save = GameSave::Instance();
  RestorePlan plan;
  if (!PlanRestore(*save, plan)) {
    // Nothing of it is taken: the match plays from its start. The file is kept aside for a
    // person to look at, as a damaged one is, and the record forgets the match.
    std::fprintf(stderr, "The saved match does not fit its playground \"%s\"; the match starts from the beginning.\n",
                 save->GetPlaygroundName().c_str());
    MoveFileAside(save->Path());
    save->ForgetMatch();
    return;
  }
  RestoreBricks(plan);
  int index = 0;
  UpdateAllByPlayerSyncInfo(save->GetPlayerSyncInfos(), index);
  index = 0;
  UpdateAllByCharacterSyncInfo(save->GetCharacterSyncInfos(), index);
  RestoreTurn(*save);
  if (mActionManager) mActionManager->SetCurrentTick(save->GetTurnTick());
  if (mTreasureManager) {
    TreasureData treasure;
    save->SetTreasureData(treasure);
    mTreasureManager->SetTreasureData(treasure);
  }
  if (IsArcadeGame() && !mPlayground.mCheckPoints.empty()) mPlayground.SkipCheckPointsBefore(save->GetCheckPointIndex());
  RestoreBullets(plan);
  UpdateButtons();
}

// Broken bricks go, the others take their kind and place (a sliding stone its angle too: a
// group of stones that tipped over lies as it lay), and the brick creator's are made again.
void GameStatePrototype::RestoreBricks(const RestorePlan& plan) {
  for (Brick* brick : plan.broken) mPlayground.RemoveBrick(brick);
  for (const RestorePlan::PlacedBrick& placed : plan.bricks) {
    const BrickData& data = *placed.data;
    const BrickType type = static_cast<BrickType>(data.type);
    Brick* brick = placed.brick;
    if (brick)
      brick->SetType(type);
    else
      brick = mPlayground.AddBrick(data.col, data.row, type);
    // A stone joined to another's body moves with that one.
    if (brick->GetBody() && brick->OwnsBody()) brick->GetBody()->SetTransform(b2Vec2(data.x, data.y), data.angle);
  }
}

void GameStatePrototype::RestoreTurn(const GameSave& save) {
  // The first turn the fresh match gave is not the one that goes on: a plan made for it would
  // run beside the plan of the continued turn.
  if (mActionManager) mActionManager->ClearActionArray();
  mCurrentPlayerIndex = save.GetCurrentPlayerIndex();
  Player* side = CurrentPlayer();
  side->SetCurrentIndex(save.GetCurrentCharacterIndex());
  mAIIdleFrames = 0;
  mTurnSettleFrames = 0;
  mHomeTimer = 0.0f;
  Character* current = GetCurrentCharacter();
  current->mTurnTicksLeft = save.GetTurnTick();
  if (side->GetType() == kPlayerComputer && mAIGenerator) mAIGenerator->GenerateActions();
  if (current->GetBody()) {
    Home();
    mCamera.MakeSurePanValid();
  }
  mArcadeKeepTurn = false;
  current->mArcadeKeepTurn = false;
  CheckWeaponStatus();
  if (WeaponBase* weapon = current->GetWeapon()) current->mShotsPerTurn = current->mShotsLeft = weapon->BulletsPerTurn();
  // The power button setting may have changed since the match was kept.
  UseNewSettings();
}

// Weapon boxes of the set-up are taken away or moved; every other projectile is made again,
// with its velocities. All lie upright.
void GameStatePrototype::RestoreBullets(const RestorePlan& plan) {
  for (const RestorePlan::PlacedBullet& placed : plan.bullets) {
    const BulletData& data = placed.data;
    BulletBase* bullet = placed.box;
    if (bullet && data.destroyed) {
      mBullets.erase(std::find(mBullets.begin(), mBullets.end(), bullet));
      delete bullet;
      continue;
    }
    if (!bullet) bullet = MakeRestoredBullet(data);
    b2Body* body = bullet ? bullet->GetBody() : nullptr;
    if (!body) continue;
    if (!placed.box) {
      body->SetAngularVelocity(data.angularVelocity);
      body->SetLinearVelocity(b2Vec2(data.velocityX, data.velocityY));
    }
    body->SetTransform(b2Vec2(data.x, data.y), 0.0f);
  }
}

BulletBase* GameStatePrototype::MakeRestoredBullet(const BulletData& data) {
  if (data.type == kBulletNail) {
    // One nail, not the fan of a shot.
    BulletNail* nail = new BulletNail(this, mWorld, nullptr, gBulletInfo[kBulletNail]);
    nail->CreateBody();
    nail->SetupQuad();
    nail->SetPosAndVelocity(data.x, data.y, std::atan2(data.velocityY, data.velocityX),
                            std::hypot(data.velocityX, data.velocityY));
    AddBullet(nail);
    return nail;
  }
  if (!mPlayground.mBulletFactory) return nullptr;
  AimInfo aim;
  aim.x = data.x;
  aim.y = data.y;
  aim.angle = data.angle;
  return mPlayground.mBulletFactory->GenerateBullet(static_cast<BulletType>(data.type), aim);
}
