// Feeds arbitrary bytes to the saved-match reader: no crash, nothing taken from a file that is
// refused, and what it takes is a record the game writes back to the same bytes and reads back
// equal, with every kind, index and number in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/FileManager.h"
#include "world/BrickType.h"
#include "world/GameSave.h"

namespace {

void CheckRanges(const GameSaveData& data) {
  for (const BrickData& brick : data.liveBricks)
    if (brick.type < 0 || brick.type >= kBrickTypeCount || !std::isfinite(brick.x)) std::abort();
  for (const BulletData& bullet : data.bullets)
    if (!IsSavedBulletType(bullet.type) || !std::isfinite(bullet.velocityX)) std::abort();
  for (const CharacterSyncInfo& info : data.characterSyncInfos)
    if (info.mWeapon >= kSyncWeaponCount || info.mPositionOnly != 0) std::abort();
  if (data.restoring && (data.gameType < 6 || data.gameType > 9 || !IsSafePlaygroundName(data.playgroundName)))
    std::abort();
  if (data.restoring && data.currentPlayerIndex >= static_cast<int32_t>(data.playerSyncInfos.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  GameSaveData untouched;
  untouched.turnTick = 12345;
  GameSaveData read = untouched;
  if (!DecodeGameSave(bytes, read)) {
    if (read != untouched) std::abort();
    return 0;
  }
  CheckRanges(read);
  const std::string written = EncodeGameSave(read);
  GameSaveData again;
  if (!DecodeGameSave(written, again) || again != read || EncodeGameSave(again) != written) std::abort();
  return 0;
}
