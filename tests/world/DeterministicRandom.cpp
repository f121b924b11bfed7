// Every world test starts from the same state of the game's random generator, so idle
// animations, brick looks and other random choices are the same on every run and in any order.
#include <gtest/gtest.h>

#include "app/Random.h"

namespace {

class SeedRandomPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Random::Instance()->Seed(20261219u); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeedRandomPerTest);
  return true;
}();

}  // namespace
