// What the match's objects ask of it: the grid, bricks and characters at a point, the effects
// they start, the kind of match; and the snapshots that commands, the computer opponent and the
// saved match take and give.
#include "engine/JParticleEffect.h"
#include "engine/JParticleSystem.h"
#include "match/GameStatePrototype.h"
#include "world/EffectRenderer.h"
#include "world/Physics.h"
#include "world/PlaygroundInfo.h"
#include "world/SyncInfo.h"

namespace {

// A cell is centred on its column and row times the cell size, so its edges lie half a cell to
// either side. Column 3 reaches from 2.5 to 3.5 cell sizes.
constexpr float kHalfCell = kGridCellSize / 2.0f;

// Starts the first of the effects that is not running at the point; none when all run.
void StartIdleEffect(std::array<std::unique_ptr<JParticleEffect>, GameStatePrototype::kBrickEffectCount>& effects,
                     float x, float y) {
  for (auto& effect : effects) {
    // An effect has a particle system while it runs, which marks it as taken. A null entry, as
    // left by ReleaseResources, is skipped too. When no copy is free the request is dropped, and a
    // running effect is not cut short.
    if (!effect || effect->mParticleSystem) continue;
    effect->SetPosition(x, y);
    JParticleSystem::GetInstance()->StartEffect(effect.get());
    return;
  }
}

}  // namespace

// ---- The grid and what is on it ----

bool GameStatePrototype::OutOfBoundary(float x, float y) { return mPlayground.OutOfBoundary(x, y); }

void GameStatePrototype::PositionToColRow(float x, float y, int& col, int& row) { Brick::PositionToColRow(x, y, col, row); }

// The point is in metres of the physics world, not in screen units. It is turned into a cell
// first, so any point within a cell gives the same answer.
bool GameStatePrototype::ThereIsBrick(float x, float y) {
  int col = 0, row = 0;
  Brick::PositionToColRow(x, y, col, row);
  return mPlayground.FindBrickByColRow(col, row) != nullptr;
}

// A brick may be made in a cell that no character overlaps and that is not steel, the inside of
// a steel wall included.
bool GameStatePrototype::CouldRepairBrick(float x, float y) {
  int col = 0, row = 0;
  Brick::PositionToColRow(x, y, col, row);
  // The cell's top left corner, half a cell before its centre: column 2, row 1 gives 1.5 and 0.5
  // cell sizes. The whole cell is tested, so a character that only reaches into it also blocks the
  // brick.
  const float left = col * kGridCellSize - kHalfCell, top = row * kGridCellSize - kHalfCell;
  if (GetCharacterByRect(left, top, kGridCellSize, kGridCellSize, nullptr)) return false;
  Brick* brick = mPlayground.FindBrickByColRow(col, row);
  // A brick of another type does not forbid the repair; RepairBrick then adds power to it instead
  // of making a new one.
  if (brick && brick->GetType() == kBrickSteel) return false;
  // The inside bricks of steel walls are kept in a list of their own, so the search above may find
  // nothing in a cell that they fill.
  for (const auto& inside : mPlayground.mDummyBricks)
    if (inside->col() == col && inside->row() == row) return false;
  return true;
}

// Asks the sides in their order and returns the first character found, so when several overlap the
// rectangle the earlier side wins. The excepted character is passed on to be left out, and null
// excepts nobody.
Character* GameStatePrototype::GetCharacterByRect(float x, float y, float width, float height,
                                                  Character* exceptedCharacter) {
  for (const auto& side : mPlayground.mPlayers)
    if (Character* found = side->GetCharacterByRect(x, y, width, height, exceptedCharacter)) return found;
  return nullptr;
}

Brick* GameStatePrototype::GetBrickAt(int col, int row) { return mPlayground.FindBrickByColRow(col, row); }

void GameStatePrototype::DestroyAllBricksOfBody(b2Body* body) { mPlayground.DestroyAllBricksOfBody(body); }

void GameStatePrototype::WakupAllCharacters() {
  for (const auto& side : mPlayground.mPlayers) side->WakupAllCharacters();
}

// ---- Effects ----

void GameStatePrototype::PlayBrickHurtAnim(float x, float y) { StartIdleEffect(mBrickShakingEffects, x, y); }

