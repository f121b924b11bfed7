// The ways out of a match, on a stack of views as the menu state keeps it: leaving from the
// pause menu keeps a local match that can be continued (and says so when it cannot be written),
// leaves a finished one behind and scores a network match; leaving from the host's playground
// chooser, the next level and the training's retry. The stack removes a view at once, the match
// too (destroyed and deleted on the spot), so that a handler that touched the match after
// removing it is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "app/SoundManager.h"
#include "ui/MenuLoading.h"
#include "ui/ViewServices.h"
#include "ui/Widgets.h"
#include "world/GameSave.h"

namespace matchtest {
namespace {

class LeavingMatch;

// The views from the bottom: a screen that led to the match, the match, and what is above it.
class StackMenu : public MatchMenu {
 public:
  struct View {
    ViewType type;
    DialogType dialog;  // for a dialog
    std::string text;
  };
  StackMenu() { mStack = {{kViewChoosePlayground, kDialogMessage, ""}, {kViewGamePlay, kDialogMessage, ""}}; }

  void ShowDialog(const char* text, DialogType type, ResultDialogImageType) override {
    if (DialogDisplayed()) mStack.pop_back();
    mStack.push_back({kViewDialog, type, text ? text : ""});
  }
  void DismissDialog() override {
    while (DialogDisplayed()) PopView(1);
  }
  bool DialogDisplayed() override { return !mStack.empty() && mStack.back().type == kViewDialog; }
  void AddView(ViewType type) override { mStack.push_back({type, kDialogMessage, ""}); }
  void PopView(int count) override {
    for (int i = 0; i < count && !mStack.empty(); ++i) {
      const bool match = mStack.back().type == kViewGamePlay;
      mStack.pop_back();
      if (match) {
        mLog.push_back("match removed");
        mDropMatch();
      }
    }
    if (!mStack.empty() && mStack.back().type == kViewGamePlay && mMatch) mMatch->Revealed();
  }
  void SetNextGame() override { mLog.push_back("next game"); }
  void SetReplayGame() override { mLog.push_back("replay game"); }

  bool MatchOnTop() const { return !mStack.empty() && mStack.back().type == kViewGamePlay; }
  std::vector<ViewType> Types() const {
    std::vector<ViewType> types;
    for (const View& view : mStack) types.push_back(view.type);
    return types;
  }

  std::vector<View> mStack;
  std::vector<std::string> mLog;
  GameStatePrototype* mMatch = nullptr;
  std::function<void()> mDropMatch;
};

// The match, telling the stack when it tells the peer it leaves and when it scores.
class LeavingMatch : public RecordingMatch {
 public:
  using RecordingMatch::RecordingMatch;
  void ExitGame() override {
    Menu()->mLog.push_back(Menu()->MatchOnTop() ? "exit on top" : "exit under another view");
    RecordingMatch::ExitGame();
  }
  void NetworkGameDisconnected(bool ending) override {
    Menu()->mLog.push_back(ending ? "scored at the end" : "scored when left");
  }

 private:
  StackMenu* Menu() const { return static_cast<StackMenu*>(mController); }
};

using StackRun = BasicMatchRun<StackMenu, LeavingMatch>;

class LeavingTest : public ::testing::Test {
 protected:
  // A new match, as the menus start one: the saved match is forgotten and names the new one.
  void Make(GameType type, int chooseIndex = 5) {
    mData.Scratch().Write("custom_playground/playground_fixture.xml", Floor().Xml());
    GameSave::Instance()->ResetAll();
    GameSave::Instance()->SetGameInfo(type, "fixture", chooseIndex);
    mRun = std::make_unique<StackRun>(type, "fixture", chooseIndex);
    mRun->Menu().mMatch = &mRun->Match();
    mRun->Menu().mDropMatch = [this] { mRun->DropMatch(); };
  }
  void Start(GameType type, int chooseIndex = 5) {
    Make(type, chooseIndex);
    ASSERT_TRUE(mRun->Start());
  }
  StackMenu& Menu() { return mRun->Menu(); }
  // The command reaches the match as the menu state offers it, the views above having passed.
  void Command(ButtonCommand command) {
    ASSERT_TRUE(mRun->HasMatch());
    EXPECT_EQ(mRun->Match().HandleButtonClick(command), kHandleHandled);
  }
  // The pause menu, then yes to the question whether to leave.
  void LeaveFromThePauseMenu() {
    mRun->Match().HandleButtonClick(kBtnPause);
    Command(kBtnMenu);
    ASSERT_EQ(Menu().mStack.back().dialog, kDialogExitYesNo);
    EXPECT_EQ(Menu().mStack.back().text, "Exit game?");
    Command(kBtnExitGame);
  }
  // The saved match as a new start of the game reads it.
  bool SavedMatchWaits() {
    GameSave save;
    save.Load();
    return save.IsRestoringGame();
  }

  MatchData mData;
  std::unique_ptr<StackRun> mRun;
};

const std::vector<ViewType> kJustTheScreen = {kViewChoosePlayground};
const std::vector<std::string> kLeftOnTop = {"exit on top", "match removed"};

TEST_F(LeavingTest, ARunningLocalMatchLeftFromThePauseMenuIsKeptForTheNextStart) {
  for (GameType type : {kGameArcade, kGameCpuVsCpu, kGame1PVsCpu, kGame1PVs2P}) {
    SCOPED_TRACE(type);
    Start(type, 0);
    LeaveFromThePauseMenu();
    EXPECT_FALSE(mRun->HasMatch());
    EXPECT_EQ(Menu().Types(), kJustTheScreen);
    EXPECT_EQ(Menu().mLog, kLeftOnTop) << "the peer is told while the match is there, then it goes";
    EXPECT_TRUE(SavedMatchWaits());
    EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), kMusicMenu);
    EXPECT_TRUE(SoundManager::Instance()->MusicLooping());
  }
}

