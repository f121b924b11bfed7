// The five training courses played in the game's match: every level is won within its first
// skill threshold of shots by the aims the search found for it (fired by the trainee as a
// player fires them), the match judges it won with the number of shots fired, and every course
// gets harder through its levels.
#include <gtest/gtest.h>

#include "TrainingAims.h"

namespace {

class TrainingCourseTest : public ::testing::TestWithParam<int> {
 protected:
  const gen::TrainingCourse& Course() const { return gen::TrainingCourses()[GetParam()]; }
};

TEST_P(TrainingCourseTest, EveryLevelIsWonWithinItsFirstThreshold) {
  const gen::TrainingCourse& course = Course();
  const std::map<std::string, TrainingLevelAims> aims = ReadTrainingAims(course);
  for (int level = 0; level < course.count; ++level) {
    const std::string name = TrainingLevelName(course, level);
    SCOPED_TRACE(name);
    const std::string text = TrainingLevelText(course, level);
    ASSERT_FALSE(text.empty());
    const auto it = aims.find(name);
    ASSERT_NE(it, aims.end()) << "no aims for the level: run the search of TrainingAimSearch.cpp";
    if (it->second.hash != TrainingTextHash(text)) {
      ADD_FAILURE() << "the level changed since its aims were searched: run the search of TrainingAimSearch.cpp";
      continue;
    }
    if (!it->second.won) {
      ADD_FAILURE() << "the search found no aims that win the level within its first threshold";
      continue;
    }
    const int threshold = course.skills[level].first;
    EXPECT_LE(static_cast<int>(it->second.shots.size()), threshold);
    TrainingMatch match(course, level);
    ASSERT_TRUE(match.Ok());
    EXPECT_TRUE(match.Play(it->second.shots))
        << match.TargetsLeft() << " targets left, the trainee " << (match.Lost() ? "down" : "standing");
    EXPECT_LE(match.FireCount(), threshold);
    // The match's own verdict: won, with the shots it counted.
    for (int i = 0; i < TrainingPlayer::kSettleLimit && match.Run().Menu().mTrainingResults.empty(); ++i) match.Frame();
    const auto& results = match.Run().Menu().mTrainingResults;
    EXPECT_EQ(results.size(), 1u);
    if (results.empty()) continue;
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].fireCount, match.FireCount());
  }
}

// The difficulty the search measured (the bits of aim one shot needs) grows through the course:
// its mean over each third of the levels is at least that of the third before. Single levels
// may be easier than the one before (the skill tables mix short and long levels too).
TEST_P(TrainingCourseTest, GetsHarderThroughItsLevels) {
  const gen::TrainingCourse& course = Course();
  const std::map<std::string, TrainingLevelAims> aims = ReadTrainingAims(course);
  std::vector<float> means;
  for (int band = 0; band < 3; ++band) {
    float sum = 0.0f;
    int n = 0;
    for (int level = course.count * band / 3; level < course.count * (band + 1) / 3; ++level) {
      const auto it = aims.find(TrainingLevelName(course, level));
      ASSERT_NE(it, aims.end()) << TrainingLevelName(course, level);
      sum += it->second.difficulty;
      ++n;
    }
    means.push_back(sum / n);
  }
  EXPECT_LE(means[0], means[1]);
  EXPECT_LE(means[1], means[2]);
  EXPECT_LT(means[0], means[2]);
}

INSTANTIATE_TEST_SUITE_P(Courses, TrainingCourseTest, ::testing::Range(0, 5), [](const auto& info) {
  return std::string(gen::TrainingCourses()[info.param].prefix);
});

// The win rule as the match applies it: a grenade dropped at the trainee's feet takes the
// trainee down with it, and that level is lost, not won, whatever it hits.
TEST(TrainingMatch, TheTraineesOwnBlastLosesTheLevel) {
  const gen::TrainingCourse& course = gen::TrainingCourses()[0];
  TrainingMatch match(course, 0);
  ASSERT_TRUE(match.Ok());
  EXPECT_FALSE(match.Play({{90.0f, 0.0f, 0}}));
  EXPECT_TRUE(match.Lost());
  EXPECT_EQ(match.FireCount(), 1);
  EXPECT_EQ(match.TargetsLeft(), 1);
  // The match judges it lost: the menus record no progress, the dialog offers a retry.
  match.Frame();
  const matchtest::MatchMenu& menu = match.Run().Menu();
  ASSERT_EQ(menu.mTrainingResults.size(), 1u);
  EXPECT_FALSE(menu.mTrainingResults[0].won);
  ASSERT_FALSE(menu.mDialogs.empty());
  EXPECT_EQ(menu.mDialogs.back().text, "You lose");
  EXPECT_EQ(menu.mDialogs.back().type, kDialogLose);
  EXPECT_EQ(menu.mDialogs.back().image, kResultImageFirstLost);  // the targets are left
}

}  // namespace
