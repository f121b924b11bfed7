#pragma once
// Kills a game with SIGKILL at random moments while it saves a file, again and again, and checks
// after each kill that the file on disk still reads whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testsupport {

struct KillWhileSavingRun {
  // The game's side, in a child process: writes save number generation (1, 2, ...) of the file,
  // false when the save failed.
  std::function<bool(int generation)> save;
  // Whether the file on disk reads whole: the old save or the new one, never a mix.
  std::function<::testing::AssertionResult()> readsWhole;
  // The file, and the folder where its temporary files are made.
  std::string file;
  std::string folder;
  int rounds = 30;
  // The game's disk takes every write in small pieces with a pause before each, so that a save
  // whose own work is large beside its bytes still spends a good share of its time writing.
  bool slowDisk = false;
};

// Each round starts the game, lets it save once, kills it anywhere within its next few saves
// and checks the file. Also fails when no kill landed in the middle of a write (no temporary
// file was left behind) or when the file was moved aside as damaged.
::testing::AssertionResult KillWhileSaving(const KillWhileSavingRun& run);

}  // namespace testsupport
