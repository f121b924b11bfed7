// The treasure plan: the exact plan of a known seed, equal plans for equal seeds and different
// ones for different seeds, the counts and kinds it hands out, the 36-byte record and the saved
// state taken and given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/Parameter.h"
#include "engine/JConstants.h"
#include "world/TreasureManager.h"

namespace {

// Every list the plan hands out for the first n broken bricks.
std::vector<TreasureList> HandOut(TreasureManager& manager, int n) {
  std::vector<TreasureList> lists(n);
  for (TreasureList& list : lists) manager.GetNextTreasuresForBrick(list);
  return lists;
}

std::vector<TreasureList> Plan(uint32_t seed, int bricks, const Parameter& tuning, int handOut) {
  TreasureManager manager;
  manager.InitTreasure(seed, bricks, tuning);
  return HandOut(manager, handOut);
}

// The generator's step taken backwards, to find the seed that puts a chosen draw in place.
uint32_t StepBack(uint32_t state) {
  const uint32_t a = 214013u;
  uint32_t inverse = a;  // Newton's iteration for the inverse of an odd number modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
  return (state - 2531011u) * inverse;
}

struct Coin {
  int kind;
  float angle, power;
};

// Seed 1, 10 bricks, built-in odds: the first draw is 41 / 32767, well under 0.3, so the
// first broken brick releases coins.
TEST(TreasureManager, SeedOneGivesItsKnownPlan) {
  const std::vector<std::vector<Coin>> golden = {
      {{15, 5.0814667f, 0.5850093f}, {16, 2.2009463f, 0.8959624f}, {18, 4.6910563f, 0.1741081f},
       {18, 4.4642124f, 0.5135350f}},
      {},
      {{16, 0.9255940f, 0.1658986f}, {18, 2.8003674f, 0.1190832f}, {15, 0.0559920f, 0.3778802f}},
      {}, {}, {}, {},
      {{16, 2.2124515f, 0.0570391f}, {17, 4.9217358f, 0.8026063f}, {17, 1.8972087f, 0.8759727f},
       {17, 6.0061016f, 0.9257179f}},
      {},
      {{15, 5.4176102f, 0.2096011f}, {18, 5.3008327f, 0.9967955f}, {18, 3.8421640f, 0.3924375f},
       {16, 1.8678703f, 0.8401440f}},
  };
  const Parameter tuning;
  TreasureManager manager;
  manager.InitTreasure(1, 10, tuning);
  EXPECT_EQ(manager.GetTreasureData().seed, 1u);
  EXPECT_EQ(manager.GetTreasureData().currentRandom, 3951661938u);
  EXPECT_EQ(manager.GetTreasureData().nextIndex, 0);
  const std::vector<TreasureList> lists = HandOut(manager, 10);
  for (size_t i = 0; i < golden.size(); ++i) {
    SCOPED_TRACE("brick " + std::to_string(i));
    ASSERT_EQ(lists[i].size(), golden[i].size());
    for (size_t j = 0; j < golden[i].size(); ++j) {
      const TreasureFireDefine& coin = lists[i][j];
      EXPECT_EQ(coin.bulletType, golden[i][j].kind);
      EXPECT_FLOAT_EQ(coin.aim.angle, golden[i][j].angle);
      EXPECT_FLOAT_EQ(coin.aim.power, golden[i][j].power);
      EXPECT_EQ(coin.aim.shooter, nullptr);
      EXPECT_EQ(coin.aim.x, 0.0f);
      EXPECT_EQ(coin.aim.y, 0.0f);
      EXPECT_EQ(coin.aim.targetX, 0.0f);
      EXPECT_EQ(coin.aim.targetY, 0.0f);
      EXPECT_FALSE(coin.aim.facingLeft);
    }
  }
  EXPECT_EQ(manager.GetTreasureData().nextIndex, 10);
}

TEST(TreasureManager, EqualSeedsGiveEqualPlansAndDifferentSeedsDifferentOnes) {
  const Parameter tuning;
  const std::vector<TreasureList> plan = Plan(20261219u, 300, tuning, 300);
  EXPECT_EQ(Plan(20261219u, 300, tuning, 300), plan);
  for (uint32_t other : {20261218u, 20261220u, 1u, 0u, 0xFFFFFFFFu}) {
    EXPECT_NE(Plan(other, 300, tuning, 300), plan) << other;
  }
  // The plan of a brick ordinal does not depend on how many bricks come after it.
  const std::vector<TreasureList> longer = Plan(20261219u, 400, tuning, 300);
  EXPECT_EQ(longer, plan);
}

TEST(TreasureManager, BeyondTheBrickCountAndWithoutAPlanEveryListIsEmpty) {
  const Parameter tuning;
  TreasureManager manager;
  manager.InitTreasure(1, 10, tuning);
  HandOut(manager, 10);
  TreasureList list(3);  // whatever the caller held is emptied
  for (int i = 0; i < 50; ++i) {
    manager.GetNextTreasuresForBrick(list);
    EXPECT_TRUE(list.empty());
  }
  EXPECT_EQ(manager.GetTreasureData().nextIndex, 60);

  TreasureManager none;
  none.InitTreasure(7, 0, tuning);
  none.GetNextTreasuresForBrick(list);
  EXPECT_TRUE(list.empty());
  TreasureManager negative;
  negative.InitTreasure(7, -5, tuning);
  EXPECT_TRUE(negative.GetTreasureData().treasureMap.empty());
}

struct CountCase {
  const char* name;
  float probability, minCount, maxCount;
  double shareWithCoins;      // of the bricks, about
  int fewest, most;           // coins of a brick that releases any
};

TEST(TreasureManager, CountsAndOddsFollowTheTuning) {
  const CountCase cases[] = {
      {"built-in", 0.3f, 3, 6, 0.3, 3, 5},  // 6 only for a draw of exactly 1
      {"never", 0.0f, 3, 6, 0.0, 0, 0},
      {"always", 2.0f, 3, 6, 1.0, 3, 5},
      {"fixed count", 0.5f, 4, 4, 0.5, 4, 4},
      {"wide range", 1.0f, 1, 11, 1.0, 1, 10},
      // A damaged tuning file cannot make one brick release millions of coins.
      {"absurd maximum", 2.0f, 3, 1e9f, 1.0, TreasureManager::kMaxTreasuresPerBrick,
       TreasureManager::kMaxTreasuresPerBrick},
      {"no coins", 2.0f, 0, 0, 1.0, 0, 0},
  };
  const int bricks = 4000;
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    Parameter tuning;
    tuning.mTreasureProbability = c.probability;
    tuning.mTreasureMinCount = c.minCount;
    tuning.mTreasureMaxCount = c.maxCount;
    TreasureManager manager;
    manager.InitTreasure(99, bricks, tuning);
    const TreasureMap& map = manager.GetTreasureData().treasureMap;
    EXPECT_NEAR(static_cast<double>(map.size()) / bricks, c.shareWithCoins, 0.03);
    int fewest = std::numeric_limits<int>::max(), most = 0;
    for (const auto& entry : map) {
      ASSERT_GE(entry.first, 0);
      ASSERT_LT(entry.first, bricks);
      fewest = std::min(fewest, static_cast<int>(entry.second.size()));
      most = std::max(most, static_cast<int>(entry.second.size()));
    }
    if (!map.empty()) {
      EXPECT_EQ(fewest, c.fewest);
      EXPECT_EQ(most, c.most);
    }
  }
}

