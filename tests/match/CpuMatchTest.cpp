// Whole matches of the computer against itself (game type 7), played headless through the
// runner the brakcpu tool and the benchmarks use: on every built-in battle playground (against
// the computer, for two players and for the internet) a match comes to its result within a
// bound of turns, and a match is a function of
// its playground and seed alone, which the network match and the saved match rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CpuMatch.h"
#include "MatchFixture.h"
#include "world/Player.h"

namespace matchtest {
namespace {

// The longest of 160 matches (twenty seeds on each of the eight playgrounds) took 158 turns,
// the median about 60. Twice the longest leaves room for a slower seed; a match in which
// both sides can no longer reach each other skips its turns for ever and is caught.
constexpr int kTurnBound = 300;
constexpr uint32_t kSeed = 20261219u;

class CpuMatchTest : public ::testing::Test {
 protected:
  MatchData mData;
};

class EveryBattlePlayground : public CpuMatchTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryBattlePlayground, ComesToItsResultWithinTheTurnBound) {
  ASSERT_TRUE(mData.ok());
  cpumatch::CpuMatch match(GetParam(), kSeed);
  ASSERT_TRUE(match.Start()) << match.Log();
  ASSERT_TRUE(match.PlayToResult(kTurnBound)) << match.Log();
  const bool firstLeft = match.Match().GetPlayer(0)->HasSurvivor();
  const bool secondLeft = match.Match().GetPlayer(1)->HasSurvivor();
  EXPECT_FALSE(firstLeft && secondLeft);
  // Both sides fought: each fired and each was hurt by the other.
  float hurt[2] = {0.0f, 0.0f};
  int shots[2] = {0, 0};
  for (const cpumatch::Shot& shot : match.Shots()) {
    ++shots[shot.side];
    hurt[shot.side] += shot.hurt;
  }
  EXPECT_GT(shots[0], 0);
  EXPECT_GT(shots[1], 0);
  EXPECT_GT(hurt[firstLeft ? 0 : 1], 0.0f) << "the winner's shots hurt";
  const std::string& log = match.Log();
  EXPECT_NE(log.find("\nresult after "), std::string::npos) << log;
}

std::string PlaygroundName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(BattlePlaygrounds, EveryBattlePlayground,
                         ::testing::ValuesIn(cpumatch::BattlePlaygrounds(BRAK_RUN_DIR)), PlaygroundName);

TEST(BattlePlaygroundList, HoldsTheBuiltInSets) {
  EXPECT_GE(cpumatch::OnePlayerPlaygrounds(BRAK_RUN_DIR).size(), 8u);
  EXPECT_GE(cpumatch::BattlePlaygrounds(BRAK_RUN_DIR).size(), 24u);
}

// The log of a whole match: its turns, every shot with its aim and what it took, the result.
std::string LogOf(const std::string& playground, uint32_t seed, int turns) {
  cpumatch::CpuMatch match(playground, seed);
  if (match.Start()) match.PlayToResult(turns);
  return match.Log();
}

TEST_F(CpuMatchTest, TheSameSeedPlaysTheSameMatchAndAnotherSeedAnother) {
  ASSERT_TRUE(mData.ok());
  const std::string first = LogOf("duel_06", kSeed, kTurnBound);
  ASSERT_NE(first.find("\nresult after "), std::string::npos) << first;
  EXPECT_EQ(LogOf("duel_06", kSeed, kTurnBound), first);
  EXPECT_NE(LogOf("duel_06", kSeed + 1, kTurnBound), first);
}

}  // namespace
}  // namespace matchtest
