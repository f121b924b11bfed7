/*
 * Turns the record of a match into a flat byte string and back, and keeps that record in step with
 * its file. EncodeGameSave and DecodeGameSave go through the same fields in the same order, so a
 * change to one needs the same change in the other. Decoding first reads field by field with local
 * range checks, then tests how the fields agree. Load and Save both rely on it, so what Save
 * writes has passed the checks of the next Load. KeepRunningMatch drives the whole path for a
 * running match: clear the old state, collect the new one, mark it restoring and save.
 */
#include "world/GameSave.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/FileManager.h"
#include "app/IGameStateCallback.h"
#include "app/TextFile.h"
#include "engine/AtomicFile.h"
#include "ui/GameType.h"
#include "world/BrickType.h"
#include "world/BulletType.h"
#include "world/ByteOrder.h"

using namespace byteorder;

namespace {

// These sizes are the bytes the writers put out per record, not sizeof of the structs. ReadBricks,
// ReadBullets and ReadTreasure use them to judge whether a count can be true, so they must follow
// any change of a record's fields.
constexpr size_t kBrickDataSize = 24;
constexpr size_t kBrickCellSize = 8;
constexpr size_t kBulletDataSize = 32;
constexpr size_t kTreasureEntryHeadSize = 8;  // ordinal and coin count
constexpr size_t kNameFieldSize = kMaxGameSaveNameLength + 1;

// Infinities and NaN are both refused; a NaN would also make a record compare unequal to itself.
bool AllFinite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// ---- Writing ----

class ByteWriter {
 public:
  void I32(int32_t v) {
    uint8_t bytes[4];
    PutI32LE(bytes, v);
    Raw(bytes, sizeof bytes);
  }
  // The cast keeps the bit pattern: 0xFFFFFFFF becomes -1 and is written as the same four bytes
  // that U32 of the reader takes back.
  void U32(uint32_t v) { I32(static_cast<int32_t>(v)); }
  void F32(float v) {
    uint8_t bytes[4];
    PutF32LE(bytes, v);
    Raw(bytes, sizeof bytes);
  }
  void Count(size_t count) { I32(static_cast<int32_t>(count)); }
  void Raw(const uint8_t* data, size_t size) { mBytes.append(reinterpret_cast<const char*>(data), size); }
  // Puts out at most 79 characters and the closing zero, so the result always fits the 80-byte
  // field the reader searches. A shorter name is not padded: "cave" takes 5 bytes.
  void Name(const std::string& name) {
    mBytes.append(name, 0, kMaxGameSaveNameLength);
    mBytes.push_back('\0');
  }
  // Moves the bytes out, so it has to be the last call on a writer.
  std::string Take() { return std::move(mBytes); }

 private:
  std::string mBytes;
};

void WriteBrick(ByteWriter& out, const BrickData& brick) {
  out.I32(brick.col);
  out.I32(brick.row);
  out.I32(brick.type);
  out.F32(brick.x);
  out.F32(brick.y);
  out.F32(brick.angle);
}

void WriteBullet(ByteWriter& out, const BulletData& bullet) {
  out.I32(bullet.type);
  out.F32(bullet.x);
  out.F32(bullet.y);
  out.F32(bullet.angle);
  // The flag is widened to four bytes: it starts at offset 16, the angular velocity at 20, and the
  // record ends at 32, which is kBulletDataSize.
  const uint8_t destroyedAndPadding[4] = {static_cast<uint8_t>(bullet.destroyed ? 1 : 0), 0, 0, 0};
  out.Raw(destroyedAndPadding, sizeof destroyedAndPadding);
  out.F32(bullet.angularVelocity);
  out.F32(bullet.velocityX);
  out.F32(bullet.velocityY);
}

void WriteSnapshots(ByteWriter& out, const GameSaveData& data) {
  out.Count(data.characterSyncInfos.size());
  for (const CharacterSyncInfo& info : data.characterSyncInfos) {
    uint8_t bytes[kCharacterSyncInfoSize];
    WriteCharacterSyncInfo(info, bytes);
    out.Raw(bytes, sizeof bytes);
  }
  out.Count(data.playerSyncInfos.size());
  for (const PlayerSyncInfo& info : data.playerSyncInfos) {
    uint8_t bytes[kPlayerSyncInfoSize];
    WritePlayerSyncInfo(info, bytes);
    out.Raw(bytes, sizeof bytes);
  }
}

void WriteTreasure(ByteWriter& out, const TreasureData& treasure) {
  out.U32(treasure.seed);
  out.U32(treasure.currentRandom);
  out.I32(treasure.nextIndex);
  out.Count(treasure.treasureMap.size());
  // ReadTreasure refuses ordinals that do not ascend, so this order is part of the format. An
  // entry with 2 coins takes 8 + 2 x 36 = 80 bytes.
  for (const auto& entry : treasure.treasureMap) {  // a map visits its keys in ascending order
    out.I32(entry.first);
    out.Count(entry.second.size());
    for (const TreasureFireDefine& define : entry.second) {
      uint8_t bytes[kTreasureFireDefineSize];
      WriteTreasureFireDefine(define, bytes);
      out.Raw(bytes, sizeof bytes);
    }
  }
}

// ---- Reading ----

// Takes the bytes of a file in order; every take fails once the bytes run out.
class ByteReader {
 public:
  // Only points into the string, which must stay alive and unchanged while the reader is used.
  explicit ByteReader(const std::string& bytes)
      : mData(reinterpret_cast<const uint8_t*>(bytes.data())), mLeft(bytes.size()) {}

