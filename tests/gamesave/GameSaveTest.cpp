// The saved-match record: its exact bytes, reading it back, the file's life (a new installation,
// an old version, an unwritable file) and the operations the menus and the match use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/AtomicFile.h"
#include "support/Scratch.h"
#include "gamesave/SavedRecord.h"
#include "world/GameSave.h"
#include "world/NullMatch.h"

using namespace savetest;

TEST(GameSaveBytes, ASmallMatchIsWrittenExactly) {
  const std::string bytes = EncodeGameSave(SmallMatch());
  // A wrong length ends the test here, since the at:: offsets that the other tests patch by would
  // then no longer match what is written.
  ASSERT_EQ(bytes.size(), at::kEnd);
  EXPECT_EQ(bytes, SmallMatchBytes());
}

// Reading starts from SmallMatchBytes and not from the encoder's output, so two fields swapped
// alike in writer and reader do not cancel out.
TEST(GameSaveBytes, ASmallMatchReadsBackEqual) {
  GameSaveData read;
  ASSERT_TRUE(DecodeGameSave(SmallMatchBytes(), read));
  EXPECT_EQ(read, SmallMatch());
}

// FreshBytes is also what the file tests expect on disk after a missing or refused file, so those
// tests rest on this comparison.
TEST(GameSaveBytes, TheEmptyRecordIsSixtyNineBytes) {
  GameSave save;
  save.ResetAll();
  EXPECT_EQ(EncodeGameSave(save.Data()), FreshBytes());
}

TEST(GameSaveBytes, ThePositionOnlyByteIsClearedOnReading) {
  std::string bytes = SmallMatchBytes();
  // Unlike a facing flag of 2, which refuses the file, a set position-only byte is accepted and
  // read as 0; the rest of the record comes through unchanged.
  bytes[at::kCharacterPositionOnly] = 1;
  GameSaveData read;
  ASSERT_TRUE(DecodeGameSave(bytes, read));
  EXPECT_EQ(read.characterSyncInfos.at(0).mPositionOnly, 0);
  EXPECT_EQ(read, SmallMatch());
}

TEST(GameSaveBytes, CountsBelowZeroAreEmptyLists) {
  GameSaveData data = SmallMatch();
  // The list has to be empty before its count is changed: an entry left behind a negative count
  // would be read as the next fields, and the file would be refused. The bytes fe ff ff ff are -2,
  // least significant first.
  data.destroyedBricks.clear();
  std::string bytes = EncodeGameSave(data);
  bytes.replace(at::kDestroyedCount, 4, Hex("fe ff ff ff"));
  GameSaveData read;
  ASSERT_TRUE(DecodeGameSave(bytes, read));
  EXPECT_EQ(read, data);
}

TEST(GameSaveBytes, ANameOfSeventyNineCharactersSurvives) {
  testsupport::ScratchDir dir;
  const std::string name(79, 'n');
  GameSave save;
  save.SetGameInfo(9, name, 4);
  save.SetRestoringGame(true);
  // This record has no sides, so the current side must be -1. An index from 0 up would lie beyond
  // the sides, and Save refuses a record that would not read back.
  save.SetCurrentPlayer(-1, -1);
  ASSERT_TRUE(save.Save());
  GameSave again;
  ASSERT_EQ(again.Load(), GameSave::LoadResult::kLoaded);
  EXPECT_EQ(again.GetPlaygroundName(), name);
  EXPECT_TRUE(again.IsRestoringGame());
  EXPECT_EQ(again.GetGameType(), 9);
  EXPECT_EQ(again.GetMenuIndex(), 4);
}

// The cut happens when the name is set, not when it is written: 100 characters become 79, which
// leaves room for the terminator, so a long name cannot make a later Save fail.
TEST(GameSaveBytes, ALongerNameIsCutToTheField) {
  GameSave save;
  save.SetGameInfo(9, std::string(100, 'n'), 0);
  EXPECT_EQ(save.GetPlaygroundName(), std::string(79, 'n'));
}

