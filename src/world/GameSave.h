#pragma once
// The saved match: a local match (arcade, computer against computer, one player against the
// computer, two players on one machine) that was still running when the game closed or when the
// player left it, kept in "gamesave.dat" in the working directory so that the menu can offer to
// continue it at the next start. GameSave holds the record in memory, reads the file at first
// use, writes it whole on request and serves the match while it rebuilds itself.
//
// The file, little-endian, every field in this order (i32/u32/f32 are 4 bytes; a count of 0 or
// less means an empty list):
//    1 i32 version, 41              2 i32 restoring, 1 or 0       3 i32 game type
//    4 playground name: its characters and one zero byte (1 to 80 bytes)
//    5 i32 live brick count, then   BrickData records of 24 bytes:
//        i32 column, i32 row, i32 brick type, f32 x, f32 y (metres), f32 angle (radians)
//    7 i32 destroyed brick count, then (i32 column, i32 row) each
//    9 i32 character count, then    CharacterSyncInfo records of 48 bytes (world/SyncInfo.h)
//   11 i32 side count, then         PlayerSyncInfo records of 60 bytes
//   13 u32 treasure seed  14 u32 treasure generator state  15 i32 next broken-brick ordinal
//   16 i32 treasure entry count, then per entry in ascending ordinal order: i32 ordinal,
//        i32 coin count, coin count x TreasureFireDefine of 36 bytes (world/TreasureManager.h)
//   18 i32 check point index
//   19 i32 projectile count, then   BulletData records of 32 bytes:
//        i32 projectile type, f32 x, f32 y, f32 angle, u8 destroyed, 3 bytes 0,
//        f32 angular velocity, f32 velocity x, f32 velocity y
//   21 i32 current side  22 i32 that side's current character  23 i32 turn tick
//   24 i32 menu index
//
// The file is checked whole before anything of it is taken: a file that is cut short, runs on
// past its last field, has another version or holds a value out of range (a count, an index, a
// kind, a flag, a number that is not finite, a name that is not a playground name) is moved
// aside and the game goes on as if there were no saved match.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/SyncInfo.h"
#include "world/TreasureManager.h"

class IGameStateCallback;

// One brick of the running match: its cell, its kind now and where its body lies.
struct BrickData {
  int32_t col = 0;
  int32_t row = 0;
  int32_t type = 0;  // BrickType
  float x = 0.0f;    // metres
  float y = 0.0f;
  float angle = 0.0f;  // radians
};

// A brick broken during the match: only its cell counts.
struct BrickCell {
  int32_t col = 0;
  int32_t row = 0;
};

// One projectile of the running match, or a weapon box taken away (destroyed set).
struct BulletData {
  int32_t type = 0;  // BulletType
  float x = 0.0f;    // metres
  float y = 0.0f;
  float angle = 0.0f;  // radians
  bool destroyed = false;
  float angularVelocity = 0.0f;  // 0 for a projectile without a body
  float velocityX = 0.0f;
  float velocityY = 0.0f;
};

bool operator==(const BrickData& a, const BrickData& b);
bool operator==(const BrickCell& a, const BrickCell& b);
bool operator==(const BulletData& a, const BulletData& b);

// The record itself, as the file holds it.
struct GameSaveData {
  int32_t version = 41;
  bool restoring = false;
  int32_t gameType = 0;  // GameType
  int32_t menuIndex = 0;
  std::string playgroundName;  // at most 79 characters
  std::vector<BrickCell> destroyedBricks;
  std::vector<BrickData> liveBricks;
  std::vector<CharacterSyncInfo> characterSyncInfos;
  std::vector<PlayerSyncInfo> playerSyncInfos;
  TreasureData treasure;
  int32_t checkPointIndex = 0;
  std::vector<BulletData> bullets;
  int32_t currentPlayerIndex = 0;  // -1: the match had no current side
  int32_t currentCharacterIndex = 0;
  int32_t turnTick = 0;
};

bool operator==(const GameSaveData& a, const GameSaveData& b);
inline bool operator!=(const GameSaveData& a, const GameSaveData& b) { return !(a == b); }

constexpr int32_t kGameSaveVersion = 41;
constexpr const char* kGameSaveFile = "gamesave.dat";
// Far beyond the record of the largest playground; a larger file is not one of ours.
constexpr size_t kMaxGameSaveBytes = 8u << 20;
constexpr size_t kMaxGameSaveNameLength = 79;

// Whether a projectile of this kind is kept by a saved match: grenades, nails, coins and weapon
// boxes.
bool IsSavedBulletType(int32_t type);

// The file's bytes for a record.
std::string EncodeGameSave(const GameSaveData& data);
// Reads a whole file; false (data untouched) when anything in it is wrong (see above).
bool DecodeGameSave(const std::string& bytes, GameSaveData& data);

class GameSave {
 public:
  // What Load found.
  enum class LoadResult {
    kLoaded,      // the file was read whole
    kMissing,     // there was none; the empty record was written
    kMovedAside,  // it could not be taken and was moved aside; the empty record was written
    kKeptDamaged  // it could not be taken nor moved aside; it is left as it is
  };

  // The game's record, created on first use: empty, then Load.
  static GameSave* Instance();

  // An empty record for the file at path that has read nothing (tests use their own).
  explicit GameSave(std::string path = kGameSaveFile);

