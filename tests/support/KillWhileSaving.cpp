#include "support/KillWhileSaving.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/AtomicFile.h"

namespace testsupport {

namespace {

class SlowDisk : public FileSystemCalls {
 public:
  static constexpr size_t kPiece = 4096;
  static constexpr useconds_t kPauseUs = 100;
  ssize_t Write(int fd, const void* data, size_t size) override {
    usleep(kPauseUs);
    return FileSystemCalls::Write(fd, data, std::min(size, kPiece));
  }
};

// Saves over and over and reports how long the first save took once it is on the disk. Never
// returns.
[[noreturn]] void SaveForever(const KillWhileSavingRun& run, int readyPipe) {
  static SlowDisk slowDisk;
  if (run.slowDisk) SetFileSystemCalls(&slowDisk);
  for (int generation = 1;; ++generation) {
    const auto start = std::chrono::steady_clock::now();
    if (!run.save(generation)) _exit(1);
    if (generation == 1) {
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
      const int64_t took = us.count();
      if (write(readyPipe, &took, sizeof took) != sizeof took) _exit(1);
    }
  }
}

int CountTemporaryFiles(const std::string& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
  return count;
}

// One round: the game killed at a random moment within its next few saves.
::testing::AssertionResult KillOnce(const KillWhileSavingRun& run, std::mt19937& random) {
  int ready[2];
  if (pipe(ready) != 0) return ::testing::AssertionFailure() << "no pipe";
  const pid_t game = fork();
  if (game < 0) return ::testing::AssertionFailure() << "no fork";
  if (game == 0) SaveForever(run, ready[1]);
  int64_t saveUs = 0;
  const bool saved = read(ready[0], &saveUs, sizeof saveUs) == static_cast<ssize_t>(sizeof saveUs);
  close(ready[0]);
  close(ready[1]);
  if (saved) {
    std::uniform_int_distribution<int64_t> wait(0, 3 * saveUs);
    usleep(static_cast<useconds_t>(wait(random)));
  }
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  if (!saved) return ::testing::AssertionFailure() << "the first save failed";
  if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the game stopped on its own";
  ::testing::AssertionResult whole = run.readsWhole();
  if (whole && std::filesystem::exists(run.file + ".damaged")) return ::testing::AssertionFailure() << "moved aside";
  return whole;
}

}  // namespace

::testing::AssertionResult KillWhileSaving(const KillWhileSavingRun& run) {
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  for (int round = 0; round < run.rounds; ++round) {
    ::testing::AssertionResult result = KillOnce(run, random);
    if (!result) return result << " (round " << round << ", seed " << seed << ")";
  }
  // A kill that came in the middle of writing leaves its temporary file behind: the kills did
  // land while the file was being written, not only between saves.
  if (CountTemporaryFiles(run.folder) == 0)
    return ::testing::AssertionFailure() << "no kill landed while writing (seed " << seed << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