// Load itself writes the empty record when there is no file, and reports kMissing so that a caller
// can tell this from a file that was moved aside.
TEST(GameSaveFile, ANewInstallationWritesTheEmptyRecord) {
  testsupport::ScratchDir dir;
  GameSave save;
  save.ResetAll();
  EXPECT_EQ(save.Load(), GameSave::LoadResult::kMissing);
  EXPECT_FALSE(save.IsRestoringGame());
  EXPECT_EQ(dir.Read(kGameSaveFile), FreshBytes());
}

TEST(GameSaveFile, AWholeFileIsTakenAndLeftAlone) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, SmallMatchBytes());
  GameSave save;
  EXPECT_EQ(save.Load(), GameSave::LoadResult::kLoaded);
  EXPECT_EQ(save.Data(), SmallMatch());
  EXPECT_TRUE(save.IsRestoringGame());
  EXPECT_EQ(dir.Read(kGameSaveFile), SmallMatchBytes());
}

// An old version is not destroyed: it is kept aside, and the empty record of this version takes
// its place.
TEST(GameSaveFile, VersionFortyIsMovedAsideAndReplaced) {
  testsupport::ScratchDir dir;
  std::string old = SmallMatchBytes();
  // Changing the lowest byte is enough, because the version is stored least significant byte first
  // and the small match's number fits in that byte.
  old[at::kVersion] = 40;
  dir.Write(kGameSaveFile, old);
  GameSave save;
  EXPECT_EQ(save.Load(), GameSave::LoadResult::kMovedAside);
  EXPECT_FALSE(save.IsRestoringGame());
  EXPECT_TRUE(save.Data().liveBricks.empty());
  EXPECT_EQ(dir.Read(std::string(kGameSaveFile) + ".damaged"), old);
  EXPECT_EQ(dir.Read(kGameSaveFile), FreshBytes());
}

TEST(GameSaveFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, "first");
  // Each Load leaves an empty record under the game's file name, which the next Write replaces.
  // The first file therefore still holds ".damaged" when the second is refused.
  GameSave().Load();
  dir.Write(kGameSaveFile, "second");
  GameSave().Load();
  EXPECT_EQ(dir.Read(std::string(kGameSaveFile) + ".damaged"), "first");
  EXPECT_EQ(dir.Read(std::string(kGameSaveFile) + ".damaged-2"), "second");
}

TEST(GameSaveFile, AFolderInThePlaceOfTheFileIsMovedAside) {
  testsupport::ScratchDir dir;
  // Writing a file below the game's file name makes that name a folder. Load has to move it away
  // whole, with the file inside it, before a record can be written there.
  dir.Write(std::string(kGameSaveFile) + "/inside", "x");
  GameSave save;
  EXPECT_EQ(save.Load(), GameSave::LoadResult::kMovedAside);
  EXPECT_EQ(dir.Read(kGameSaveFile), FreshBytes());
  EXPECT_TRUE(dir.Exists(std::string(kGameSaveFile) + ".damaged/inside"));
}

namespace {

// The real calls, except that renaming the temporary file into place fails.
class FailingRename : public FileSystemCalls {
 public:
  // The constructor installs the object and remembers the calls that were set before; the
  // destructor puts those back, also when a test returns early. Several of these must end in the
  // reverse order of their creation.
  FailingRename() { mPrevious = SetFileSystemCalls(this); }
  ~FailingRename() override { SetFileSystemCalls(mPrevious); }
  int Rename(const char*, const char*) override { return -1; }

 private:
  FileSystemCalls* mPrevious = nullptr;
};

}  // namespace

