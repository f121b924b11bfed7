/*
 * Pins the byte layout of the character and side records and the checks made on reading them. One
 * sample character is written in full and in reduced form, compared with literal bytes and read
 * back. The refusal test then spoils one field at a time and expects the reader to reject the
 * record. Changing a field's width or order breaks the literal bytes even if writer and reader
 * still agree with each other.
 */
#include "world/SyncInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "FakeMatch.h"

namespace {

// Neighbouring flags differ (out of world 0, asleep 1) and the frame 0x0102 has two distinct
// bytes, so a swapped field or byte order shows in the dump. mPositionOnly is not set and travels
// as 00.
CharacterSyncInfo Sample() {
  CharacterSyncInfo info;
  info.mLife = 100.0f;
  info.mWeapon = 3;
  info.mTargetX = 0.5f;
  info.mTargetY = -0.25f;
  info.mFacingLeft = 1;
  info.mPositionX = 3.2f;
  info.mPositionY = 1.6f;
  info.mOutOfWorld = 0;
  info.mAsleep = 1;
  info.mVelocityX = 2.0f;
  info.mVelocityY = -1.0f;
  info.mActived = 1;
  info.mAnimationFrame = 0x0102;
  info.mUsingButtonPower = 1;
  info.mShotsLeft = 2;
  info.mTurnTicksLeft = 1800;
  return info;
}

}  // namespace

TEST(SyncInfo, CharacterRecordIsFortyEightPackedLittleEndianBytes) {
  uint8_t bytes[kCharacterSyncInfoSize];
  WriteCharacterSyncInfo(Sample(), bytes);
  // The weapon takes two bytes (03 00), the frame four (02 01 00 00), and 1800 ticks are 0x0708,
  // hence 08 07 00 00 at the end.
  EXPECT_EQ(Hex(bytes, sizeof bytes),
            "00 00 C8 42 03 00 00 00 00 3F 00 00 80 BE 01 CD CC 4C 40 CD CC CC 3F 00 01 "
            "00 00 00 40 00 00 80 BF 01 02 01 00 00 01 00 02 00 00 00 08 07 00 00");
  CharacterSyncInfo read;
  ASSERT_TRUE(ReadCharacterSyncInfo(bytes, read));
  EXPECT_EQ(read, Sample());
}

TEST(SyncInfo, ReducedRecordCarriesTheMovementPartAndIsWidenedAsPositionOnly) {
  uint8_t bytes[kReducedCharacterSyncInfoSize];
  WriteReducedCharacterSyncInfo(Sample(), bytes);
  EXPECT_EQ(Hex(bytes, sizeof bytes),
            "00 00 C8 42 00 00 00 3F 00 00 80 BE 01 CD CC 4C 40 CD CC CC 3F 00 01 "
            "00 00 00 40 00 00 80 BF");
  // Starts from the full sample, so the reader must clear what was not sent: weapon 3 or 1800
  // ticks left over would fail the comparison.
  CharacterSyncInfo read = Sample();
  ASSERT_TRUE(ReadReducedCharacterSyncInfo(bytes, read));
  CharacterSyncInfo expected;  // only the ten sent fields; the rest 0
  expected.mLife = 100.0f;
  expected.mTargetX = 0.5f;
  expected.mTargetY = -0.25f;
  expected.mFacingLeft = 1;
  expected.mPositionX = 3.2f;
  expected.mPositionY = 1.6f;
  expected.mAsleep = 1;
  expected.mVelocityX = 2.0f;
  expected.mVelocityY = -1.0f;
  expected.mPositionOnly = 1;
  EXPECT_EQ(read, expected);
}

