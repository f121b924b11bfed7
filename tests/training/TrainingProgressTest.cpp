// The first level of each training course played from the menus to its result: the menu
// state starts the match, the trainee wins it with the kept aims, the result dialog shows the
// win, the menus rate the shots with the master medal, and the profile records the level as
// won with its shots, which unlocks the next level in the chooser.
#include <gtest/gtest.h>

#include "TrainingAims.h"
#include "app/Profile.h"
#include "menus/GameStateMenuMain.h"
#include "menus/PlaygroundLists.h"
#include "menus/SkillLevels.h"
#include "ui/DialogBase.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int ProfileInt(const std::string& key) {
  int value = -1;
  Profile::Instance()->GetProperty(key, value, -1);
  return value;
}

class TrainingProgressTest : public ::testing::TestWithParam<int> {
 protected:
  const gen::TrainingCourse& Course() const { return gen::TrainingCourses()[GetParam()]; }
  // The match the menu state shows, null when there is none.
  GameStatePrototype* MatchOf(const GameStateMenuMain& menu) {
    for (ViewBase* view : menu.GetViews())
      if (view->GetViewType() == kViewGamePlay) return dynamic_cast<GameStatePrototype*>(view);
    return nullptr;
  }
};

TEST_P(TrainingProgressTest, TheFirstLevelWonFromTheMenusRecordsItsMedalAndUnlocksTheNext) {
  const gen::TrainingCourse& course = Course();
  const GameType type = TrainingGameType(course.weapon);
  const std::string prefix = ProgressPrefix(type);
  Profile::Instance()->ParseProperties("<properties/>");
  const auto aims = ReadTrainingAims(course).at(TrainingLevelName(course, 0));

  GameStateMenuMain menu;
  menu.Create();
  menu.SetGameType(type);
  menu.RefreshPlaygroundList();
  EXPECT_EQ(menu.GetUnlockedIndex(type), -1) << "a fresh profile opens the first level only";
  menu.PlaygroundFileChosen(0, TrainingLevelName(course, 0));
  // The same random start as the kept aims were searched with.
  Character::gLastCharacter = nullptr;
  Random::Instance()->Seed(TrainingMatch::kRandomSeed);
  menu.PlayChosenPlayground();
  GameStatePrototype* match = MatchOf(menu);
  ASSERT_NE(match, nullptr);
  uint32_t now = 1000000;
  match->SetTickSource([&now] { return now; });
  auto frame = [&] {
    now += 17;
    menu.Update(kFrame);
  };
  for (int i = 0; i < 60 * 60 && match->GetGameManager()->GetSetupState() != kSetupPlaying; ++i) frame();
  ASSERT_EQ(match->GetGameManager()->GetSetupState(), kSetupPlaying);

  TrainingPlayer player(*match, frame);
  ASSERT_TRUE(player.Play(aims.shots));
  for (int i = 0; i < TrainingPlayer::kSettleLimit && !match->IsResultDecided(); ++i) frame();
  ASSERT_TRUE(match->IsResultDecided());
  frame();

  auto* dialog = dynamic_cast<DialogBase*>(menu.GetTopView());
  ASSERT_NE(dialog, nullptr) << "the result dialog is on top";
  EXPECT_EQ(dialog->GetDialogType(), kDialogResult);
  EXPECT_EQ(dialog->GetImageType(), kResultImageFirstWon);
  ASSERT_FALSE(dialog->GetLines().empty());
  EXPECT_EQ(dialog->GetLines()[0], "YOU WIN");
  const int shots = player.FireCount();
  EXPECT_EQ(menu.GetCurrentFireCount(), shots);
  EXPECT_EQ(GetArcadeSkillLevel(type, 0, menu.GetCurrentFireCount()), kSkillMaster);
  EXPECT_EQ(ProfileInt(prefix + "AccomplishedIndex"), 0);
  EXPECT_EQ(ProfileInt(prefix + "LeastFireCountOf0"), shots);
  EXPECT_EQ(menu.GetUnlockedIndex(type), 0) << "the chooser opens the level after it";
  // What the profile file holds after the win.
  Profile reread;
  reread.ReadProfile();
  int stored = -1;
  reread.GetProperty(prefix + "AccomplishedIndex", stored, -1);
  EXPECT_EQ(stored, 0);
  menu.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Courses, TrainingProgressTest, ::testing::Range(0, 5), [](const auto& info) {
  return std::string(gen::TrainingCourses()[info.param].prefix);
});

}  // namespace
