#pragma once
// Snapshots of a character and of a side, as network commands carry them and the saved match
// stores them. The byte forms are packed little-endian records written and read field by
// field; the structs below are only their in-memory form.
//
//   CharacterSyncInfo, 48 bytes:
//     0 f32 life          4 u16 weapon         6 f32 target x     10 f32 target y
//    14 u8 facing left   15 f32 position x    19 f32 position y   23 u8 out of world
//    24 u8 asleep        25 f32 velocity x    29 f32 velocity y   33 u8 actived
//    34 i32 animation frame                   38 u8 using button power
//    39 u8 position only 40 i32 shots left    44 i32 turn ticks left
//
//   Reduced character record of commands, 31 bytes: life, target x, target y, facing left,
//   position x, position y, out of world, asleep, velocity x, velocity y, in that order and
//   with the same widths.
//
//   PlayerSyncInfo, 60 bytes: i32 money, then 14 i32 weapon stocks in weapon order.
//
// Readers are given bytes from another machine or from a file and trust none of them: a record
// with a number that is not finite, a flag other than 0 or 1, or a weapon or frame index out of
// range is refused whole.
#include <cstddef>
#include <cstdint>

constexpr size_t kCharacterSyncInfoSize = 48;
constexpr size_t kReducedCharacterSyncInfoSize = 31;
constexpr size_t kPlayerSyncInfoSize = 60;
// Number of weapon kinds; weapon values are 0 to kSyncWeaponCount - 1.
constexpr int kSyncWeaponCount = 14;

struct CharacterSyncInfo {
  float mLife = 0.0f;
  uint16_t mWeapon = 0;
  float mTargetX = 0.0f;  // aim vector from the body origin, metres
  float mTargetY = 0.0f;
  uint8_t mFacingLeft = 0;
  float mPositionX = 0.0f;  // body origin, metres
  float mPositionY = 0.0f;
  uint8_t mOutOfWorld = 0;
  uint8_t mAsleep = 0;        // the body sleeps; 0 without a body
  float mVelocityX = 0.0f;    // body linear velocity, m/s; 0 without a body
  float mVelocityY = 0.0f;
  uint8_t mActived = 0;
  int32_t mAnimationFrame = 0;  // frame in the character renderer's flat frame table
  uint8_t mUsingButtonPower = 0;
  // 1: only the movement part (life, aim, facing, position, body state) is to be applied.
  // Written as 0; set by whoever reads a reduced record.
  uint8_t mPositionOnly = 0;
  int32_t mShotsLeft = 0;
  int32_t mTurnTicksLeft = 0;
};

struct PlayerSyncInfo {
  int32_t mMoney = 0;
  int32_t mAmmunition[kSyncWeaponCount] = {};
};

bool operator==(const CharacterSyncInfo& a, const CharacterSyncInfo& b);
inline bool operator!=(const CharacterSyncInfo& a, const CharacterSyncInfo& b) { return !(a == b); }
bool operator==(const PlayerSyncInfo& a, const PlayerSyncInfo& b);
inline bool operator!=(const PlayerSyncInfo& a, const PlayerSyncInfo& b) { return !(a == b); }

// Whether every number of the record is finite, every flag 0 or 1, the weapon a weapon and the
// animation frame not negative.
bool IsValidCharacterSyncInfo(const CharacterSyncInfo& info);

// The 48-byte record. Reading refuses an invalid record and leaves info untouched then.
void WriteCharacterSyncInfo(const CharacterSyncInfo& info, uint8_t out[kCharacterSyncInfoSize]);
bool ReadCharacterSyncInfo(const uint8_t in[kCharacterSyncInfoSize], CharacterSyncInfo& info);

// The 31-byte reduced record. Reading widens it to a full record: the ten sent fields, every
// other field 0 and position only set to 1, so that applying it leaves the weapon, shots,
// turn timer, activation and animation of the character alone. Refused (info untouched) when
// a number is not finite or a flag is not 0 or 1.
void WriteReducedCharacterSyncInfo(const CharacterSyncInfo& info,
                                   uint8_t out[kReducedCharacterSyncInfoSize]);
bool ReadReducedCharacterSyncInfo(const uint8_t in[kReducedCharacterSyncInfoSize],
                                  CharacterSyncInfo& info);

// The 60-byte side record. Money and stocks are taken as they are (the sender's side is the
// authority on them).
void WritePlayerSyncInfo(const PlayerSyncInfo& info, uint8_t out[kPlayerSyncInfoSize]);
void ReadPlayerSyncInfo(const uint8_t in[kPlayerSyncInfoSize], PlayerSyncInfo& info);