  size_t Left() const { return mLeft; }
  // A take that fails moves nothing, so the position and the bytes left still agree. The pointer
  // returned stays valid through later takes, which ReadBullet relies on.
  const uint8_t* Take(size_t size) {
    if (size > mLeft) return nullptr;
    const uint8_t* at = mData;
    mData += size;
    mLeft -= size;
    return at;
  }
  bool I32(int32_t& v) {
    const uint8_t* at = Take(4);
    if (at) v = GetI32LE(at);
    return at != nullptr;
  }
  bool U32(uint32_t& v) {
    const uint8_t* at = Take(4);
    if (at) v = GetU32LE(at);
    return at != nullptr;
  }
  bool F32(float& v) {
    const uint8_t* at = Take(4);
    if (at) v = GetF32LE(at);
    return at != nullptr;
  }
  // A list's count (0 or less: empty), refused when its records cannot all be in the bytes left
  // or when there are more than limit.
  bool Count(size_t recordSize, size_t limit, size_t& count) {
    int32_t stored = 0;
    if (!I32(stored)) return false;
    count = stored > 0 ? static_cast<size_t>(stored) : 0;
    // Dividing avoids the overflow that count x recordSize could have. With 240 bytes left and
    // records of 24 bytes, 10 is accepted and 11 refused, so a false count is caught before the
    // caller resizes a list to it.
    return count <= limit && count <= mLeft / recordSize;
  }
  // The characters up to a zero byte within the 80-byte field; refused without one.
  bool Name(std::string& name) {
    // Near the end of the bytes the field is shorter than 80, and the search must stop there.
    const size_t field = std::min(mLeft, kNameFieldSize);
    const uint8_t* end = std::find(mData, mData + field, uint8_t{0});
    if (end == mData + field) return false;
    name.assign(reinterpret_cast<const char*>(mData), static_cast<size_t>(end - mData));
    // Steps over the zero byte too, so that the next field starts right behind it.
    Take(name.size() + 1);
    return true;
  }

