// A game killed at a random moment while it saves a large profile, again and again, always leaves
// a profile that the next start reads whole: the old one or the new one, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/Profile.h"
#include "support/Scratch.h"

namespace {

// Some 200 KB of profile in long values, so that a save spends its time writing the file.
constexpr int kKeys = 100;
constexpr size_t kValueBytes = 2000;
constexpr int kRounds = 30;

std::string Key(int i) { return "Key" + std::to_string(100 + i); }

// The game's side: saves the profile over and over, every value telling the number of the save,
// and reports how long the first save took once it is on the disk. Never returns.
[[noreturn]] void SaveForever(int readyPipe) {
  Profile profile;
  for (int generation = 1;; ++generation) {
    const auto start = std::chrono::steady_clock::now();
    const std::string value = std::to_string(generation) + std::string(kValueBytes, 'a' + generation % 26);
    for (int i = 0; i < kKeys; ++i) profile.SetProperty(Key(i), value);
    if (!profile.SaveProfile()) _exit(1);
    if (generation == 1) {
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
      const int64_t took = us.count();
      if (write(readyPipe, &took, sizeof took) != sizeof took) _exit(1);
    }
  }
}

// Whether the profile on disk reads whole: every key there, all from the same save.
::testing::AssertionResult ReadsWhole() {
  Profile profile;
  profile.ReadProfile();
  if (profile.Properties().size() != static_cast<size_t>(kKeys))
    return ::testing::AssertionFailure() << profile.Properties().size() << " keys";
  const std::string generation = profile.Properties().begin()->second;
  for (const auto& entry : profile.Properties())
    if (entry.second != generation) return ::testing::AssertionFailure() << "saves mixed";
  return ::testing::AssertionSuccess();
}

int CountTemporaryFiles() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("profile"))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
  return count;
}

}  // namespace

TEST(KillWhileSaving, TheProfileAlwaysReadsWhole) {
  testsupport::ScratchDir dir;
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveForever(ready[1]);
    int64_t saveUs = 0;
    ASSERT_EQ(read(ready[0], &saveUs, sizeof saveUs), static_cast<ssize_t>(sizeof saveUs)) << "the first save failed";
    close(ready[0]);
    close(ready[1]);
    // Anywhere within the next few saves.
    std::uniform_int_distribution<int64_t> wait(0, 3 * saveUs);
    usleep(static_cast<useconds_t>(wait(random)));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped on its own";
    ASSERT_TRUE(ReadsWhole()) << "round " << round << ", seed " << seed;
    ASSERT_FALSE(std::filesystem::exists("profile/profile.xml.damaged")) << "round " << round << ", seed " << seed;
  }
  // A kill that came in the middle of writing leaves its temporary file behind: the kills did
  // land while the file was being written, not only between saves.
  EXPECT_GT(CountTemporaryFiles(), 0) << "seed " << seed;
}