void GameStatePrototype::PlayBrickBreakAnim(float x, float y) { StartIdleEffect(mBrickBreakingEffects, x, y); }

// The point is in screen units: AddBulletExplode multiplies metres by kPhysicalWorldScale before
// calling. Before Create and after the teardown there is no renderer, and the call does nothing.
void GameStatePrototype::PlayEffectAnim(EffectAnimType effectType, float x, float y) {
  if (mEffectRenderer) mEffectRenderer->PlayEffect(effectType, x, y);
}

// ---- The kind of match ----

bool GameStatePrototype::IsTrainingGame() { return ::IsTrainingGame(mGameType); }

// The cannon is also the answer for every game type without a case here, arcade included, so the
// result says nothing about whether this is a training match.
WeaponType GameStatePrototype::GetTrainingWeapon() {
  switch (mGameType) {
    case kGameTrainingGrenade: return kWeaponGrenade;
    case kGameTrainingGun: return kWeaponGun;
    case kGameTrainingPricklyBall: return kWeaponPricklyBall;
    case kGameTrainingBanana: return kWeaponBanana;
    default: return kWeaponCannon;
  }
}

// ---- Snapshots ----

RCPointer<PlaygroundInfo> GameStatePrototype::CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) {
  // The argument is both input and output. A null pointer receives a new snapshot, while an
  // existing one is cleared and refilled in place, so other holders of that object see the new
  // contents.
  if (!playgroundInfo)
    playgroundInfo.Reset(new PlaygroundInfo());
  else
    playgroundInfo->ClearData();
  // Only cell and type are copied, not the brick's power. The snapshot holds values, so bricks may
  // break later without affecting it.
  for (const auto& brick : mPlayground.mBricks) {
    BrickInfo info;
    info.col = brick->col();
    info.row = brick->row();
    info.type = brick->GetType();
    playgroundInfo->bricks.push_back(info);
  }
  for (const auto& side : mPlayground.mPlayers) {
    playgroundInfo->players.push_back(std::make_unique<PlayerInfo>());
    side->CollectInfo(*playgroundInfo->players.back());
  }
  playgroundInfo->currentPlayerIndex = mCurrentPlayerIndex;
  return playgroundInfo;
}

// Without a current character syncInfo keeps what the caller put in it, so it should come with
// usable values.
void GameStatePrototype::GetCharacterSyncInfo(CharacterSyncInfo& syncInfo) {
  if (Character* current = GetCurrentCharacter()) current->GetCharacterSyncInfo(syncInfo);
}

void GameStatePrototype::UpdateByCharacterSyncInfo(const CharacterSyncInfo& syncInfo) {
  if (Character* current = GetCurrentCharacter()) current->UpdateByCharacterSyncInfo(syncInfo);
}

// Appends without clearing, sides first and characters by index within each. With three characters
// a side, entries 0 to 2 of an empty list belong to the first side and 3 to 5 to the second.
void GameStatePrototype::GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& syncInfos) {
  for (const auto& side : mPlayground.mPlayers)
    for (int i = 0; i < side->GetCharacterCount(); ++i) {
      syncInfos.emplace_back();
      side->GetCharacter(i)->GetCharacterSyncInfo(syncInfos.back());
    }
}

// The records carry on from side to side through the one index, passed by reference. They have to
// be in the order that GetAllCharacterSyncInfo writes, with the same sides and characters.
void GameStatePrototype::UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& syncInfos, int& index) {
  for (const auto& side : mPlayground.mPlayers) side->UpdateAllByCharacterSyncInfo(syncInfos, index);
}

// Appends one record for each side, in player order, which UpdateAllByPlayerSyncInfo follows when
// it hands the list back.
void GameStatePrototype::GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& syncInfos) {
  for (const auto& side : mPlayground.mPlayers) {
    syncInfos.emplace_back();
    side->GetPlayerSyncInfo(syncInfos.back());
  }
}

void GameStatePrototype::UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& syncInfos, int& index) {
  for (const auto& side : mPlayground.mPlayers) side->UpdateAllByPlayerSyncInfo(syncInfos, index);
}
