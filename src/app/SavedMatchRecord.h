#pragma once
// What the match set-up asks of the saved match (the interrupted local match kept in
// "gamesave.dat"): whether it is being continued, forgetting it, marking a continued match as
// restored, and writing the record. The saved-match record installs itself here; until then
// there is no saved match and nothing is written.
class SavedMatchRecord {
 public:
  virtual ~SavedMatchRecord() {}
  // The match being set up continues the saved one.
  virtual bool IsRestoringGame() { return false; }
  // Forgets the saved match (the record then holds none).
  virtual void ResetAll() {}
  // The continued match is running again; it is no longer being restored.
  virtual void RestoreDone() {}
  // Writes the record.
  virtual void Save() {}
};

// Never null (a record that holds nothing until the saved-match record installs its own).
SavedMatchRecord* GetSavedMatchRecord();
// Installs a record (not owned); null puts the empty one back.
void SetSavedMatchRecord(SavedMatchRecord* record);