TEST(TreasureManager, CoinsAreOfTheFourKindsAndFlyOutInEveryDirection) {
  const Parameter tuning;
  TreasureManager manager;
  manager.InitTreasure(4242, 5000, tuning);
  int kinds[4] = {};
  float lowestAngle = 10, highestAngle = -10, lowestPower = 10, highestPower = -10;
  for (const auto& entry : manager.GetTreasureData().treasureMap) {
    for (const TreasureFireDefine& coin : entry.second) {
      ASSERT_GE(coin.bulletType, kBulletTreasure01);
      ASSERT_LE(coin.bulletType, kBulletTreasure04);
      ++kinds[coin.bulletType - kBulletTreasure01];
      lowestAngle = std::min(lowestAngle, coin.aim.angle);
      highestAngle = std::max(highestAngle, coin.aim.angle);
      lowestPower = std::min(lowestPower, coin.aim.power);
      highestPower = std::max(highestPower, coin.aim.power);
    }
  }
  const int total = kinds[0] + kinds[1] + kinds[2] + kinds[3];
  for (int count : kinds) EXPECT_NEAR(static_cast<double>(count) / total, 0.25, 0.02);
  EXPECT_GE(lowestAngle, 0.0f);
  EXPECT_LT(lowestAngle, 0.01f);
  EXPECT_LE(highestAngle, 2.0f * kPi);
  EXPECT_GT(highestAngle, 6.27f);
  EXPECT_GE(lowestPower, 0.0f);
  EXPECT_LE(highestPower, 1.0f);
}

// One brick that always releases exactly one coin takes five draws: odds, count, kind,
// angle, power. Seeding so that the kind draw takes every one of its 32768 values shows each
// kind comes from exactly a quarter of them, and the top value does not reach past the last.
TEST(TreasureManager, EachKindComesFromAQuarterOfTheDrawsAndTheTopDrawStaysACoin) {
  Parameter tuning;
  tuning.mTreasureProbability = 2.0f;
  tuning.mTreasureMinCount = 1;
  tuning.mTreasureMaxCount = 1;
  int kinds[4] = {};
  TreasureList list;
  for (uint32_t draw = 0; draw <= 32767u; ++draw) {
    const uint32_t seed = StepBack(StepBack(StepBack(draw << 16)));
    TreasureManager manager;
    manager.InitTreasure(seed, 1, tuning);
    manager.GetNextTreasuresForBrick(list);
    ASSERT_EQ(list.size(), 1u) << draw;
    const int kind = list[0].bulletType;
    ASSERT_GE(kind, kBulletTreasure01) << draw;
    ASSERT_LE(kind, kBulletTreasure04) << draw;
    ++kinds[kind - kBulletTreasure01];
    if (draw == 32767u) {
      EXPECT_EQ(kind, kBulletTreasure04);
    }
  }
  for (int count : kinds) EXPECT_EQ(count, 8192);
}

