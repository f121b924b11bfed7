#pragma once
// The kinds of brick, indexing the brick table: four chains of stone looks (0-2, 4, 6-17),
// steel, the invisible brick, the sliding stone, the arcade checkpoint and fourteen weapon-box
// markers. -1 means "broken" inside a brick's power walk.
enum BrickType : int {
  kBrickBroken = -1,
  // The looks a new stone brick of each strength takes (the editor's four stone kinds).
  kBrickStonePower1 = 0,
  kBrickStonePower2 = 1,
  kBrickStonePower3 = 2,
  kBrickStonePower4 = 4,
  kBrickSteel = 3,
  kBrickInvisible = 5,
  // The 32 x 63 stones.
  kBrickTallStoneFirst = 6,
  kBrickTallStoneLast = 17,
  kBrickSliding = 18,
  kBrickCheckpoint = 19,
  kBrickWeaponBoxFirst = 20,
  kBrickWeaponBoxLast = 33,
  kBrickTypeCount = 34,
};
