// Every test of an executable built with this file starts from the same state of the game's
// random generator, so idle animations, brick looks, the computer opponent's aim and other
// random choices are the same on every run, in any order and however loaded the machine is
// (the generator is otherwise seeded from the clock).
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
