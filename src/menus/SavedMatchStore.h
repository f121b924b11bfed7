#pragma once
// The menus' one way to the saved match: whether one is waiting to be continued, what it was,
// and discarding it. The saved-match record installs itself here; while none is installed nothing is saved.
#include <string>

#include "ui/GameType.h"

class SavedMatchStore {
 public:
  virtual ~SavedMatchStore() {}
  // A match was interrupted and can be continued.
  virtual bool IsRestoringGame() { return false; }
  // Forgets the saved match, and writes the record.
  virtual void ResetAll() {}
  virtual void Save() {}
  // What the match being started is; a continued match reads these back.
  virtual void SetGameInfo(GameType, const std::string&, int) {}
  virtual void GetGameInfo(GameType& gameType, std::string& playgroundName, int& chooseIndex) {
    gameType = kGameCpuVsCpu;
    playgroundName.clear();
    chooseIndex = -1;
  }
};

// Never null (a store that holds nothing until the saved-match record installs its own).
SavedMatchStore* GetSavedMatchStore();
// Installs a store (not owned); null puts the empty one back.
void SetSavedMatchStore(SavedMatchStore* store);
