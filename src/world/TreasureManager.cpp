/*
 * Draws a match's coin plan from a seed, hands it out brick by brick, and converts single coins to
 * and from their 36-byte record. InitTreasure makes the random draws up front and stores the coin
 * lists by ordinal; GetNextTreasuresForBrick then only looks lists up and advances the index. A
 * plan must therefore be drawn, or restored with SetTreasureData, before bricks ask for coins.
 */
#include "world/TreasureManager.h"

#include <algorithm>
#include <cmath>

#include "app/Parameter.h"
#include "engine/JConstants.h"
#include "world/ByteOrder.h"

using namespace byteorder;

namespace {

constexpr int kTreasureKindCount = kBulletTreasure04 - kBulletTreasure01 + 1;

// Offsets in the 36-byte record.
constexpr size_t kAtKind = 0, kAtShooter = 4, kAtX = 8, kAtY = 12, kAtTargetX = 16,
                 kAtTargetY = 20, kAtAngle = 24, kAtPower = 28, kAtFacing = 32, kAtPadding = 33;

}  // namespace

bool operator==(const TreasureFireDefine& a, const TreasureFireDefine& b) {
  return a.bulletType == b.bulletType && a.aim.shooter == b.aim.shooter && a.aim.x == b.aim.x &&
         a.aim.y == b.aim.y && a.aim.targetX == b.aim.targetX && a.aim.targetY == b.aim.targetY &&
         a.aim.angle == b.aim.angle && a.aim.power == b.aim.power &&
         a.aim.facingLeft == b.aim.facingLeft;
}

void WriteTreasureFireDefine(const TreasureFireDefine& define, uint8_t out[kTreasureFireDefineSize]) {
  PutI32LE(out + kAtKind, define.bulletType);
  // Written as 0 whatever shooter the define holds, so a define with a shooter does not compare
  // equal after a round trip.
  PutU32LE(out + kAtShooter, 0);
  PutF32LE(out + kAtX, define.aim.x);
  PutF32LE(out + kAtY, define.aim.y);
  PutF32LE(out + kAtTargetX, define.aim.targetX);
  PutF32LE(out + kAtTargetY, define.aim.targetY);
  PutF32LE(out + kAtAngle, define.aim.angle);
  PutF32LE(out + kAtPower, define.aim.power);
  out[kAtFacing] = define.aim.facingLeft ? 1 : 0;
  std::fill(out + kAtPadding, out + kTreasureFireDefineSize, uint8_t{0});
}

bool ReadTreasureFireDefine(const uint8_t in[kTreasureFireDefineSize], TreasureFireDefine& define) {
  const int32_t kind = GetI32LE(in + kAtKind);
  AimInfo aim;
  aim.x = GetF32LE(in + kAtX);
  aim.y = GetF32LE(in + kAtY);
  aim.targetX = GetF32LE(in + kAtTargetX);
  aim.targetY = GetF32LE(in + kAtTargetY);
  aim.angle = GetF32LE(in + kAtAngle);
  aim.power = GetF32LE(in + kAtPower);
  const uint8_t facing = in[kAtFacing];
  // The kind is checked as a plain integer before it is cast to the enum. The define is assigned
  // only after the last check, so a refusal leaves it unchanged.
  if (!IsTreasureBullet(kind) || facing > 1) return false;
  for (float v : {aim.x, aim.y, aim.targetX, aim.targetY, aim.angle, aim.power}) {
    if (!std::isfinite(v)) return false;
  }
  aim.facingLeft = facing == 1;
  define.bulletType = static_cast<BulletType>(kind);
  define.aim = aim;
  return true;
}

void TreasureManager::InitTreasure(uint32_t seed, int brickCount) {
  InitTreasure(seed, brickCount, *Parameter::Instance());
}

// The draws are taken strictly in this order, so the plan follows from the seed and the brick
// count alone.
void TreasureManager::InitTreasure(uint32_t seed, int brickCount, const Parameter& tuning) {
  mSeed = seed;
  mRandom.Seed(seed);
  mTreasureMap.clear();
  for (int ordinal = 0; ordinal < brickCount; ++ordinal) {
    // A brick without coins uses one draw, a brick with n coins 2 + 3n, so two coins take 8. An
    // extra or missing draw would shift the plan of the bricks after it.
    if (Draw() >= tuning.mTreasureProbability) continue;
    mTreasureMap[ordinal] = DrawTreasures(tuning);
  }
  mNextIndex = 0;
}

float TreasureManager::Draw() {
  return static_cast<float>(mRandom.Next()) / static_cast<float>(Random::kMax);
}

// The count first, then kind, angle and power of each coin. The kind formula gives each kind
// a quarter of the draws; only a draw of exactly 1 would reach past the last kind.
TreasureList TreasureManager::DrawTreasures(const Parameter& tuning) {
  const float minCount = tuning.mTreasureMinCount;
  // With a minimum of 1 and a maximum of 5, a draw of 0.5 gives 4 * 0.5 + 1 = 3. A result of 0 or
  // less leaves the list empty.
  const int drawn = Parameter::ToCount((tuning.mTreasureMaxCount - minCount) * Draw() + minCount);
  const int count = std::min(drawn, kMaxTreasuresPerBrick);
  TreasureList list;
  for (int i = 0; i < count; ++i) {
    TreasureFireDefine define;
    // A draw of 0.5 lands 0.5 * 4 = 2 past kBulletTreasure01; a draw of 1 lands 4 past it and is
    // pulled back to kBulletTreasure04.
    const int kind = static_cast<int>(Draw() * static_cast<float>(kTreasureKindCount) +
                                      static_cast<float>(kBulletTreasure01));
    define.bulletType = static_cast<BulletType>(std::min(kind, static_cast<int>(kBulletTreasure04)));
    // Angle and power are drawn in separate statements, which fixes their order; as arguments of
    // one call it would be unspecified.
    define.aim.angle = Draw() * 2.0f * kPi;
    define.aim.power = Draw();
    list.push_back(define);
  }
  return list;
}

// The index advances even when the brick has no entry, so this must be called once for each broken
// brick, in breaking order. Beyond the planned bricks the list comes back empty.
void TreasureManager::GetNextTreasuresForBrick(TreasureList& list) {
  list.clear();
  const auto entry = mTreasureMap.find(mNextIndex);
  if (entry != mTreasureMap.end()) list = entry->second;
  ++mNextIndex;
}

TreasureData TreasureManager::GetTreasureData() const {
  return TreasureData{mSeed, mRandom.State(), mNextIndex, mTreasureMap};
}

void TreasureManager::SetTreasureData(const TreasureData& data) {
  mSeed = data.seed;
  // Seeds with the saved generator state, not the original seed. The plan is taken from the map
  // and not drawn again.
  mRandom.Seed(data.currentRandom);
  mNextIndex = data.nextIndex;
  mTreasureMap = data.treasureMap;
}