TreasureFireDefine SampleCoin() {
  TreasureFireDefine coin;
  coin.bulletType = kBulletTreasure03;
  coin.aim.x = 1.25f;
  coin.aim.y = -2.5f;
  coin.aim.targetX = 0.5f;
  coin.aim.targetY = -0.75f;
  coin.aim.angle = 3.0f;
  coin.aim.power = 0.625f;
  coin.aim.facingLeft = true;
  return coin;
}

TEST(TreasureFireDefine, RecordIsThirtySixLittleEndianBytes) {
  uint8_t bytes[kTreasureFireDefineSize];
  std::fill(bytes, bytes + sizeof bytes, uint8_t{0xAB});
  WriteTreasureFireDefine(SampleCoin(), bytes);
  const uint8_t expected[kTreasureFireDefineSize] = {
      17, 0, 0, 0,            // kind
      0, 0, 0, 0,             // shooter
      0x00, 0x00, 0xA0, 0x3F,  // x 1.25
      0x00, 0x00, 0x20, 0xC0,  // y -2.5
      0x00, 0x00, 0x00, 0x3F,  // target x 0.5
      0x00, 0x00, 0x40, 0xBF,  // target y -0.75
      0x00, 0x00, 0x40, 0x40,  // angle 3
      0x00, 0x00, 0x20, 0x3F,  // power 0.625
      1, 0, 0, 0,             // facing left, padding
  };
  for (size_t i = 0; i < kTreasureFireDefineSize; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;

  TreasureFireDefine back;
  ASSERT_TRUE(ReadTreasureFireDefine(bytes, back));
  EXPECT_EQ(back, SampleCoin());
}

TEST(TreasureFireDefine, ReadingRefusesWhatIsNotACoin) {
  struct Damage {
    const char* name;
    size_t offset;
    std::vector<uint8_t> bytes;
  };
  const uint8_t kNaN[] = {0x00, 0x00, 0xC0, 0x7F};
  const uint8_t kInf[] = {0x00, 0x00, 0x80, 0x7F};
  const Damage damages[] = {
      {"the box table", 0, {19, 0, 0, 0}},
      {"food", 0, {14, 0, 0, 0}},
      {"negative kind", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"angle not a number", 24, {kNaN, kNaN + 4}},
      {"infinite power", 28, {kInf, kInf + 4}},
      {"infinite x", 8, {kInf, kInf + 4}},
      {"facing flag 2", 32, {2}},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    uint8_t bytes[kTreasureFireDefineSize];
    WriteTreasureFireDefine(SampleCoin(), bytes);
    std::copy(d.bytes.begin(), d.bytes.end(), bytes + d.offset);
    TreasureFireDefine held;
    held.aim.power = 0.25f;
    EXPECT_FALSE(ReadTreasureFireDefine(bytes, held));
    EXPECT_EQ(held.bulletType, kBulletTreasure01);
    EXPECT_EQ(held.aim.power, 0.25f);
  }
  // A shooter reference in the file is never taken.
  uint8_t bytes[kTreasureFireDefineSize];
  WriteTreasureFireDefine(SampleCoin(), bytes);
  bytes[4] = 0x78;
  TreasureFireDefine back;
  ASSERT_TRUE(ReadTreasureFireDefine(bytes, back));
  EXPECT_EQ(back.aim.shooter, nullptr);
}

// A match saved after some bricks broke goes through the 36-byte records and is given to a
// fresh generator, which goes on handing out exactly what the first one would have.
TEST(TreasureManager, SavedStateRoundTripsAndTheResumedPlanGoesOn) {
  const Parameter tuning;
  TreasureManager played;
  played.InitTreasure(31337u, 120, tuning);
  HandOut(played, 17);
  const TreasureData saved = played.GetTreasureData();

  TreasureData restored;
  restored.seed = saved.seed;
  restored.currentRandom = saved.currentRandom;
  restored.nextIndex = saved.nextIndex;
  for (const auto& entry : saved.treasureMap) {
    TreasureList& list = restored.treasureMap[entry.first];
    for (const TreasureFireDefine& coin : entry.second) {
      uint8_t bytes[kTreasureFireDefineSize];
      WriteTreasureFireDefine(coin, bytes);
      TreasureFireDefine back;
      ASSERT_TRUE(ReadTreasureFireDefine(bytes, back));
      list.push_back(back);
    }
  }
  TreasureManager resumed;
  resumed.InitTreasure(5, 3, tuning);  // whatever it held before is replaced
  resumed.SetTreasureData(restored);
  EXPECT_EQ(resumed.GetTreasureData().seed, 31337u);
  EXPECT_EQ(resumed.GetTreasureData().currentRandom, saved.currentRandom);
  EXPECT_EQ(resumed.GetTreasureData().nextIndex, 17);
  EXPECT_EQ(resumed.GetTreasureData().treasureMap, saved.treasureMap);
  EXPECT_EQ(HandOut(resumed, 120), HandOut(played, 120));
}

}  // namespace