TEST(GameSaveFile, AFailedSaveSaysSoAndKeepsTheOldFile) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, SmallMatchBytes());
  GameSave save;
  save.ResetAll();
  {
    // The inner scope puts the real calls back before the file is read again. The new bytes
    // reached only the temporary file, so the old record must still be there in full.
    FailingRename failing;
    EXPECT_FALSE(save.Save());
  }
  EXPECT_EQ(dir.Read(kGameSaveFile), SmallMatchBytes());
  EXPECT_FALSE(GameSave("no_such_folder/gamesave.dat").Save());
}

// What the next start would refuse is refused now, and the file keeps what it held.
TEST(GameSaveFile, ARecordThatWouldNotReadBackIsNotWritten) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, SmallMatchBytes());
  GameSave save;
  // AddLiveBrick accepts the NaN without complaint; the record is checked in Save. The training
  // match below fails for another reason: game type 1 is refused together with the restoring flag.
  save.AddLiveBrick({0, 0, 0, std::nanf(""), 0.0f, 0.0f});
  EXPECT_FALSE(save.Save());
  GameSave training;
  training.SetGameInfo(1, "grenade_01", 0);
  training.SetRestoringGame(true);
  EXPECT_FALSE(training.Save());
  EXPECT_EQ(dir.Read(kGameSaveFile), SmallMatchBytes());
}

TEST(GameSaveRecord, ResetAllKeepsTheSingleValues) {
  testsupport::ScratchDir dir;
  dir.Write(kGameSaveFile, SmallMatchBytes());
  GameSave save;
  ASSERT_EQ(save.Load(), GameSave::LoadResult::kLoaded);
  save.ResetAll();
  // The expected record is the small match less what ResetAll clears. Every field not named here,
  // such as the check point or the treasure seed, must therefore survive the reset.
  GameSaveData expected = SmallMatch();
  expected.restoring = false;
  expected.playgroundName.clear();
  expected.liveBricks.clear();
  expected.destroyedBricks.clear();
  expected.characterSyncInfos.clear();
  expected.playerSyncInfos.clear();
  expected.treasure.treasureMap.clear();
  expected.bullets.clear();
  EXPECT_EQ(save.Data(), expected);
}

TEST(GameSaveRecord, RestoreDoneKeepsWhatMustNotComeBack) {
  testsupport::ScratchDir dir;
  GameSave save;
  save.SetGameInfo(6, "arcade_01", 0);
  save.AddLiveBrick({1, 1, 0, 0.32f, 0.32f, 0.0f});
  save.AddDestroyedBrick(5, 6);
  // Of these two projectiles, RestoreDone drops the live grenade and keeps the destroyed weapon
  // box, just as it drops the live brick and keeps the broken one.
  save.AddBullet({kBulletGrenade, 1.0f, 2.0f, 0.0f, false, 0.0f, 0.0f, 0.0f});
  save.AddBullet({kBulletWeaponBox22, 3.0f, 4.0f, 0.0f, true, 0.0f, 0.0f, 0.0f});
  TreasureData treasure;
  treasure.treasureMap[2].push_back(TreasureFireDefine());
  // Despite its name, GetTreasureData takes the plan into the record; SetTreasureData is the call
  // that fills the caller's object.
  save.GetTreasureData(treasure);
  save.SetRestoringGame(true);
  save.RestoreDone();
  ASSERT_TRUE(save.Save());

  GameSave again;
  ASSERT_EQ(again.Load(), GameSave::LoadResult::kLoaded);
  EXPECT_FALSE(again.IsRestoringGame());
  EXPECT_TRUE(again.GetLiveBricks().empty());
  EXPECT_TRUE(again.Data().treasure.treasureMap.empty());
  ASSERT_EQ(again.GetDestroyedBricks().size(), 1u);
  EXPECT_EQ(again.GetDestroyedBricks()[0], (BrickCell{5, 6}));
  ASSERT_EQ(again.GetBulletCount(), 1u);
  BulletData box;
  ASSERT_TRUE(again.GetBulletInfo(0, box));
  EXPECT_EQ(box.type, kBulletWeaponBox22);
  EXPECT_TRUE(box.destroyed);
  // An index past the last projectile is answered with false, so callers can ask without checking
  // the count first.
  EXPECT_FALSE(again.GetBulletInfo(1, box));
}

