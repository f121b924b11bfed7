#pragma once
// Small playground snapshots for the computer opponent's tests: bricks on the grid and
// characters standing on floors.
#include <memory>

#include "ai/AIConstants.h"
#include "world/PlaygroundInfo.h"

namespace aitest {

// The centre y of a character standing on a floor brick in the given row.
inline float StandingY(int floorRow) { return floorRow * kAICellSize - 0.39f; }

struct Snapshot {
  std::unique_ptr<PlaygroundInfo> info = std::make_unique<PlaygroundInfo>();

  Snapshot() {
    info->players.push_back(std::make_unique<PlayerInfo>());
    info->players.push_back(std::make_unique<PlayerInfo>());
  }
  Snapshot& Brick(int col, int row, int type = 0) {
    BrickInfo b;
    b.col = col;
    b.row = row;
    b.type = static_cast<BrickType>(type);
    info->bricks.push_back(b);
    return *this;
  }
  Snapshot& HLine(int row, int firstCol, int lastCol, int type = 0) {
    for (int c = firstCol; c <= lastCol; ++c) Brick(c, row, type);
    return *this;
  }
  Snapshot& VLine(int col, int firstRow, int lastRow, int type = 0) {
    for (int r = firstRow; r <= lastRow; ++r) Brick(col, r, type);
    return *this;
  }
  // A living, activated character at a free position; returns its index in the side.
  int At(int side, float x, float y, float life = 1.0f) {
    CharacterInfo c;
    c.x = x;
    c.y = y;
    c.life = life;
    c.actived = true;
    info->players[side]->characters.push_back(c);
    return static_cast<int>(info->players[side]->characters.size()) - 1;
  }
  // A character standing on the floor brick (col, floorRow).
  int Stand(int side, int col, int floorRow, float life = 1.0f) {
    return At(side, col * kAICellSize, StandingY(floorRow), life);
  }
  CharacterInfo& Character(int side, int index) { return info->players[side]->characters[index]; }
};

}  // namespace aitest
