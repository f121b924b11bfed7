// A game killed at a random moment while it writes a large saved match, again and again, always
// leaves a file that the next start takes whole: the old record or the new one, never a mix.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/KillWhileSaving.h"
#include "support/Scratch.h"
#include "world/GameSave.h"

namespace {

// Some 200 KB of bricks, so that a save spends its time writing the file.
constexpr int kBricks = 8000;

// A match kept with every brick and the turn tick telling the number of the save.
bool KeepMatch(GameSave& save, int32_t generation) {
  save.ResetAll();
  save.SetGameInfo(8, "battle_01", 0);
  for (int i = 0; i < kBricks; ++i) save.AddLiveBrick({generation, i, 0, 0.0f, 0.0f, 0.0f});
  save.SetCurrentPlayer(-1, -1);
  save.SetTurnTick(generation);
  save.SetRestoringGame(true);
  return save.Save();
}

// Whether the file on disk is taken whole: every brick there, all from the same save.
::testing::AssertionResult ReadsWhole() {
  GameSave save;
  if (save.Load() != GameSave::LoadResult::kLoaded) return ::testing::AssertionFailure() << "not taken";
  if (save.GetLiveBricks().size() != static_cast<size_t>(kBricks))
    return ::testing::AssertionFailure() << save.GetLiveBricks().size() << " bricks";
  for (const BrickData& brick : save.GetLiveBricks())
    if (brick.col != save.GetTurnTick()) return ::testing::AssertionFailure() << "saves mixed";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(KillWhileSaving, TheSavedMatchAlwaysReadsWhole) {
  testsupport::ScratchDir dir;
  GameSave save;
  testsupport::KillWhileSavingRun run;
  run.save = [&save](int generation) { return KeepMatch(save, generation); };
  run.readsWhole = ReadsWhole;
  run.file = kGameSaveFile;
  run.folder = ".";
  run.slowDisk = true;  // encoding and checking eight thousand bricks takes longer than writing them
  EXPECT_TRUE(testsupport::KillWhileSaving(run));
}