TEST(GameSaveRecord, NoCurrentSideIsWrittenAsMinusOne) {
  GameSave save;
  // A real pair is set first so that the -1 has something to replace. The character given with
  // side -1 is not kept: 2 becomes -1 as well.
  save.SetCurrentPlayer(1, 2);
  save.SetCurrentPlayer(-1, 2);
  EXPECT_FALSE(save.HasCurrentPlayer());
  EXPECT_EQ(save.GetCurrentPlayerIndex(), -1);
  EXPECT_EQ(save.GetCurrentCharacterIndex(), -1);
  const std::string bytes = EncodeGameSave(save.Data());
  // The side and the character start 16 bytes before the end of the record, four bytes each, and
  // eight more bytes follow them.
  EXPECT_EQ(bytes.substr(bytes.size() - 16, 8), Hex("ff ff ff ff ff ff ff ff"));
}

// A replay or the next level starts a new match: the broken bricks and the boxes taken in the
// one before must not be removed from it when it is continued. The match being continued keeps
// them.
TEST(GameSaveRecord, ANewMatchStartsWithAnEmptyRecord) {
  GameSave save;
  save.SetGameInfo(6, "arcade_01", 0);
  save.AddDestroyedBrick(5, 6);
  save.AddBullet({kBulletWeaponBox22, 3.0f, 4.0f, 0.0f, true, 0.0f, 0.0f, 0.0f});
  save.SetGameInfo(6, "arcade_02", 1);
  EXPECT_TRUE(save.GetDestroyedBricks().empty());
  EXPECT_EQ(save.GetBulletCount(), 0u);

  // The brick is added again because the SetGameInfo above emptied the list. With the restoring
  // flag set, the same call now has to leave it in place.
  save.AddDestroyedBrick(5, 6);
  save.SetRestoringGame(true);
  save.SetGameInfo(6, "arcade_02", 1);
  EXPECT_EQ(save.GetDestroyedBricks().size(), 1u);
  EXPECT_TRUE(save.IsRestoringGame());
}

TEST(GameSaveRecord, TheTreasurePlanGoesInAndComesBack) {
  GameSave save;
  TreasureData plan;
  plan.seed = 9;
  plan.currentRandom = 10;
  plan.nextIndex = 3;
  plan.treasureMap[4].push_back(TreasureFireDefine());
  save.GetTreasureData(plan);
  TreasureData back;
  // The target already holds an entry under another key, 7. SetTreasureData must replace the map
  // and not merge into it, or the last comparison fails.
  back.treasureMap[7].push_back(TreasureFireDefine());
  save.SetTreasureData(back);
  EXPECT_EQ(back.seed, 9u);
  EXPECT_EQ(back.currentRandom, 10u);
  EXPECT_EQ(back.nextIndex, 3);
  EXPECT_EQ(back.treasureMap, plan.treasureMap);
}

namespace {

// A running match with one side of one character, its state put in by CollectRestoreData.
class RunningMatch : public NullMatch, public RestorableMatch {
 public:
  bool CouldRestore() override { return restorable; }
  bool IsGameFinished() const override { return finished; }
  bool IsUnderway() const override { return underway; }
  // The brick and the projectile are appended, so KeepRunningMatch has to empty those lists before
  // it calls this again. Side 0 and character 0 are valid because the two sync functions below
  // deliver one of each.
  void CollectRestoreData(GameSave& save) override {
    ++collected;
    save.AddLiveBrick({1, 2, 0, 0.32f, 0.64f, 0.0f});
    save.SetCheckPointIndex(1);
    save.SetCurrentPlayer(0, 0);
    save.SetTurnTick(300);
    save.AddBullet({kBulletGrenade, 1.0f, 1.0f, 0.0f, false, 0.0f, 0.0f, 0.0f});
  }
  const TreasureManager* GetTreasureManager() const override { return &treasure; }
  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& infos) override { infos.push_back(PlayerSyncInfo()); }
  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& infos) override {
    infos.push_back(CharacterSyncInfo());
  }

  // The defaults describe a match that can be kept; a test changes one of them to see it turned
  // down.
  bool restorable = true;
  bool finished = false;
  bool underway = true;
  int collected = 0;
  TreasureManager treasure;
};

}  // namespace

