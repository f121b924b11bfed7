/*
 * Pins the generator to exact numbers, so that a change to its step or to the bits it hands out is
 * noticed. Other tests cover reseeding, the ranges of Uniform and Choose, and the shared instance.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Random.h"

TEST(Random, DrawsAreFifteenBitAndFollowTheLinearCongruentialStep) {
  Random r(1);
  // s = 1 * 214013 + 2531011 = 2745024; bits 16..30 give 41.
  EXPECT_EQ(r.Next(), 41);
  EXPECT_EQ(r.State(), 2745024u);
  EXPECT_EQ(r.Next(), 18467);
  EXPECT_EQ(r.Next(), 6334);
  Random wide(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    const int v = wide.Next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, Random::kMax);
  }
}

TEST(Random, SeedRestartsTheSequence) {
  Random a(12345), b(99);
  const int first = a.Next(), second = a.Next();
  b.Seed(12345);
  EXPECT_EQ(b.Next(), first);
  EXPECT_EQ(b.Next(), second);
}

TEST(Random, UniformCoversZeroToOneAndChoicesStayInRange) {
  Random r(7);
  double lo = 1.0, hi = 0.0;
  std::set<int> seen;
  for (int i = 0; i < 200000; ++i) {
    const double u = r.Uniform();
    lo = u < lo ? u : lo;
    hi = u > hi ? u : hi;
    const int c = r.Choose(6);
    ASSERT_GE(c, 0);
    ASSERT_LT(c, 6);
    seen.insert(c);
  }
  EXPECT_GE(lo, 0.0);
  EXPECT_LE(hi, 1.0);
  // A draw is divided by 32767, so the limits ask for at least one draw of 32 or less and one of
  // 32735 or more.
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
  EXPECT_EQ(seen.size(), 6u);
  // With nothing to choose from the result is still 0, which is no valid index into an empty list.
  EXPECT_EQ(r.Choose(0), 0);
  EXPECT_EQ(r.Choose(-3), 0);
  Random top(0);
  top.Seed(0);
  // Uniform is exactly Next / 32767.
  Random copy(0);
  EXPECT_DOUBLE_EQ(top.Uniform(), copy.Next() / 32767.0);
}

TEST(Random, TheProcessWideGeneratorIsOneObjectSeededOnce) {
  Random* g = Random::Instance();
  EXPECT_EQ(g, Random::Instance());
  // Compares the state rather than a draw, because drawing would itself change it.
  const uint32_t state = g->State();
  Random::Instance();  // asking again does not reseed
  EXPECT_EQ(g->State(), state);
}
