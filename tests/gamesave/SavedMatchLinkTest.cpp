// The game's record behind the menus' and the match manager's ways to the saved match, and the
// shutdown save of the match on the menu stack. The record is the game's own singleton, read
// from the working folder at its first use, so one test drives it from start to end.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/SavedMatchRecord.h"
#include "gamesave/SavedRecord.h"
#include "menus/SavedMatchStore.h"
#include "shell/SavedMatchLink.h"
#include "support/Scratch.h"
#include "ui/ViewBase.h"
#include "world/GameSave.h"
#include "world/NullMatch.h"

using namespace savetest;

namespace {

// The match view as the shutdown save finds it on the stack.
class MatchView : public ViewBase, public NullMatch, public RestorableMatch {
 public:
  MatchView() : ViewBase(kViewGamePlay, nullptr) {}
  bool CouldRestore() override { return restorable; }
  bool IsGameFinished() const override { return finished; }
  bool IsUnderway() const override { return true; }
  void CollectRestoreData(GameSave& save) override { save.SetTurnTick(1234); }
  const TreasureManager* GetTreasureManager() const override { return nullptr; }
  void NetworkGameDisconnected(bool ending) override { disconnected += ending ? 1 : 100; }

  bool restorable = true;
  bool finished = false;
  int disconnected = 0;
};

GameSaveData FileRecord() {
  GameSaveData data;
  EXPECT_TRUE(DecodeGameSave(testsupport::ReadFileBytes(kGameSaveFile), data));
  return data;
}

}  // namespace

TEST(SavedMatchLink, TheMenusAndTheMatchManagerShareTheGamesRecord) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, SmallMatchBytes());
  InstallSavedMatch();
  SavedMatchStore* menus = GetSavedMatchStore();
  SavedMatchRecord* manager = GetSavedMatchRecord();

  // Continue: what the saved match was.
  ASSERT_TRUE(menus->IsRestoringGame());
  GameType type = 0;
  std::string name;
  int index = 0;
  menus->GetGameInfo(type, name, index);
  EXPECT_EQ(type, 8);
  EXPECT_EQ(name, "ab");
  EXPECT_EQ(index, 3);
  menus->SetGameInfo(type, name, index);
  EXPECT_TRUE(manager->IsRestoringGame());

  // The match is running again.
  manager->RestoreDone();
  manager->Save();
  EXPECT_FALSE(menus->IsRestoringGame());
  EXPECT_FALSE(FileRecord().restoring);

  // Closing the game while it runs keeps it.
  MatchView match;
  EXPECT_TRUE(SaveOrLeaveMatch(&match));
  EXPECT_TRUE(menus->IsRestoringGame());
  EXPECT_EQ(FileRecord().turnTick, 1234);
  EXPECT_EQ(match.disconnected, 0);

  // A finished one is not kept, and one of another kind is told that the game leaves it.
  menus->ResetAll();
  menus->Save();
  match.finished = true;
  EXPECT_TRUE(SaveOrLeaveMatch(&match));
  EXPECT_FALSE(FileRecord().restoring);
  match.restorable = false;
  EXPECT_TRUE(SaveOrLeaveMatch(&match));
  EXPECT_FALSE(FileRecord().restoring);
  EXPECT_EQ(match.disconnected, 1);

  // A running match that cannot be written says so, for the window's last box.
  match.restorable = true;
  match.finished = false;
  std::filesystem::remove(kGameSaveFile);
  std::filesystem::create_directory(kGameSaveFile);
  EXPECT_FALSE(SaveOrLeaveMatch(&match));
  std::filesystem::remove(kGameSaveFile);

  UninstallSavedMatch();
  EXPECT_NE(GetSavedMatchStore(), menus);
  EXPECT_NE(GetSavedMatchRecord(), manager);
}