 private:
  const uint8_t* mData;
  size_t mLeft;
};

// The largest size_t makes the limit test in Count always hold; the bytes left are then the only
// bound.
constexpr size_t kNoLimit = static_cast<size_t>(-1);

bool IsFlagValue(int32_t v) { return v == 0 || v == 1; }

// The && chain reads from left to right and stops at the first failure, so its order is the file's
// order. The range tests come last because they need the values already read.
bool ReadBrick(ByteReader& in, BrickData& brick) {
  return in.I32(brick.col) && in.I32(brick.row) && in.I32(brick.type) && in.F32(brick.x) &&
         in.F32(brick.y) && in.F32(brick.angle) && brick.type >= 0 && brick.type < kBrickTypeCount &&
         AllFinite({brick.x, brick.y, brick.angle});
}

bool ReadBricks(ByteReader& in, GameSaveData& data) {
  size_t count = 0;
  if (!in.Count(kBrickDataSize, kNoLimit, count)) return false;
  data.liveBricks.resize(count);
  for (BrickData& brick : data.liveBricks)
    if (!ReadBrick(in, brick)) return false;
  if (!in.Count(kBrickCellSize, kNoLimit, count)) return false;
  data.destroyedBricks.resize(count);
  for (BrickCell& cell : data.destroyedBricks)
    if (!in.I32(cell.col) || !in.I32(cell.row)) return false;
  return true;
}

bool ReadSnapshots(ByteReader& in, GameSaveData& data) {
  size_t count = 0;
  if (!in.Count(kCharacterSyncInfoSize, kNoLimit, count)) return false;
  data.characterSyncInfos.resize(count);
  for (CharacterSyncInfo& info : data.characterSyncInfos) {
    uint8_t bytes[kCharacterSyncInfoSize];
    // Take cannot return null here: Count has made sure that all the records are in the bytes
    // left, and each round uses exactly one record's size. The copy is needed because the next
    // line changes a byte and the file's bytes are read-only.
    std::copy_n(in.Take(kCharacterSyncInfoSize), kCharacterSyncInfoSize, bytes);
    bytes[39] = 0;  // the position-only byte: a saved snapshot is always applied whole
    if (!ReadCharacterSyncInfo(bytes, info)) return false;
  }
  if (!in.Count(kPlayerSyncInfoSize, kNoLimit, count)) return false;
  data.playerSyncInfos.resize(count);
  for (PlayerSyncInfo& info : data.playerSyncInfos) ReadPlayerSyncInfo(in.Take(kPlayerSyncInfoSize), info);
  return true;
}

bool ReadTreasureList(ByteReader& in, TreasureList& list) {
  size_t count = 0;
  // The limit is applied per brick, on top of the test against the bytes left. That test also
  // ensures that the takes below succeed.
  if (!in.Count(kTreasureFireDefineSize, TreasureManager::kMaxTreasuresPerBrick, count)) return false;
  list.resize(count);
  for (TreasureFireDefine& define : list)
    if (!ReadTreasureFireDefine(in.Take(kTreasureFireDefineSize), define)) return false;
  return true;
}

// Ordinals are not negative and strictly ascending, as the writer puts them.
bool ReadTreasure(ByteReader& in, TreasureData& treasure) {
  size_t count = 0;
  // The head size is only the least an entry can take, as its coin list may be empty;
  // ReadTreasureList checks the coins of each entry again.
  if (!in.U32(treasure.seed) || !in.U32(treasure.currentRandom) || !in.I32(treasure.nextIndex) ||
      treasure.nextIndex < 0 || !in.Count(kTreasureEntryHeadSize, kNoLimit, count))
    return false;
  // Starting at -1 lets one comparison refuse negative, repeated and descending ordinals: 0, 3, 7
  // passes, while -1 at the start or 3, 3 fails.
  int32_t lastOrdinal = -1;
  for (size_t i = 0; i < count; ++i) {
    int32_t ordinal = 0;
    if (!in.I32(ordinal) || ordinal <= lastOrdinal) return false;
    lastOrdinal = ordinal;
    if (!ReadTreasureList(in, treasure.treasureMap[ordinal])) return false;
  }
  return true;
}

bool ReadBullet(ByteReader& in, BulletData& bullet) {
  const uint8_t* destroyedAndPadding = nullptr;
  if (!in.I32(bullet.type) || !in.F32(bullet.x) || !in.F32(bullet.y) || !in.F32(bullet.angle) ||
      !(destroyedAndPadding = in.Take(4)) || !in.F32(bullet.angularVelocity) ||
      !in.F32(bullet.velocityX) || !in.F32(bullet.velocityY))
    return false;
  // Only the first of the four bytes carries the flag, and a value other than 0 or 1 refuses the
  // file; the other three are passed over unread.
  if (destroyedAndPadding[0] > 1) return false;
  bullet.destroyed = destroyedAndPadding[0] == 1;
  return IsSavedBulletType(bullet.type) &&
         AllFinite({bullet.x, bullet.y, bullet.angle, bullet.angularVelocity, bullet.velocityX, bullet.velocityY});
}

bool ReadBullets(ByteReader& in, GameSaveData& data) {
  size_t count = 0;
  if (!in.Count(kBulletDataSize, kNoLimit, count)) return false;
  data.bullets.resize(count);
  for (BulletData& bullet : data.bullets)
    if (!ReadBullet(in, bullet)) return false;
  return true;
}

// Both tests treat the game types as a continuous range, so they depend on the order of the values
// in GameType.
bool IsGameTypeValue(int32_t type) { return type >= kGameEditor && type <= kGameWifiClient; }
bool IsRestorableGameType(int32_t type) { return type >= kGameArcade && type <= kGame1PVs2P; }

// The current side names one of the saved sides and its character one of the saved characters,
// or both are -1 (no current side). Without a match to continue, only their range is checked.
bool CurrentPlayerIsValid(const GameSaveData& data) {
  const int32_t side = data.currentPlayerIndex;
  const int32_t character = data.currentCharacterIndex;
  // With 2 sides and 6 characters saved, side 1 with character 5 passes, while side 2, or side -1
  // with character 0, is refused. Without a match to continue, the lists may be empty while the
  // indices still hold old values, so they cannot be compared with the list sizes.
  if (!data.restoring) return side >= -1 && character >= -1;
  if (side == -1) return character == -1;
  return side >= 0 && static_cast<size_t>(side) < data.playerSyncInfos.size() && character >= 0 &&
         static_cast<size_t>(character) < data.characterSyncInfos.size();
}

// What must hold between the fields: a record to continue is a local match on a playground that
// can be looked up; a name always follows the playground-name rule.
bool FieldsAgree(const GameSaveData& data) {
  // An empty name is allowed by itself, since a reset record has none; the next test demands one
  // when there is a match to continue.
  if (!data.playgroundName.empty() && !IsSafePlaygroundName(data.playgroundName)) return false;
  if (data.restoring && (!IsRestorableGameType(data.gameType) || data.playgroundName.empty())) return false;
  return IsGameTypeValue(data.gameType) && data.checkPointIndex >= 0 && data.menuIndex >= -1 &&
         CurrentPlayerIsValid(data);
}

bool ReadRecord(ByteReader& in, GameSaveData& data) {
  int32_t restoring = 0;
  // The version comes first, so the fields of another layout are not interpreted.
  if (!in.I32(data.version) || data.version != kGameSaveVersion || !in.I32(restoring) ||
      !IsFlagValue(restoring) || !in.I32(data.gameType) || !in.Name(data.playgroundName))
    return false;
  // Must be set before FieldsAgree runs, because the rules for the name, the game type and the
  // current side depend on it.
  data.restoring = restoring == 1;
  return ReadBricks(in, data) && ReadSnapshots(in, data) && ReadTreasure(in, data.treasure) &&
         in.I32(data.checkPointIndex) && ReadBullets(in, data) && in.I32(data.currentPlayerIndex) &&
         in.I32(data.currentCharacterIndex) && in.I32(data.turnTick) && in.I32(data.menuIndex);
}

}  // namespace