  // Version 41, not restoring, no name, every list empty. The game type, the menu index, the
  // treasure seed, state and ordinal, the check point and the current side, character and turn
  // tick keep their values.
  void ResetAll();
  // Takes the file. A missing one is written from the record; one that cannot be taken is moved
  // aside (file.damaged, -2, ...), the record is reset and written.
  LoadResult Load();
  // Writes the whole record to a new temporary file and puts it in the file's place; false when
  // that failed or when the record holds a value that reading it would refuse (the old file is
  // then left whole).
  bool Save() const;

  // A match was interrupted and waits to be continued.
  bool IsRestoringGame() const { return mData.restoring; }
  void SetRestoringGame(bool restoring) { mData.restoring = restoring; }
  // The continued match runs again: the restoring flag, the live bricks, the snapshots, the
  // treasure map and every projectile not destroyed go; the broken bricks, the weapon boxes taken
  // away and the single values stay.
  void RestoreDone();

  // A match starts over (a replay, the next level, a retry): not restoring, and none of the
  // earlier match's bricks, snapshots, coins or projectiles; the game type, name and menu index stay.
  void ForgetMatch();

  // ---- Set by the menus when a match starts; read back to continue it ----
  // The name is cut to 79 characters. Unless the saved match is being continued, the match that
  // starts is a new one (ForgetMatch).
  void SetGameInfo(int32_t gameType, const std::string& playgroundName, int32_t menuIndex);
  int32_t GetGameType() const { return mData.gameType; }
  const std::string& GetPlaygroundName() const { return mData.playgroundName; }
  int32_t GetMenuIndex() const { return mData.menuIndex; }

  // ---- Filled by the match when it is kept, read back when it is continued ----
  void AddLiveBrick(const BrickData& brick) { mData.liveBricks.push_back(brick); }
  const std::vector<BrickData>& GetLiveBricks() const { return mData.liveBricks; }
  // Told at the moment a brick breaks.
  void AddDestroyedBrick(int32_t col, int32_t row) { mData.destroyedBricks.push_back({col, row}); }
  const std::vector<BrickCell>& GetDestroyedBricks() const { return mData.destroyedBricks; }
  void SetCheckPointIndex(int32_t index) { mData.checkPointIndex = index; }
  int32_t GetCheckPointIndex() const { return mData.checkPointIndex; }
  // The current side and its current character; a side index below 0 (no current side) is kept
  // as -1 for both, so that no side of an earlier match is ever taken for it.
  void SetCurrentPlayer(int32_t playerIndex, int32_t characterIndex);
  bool HasCurrentPlayer() const { return mData.currentPlayerIndex >= 0; }
  int32_t GetCurrentPlayerIndex() const { return mData.currentPlayerIndex; }
  int32_t GetCurrentCharacterIndex() const { return mData.currentCharacterIndex; }
  void SetTurnTick(int32_t tick) { mData.turnTick = tick; }
  int32_t GetTurnTick() const { return mData.turnTick; }
  // A projectile in play (destroyed false), or a weapon box taken away (destroyed true).
  void AddBullet(const BulletData& bullet) { mData.bullets.push_back(bullet); }
  size_t GetBulletCount() const { return mData.bullets.size(); }
  // Record index; false (bullet untouched) outside the list.
  bool GetBulletInfo(size_t index, BulletData& bullet) const;
  // Empties both snapshot lists, then asks the match for every side's snapshot and then every
  // character's.
  void GetPlayerInfo(IGameStateCallback& match);
  const std::vector<PlayerSyncInfo>& GetPlayerSyncInfos() const { return mData.playerSyncInfos; }
  const std::vector<CharacterSyncInfo>& GetCharacterSyncInfos() const { return mData.characterSyncInfos; }
  // Takes the treasure plan's state (a copy of its map replaces the stored one); and gives it
  // back (the given map is replaced).
  void GetTreasureData(const TreasureData& treasure) { mData.treasure = treasure; }
  void SetTreasureData(TreasureData& treasure) const { treasure = mData.treasure; }

  const GameSaveData& Data() const { return mData; }
  const std::string& Path() const { return mPath; }

 private:
  std::string mPath;
  GameSaveData mData;
};

// A running match as keeping it for the next start sees it; the match view implements it.
class RestorableMatch {
 public:
  virtual ~RestorableMatch() {}
  // A kind of match that is kept: game types 6 to 9.
  virtual bool CouldRestore() = 0;
  // The match has its result; a finished match is never kept.
  virtual bool IsGameFinished() const = 0;
  // The match has given its first turn. Before it the match holds nothing of its own to keep,
  // and a continued match still waits for the state the record holds: the record stays as it is.
  virtual bool IsUnderway() const = 0;
  // Puts the live bricks, the check point index, the current side and character (SetCurrentPlayer
  // with -1 when there is none), the turn tick and the projectiles that are kept into the record.
  virtual void CollectRestoreData(GameSave& save) = 0;
  // The treasure plan, or null when the match has none.
  virtual const TreasureManager* GetTreasureManager() const = 0;
};

enum class KeepMatchResult { kNotKept, kSaved, kSaveFailed };

// What a person is told when a match to be kept could not be written.
constexpr const char* kMatchNotSavedMessage = "Game not saved\nPlease check the disk";

// Keeps a running match for the next start, as leaving it and closing the game do: a match of
// another kind, one that has its result or one before its first turn is not kept; otherwise the
// match puts its state in, the record takes every side's and character's snapshot (through
// match) and the treasure plan, is marked restoring and is written. kSaveFailed when the file
// could not be written.
KeepMatchResult KeepRunningMatch(RestorableMatch& restorable, IGameStateCallback& match, GameSave& save);
