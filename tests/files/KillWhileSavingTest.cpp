// A game killed at a random moment while it saves a large profile, again and again, always leaves
// a profile that the next start reads whole: the old one or the new one, never a mix.
#include <gtest/gtest.h>

#include <string>

#include "app/Profile.h"
#include "support/KillWhileSaving.h"
#include "support/Scratch.h"

namespace {

// Some 200 KB of profile in long values, so that a save spends its time writing the file.
constexpr int kKeys = 100;
constexpr size_t kValueBytes = 2000;

std::string Key(int i) { return "Key" + std::to_string(100 + i); }

// Every value telling the number of the save.
bool SaveProfile(Profile& profile, int generation) {
  const std::string value = std::to_string(generation) + std::string(kValueBytes, 'a' + generation % 26);
  for (int i = 0; i < kKeys; ++i) profile.SetProperty(Key(i), value);
  return profile.SaveProfile();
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

}  // namespace

TEST(KillWhileSaving, TheProfileAlwaysReadsWhole) {
  testsupport::ScratchDir dir;
  Profile profile;
  testsupport::KillWhileSavingRun run;
  run.save = [&profile](int generation) { return SaveProfile(profile, generation); };
  run.readsWhole = ReadsWhole;
  run.file = "profile/profile.xml";
  run.folder = "profile";
  EXPECT_TRUE(testsupport::KillWhileSaving(run));
}