// Floats are compared exactly, without a tolerance: a record that went through the file should
// come back with the same values.
bool operator==(const BrickData& a, const BrickData& b) {
  return a.col == b.col && a.row == b.row && a.type == b.type && a.x == b.x && a.y == b.y && a.angle == b.angle;
}

bool operator==(const BrickCell& a, const BrickCell& b) { return a.col == b.col && a.row == b.row; }

bool operator==(const BulletData& a, const BulletData& b) {
  return a.type == b.type && a.x == b.x && a.y == b.y && a.angle == b.angle && a.destroyed == b.destroyed &&
         a.angularVelocity == b.angularVelocity && a.velocityX == b.velocityX && a.velocityY == b.velocityY;
}

bool operator==(const GameSaveData& a, const GameSaveData& b) {
  return a.version == b.version && a.restoring == b.restoring && a.gameType == b.gameType &&
         a.menuIndex == b.menuIndex && a.playgroundName == b.playgroundName &&
         a.destroyedBricks == b.destroyedBricks && a.liveBricks == b.liveBricks &&
         a.characterSyncInfos == b.characterSyncInfos && a.playerSyncInfos == b.playerSyncInfos &&
         a.treasure.seed == b.treasure.seed && a.treasure.currentRandom == b.treasure.currentRandom &&
         a.treasure.nextIndex == b.treasure.nextIndex && a.treasure.treasureMap == b.treasure.treasureMap &&
         a.checkPointIndex == b.checkPointIndex && a.bullets == b.bullets &&
         a.currentPlayerIndex == b.currentPlayerIndex && a.currentCharacterIndex == b.currentCharacterIndex &&
         a.turnTick == b.turnTick;
}

