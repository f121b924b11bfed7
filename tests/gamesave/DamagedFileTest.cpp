// Damaged and hostile saved-match files: each one is refused whole, offers no match to
// continue, is kept aside as it was and is replaced by the empty record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gamesave/SavedRecord.h"
#include "support/Scratch.h"
#include "world/ByteOrder.h"
#include "world/GameSave.h"

using namespace savetest;

namespace {

// Load picks this name for a refused file while it is free. If the name is already taken, the next
// file goes to ".damaged-2", so IsRefused has to clear it after each case.
const std::string kAside = std::string(kGameSaveFile) + ".damaged";

struct Damage {
  std::string what;
  std::string bytes;
};

// Each call starts from a fresh small match, so one call gives a file with one wrong field. Four
// bytes replace four, least significant first (40 becomes 28 00 00 00), and the at:: offsets still
// hold for the result.
std::string WithI32(size_t offset, int32_t value) {
  std::string bytes = SmallMatchBytes();
  uint8_t field[4];
  byteorder::PutI32LE(field, value);
  bytes.replace(offset, 4, reinterpret_cast<const char*>(field), 4);
  return bytes;
}

// The bits are copied as they are, not converted to an integer value, so NaN and infinity reach
// the file as themselves; 1.0f would be written as 00 00 80 3f.
std::string WithF32(size_t offset, float value) {
  int32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return WithI32(offset, bits);
}

std::string WithByte(size_t offset, uint8_t value) {
  std::string bytes = SmallMatchBytes();
  bytes[offset] = static_cast<char>(value);
  return bytes;
}

// The small match with another name field (the characters and whatever ends them).
std::string WithNameField(const std::string& field) {
  const std::string bytes = SmallMatchBytes();
  // The name field of the small match takes three bytes with its terminator. A field of another
  // length moves everything behind it, so the at:: offsets past the name no longer fit the result.
  return bytes.substr(0, at::kName) + field + bytes.substr(at::kName + 3);
}

// Two treasure entries, the second with this ordinal and no coins.
std::string WithSecondTreasureEntry(int32_t ordinal) {
  // The new entry goes where the check point stood, directly behind the last treasure entry. It is
  // eight bytes, the ordinal and a coin count of zero: ordinal 1 gives 01 00 00 00 00 00 00 00.
  std::string bytes = WithI32(at::kTreasureCount, 2);
  uint8_t entry[8] = {};
  byteorder::PutI32LE(entry, ordinal);
  bytes.insert(at::kCheckPoint, reinterpret_cast<const char*>(entry), sizeof entry);
  return bytes;
}

// NaN compares false with every number, so a range check that asks only "too small or too large?"
// does not catch it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();
const int32_t kHuge = std::numeric_limits<int32_t>::max();

// Many values lie one step past a limit, such as menu index -2 where -1 is taken, or a name of 80
// characters where 79 fit. Names get their '\0' added by hand, because a std::string made from a
// literal stops before the literal's own terminator.
std::vector<Damage> DamagedFields() {
  std::vector<Damage> cases = {
      {"version 40", WithI32(at::kVersion, 40)},
      {"version 42", WithI32(at::kVersion, 42)},
      {"restoring flag 2", WithI32(at::kRestoring, 2)},
      {"game type 14", WithI32(at::kGameType, 14)},
      {"game type -1", WithI32(at::kGameType, -1)},
      {"a training match to continue", WithI32(at::kGameType, 1)},
      {"a network match to continue", WithI32(at::kGameType, 10)},
      {"brick type 34", WithI32(at::kBrickType, 34)},
      {"brick type -1", WithI32(at::kBrickType, -1)},
      {"brick x not a number", WithF32(at::kBrickX, kNaN)},
      {"brick x infinite", WithF32(at::kBrickX, kInfinity)},
      {"character weapon 14", WithByte(at::kCharacterWeapon, 14)},
      {"character life not a number", WithF32(at::kCharacterLife, kNaN)},
      {"character facing flag 2", WithByte(at::kCharacterFacing, 2)},
      {"treasure ordinal index -1", WithI32(at::kTreasureIndex, -1)},
      {"treasure entry ordinal -1", WithI32(at::kTreasureOrdinal, -1)},
      {"treasure entry ordinal repeated", WithSecondTreasureEntry(0)},
      {"coin of grenade kind", WithI32(at::kCoinKind, kBulletGrenade)},
      {"coin angle infinite", WithF32(at::kCoinAngle, -kInfinity)},
      {"projectile of stick kind", WithI32(at::kBulletType, kBulletStick)},
      {"projectile of box table kind", WithI32(at::kBulletType, kBulletWeaponBoxTable)},
      {"projectile kind 34", WithI32(at::kBulletType, 34)},
      {"projectile destroyed flag 2", WithByte(at::kBulletDestroyed, 2)},
      {"projectile velocity not a number", WithF32(at::kBulletVelocityY, kNaN)},
      {"check point -1", WithI32(at::kCheckPoint, -1)},
      {"current side beyond the sides", WithI32(at::kCurrentSide, 1)},
      {"current side -2", WithI32(at::kCurrentSide, -2)},
      {"current character beyond the characters", WithI32(at::kCurrentCharacter, 1)},
      {"a character without a current side", WithI32(at::kCurrentSide, -1)},
      {"menu index -2", WithI32(at::kMenuIndex, -2)},
      {"a byte after the last field", SmallMatchBytes() + '\0'},
      {"a name without its terminator", WithNameField(std::string(80, 'a'))},
      {"a name of 80 characters", WithNameField(std::string(80, 'a') + '\0')},
      {"no name for the match to continue", WithNameField(std::string(1, '\0'))},
      {"a name going up a folder", WithNameField(std::string("../ab") + '\0')},
      {"a name with a folder in it", WithNameField(std::string("res/ab") + '\0')},
      {"an absolute path for a name", WithNameField(std::string("/etc/ab") + '\0')},
      {"a name with a backslash", WithNameField(std::string("a\\b") + '\0')},
      {"a name with a control character", WithNameField(std::string("a\nb") + '\0')},
  };
  // Every count of the file at 0, below 0, far too large and one too large.
  const struct {
    const char* list;
    size_t at;
  } counts[] = {{"live bricks", at::kLiveCount},   {"broken bricks", at::kDestroyedCount},
                {"characters", at::kCharacterCount}, {"sides", at::kSideCount},
                {"treasure entries", at::kTreasureCount}, {"coins", at::kCoinCount},
                {"projectiles", at::kBulletCount}};
  for (const auto& count : counts) {
    // Each list of the small match holds one entry, so 2 is one too many. With 0 or a negative
    // count the list reads as empty, but the bytes of its entry are still there and get taken for
    // the fields that follow.
    for (int32_t value : {0, -1, std::numeric_limits<int32_t>::min(), kHuge, 2}) {
      cases.push_back({std::string(count.list) + " counted " + std::to_string(value), WithI32(count.at, value)});
    }
  }
  return cases;
}

// Loads the bytes as the game's saved-match file and checks that they were refused properly;
// the folder is left clean for the next case.
::testing::AssertionResult IsRefused(const testsupport::ScratchDir& dir, const std::string& bytes) {
  dir.Write(kGameSaveFile, bytes);
  GameSave save;
  // A record that is empty beforehand can be compared with a new GameSave after the load, so
  // anything left over from the refused file shows up.
  save.ResetAll();
  const GameSave::LoadResult result = save.Load();
  // The copy is read and then removed before the first return, so a case that fails cannot leave a
  // file behind that sends the next one to ".damaged-2". The removal uses the relative name and
  // relies on dir being the working directory.
  const std::string aside = dir.Read(kAside);
  const bool keptAside = dir.Exists(kAside);
  std::remove(kAside.c_str());
  if (result != GameSave::LoadResult::kMovedAside) return ::testing::AssertionFailure() << "taken";
  if (save.IsRestoringGame() || save.Data() != GameSave().Data())
    return ::testing::AssertionFailure() << "something of it was kept";
  // Existence is checked apart from the content: for the cut to zero bytes the expected content is
  // empty, so equal strings alone would say little.
  if (!keptAside || aside != bytes) return ::testing::AssertionFailure() << "not kept aside as it was";
  if (dir.Read(kGameSaveFile) != FreshBytes()) return ::testing::AssertionFailure() << "not replaced";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(DamagedGameSave, EveryDamagedFieldIsRefused) {
  testsupport::ScratchDir dir;
  for (const Damage& damage : DamagedFields()) EXPECT_TRUE(IsRefused(dir, damage.bytes)) << damage.what;
}

TEST(DamagedGameSave, EveryCutOfAWholeFileIsRefused) {
  testsupport::ScratchDir dir;
  const std::string whole = SmallMatchBytes();
  // The loop stops one byte short of the whole file, which would be taken. Size 0 is an empty
  // file, and that counts as damaged, not as missing.
  for (size_t size = 0; size < whole.size(); ++size)
    EXPECT_TRUE(IsRefused(dir, whole.substr(0, size))) << size << " bytes";
}

TEST(DamagedGameSave, RandomBytesAreRefused) {
  testsupport::ScratchDir dir;
  // The fixed seed repeats the same rounds on every run. The standard fixes the numbers of mt19937
  // but not those of the distributions, so another standard library may produce other bytes.
  std::mt19937 random(20);
  // The distribution is over int because the standard does not allow character types here; each
  // number is narrowed to a byte when it is stored.
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> length(0, 600);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(length(random), '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    // Half of them behind a right version and flag, so that the reader gets further in.
    if (round % 2 == 1) bytes = SmallMatchBytes().substr(0, at::kGameType) + bytes;
    EXPECT_TRUE(IsRefused(dir, bytes)) << "round " << round;
  }
}

// The checks refuse what is wrong, not what merely differs: these are whole records.
TEST(DamagedGameSave, NearbyWholeRecordsAreTaken) {
  // Each record is the accepted neighbour of a case in DamagedFields: ordinal 1 beside the
  // repeated 0, menu index -1 beside -2, 79 characters beside 80, and a name with harmless
  // punctuation beside those with slashes. Tightening a check too far fails here.
  const std::vector<std::string> whole = {
      WithSecondTreasureEntry(1),
      WithI32(at::kMenuIndex, -1),
      WithNameField(std::string(79, 'a') + '\0'),
      WithNameField(std::string("My level 2.b_@-x") + '\0'),
  };
  for (size_t i = 0; i < whole.size(); ++i) {
    GameSaveData read;
    EXPECT_TRUE(DecodeGameSave(whole[i], read)) << i;
  }
  // A side -1 with character -1 is a match left before its first turn.
  std::string noSide = WithI32(at::kCurrentSide, -1);
  // The second field is patched by hand because WithI32 starts from a fresh small match and would
  // lose the side already set to -1. Side -1 with the character left as it was is one of the
  // refused cases.
  uint8_t minusOne[4];
  byteorder::PutI32LE(minusOne, -1);
  noSide.replace(at::kCurrentCharacter, 4, reinterpret_cast<const char*>(minusOne), 4);
  GameSaveData read;
  EXPECT_TRUE(DecodeGameSave(noSide, read));
}
