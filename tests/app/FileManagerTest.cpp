/*
 * Checks how playground names, file names and folders map onto one another, and how playgrounds
 * are listed, found, deleted and given their folders. The first three tests need no disk. The
 * others declare a ScratchDir before calling FileManager, because the folder names are relative
 * and must resolve inside it. Two rules run through the disk tests: folders are probed in a fixed
 * order with the first hit winning, and a name must pass IsSafePlaygroundName before it leads to a
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FileManager.h"
#include "support/Scratch.h"

using Names = std::vector<std::string>;

TEST(PlaygroundNameRule, AcceptsOnlyShortPlainNames) {
  struct Case { std::string name; bool safe; };
  // The limit is 79 characters. A single dot is fine even in front, but two in a row are refused
  // anywhere, as are both slashes, control characters and bytes outside ASCII. The NUL case passes
  // its length of 5 explicitly; built from the bare literal, the string would end at "nul" and be
  // an acceptable name.
  const Case cases[] = {
      {"a", true},
      {"arcade_01", true},
      {"My Level-2.v3", true},
      {"AZaz09 _-.", true},
      {std::string(79, 'x'), true},
      {std::string(80, 'x'), false},
      {"", false},
      {"..", false},
      {"a..b", false},
      {".hidden", true},
      {"../1player_playground/x", false},
      {"a/b", false},
      {"a\\b", false},
      {"name@host", true},  // the file-name keyboard offers '@'
      {"tab\there", false},
      {"new\nline", false},
      {std::string("nul\0x", 5), false},
      {"caf\xc3\xa9", false},
      {"semi;colon", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafePlaygroundName(c.name), c.safe) << "'" << c.name << "'";
}

TEST(FileManager, FoldersOfTheTenKinds) {
  // These names are also written out literally in the disk tests below, so renaming a folder means
  // changing those too. EXPECT_STREQ compares the text, not the pointers.
  EXPECT_STREQ(FileManager::Get1PlayerPlaygroundFolder(), "1player_playground");
  EXPECT_STREQ(FileManager::Get2PlayerPlaygroundFolder(), "2player_playground");
  EXPECT_STREQ(FileManager::GetInternetPlaygroundFolder(), "internet_playground");
  EXPECT_STREQ(FileManager::GetArcadePlaygroundFolder(), "arcade_playground");
  EXPECT_STREQ(FileManager::GetTrainingPlaygroundFolderGrenade(), "training_playground_grenade");
  EXPECT_STREQ(FileManager::GetTrainingPlaygroundFolderCannon(), "training_playground_cannon");
  EXPECT_STREQ(FileManager::GetTrainingPlaygroundFolderGun(), "training_playground_gun");
  EXPECT_STREQ(FileManager::GetTrainingPlaygroundFolderPricklyBall(), "training_playground_prickly_ball");
  EXPECT_STREQ(FileManager::GetTrainingPlaygroundFolderBanana(), "training_playground_banana");
  EXPECT_STREQ(FileManager::GetCustomPlaygroundFolder(), "custom_playground");
}

TEST(FileManager, FileNamesAndPlaygroundNames) {
  struct Case { const char* file; bool ok; const char* name; };
  // The name is what remains after cutting 11 characters in front and 4 behind, so
  // "playground_...xml" with its 17 characters leaves "..", which the name rule refuses.
  const Case cases[] = {
      {"playground_.xml", false, ""},           // 15 characters: an empty name
      {"playground_a.xml", true, "a"},          // 16 characters: one character
      {"playground_arcade_01.xml", true, "arcade_01"},
      {"PLAYGROUND_b.XML", true, "b"},          // prefix and extension are not compared
      {"short.xml", false, ""},
      {"playground_a@b.xml", true, "a@b"},
      {"playground_a;b.xml", false, ""},        // not a safe name
      {"playground_...xml", false, ""},
  };
  for (const Case& c : cases) {
    // A refused file name must leave the caller's string untouched, which the preset value makes
    // visible.
    std::string name = "unchanged";
    EXPECT_EQ(FileManager::FileNameToPlaygroundName(c.file, name), c.ok) << c.file;
    EXPECT_EQ(name, c.ok ? c.name : "unchanged") << c.file;
  }
}

TEST(FileManager, ListsFollowTheProbeOrderAndAreSortedWithinAFolder) {
  testsupport::ScratchDir dir;
  // Written out of order, so that the sorted result cannot come from the order of creation.
  dir.Write("arcade_playground/playground_arcade_02.xml", "x");
  dir.Write("arcade_playground/playground_arcade_01.xml", "x");
  dir.Write("arcade_playground/playground_arcade_10.xml", "x");
  dir.Write("training_playground_grenade/playground_grenade_01.xml", "x");
  dir.Write("training_playground_grenade/playground_Grenade_02.xml", "x");  // capitals sort first
  dir.Write("training_playground_grenade/x.xml", "x");                       // no prefix
  dir.Write("training_playground_grenade/playground_a.txt", "x");            // wrong extension
  dir.Write("training_playground_grenade/playground_.xml", "x");             // empty name
  dir.Write("training_playground_grenade/playground_dir.xml/inner", "x");    // a folder, not a file
  dir.Write("training_playground_grenade/playground_bad;name.xml", "x");
  dir.Write("1player_playground/playground_same.xml", "x");
  dir.Write("custom_playground/playground_same.xml", "x");

  // The old entry must vanish, since the call replaces the list instead of appending. Arcade names
  // come first although the grenade flag is written first: the flags only select folders, the
  // probe order arranges them.
  Names list = {"left over"};
  FileManager::GetPlaygroundList(list, kPlaygroundFileTrainingGrenade | kPlaygroundFileArcade);
  EXPECT_EQ(list, (Names{"arcade_01", "arcade_02", "arcade_10", "Grenade_02", "grenade_01"}));

  FileManager::GetPlaygroundList(list, kPlaygroundFile1Player | kPlaygroundFileCustom);
  EXPECT_EQ(list, (Names{"same", "same"}));  // listed once per folder

  FileManager::GetPlaygroundList(list, kPlaygroundFileInternet);  // the folder is missing
  EXPECT_TRUE(list.empty());

  Names files;
  // The raw file list already drops wrong prefixes, wrong extensions and folders, but keeps files
  // whose names are empty or unsafe; those go only when names are made from it. The order is by
  // byte: '.' before 'G' before 'b' before 'g'.
  FileManager::GetPlaygroundFileListUnderFolder(files, "training_playground_grenade");
  EXPECT_EQ(files, (Names{"playground_.xml", "playground_Grenade_02.xml", "playground_bad;name.xml",
                          "playground_grenade_01.xml"}));
}

TEST(FileManager, PlaygroundsAreFoundInTheFirstFolderThatHoldsThem) {
  testsupport::ScratchDir dir;
  dir.Write("1player_playground/playground_hills.xml", "x");
  dir.Write("custom_playground/playground_hills.xml", "x");
  dir.Write("custom_playground/playground_mine.xml", "x");
  dir.Write("arcade_playground/playground_tower.xml", "x");
  dir.Write("training_playground_gun/playground_tower.xml", "x");

  int kind = -1;
  EXPECT_TRUE(FileManager::PlaygroundExist("hills", kind));
  EXPECT_EQ(kind, kPlaygroundFile1Player);
  EXPECT_TRUE(FileManager::PlaygroundExist("tower", kind));
  EXPECT_EQ(kind, kPlaygroundFileArcade);  // arcade is probed before the trainings
  EXPECT_TRUE(FileManager::PlaygroundExist("mine", kind));
  EXPECT_EQ(kind, kPlaygroundFileCustom);
  EXPECT_FALSE(FileManager::PlaygroundExist("Hills", kind));  // exact case
  // A failed search resets the kind to 0, so the custom kind found just before does not linger.
  EXPECT_EQ(kind, 0);
  EXPECT_FALSE(FileManager::PlaygroundExist("../custom_playground/playground_mine", kind));
  EXPECT_TRUE(FileManager::FileExist("custom_playground", "playground_mine.xml"));
  EXPECT_FALSE(FileManager::FileExist("custom_playground", "playground_none.xml"));

  struct Case { const char* name; bool ok; const char* file; const char* folder; };
  // An existing playground resolves to the folder it is found in, and an unknown but safe name to
  // the custom folder, where a new one is saved.
  const Case cases[] = {
      {"hills", true, "playground_hills.xml", "1player_playground"},  // a saved copy goes there too
      {"tower", true, "playground_tower.xml", "arcade_playground"},
      {"brand new", true, "playground_brand new.xml", "custom_playground"},
      {"../../etc/passwd", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    // Unlike FileNameToPlaygroundName, a refusal here clears both outputs, hence the non-empty
    // presets.
    std::string file = "x", folder = "y";
    EXPECT_EQ(FileManager::PlaygroundNameToFileName(c.name, file, folder), c.ok) << c.name;
    EXPECT_EQ(file, c.file) << c.name;
    EXPECT_EQ(folder, c.folder) << c.name;
  }
}

TEST(FileManager, DeletingRemovesTheFileThePlaygroundIsFoundIn) {
  testsupport::ScratchDir dir;
  dir.Write("1player_playground/playground_hills.xml", "x");
  dir.Write("custom_playground/playground_hills.xml", "x");
  // Writing "inner" turns playground_folder.xml into a directory that bears a valid playground
  // file name.
  dir.Write("custom_playground/playground_folder.xml/inner", "x");
  dir.Write("outside.xml", "keep");

  EXPECT_TRUE(FileManager::DeletePlayground("hills"));
  EXPECT_FALSE(dir.Exists("1player_playground/playground_hills.xml"));
  EXPECT_TRUE(dir.Exists("custom_playground/playground_hills.xml"));
  // With the first copy gone, the same name now resolves to the custom one, so each call removes a
  // single file.
  EXPECT_TRUE(FileManager::DeletePlayground("hills"));
  EXPECT_FALSE(dir.Exists("custom_playground/playground_hills.xml"));
  EXPECT_FALSE(FileManager::DeletePlayground("hills"));    // exists nowhere any more
  EXPECT_FALSE(FileManager::DeletePlayground("folder"));   // a folder is never removed
  EXPECT_TRUE(dir.Exists("custom_playground/playground_folder.xml/inner"));
  EXPECT_FALSE(FileManager::DeletePlayground("../outside"));
  EXPECT_TRUE(dir.Exists("outside.xml"));
}

TEST(FileManager, StartUpCreatesTheFoldersTheGameWritesInto) {
  testsupport::ScratchDir dir;
  // An existing profile folder must survive with its contents.
  dir.Write("profile/profile.xml", "kept");
  EXPECT_TRUE(FileManager::CreateMissingFolders());
  EXPECT_TRUE(dir.Exists("custom_playground"));
  EXPECT_EQ(dir.Read("profile/profile.xml"), "kept");
  EXPECT_TRUE(FileManager::CreateMissingFolders());  // already there
}

TEST(FileManager, StartUpReportsAFolderThatCannotBeMade) {
  testsupport::ScratchDir dir;
  // A plain file occupies the folder's name, so the folder cannot be created. The call reports
  // failure, yet still makes the profile folder.
  dir.Write("custom_playground", "a file in the way");
  EXPECT_FALSE(FileManager::CreateMissingFolders());
  EXPECT_TRUE(dir.Exists("profile"));
}
