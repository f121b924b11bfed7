/*
 * Converts character and side snapshots between structs and fixed-size little-endian records, and
 * compares snapshots field by field. Both character forms share one pair of movement routines
 * driven by a table of offsets; the full form adds the weapon, activation, animation and turn
 * fields around them. The character readers decode into a local snapshot, check it and copy it out
 * on success. The writers check nothing, so an invalid character snapshot is written as it is and
 * refused on reading. No state is kept between calls.
 */
#include "world/SyncInfo.h"

#include <cmath>

#include "world/ByteOrder.h"

using namespace byteorder;

// Floats are compared by value, so a snapshot holding a NaN differs even from itself, while 0 and
// -0 count as equal. A field added to the struct must be added here too, or a difference in it
// goes unnoticed.
bool operator==(const CharacterSyncInfo& a, const CharacterSyncInfo& b) {
  return a.mLife == b.mLife && a.mWeapon == b.mWeapon && a.mTargetX == b.mTargetX &&
         a.mTargetY == b.mTargetY && a.mFacingLeft == b.mFacingLeft &&
         a.mPositionX == b.mPositionX && a.mPositionY == b.mPositionY &&
         a.mOutOfWorld == b.mOutOfWorld && a.mAsleep == b.mAsleep &&
         a.mVelocityX == b.mVelocityX && a.mVelocityY == b.mVelocityY &&
         a.mActived == b.mActived && a.mAnimationFrame == b.mAnimationFrame &&
         a.mUsingButtonPower == b.mUsingButtonPower && a.mPositionOnly == b.mPositionOnly &&
         a.mShotsLeft == b.mShotsLeft && a.mTurnTicksLeft == b.mTurnTicksLeft;
}

bool operator==(const PlayerSyncInfo& a, const PlayerSyncInfo& b) {
  if (a.mMoney != b.mMoney) return false;
  for (int i = 0; i < kSyncWeaponCount; ++i) {
    if (a.mAmmunition[i] != b.mAmmunition[i]) return false;
  }
  return true;
}

namespace {

bool IsFlag(uint8_t v) { return v <= 1; }

// The fields the reduced record carries: finite numbers and proper flags.
bool MovementPartIsValid(const CharacterSyncInfo& info) {
  // Flags are held as raw bytes, so a received 2 survives decoding and is refused here.
  return std::isfinite(info.mLife) && std::isfinite(info.mTargetX) &&
         std::isfinite(info.mTargetY) && std::isfinite(info.mPositionX) &&
         std::isfinite(info.mPositionY) && std::isfinite(info.mVelocityX) &&
         std::isfinite(info.mVelocityY) && IsFlag(info.mFacingLeft) &&
         IsFlag(info.mOutOfWorld) && IsFlag(info.mAsleep);
}

// Offsets of the movement fields, in the full record and in the reduced one.
struct MovementLayout {
  size_t life, targetX, targetY, facingLeft, positionX, positionY, outOfWorld, asleep,
      velocityX, velocityY;
};
// The weapon takes bytes 4 and 5 of the full record, so each movement field after life lies two
// bytes later than in the reduced one: velocity y starts at 29 here and at 27 there, where its
// four bytes end the record at 31.
constexpr MovementLayout kFullLayout = {0, 6, 10, 14, 15, 19, 23, 24, 25, 29};
constexpr MovementLayout kReducedLayout = {0, 4, 8, 12, 13, 17, 21, 22, 23, 27};

// Touches the movement bytes only; the caller of the full layout must fill the rest of the record.
void WriteMovement(const CharacterSyncInfo& info, const MovementLayout& at, uint8_t* out) {
  PutF32LE(out + at.life, info.mLife);
  PutF32LE(out + at.targetX, info.mTargetX);
  PutF32LE(out + at.targetY, info.mTargetY);
  out[at.facingLeft] = info.mFacingLeft;
  PutF32LE(out + at.positionX, info.mPositionX);
  PutF32LE(out + at.positionY, info.mPositionY);
  out[at.outOfWorld] = info.mOutOfWorld;
  out[at.asleep] = info.mAsleep;
  PutF32LE(out + at.velocityX, info.mVelocityX);
  PutF32LE(out + at.velocityY, info.mVelocityY);
}

// Copies values unchecked, so a caller has to validate the result before passing it on.
void ReadMovement(const uint8_t* in, const MovementLayout& at, CharacterSyncInfo& info) {
  info.mLife = GetF32LE(in + at.life);
  info.mTargetX = GetF32LE(in + at.targetX);
  info.mTargetY = GetF32LE(in + at.targetY);
  info.mFacingLeft = in[at.facingLeft];
  info.mPositionX = GetF32LE(in + at.positionX);
  info.mPositionY = GetF32LE(in + at.positionY);
  info.mOutOfWorld = in[at.outOfWorld];
  info.mAsleep = in[at.asleep];
  info.mVelocityX = GetF32LE(in + at.velocityX);
  info.mVelocityY = GetF32LE(in + at.velocityY);
}

}  // namespace

