#pragma once
// The treasure plan of a match: which broken bricks release coins, how many, of which kind,
// and in which direction and at which speed each one flies out. The whole plan is drawn once,
// at the start of the match, from one seed with a generator of its own, so two network peers
// that share the seed release exactly the same coins for the same sequence of broken bricks.
// Lists are kept by broken-brick ordinal (the first brick to break, the second, ...); ordinals
// without an entry release nothing.
//
//   TreasureFireDefine, 36 bytes little-endian, as the saved match stores it:
//     0 i32 coin kind     4 u32 shooter, always 0     8 f32 x      12 f32 y
//    16 f32 target x     20 f32 target y            24 f32 angle  28 f32 power
//    32 u8 facing left   33 three bytes of padding, written 0
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "app/Random.h"
#include "world/AimInfo.h"
#include "world/BulletType.h"

class Parameter;

// One coin to shoot out of a broken brick. As drawn: no shooter, start point and target (0, 0)
// (the match puts in the brick's position when it fires), angle 0 to 2 pi, power 0 to 1.
struct TreasureFireDefine {
  BulletType bulletType = kBulletTreasure01;  // kBulletTreasure01 to kBulletTreasure04
  AimInfo aim;
};

bool operator==(const TreasureFireDefine& a, const TreasureFireDefine& b);
inline bool operator!=(const TreasureFireDefine& a, const TreasureFireDefine& b) { return !(a == b); }

constexpr size_t kTreasureFireDefineSize = 36;

// The 36-byte record. Reading refuses (record untouched) a kind that is not a coin, a number
// that is not finite or a facing flag other than 0 or 1; the shooter is always null.
void WriteTreasureFireDefine(const TreasureFireDefine& define, uint8_t out[kTreasureFireDefineSize]);
bool ReadTreasureFireDefine(const uint8_t in[kTreasureFireDefineSize], TreasureFireDefine& define);

using TreasureList = std::vector<TreasureFireDefine>;
using TreasureMap = std::map<int, TreasureList>;  // broken-brick ordinal -> its coins

// What a saved match stores of the plan and gives back on resume.
struct TreasureData {
  uint32_t seed = 0;
  uint32_t currentRandom = 0;  // the generator's state after the plan was drawn
  int32_t nextIndex = 0;       // the ordinal of the next brick to break
  TreasureMap treasureMap;
};

class TreasureManager {
 public:
  // A damaged tuning file cannot make one brick release more coins than this.
  static constexpr int kMaxTreasuresPerBrick = 64;

  TreasureManager() = default;
  virtual ~TreasureManager() = default;

  // Draws the plan for brickCount bricks from the seed with the odds and counts of the
  // tuning values (the game's tuning singleton, or the ones given); the next ordinal is 0.
  void InitTreasure(uint32_t seed, int brickCount);
  void InitTreasure(uint32_t seed, int brickCount, const Parameter& tuning);

  // Empties the list, fills it with the coins of the next broken brick (possibly none) and
  // moves on to the ordinal after it.
  void GetNextTreasuresForBrick(TreasureList& list);

  TreasureData GetTreasureData() const;
  void SetTreasureData(const TreasureData& data);

 private:
  float Draw();
  TreasureList DrawTreasures(const Parameter& tuning);

  uint32_t mSeed = 0;
  Random mRandom{0};
  int mNextIndex = 0;
  TreasureMap mTreasureMap;
};
