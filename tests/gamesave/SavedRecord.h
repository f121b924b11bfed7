#pragma once
// A small saved match with one of everything (a brick, a broken brick, a character, a side, a
// coin, a projectile), its exact bytes as the file holds them, and where each field of those
// bytes lies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/GameSave.h"

namespace savetest {

// "29 00 ..." -> the bytes; everything but hex digits is skipped.
inline std::string Hex(const char* text) {
  std::string bytes;
  int high = -1;
  for (const char* c = text; *c; ++c) {
    int digit = -1;
    if (*c >= '0' && *c <= '9') digit = *c - '0';
    if (*c >= 'a' && *c <= 'f') digit = *c - 'a' + 10;
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

inline GameSaveData SmallMatch() {
  GameSaveData data;
  data.restoring = true;
  data.gameType = 8;  // one player against the computer
  data.menuIndex = 3;
  data.playgroundName = "ab";
  data.liveBricks.push_back({2, 3, 1, 0.5f, 1.0f, 0.25f});
  data.destroyedBricks.push_back({4, -5});
  CharacterSyncInfo character;
  character.mLife = 100.0f;
  character.mWeapon = 2;
  character.mTargetX = 1.0f;
  character.mTargetY = -1.0f;
  character.mFacingLeft = 1;
  character.mPositionX = 0.5f;
  character.mPositionY = 1.5f;
  character.mAsleep = 1;
  character.mActived = 1;
  character.mAnimationFrame = 7;
  character.mShotsLeft = 1;
  character.mTurnTicksLeft = 600;
  data.characterSyncInfos.push_back(character);
  PlayerSyncInfo side;
  side.mMoney = 250;
  side.mAmmunition[0] = -1;
  side.mAmmunition[1] = 3;
  data.playerSyncInfos.push_back(side);
  data.treasure.seed = 0x01020304u;
  data.treasure.currentRandom = 0x8000ffffu;
  data.treasure.nextIndex = 1;
  TreasureFireDefine coin;
  coin.bulletType = kBulletTreasure02;
  coin.aim.angle = 1.0f;
  coin.aim.power = 0.5f;
  data.treasure.treasureMap[0].push_back(coin);
  data.checkPointIndex = 2;
  data.bullets.push_back({kBulletNail, 1.5f, -2.0f, 0.0f, true, 0.25f, 1.0f, -1.0f});
  data.currentPlayerIndex = 0;
  data.currentCharacterIndex = 0;
  data.turnTick = 600;
  return data;
}

inline std::string SmallMatchBytes() {
  return Hex(
      "29 00 00 00  01 00 00 00  08 00 00 00  61 62 00"         // version, restoring, type, "ab"
      "01 00 00 00  02 00 00 00 03 00 00 00 01 00 00 00"       // 1 live brick: (2, 3), type 1,
      "             00 00 00 3f 00 00 80 3f 00 00 80 3e"       //   at (0.5, 1), angle 0.25
      "01 00 00 00  04 00 00 00 fb ff ff ff"                   // 1 broken brick: (4, -5)
      "01 00 00 00  00 00 c8 42 02 00 00 00 80 3f 00 00 80 bf" // 1 character: life 100, weapon 2, aim (1, -1)
      "             01 00 00 00 3f 00 00 c0 3f 00 01"          //   facing left, at (0.5, 1.5), asleep
      "             00 00 00 00 00 00 00 00 01 07 00 00 00"    //   at rest, actived, frame 7
      "             00 00 01 00 00 00 58 02 00 00"             //   1 shot, 600 ticks
      "01 00 00 00  fa 00 00 00 ff ff ff ff 03 00 00 00"       // 1 side: 250 coins, stocks -1, 3,
      "             00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"  //   and twelve 0
      "             00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
      "             00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
      "04 03 02 01  ff ff 00 80  01 00 00 00"                  // treasure seed, state, next ordinal
      "01 00 00 00  00 00 00 00 01 00 00 00"                   // 1 entry: ordinal 0, 1 coin:
      "             10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"  //   kind 16, no shooter, at 0,
      "             00 00 00 00 00 00 00 00 00 00 80 3f 00 00 00 3f"  //   no target, angle 1, power 0.5
      "             00 00 00 00"
      "02 00 00 00"                                            // check point 2
      "01 00 00 00  07 00 00 00 00 00 c0 3f 00 00 00 c0 00 00 00 00"  // 1 projectile: a nail at (1.5, -2),
      "             01 00 00 00 00 00 80 3e 00 00 80 3f 00 00 80 bf"  //   taken, spin 0.25, moving (1, -1)
      "00 00 00 00  00 00 00 00  58 02 00 00  03 00 00 00");   // side 0, character 0, tick 600, menu 3
}

// Where the fields of SmallMatchBytes lie.
namespace at {
constexpr size_t kVersion = 0, kRestoring = 4, kGameType = 8, kName = 12;
constexpr size_t kLiveCount = 15, kBrickType = 27, kBrickX = 31;
constexpr size_t kDestroyedCount = 43;
constexpr size_t kCharacterCount = 55, kCharacter = 59;
constexpr size_t kCharacterLife = kCharacter + 0, kCharacterWeapon = kCharacter + 4;
constexpr size_t kCharacterFacing = kCharacter + 14, kCharacterPositionOnly = kCharacter + 39;
constexpr size_t kSideCount = 107;
constexpr size_t kTreasureIndex = 179, kTreasureCount = 183, kTreasureOrdinal = 187;
constexpr size_t kCoinCount = 191, kCoinKind = 195, kCoinAngle = 219;
constexpr size_t kCheckPoint = 231;
constexpr size_t kBulletCount = 235, kBulletType = 239, kBulletX = 243, kBulletDestroyed = 255;
constexpr size_t kBulletVelocityY = 267;
constexpr size_t kCurrentSide = 271, kCurrentCharacter = 275, kMenuIndex = 283;
constexpr size_t kEnd = 287;
}  // namespace at

// The file of a new installation: version 41 and 65 zero bytes.
inline std::string FreshBytes() { return std::string("\x29\0\0\0", 4) + std::string(65, '\0'); }

}  // namespace savetest
