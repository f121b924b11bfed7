/*
 * Exercises the profile's store of keys and text values and the file behind it: typed reads that
 * fall back to a default, parsing, and saving to profile/profile.xml. Tests that touch the disk
 * make a ScratchDir first, because the paths are relative to the working folder. Failed saves are
 * provoked by replaced file calls, by a file or folder in the way and by permissions, and what was
 * on the disk must then still be there unchanged.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <cerrno>
#include <filesystem>

#include "app/Profile.h"
#include "engine/AtomicFile.h"
#include "support/Scratch.h"

namespace {
const char* const kPath = "profile/profile.xml";

std::string Saved(Profile& p) {
  std::string text;
  p.PropertiesToString(text);
  return text;
}

// The names in the profile folder besides the profile itself (temporary files, files moved aside).
std::vector<std::string> OtherFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code overload a missing folder gives an end iterator instead of an exception,
  // so the list is simply empty.
  for (const auto& entry : std::filesystem::directory_iterator("profile", ec))
    if (entry.path().filename() != "profile.xml") names.push_back(entry.path().filename().string());
  // Directory entries come in no particular order; sorting lets a test compare them with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// A disk with no room for a new file.
class FullDisk : public FileSystemCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override {
    // Only opens that may create a file fail, with the error a full disk gives. Opens of existing
    // files still go to the real call.
    if (flags & O_CREAT) {
      errno = ENOSPC;
      return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
  }
};
}  // namespace

TEST(Profile, WithoutAFileReadersGetTheirDefaultsAndTheSaveWritesThem) {
  testsupport::ScratchDir dir;
  Profile p;
  p.ReadProfile();
  // -7 is neither the default nor a stored value, so finding 1 afterwards shows that the read
  // wrote it even though it returned false.
  int sound = -7;
  EXPECT_FALSE(p.GetProperty("SoundIsOn", sound, 1));
  EXPECT_EQ(sound, 1);
  // The default passed here is 0, so the 1 that comes back can only be the stored entry.
  EXPECT_TRUE(p.GetProperty("SoundIsOn", sound, 0));  // stored by the first read
  EXPECT_EQ(sound, 1);
  EXPECT_FALSE(dir.Exists(kPath));  // reading never writes
  ASSERT_TRUE(p.SaveProfile());      // the folder is made on the way
  EXPECT_EQ(dir.Read(kPath),
            "<properties>\n"
            "    <property key=\"SoundIsOn\" value=\"1\" />\n"
            "</properties>\n");
  EXPECT_TRUE(OtherFiles().empty());
}

TEST(Profile, TheFileListsEveryKeyInByteOrderWithNumbersAndVolumesAsText) {
  testsupport::ScratchDir dir;
  Profile p;
  std::string name;
  // No such key exists yet, so this read is what puts PLAYER1 into the profile and later into the
  // file.
  p.GetProperty("PlayerName", name, "PLAYER1");
  p.SetProperty("network_game_score", -1);
  p.SetProperty("LastCreatedRoomName", std::string("ROOM A"));
  p.SetProperty("BattleServerPort", 80);
  p.SetPropertyFloat("SoundVolumn", 50.0f);
  p.SetPropertyFloat("MusicVolumn", 12.5f);
  p.SetProperty("Quote", std::string("a\"b<c>&d"));
  ASSERT_TRUE(p.SaveProfile());
  // Byte order places capitals before lower case: network_game_score comes after SoundVolumn
  // because 'n' is 110 and 'S' is 83. Floats are stored with six decimals, so 12.5 becomes
  // 12.500000.
  EXPECT_EQ(dir.Read(kPath),
            "<properties>\n"
            "    <property key=\"BattleServerPort\" value=\"80\" />\n"
            "    <property key=\"LastCreatedRoomName\" value=\"ROOM A\" />\n"
            "    <property key=\"MusicVolumn\" value=\"12.500000\" />\n"
            "    <property key=\"PlayerName\" value=\"PLAYER1\" />\n"
            // a value holding a double quote is printed in single quotes
            "    <property key=\"Quote\" value='a&quot;b&lt;c&gt;&amp;d' />\n"
            "    <property key=\"SoundVolumn\" value=\"50.000000\" />\n"
            "    <property key=\"network_game_score\" value=\"-1\" />\n"
            "</properties>\n");
  // What was written reads back the same, and saves to the same text again.
  Profile again;
  again.ReadProfile();
  EXPECT_EQ(again.Properties(), p.Properties());
  EXPECT_EQ(Saved(again), dir.Read(kPath));
}

TEST(Profile, AnEmptyProfileSavesAnEmptyRoot) {
  testsupport::ScratchDir dir;
  Profile p;
  ASSERT_TRUE(p.SaveProfile());
  EXPECT_EQ(dir.Read(kPath), "<properties />\n");
}

TEST(Profile, IntegersAreTheLeadingNumberOfTheStoredText) {
  struct Case { const char* stored; int expected; };
  // Leading blanks and a sign are accepted and reading stops at the first character that does not
  // fit, so "3.9" gives 3. Text without a leading number gives 0, and numbers too large for an int
  // are held at its limits.
  const Case cases[] = {
      {"12abc", 12}, {"abc", 0}, {"", 0}, {"-5", -5}, {"  +7", 7}, {"3.9", 3},
      {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    Profile p;
    p.SetProperty("k", std::string(c.stored));
    int value = 42;
    // True says that the key is stored, not that its text is a number: "abc" gives 0 here and not
    // the default 42.
    EXPECT_TRUE(p.GetProperty("k", value, 42));
    EXPECT_EQ(value, c.expected) << "'" << c.stored << "'";
  }
}

TEST(Profile, ParsingTakesAnyChildWithBothAttributes) {
  Profile p;
  // This key must be gone after the parse, which replaces the whole store rather than adding to
  // it.
  p.SetProperty("old", 1);
  p.ParseProperties(
      "<properties>"
      "<property key=\"a\" value=\"1\"/>"
      "<other key=\"b\" value=\"2\"/>"       // any element name
      "<property key=\"c\"/>"                // no value: skipped
      "<property value=\"4\"/>"              // no key: skipped
      "<property key=\"a\" value=\"5\"/>"    // a later duplicate wins
      "<property key=\"e\" value=\"\"/>"
      "</properties>");
  // "e" stays with its empty text, since an entry is skipped for a missing attribute but not for
  // an empty one.
  const std::map<std::string, std::string> expected = {{"a", "5"}, {"b", "2"}, {"e", ""}};
  EXPECT_EQ(p.Properties(), expected);
}

TEST(Profile, ADamagedOrForeignFileCountsAsMissing) {
  // The first three texts hold a complete entry with value 0. A reader that kept what it met
  // before the damage, or ignored the root's name, would return 0 below instead of the default 1.
  const char* cases[] = {
      "<properties><property key=\"SoundIsOn\" value=\"0\"/><property key=\"Arca",  // cut short
      "<properties><property key=\"SoundIsOn\" value=\"0\"/>",                       // root not closed
      "<settings><property key=\"SoundIsOn\" value=\"0\"/></settings>",
      "",
      "\xff\xfe garbage",
  };
  for (const char* text : cases) {
    testsupport::ScratchDir dir;
    dir.Write(kPath, text);
    Profile p;
    p.ReadProfile();
    int sound = 0;
    EXPECT_FALSE(p.GetProperty("SoundIsOn", sound, 1)) << text;
    EXPECT_EQ(sound, 1) << text;
    // The file is kept as it was under a name that says what it is; the defaults go in its place.
    EXPECT_FALSE(dir.Exists(kPath)) << text;
    EXPECT_EQ(dir.Read("profile/profile.xml.damaged"), text);
    // The save makes a new profile.xml and must not touch the copy that was moved aside.
    ASSERT_TRUE(p.SaveProfile());
    EXPECT_EQ(dir.Read("profile/profile.xml.damaged"), text);
  }
}

TEST(Profile, EveryUnreadableProfileIsKeptAndNoneIsOverwritten) {
  testsupport::ScratchDir dir;
  const char* damaged[] = {"<properties><property key=\"a\"", "<other/>", "<properties>"};
  for (const char* text : damaged) {
    // Replaces the readable profile saved in the previous round, so each round begins with a bad
    // file that needs a name not yet taken: first .damaged, then .damaged-2, then .damaged-3.
    dir.Write(kPath, text);
    Profile p;
    p.ReadProfile();
    ASSERT_TRUE(p.SaveProfile());
  }
  EXPECT_EQ(OtherFiles(), (std::vector<std::string>{"profile.xml.damaged", "profile.xml.damaged-2",
                                                     "profile.xml.damaged-3"}));
  EXPECT_EQ(dir.Read("profile/profile.xml.damaged"), damaged[0]);
  EXPECT_EQ(dir.Read("profile/profile.xml.damaged-2"), damaged[1]);
  EXPECT_EQ(dir.Read("profile/profile.xml.damaged-3"), damaged[2]);
  // A whole profile stays where it is.
  Profile whole;
  whole.ReadProfile();
  EXPECT_EQ(OtherFiles().size(), 3u);
}

TEST(Profile, AStaleTemporaryFileFromACrashChangesNothing) {
  testsupport::ScratchDir dir;
  dir.Write(kPath, "<properties><property key=\"PlayerName\" value=\"ANNA\"/></properties>");
  // Cut off mid-write, at the name this process tries first: the save takes another one.
  const std::string stale = TemporaryFileName(kPath, 0);
  dir.Write(stale, "<properties><property key=\"PlayerNa");
  Profile p;
  p.ReadProfile();
  std::string name;
  EXPECT_TRUE(p.GetProperty("PlayerName", name, "PLAYER1"));
  EXPECT_EQ(name, "ANNA");
  p.SetProperty("PlayerName", std::string("BERT"));
  ASSERT_TRUE(p.SaveProfile());
  EXPECT_EQ(dir.Read(stale), "<properties><property key=\"PlayerNa");
  // The one remaining file is the stale one: the save neither removed it nor left a temporary file
  // of its own.
  EXPECT_EQ(OtherFiles().size(), 1u);
  EXPECT_EQ(dir.Read(kPath),
            "<properties>\n    <property key=\"PlayerName\" value=\"BERT\" />\n</properties>\n");
}

TEST(Profile, AFailedSaveLeavesTheOldFileWhole) {
  const std::string old = "<properties>\n    <property key=\"ArcadeAccomplishedIndex\" value=\"4\" />\n</properties>\n";
  {
    // The temporary file cannot be made: the disk is full.
    testsupport::ScratchDir dir;
    dir.Write(kPath, old);
    Profile p;
    p.ReadProfile();
    p.SetProperty("ArcadeAccomplishedIndex", 5);
    FullDisk full;
    // The call returns the file calls in force until now. They must be put back straight after the
    // save, because full is a local object and the checks and tests that follow need the real
    // disk.
    FileSystemCalls* real = SetFileSystemCalls(&full);
    EXPECT_FALSE(p.SaveProfile());
    SetFileSystemCalls(real);
    EXPECT_EQ(dir.Read(kPath), old);
    EXPECT_TRUE(OtherFiles().empty());
    int index = 0;
    // The default of -1 would show up if the failed save had dropped the key from memory.
    p.GetProperty("ArcadeAccomplishedIndex", index, -1);
    EXPECT_EQ(index, 5);  // the value stays for this run
  }
  {
    // The file itself cannot be replaced: a folder sits where it should be.
    testsupport::ScratchDir dir;
    // This makes profile.xml a folder with something in it. A file cannot be renamed over a
    // folder, so the save has to fail, and the checks below want the folder untouched and no
    // temporary file left.
    dir.Write("profile/profile.xml/keep", "x");
    Profile p;
    p.SetProperty("SoundIsOn", 0);
    EXPECT_FALSE(p.SaveProfile());
    EXPECT_EQ(dir.Read("profile/profile.xml/keep"), "x");
    EXPECT_TRUE(OtherFiles().empty());
  }
  {
    // The folder cannot be made: a file is called "profile".
    testsupport::ScratchDir dir;
    dir.Write("profile", "not a folder");
    Profile p;
    p.SetProperty("SoundIsOn", 0);
    EXPECT_FALSE(p.SaveProfile());
    EXPECT_EQ(dir.Read("profile"), "not a folder");
  }
}

TEST(Profile, AReadOnlyFolderLeavesTheOldFileWhole) {
  testsupport::ScratchDir dir;
  const std::string old = "<properties />\n";
  dir.Write(kPath, old);
  // Mode 0555 takes away the right to create files in the folder, which a save through a temporary
  // file needs.
  ASSERT_EQ(chmod("profile", 0555), 0);
  // Root passes this check whatever the mode says, and the save would then succeed. The mode is
  // restored before the skip because GTEST_SKIP returns from the test at once.
  if (access("profile", W_OK) == 0) {
    chmod("profile", 0755);
    GTEST_SKIP() << "running with rights that ignore folder permissions";
  }
  Profile p;
  p.SetProperty("SoundIsOn", 0);
  EXPECT_FALSE(p.SaveProfile());
  // Deleting a file needs write permission on its folder, so this comes back before the scratch
  // folder goes out of scope.
  chmod("profile", 0755);
  EXPECT_EQ(dir.Read(kPath), old);
}

TEST(Profile, OrientationPreferencesAreStoredAndSaved) {
  testsupport::ScratchDir dir;
  // Nothing here calls SaveProfile: the setters themselves must bring the values to the disk,
  // where a separate Profile object finds them.
  OrientationManager::SetRightHand(true);
  OrientationManager::SetOrientationLeft(false);
  Profile check;
  check.ReadProfile();
  // The start values and the defaults below are the opposite of what was set, so neither can pass
  // for a stored value.
  int rightHand = 0, left = 1;
  EXPECT_TRUE(check.GetProperty("RightHand", rightHand, 0));
  EXPECT_TRUE(check.GetProperty("OrientationLeft", left, 1));
  EXPECT_EQ(rightHand, 1);
  EXPECT_EQ(left, 0);
}