TEST(KeepRunningMatch, ARunningLocalMatchIsWrittenToBeContinued) {
  testsupport::ScratchDir dir;
  RunningMatch match;
  TreasureData plan;
  plan.seed = 77;
  match.treasure.SetTreasureData(plan);
  GameSave save;
  save.SetGameInfo(8, "battle_01", 2);
  // The match does not report this brick when its state is collected, so it must outlast both
  // calls, while the collected brick and projectile must still be there once and not twice. The
  // seed 77 arrives by way of the treasure manager.
  save.AddDestroyedBrick(3, 3);
  ASSERT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kSaved);
  // Kept twice (left, then the game closed): still one state of the match.
  ASSERT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kSaved);

  GameSave again;
  ASSERT_EQ(again.Load(), GameSave::LoadResult::kLoaded);
  EXPECT_TRUE(again.IsRestoringGame());
  EXPECT_EQ(again.GetPlaygroundName(), "battle_01");
  EXPECT_EQ(again.GetLiveBricks().size(), 1u);
  EXPECT_EQ(again.GetDestroyedBricks().size(), 1u);
  EXPECT_EQ(again.GetBulletCount(), 1u);
  EXPECT_EQ(again.GetPlayerSyncInfos().size(), 1u);
  EXPECT_EQ(again.GetCharacterSyncInfos().size(), 1u);
  EXPECT_EQ(again.Data().treasure.seed, 77u);
  EXPECT_EQ(again.GetTurnTick(), 300);
  EXPECT_EQ(again.GetCheckPointIndex(), 1);
}

TEST(KeepRunningMatch, AFinishedMatchOrAnotherKindIsNotKept) {
  testsupport::ScratchDir dir;
  RunningMatch match;
  GameSave save;
  save.SetGameInfo(8, "battle_01", 2);
  match.finished = true;
  EXPECT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kNotKept);
  // Finished goes back to false so that the second refusal comes from restorable alone. The count
  // of 0 below shows that neither attempt asked the match for its state.
  match.finished = false;
  match.restorable = false;
  EXPECT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kNotKept);
  EXPECT_EQ(match.collected, 0);
  EXPECT_FALSE(save.IsRestoringGame());
  EXPECT_FALSE(dir.Exists(kGameSaveFile));
}

// Closing the game while a continued match still loads: the saved state it waits for stays.
TEST(KeepRunningMatch, AMatchBeforeItsFirstTurnLeavesTheRecordAsItIs) {
  testsupport::ScratchDir dir;
  RunningMatch match;
  GameSave save;
  save.SetGameInfo(8, "battle_01", 2);
  ASSERT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kSaved);
  // This has to be a copy: a reference would follow later changes to the record and compare equal
  // to itself. The count staying at 1 shows that the second call collected nothing.
  const GameSaveData saved = save.Data();
  match.underway = false;
  EXPECT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kNotKept);
  EXPECT_EQ(match.collected, 1);
  EXPECT_EQ(save.Data(), saved);
}

TEST(KeepRunningMatch, AFailedWriteIsReported) {
  testsupport::ScratchDir dir;
  RunningMatch match;
  // The folder in this path does not exist, so the match passes every check and only the write
  // fails. The result is kSaveFailed, distinct from kNotKept, where nothing was to be written.
  GameSave save("no_such_folder/gamesave.dat");
  save.SetGameInfo(8, "battle_01", 2);
  EXPECT_EQ(KeepRunningMatch(match, match, save), KeepMatchResult::kSaveFailed);
}