// ReadBullet refuses a whole file for one projectile of another kind. The match must therefore
// filter with the same rule before AddBullet, or Save will fail.
bool IsSavedBulletType(int32_t type) {
  return type == kBulletGrenade || type == kBulletNail || IsTreasureBullet(type) || IsWeaponBoxBullet(type);
}

// Checks nothing itself; values that reading would refuse are found by the decode in Save. A
// changed field order or size needs a new kGameSaveVersion, so that older files are turned away
// instead of misread.
std::string EncodeGameSave(const GameSaveData& data) {
  ByteWriter out;
  out.I32(data.version);
  out.I32(data.restoring ? 1 : 0);
  out.I32(data.gameType);
  out.Name(data.playgroundName);
  out.Count(data.liveBricks.size());
  for (const BrickData& brick : data.liveBricks) WriteBrick(out, brick);
  out.Count(data.destroyedBricks.size());
  for (const BrickCell& cell : data.destroyedBricks) {
    out.I32(cell.col);
    out.I32(cell.row);
  }
  WriteSnapshots(out, data);
  WriteTreasure(out, data.treasure);
  out.I32(data.checkPointIndex);
  out.Count(data.bullets.size());
  for (const BulletData& bullet : data.bullets) WriteBullet(out, bullet);
  out.I32(data.currentPlayerIndex);
  out.I32(data.currentCharacterIndex);
  out.I32(data.turnTick);
  out.I32(data.menuIndex);
  return out.Take();
}

// Read into a record of its own, so that nothing of a file that fails half-way is taken; a file
// that runs on past its last field is not one this game wrote.
bool DecodeGameSave(const std::string& bytes, GameSaveData& data) {
  // Tested before any parsing, which also bounds the memory that the lists of a record can ask
  // for.
  if (bytes.size() > kMaxGameSaveBytes) return false;
  ByteReader in(bytes);
  GameSaveData read;
  if (!ReadRecord(in, read) || in.Left() != 0 || !FieldsAgree(read)) return false;
  data = std::move(read);
  return true;
}

GameSave* GameSave::Instance() {
  // The initializer runs once, at the first call, even if several threads arrive together. That
  // first call reads the file and may move it aside or write a new one.
  static GameSave* instance = [] {
    static GameSave save;
    save.ResetAll();
    save.Load();
    return &save;
  }();
  return instance;
}

GameSave::GameSave(std::string path) : mPath(std::move(path)) {}

void GameSave::ResetAll() {
  mData.version = kGameSaveVersion;
  mData.playgroundName.clear();
  ForgetMatch();
}

// Goes further than RestoreDone: the broken bricks and the weapon boxes taken away are dropped
// too, as they belong to the earlier match and would otherwise be applied to the new one.
void GameSave::ForgetMatch() {
  mData.restoring = false;
  mData.destroyedBricks.clear();
  mData.liveBricks.clear();
  mData.characterSyncInfos.clear();
  mData.playerSyncInfos.clear();
  mData.treasure.treasureMap.clear();
  mData.bullets.clear();
}

// A file that cannot be taken is kept for a person to look at: the empty record written in its
// place must not destroy it. When it cannot be moved, it stays where it is and the game goes on
// without a saved match.
GameSave::LoadResult GameSave::Load() {
  std::string bytes;
  const FileReadResult read = ReadTextFile(mPath.c_str(), nullptr, bytes, kMaxGameSaveBytes);
  // A failed decode leaves mData as it was, so the reset below starts from the old record and not
  // from a half-read one.
  if (read == FileReadResult::kOk && DecodeGameSave(bytes, mData)) return LoadResult::kLoaded;
  ResetAll();
  const bool movedAside = MoveFileAside(mPath);
  // A file that could be opened but not moved ends here, before Save can replace it. When it could
  // not be opened and nothing was moved, it counts as missing and the empty record is written.
  if (!movedAside && read != FileReadResult::kCannotOpen) return LoadResult::kKeptDamaged;
  Save();
  return movedAside ? LoadResult::kMovedAside : LoadResult::kMissing;
}