bool IsValidCharacterSyncInfo(const CharacterSyncInfo& info) {
  // Shots left and turn ticks left are not checked, so negative values pass. The weapon is
  // unsigned and needs only an upper bound.
  return MovementPartIsValid(info) && info.mWeapon < kSyncWeaponCount && IsFlag(info.mActived) &&
         info.mAnimationFrame >= 0 && IsFlag(info.mUsingButtonPower) &&
         IsFlag(info.mPositionOnly);
}

void WriteCharacterSyncInfo(const CharacterSyncInfo& info, uint8_t out[kCharacterSyncInfoSize]) {
  WriteMovement(info, kFullLayout, out);
  PutU16LE(out + 4, info.mWeapon);
  out[33] = info.mActived;
  PutI32LE(out + 34, info.mAnimationFrame);
  out[38] = info.mUsingButtonPower;
  out[39] = 0;  // position only is the reader's to set
  PutI32LE(out + 40, info.mShotsLeft);
  PutI32LE(out + 44, info.mTurnTicksLeft);
}

bool ReadCharacterSyncInfo(const uint8_t in[kCharacterSyncInfoSize], CharacterSyncInfo& info) {
  CharacterSyncInfo read;
  ReadMovement(in, kFullLayout, read);
  read.mWeapon = GetU16LE(in + 4);
  read.mActived = in[33];
  read.mAnimationFrame = GetI32LE(in + 34);
  read.mUsingButtonPower = in[38];
  read.mPositionOnly = in[39];
  read.mShotsLeft = GetI32LE(in + 40);
  read.mTurnTicksLeft = GetI32LE(in + 44);
  if (!IsValidCharacterSyncInfo(read)) return false;
  info = read;
  return true;
}

void WriteReducedCharacterSyncInfo(const CharacterSyncInfo& info,
                                   uint8_t out[kReducedCharacterSyncInfoSize]) {
  WriteMovement(info, kReducedLayout, out);
}

bool ReadReducedCharacterSyncInfo(const uint8_t in[kReducedCharacterSyncInfoSize],
                                  CharacterSyncInfo& info) {
  // Fields the reduced record lacks keep their struct defaults of 0, so checking the movement part
  // is enough.
  CharacterSyncInfo read;
  ReadMovement(in, kReducedLayout, read);
  if (!MovementPartIsValid(read)) return false;
  read.mPositionOnly = 1;
  info = read;
  return true;
}

void WritePlayerSyncInfo(const PlayerSyncInfo& info, uint8_t out[kPlayerSyncInfoSize]) {
  PutI32LE(out, info.mMoney);
  // Stock i starts at 4 + 4 * i: the last one, i = 13, starts at 56 and ends the record at 60.
  for (int i = 0; i < kSyncWeaponCount; ++i) PutI32LE(out + 4 + 4 * i, info.mAmmunition[i]);
}

// Overwrites info directly, since there is no check that could refuse the record.
void ReadPlayerSyncInfo(const uint8_t in[kPlayerSyncInfoSize], PlayerSyncInfo& info) {
  info.mMoney = GetI32LE(in);
  for (int i = 0; i < kSyncWeaponCount; ++i) info.mAmmunition[i] = GetI32LE(in + 4 + 4 * i);
}