TEST(SyncInfo, RecordsWithBadNumbersFlagsOrIndexesAreRefusedWhole) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::function<void(CharacterSyncInfo&)> spoil;
    bool reducedToo;  // the field travels in the reduced record as well
  };
  // The lambdas hold nan and inf by reference, so the table must not outlive this function. Weapon
  // 14 is the first index past the fourteen weapons, 0 to 13.
  const Case cases[] = {
      {"life NaN", [&](CharacterSyncInfo& c) { c.mLife = nan; }, true},
      {"target x inf", [&](CharacterSyncInfo& c) { c.mTargetX = inf; }, true},
      {"target y -inf", [&](CharacterSyncInfo& c) { c.mTargetY = -inf; }, true},
      {"position x NaN", [&](CharacterSyncInfo& c) { c.mPositionX = nan; }, true},
      {"position y inf", [&](CharacterSyncInfo& c) { c.mPositionY = inf; }, true},
      {"velocity x NaN", [&](CharacterSyncInfo& c) { c.mVelocityX = nan; }, true},
      {"velocity y inf", [&](CharacterSyncInfo& c) { c.mVelocityY = inf; }, true},
      {"facing 2", [](CharacterSyncInfo& c) { c.mFacingLeft = 2; }, true},
      {"out of world 255", [](CharacterSyncInfo& c) { c.mOutOfWorld = 255; }, true},
      {"asleep 7", [](CharacterSyncInfo& c) { c.mAsleep = 7; }, true},
      {"weapon 14", [](CharacterSyncInfo& c) { c.mWeapon = 14; }, false},
      {"actived 2", [](CharacterSyncInfo& c) { c.mActived = 2; }, false},
      {"frame -1", [](CharacterSyncInfo& c) { c.mAnimationFrame = -1; }, false},
      {"button power flag 3", [](CharacterSyncInfo& c) { c.mUsingButtonPower = 3; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterSyncInfo bad = Sample();
    c.spoil(bad);
    EXPECT_FALSE(IsValidCharacterSyncInfo(bad));
    uint8_t full[kCharacterSyncInfoSize];
    WriteCharacterSyncInfo(bad, full);
    // A refused read must leave its target alone; a reader that filled fields before checking them
    // would fail the next comparison.
    CharacterSyncInfo untouched;
    EXPECT_FALSE(ReadCharacterSyncInfo(full, untouched));
    EXPECT_EQ(untouched, CharacterSyncInfo());
    uint8_t reduced[kReducedCharacterSyncInfoSize];
    WriteReducedCharacterSyncInfo(bad, reduced);
    // The reduced record lacks the weapon, for instance, so weapon 14 is refused in full form but
    // the reduced bytes still read well.
    EXPECT_EQ(ReadReducedCharacterSyncInfo(reduced, untouched), !c.reducedToo);
  }
  // The reader sets position only; a stored record that claims anything but 0 or 1 is damaged.
  uint8_t full[kCharacterSyncInfoSize];
  WriteCharacterSyncInfo(Sample(), full);
  // Byte 39 is the position-only flag: life 4, weapon 2, target 8, facing 1, position 8, two flags
  // 2, velocity 8, actived 1, frame 4 and button power 1 come before it.
  full[39] = 2;
  CharacterSyncInfo read;
  EXPECT_FALSE(ReadCharacterSyncInfo(full, read));
}

TEST(SyncInfo, SideRecordIsMoneyThenFourteenStocks) {
  PlayerSyncInfo info;
  info.mMoney = 150;
  // Stocks run from -1 to 12, so a negative stock must survive the trip too. The last one sits at
  // 4 + 13 * 4 = 56 and holds 12, or 0C.
  for (int i = 0; i < kSyncWeaponCount; ++i) info.mAmmunition[i] = i - 1;
  uint8_t bytes[kPlayerSyncInfoSize];
  WritePlayerSyncInfo(info, bytes);
  EXPECT_EQ(Hex(bytes, 8), "96 00 00 00 FF FF FF FF");
  EXPECT_EQ(Hex(bytes + 56, 4), "0C 00 00 00");
  PlayerSyncInfo read;
  ReadPlayerSyncInfo(bytes, read);
  EXPECT_EQ(read, info);
}