TEST_F(LeavingTest, AFinishedMatchIsNotKept) {
  Start(kGame1PVs2P);
  Player* loser = mRun->Match().GetPlayer(1);
  for (int i = 0; i < loser->GetCharacterCount(); ++i) loser->GetCharacter(i)->SetLife(0.0f);
  for (int i = 0; i < 2 * GameStatePrototype::kTurnSettleLimitFrames && !mRun->Match().IsResultDecided(); ++i)
    mRun->Frame();
  ASSERT_TRUE(mRun->Match().IsGameFinished());
  // The result dialog's exit button.
  Menu().ShowDialog("Side0 Wins", kDialogLose, kResultImageNone);
  Command(kBtnExitGame);
  EXPECT_EQ(Menu().Types(), kJustTheScreen);
  EXPECT_FALSE(SavedMatchWaits());
}

TEST_F(LeavingTest, AMatchThatCannotBeWrittenIsLeftAndTheFailureIsShownOverTheMenus) {
  Start(kGame1PVs2P);
  // A folder where the saved match would go (in the place of the empty record the game wrote
  // at its first look): the file cannot be put in its place.
  const std::filesystem::path file = std::filesystem::path(mData.Scratch().path()) / "gamesave.dat";
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  LeaveFromThePauseMenu();
  EXPECT_FALSE(mRun->HasMatch());
  ASSERT_EQ(Menu().mStack.size(), 2u);
  EXPECT_EQ(Menu().mStack.back().type, kViewDialog);
  EXPECT_EQ(Menu().mStack.back().dialog, kDialogOk);
  EXPECT_EQ(Menu().mStack.back().text, "Game not saved\nPlease check the disk");
}

TEST_F(LeavingTest, ANetworkMatchLeftIsScoredNotKept) {
  for (GameType type : {kGameNetworkServer, kGameNetworkClient}) {
    SCOPED_TRACE(type);
    Make(type);
    mRun->Frames(5);
    // Without a link the set-up ends with a message whose button leaves.
    ASSERT_TRUE(Menu().DialogDisplayed());
    Command(kBtnExitGame);
    EXPECT_EQ(Menu().Types(), kJustTheScreen);
    EXPECT_EQ(Menu().mLog, std::vector<std::string>({"scored when left", "exit on top", "match removed"}));
    EXPECT_FALSE(SavedMatchWaits());
  }
}

TEST_F(LeavingTest, TheHostLeavesFromItsChooserWhateverLiesBetweenItAndTheMatch) {
  struct Case {
    const char* what;
    std::vector<ViewType> above;  // over the match, from below
  };
  const Case cases[] = {
      {"the empty dialog and the chooser", {kViewDialog, kViewChoosePlaygroundForServer}},
      {"the chooser alone", {kViewChoosePlaygroundForServer}},
      {"the chooser with a message over it", {kViewDialog, kViewChoosePlaygroundForServer, kViewDialog}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(kGameNetworkServer);
    Menu().mStack.resize(2);
    for (ViewType type : c.above) Menu().mStack.push_back({type, kDialogMessage, ""});
    Command(kBtnExitMatch);
    EXPECT_EQ(Menu().Types(), kJustTheScreen) << "the views below the match stay";
    EXPECT_EQ(Menu().mLog, kLeftOnTop);
  }
}

TEST_F(LeavingTest, TheNextLevelAndTheRetryLeaveTheMatchForTheMenuToStartAnother) {
  Start(kGameTrainingGrenade);
  Menu().ShowDialog("", kDialogResult, kResultImageNone);
  Command(kBtnNext);
  EXPECT_EQ(Menu().Types(), kJustTheScreen);
  EXPECT_EQ(Menu().mLog, std::vector<std::string>({"exit on top", "next game", "match removed"}));

  Start(kGameTrainingGrenade);
  MenuLoading::mIsRety = false;
  mRun->Frame();
  BaseButton* retry = mRun->Match().GetButton(kBtnRetryLevel);
  ASSERT_TRUE(retry->IsShown());
  const float x = (retry->mLeft + retry->mRight) / 2.0f, y = (retry->mTop + retry->mBottom) / 2.0f;
  mRun->Match().MouseDown(x, y);
  mRun->Match().MouseUp(x, y);
  EXPECT_TRUE(MenuLoading::mIsRety) << "the loading dialog shows no tip";
  EXPECT_EQ(Menu().Types(), kJustTheScreen);
  EXPECT_EQ(Menu().mLog, std::vector<std::string>({"exit on top", "replay game", "match removed"}));
  MenuLoading::mIsRety = false;
}

TEST_F(LeavingTest, ThePauseMenuOpensTheSettingsAndTheHelpOverItself) {
  Start(kGame1PVs2P);
  mRun->Match().HandleButtonClick(kBtnPause);
  Command(kBtnPauseSettings);
  EXPECT_EQ(Menu().mStack.back().type, kViewOption);
  Menu().PopView(1);
  Command(kBtnPauseHelp);
  EXPECT_EQ(Menu().mStack.back().type, kViewHelp);
  Menu().PopView(1);
  Command(kBtnResume);
  EXPECT_TRUE(Menu().MatchOnTop());
}

}  // namespace
}  // namespace matchtest
