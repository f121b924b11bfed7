#pragma once
// A playground in memory: background, music, the bricks on the grid and the two sides with the
// cells where their characters start. A snapshot of a running match (for the computer
// opponent) also fills positions, life, aims and the side whose turn it is.
#include <memory>
#include <string>
#include <vector>

#include "world/BrickType.h"
#include "world/RCPointer.h"

// What the playground reader found. The fixed underlying type lets the match interface name it
// before this header is seen.
enum ParsePlaygroundResult : int {
  kParseOk = 0,
  kParseCorrupted = 1,  // no "playground" element, or not a readable playground at all
  kParseVersionMismatch = 2,
  kParseNoBricks = 3,
  kParseNotTwoPlayers = 4,
};

struct BrickInfo {
  int col = 0;
  int row = 0;
  BrickType type = static_cast<BrickType>(0);
  int checkPointIndex = 0;  // order of a checkpoint brick; 0 for every other brick
};

struct CharacterInfo {
  // Filled by the playground file.
  int characterType = 0;  // 0 or 1: which set of character pictures the side uses
  int col = 0;
  int row = 0;
  int checkPointIndex = 0;  // arcade: the checkpoint at which the character wakes; 0 = active
  // Filled by a snapshot of a running match.
  float x = 0.0f;
  float y = 0.0f;
  float life = 0.0f;
  float targetX = 0.0f;
  float targetY = 0.0f;
  bool actived = false;
};

class PlayerInfo {
 public:
  virtual ~PlayerInfo() {}
  std::string name;
  std::vector<CharacterInfo> characters;  // in file order
  int currentIndex = 0;                   // the side's current character in a snapshot
};

class PlaygroundInfo {
 public:
  PlaygroundInfo() {}
  PlaygroundInfo(const PlaygroundInfo&) = delete;
  PlaygroundInfo& operator=(const PlaygroundInfo&) = delete;
  virtual ~PlaygroundInfo() { ClearData(); }

  // Deletes every side and empties both lists.
  void ClearData() {
    players.clear();
    bricks.clear();
  }

  int backgrnd = 0;  // 0 to 3
  int music = 0;     // 0 to 8; -1 in the editor when no tune is chosen
  std::vector<BrickInfo> bricks;
  std::vector<std::unique_ptr<PlayerInfo>> players;  // a valid playground has exactly 2
  int currentPlayerIndex = 0;  // the side whose turn it is in a snapshot
};