// A record that the next start would refuse is not written: the failure shows now, and the file
// keeps what it held.
bool GameSave::Save() const {
  // The record is encoded and decoded again into a throwaway copy. A brick with an infinite x, for
  // example, fails there, and the && keeps WriteFileAtomically from running.
  const std::string bytes = EncodeGameSave(mData);
  GameSaveData check;
  return DecodeGameSave(bytes, check) && WriteFileAtomically(mPath, bytes);
}

void GameSave::RestoreDone() {
  mData.restoring = false;
  mData.liveBricks.clear();
  mData.treasure.treasureMap.clear();
  mData.characterSyncInfos.clear();
  mData.playerSyncInfos.clear();
  auto& bullets = mData.bullets;
  // Only the entries with destroyed set stay, in their order. Like the broken bricks, they are
  // gathered while the match runs, so dropping them would lose them for the next keep.
  bullets.erase(std::remove_if(bullets.begin(), bullets.end(), [](const BulletData& b) { return !b.destroyed; }),
                bullets.end());
}

void GameSave::SetGameInfo(int32_t gameType, const std::string& playgroundName, int32_t menuIndex) {
  // While a saved match is being continued its lists are still needed to rebuild it, so only the
  // three values below are set.
  if (!mData.restoring) ForgetMatch();
  mData.gameType = gameType;
  mData.playgroundName = playgroundName.substr(0, kMaxGameSaveNameLength);
  mData.menuIndex = menuIndex;
}

void GameSave::SetCurrentPlayer(int32_t playerIndex, int32_t characterIndex) {
  // A side of -3 with character 2 is stored as -1 and -1; CurrentPlayerIsValid refuses -1 beside
  // any other character in a match to continue.
  const bool none = playerIndex < 0;
  mData.currentPlayerIndex = none ? -1 : playerIndex;
  mData.currentCharacterIndex = none ? -1 : characterIndex;
}

bool GameSave::GetBulletInfo(size_t index, BulletData& bullet) const {
  if (index >= mData.bullets.size()) return false;
  bullet = mData.bullets[index];
  return true;
}

void GameSave::GetPlayerInfo(IGameStateCallback& match) {
  mData.playerSyncInfos.clear();
  mData.characterSyncInfos.clear();
  match.GetAllPlayerSyncInfo(mData.playerSyncInfos);
  match.GetAllCharacterSyncInfo(mData.characterSyncInfos);
}

// A record holds one state of the match: what an earlier keep of it put in goes first, as after
// a restore (the broken bricks and the weapon boxes taken away stay).
KeepMatchResult KeepRunningMatch(RestorableMatch& restorable, IGameStateCallback& match, GameSave& save) {
  // These tests come before any change to the record. A continued match that is closed before its
  // first turn therefore leaves the earlier saved state, still marked restoring, for the next
  // start.
  if (!restorable.CouldRestore() || restorable.IsGameFinished() || !restorable.IsUnderway())
    return KeepMatchResult::kNotKept;
  // CollectRestoreData adds to the lists, so without this a second keep would hold everything
  // twice: 40 live bricks would become 80.
  save.RestoreDone();
  save.SetCurrentPlayer(-1, -1);  // unless the match has a current side
  restorable.CollectRestoreData(save);
  save.GetPlayerInfo(match);
  // Without a plan the treasure map stays empty, as RestoreDone left it, while the seed, generator
  // state and ordinal keep their earlier values.
  if (const TreasureManager* treasure = restorable.GetTreasureManager()) save.GetTreasureData(treasure->GetTreasureData());
  // Has to follow RestoreDone, which clears the flag, and precede Save, which writes it and
  // applies the stricter checks for a match to continue.
  save.SetRestoringGame(true);
  return save.Save() ? KeepMatchResult::kSaved : KeepMatchResult::kSaveFailed;
}
