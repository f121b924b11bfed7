// The match data of the training tests: one scratch working folder on the run folder's data,
// one GL context with the game's pictures, shared by every level the tests play.
#include <gtest/gtest.h>

#include <memory>

#include "MatchFixture.h"

namespace {

class TrainingEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { mData = std::make_unique<matchtest::MatchData>(); }
  void TearDown() override { mData.reset(); }

 private:
  std::unique_ptr<matchtest::MatchData> mData;
};

const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new TrainingEnvironment);

}  // namespace
