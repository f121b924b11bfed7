/*
 * Forwards two saved-match interfaces to the single GameSave record and decides at shutdown
 * whether a match is saved or left. Both interfaces are installed and removed together, and both
 * point at the same object, so they see the same record.
 */
#include "shell/SavedMatchLink.h"

#include <cstdio>

#include "app/IGameStateCallback.h"
#include "app/SavedMatchRecord.h"
#include "menus/SavedMatchStore.h"
#include "ui/ViewBase.h"
#include "world/GameSave.h"

namespace {

// One object behind both seams; every call goes to the record.
class SavedMatchLink : public SavedMatchRecord, public SavedMatchStore {
 public:
  bool IsRestoringGame() override { return GameSave::Instance()->IsRestoringGame(); }
  void ResetAll() override { GameSave::Instance()->ResetAll(); }
  void RestoreDone() override { GameSave::Instance()->RestoreDone(); }
  void Save() override { GameSave::Instance()->Save(); }
  void SetGameInfo(GameType gameType, const std::string& playgroundName, int chooseIndex) override {
    GameSave::Instance()->SetGameInfo(gameType, playgroundName, chooseIndex);
  }
  void GetGameInfo(GameType& gameType, std::string& playgroundName, int& chooseIndex) override {
    const GameSave* save = GameSave::Instance();
    gameType = save->GetGameType();
    playgroundName = save->GetPlaygroundName();
    chooseIndex = save->GetMenuIndex();
  }
};

// Lives as long as the program, so the installed pointers stay valid.
SavedMatchLink gLink;

}  // namespace

void InstallSavedMatch() {
  SetSavedMatchRecord(&gLink);
  SetSavedMatchStore(&gLink);
}

void UninstallSavedMatch() {
  SetSavedMatchRecord(nullptr);
  SetSavedMatchStore(nullptr);
}

bool SaveOrLeaveMatch(ViewBase* match) {
  // A view that is not a match has nothing to save and counts as success.
  auto* callback = dynamic_cast<IGameStateCallback*>(match);
  if (!callback) return true;
  auto* restorable = dynamic_cast<RestorableMatch*>(match);
  if (restorable && restorable->CouldRestore()) {
    GameSave* save = GameSave::Instance();
    // Only a failed write returns false; the other results of KeepRunningMatch let the shutdown go
    // on.
    if (KeepRunningMatch(*restorable, *callback, *save) != KeepMatchResult::kSaveFailed) return true;
    std::fprintf(stderr, "The running match could not be saved to %s.\n", save->Path().c_str());
    return false;
  }
  callback->NetworkGameDisconnected(true);
  return true;
}
