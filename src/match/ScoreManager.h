#pragma once
// The result of the last match, kept for the result dialog: a match overwrites it whole when it
// is judged (a computer-against-computer match and two players on one machine store nothing).
#include <cstdint>
#include <string>

#include "ui/GameType.h"

struct GameResult {
  enum Outcome : int32_t { kFirstSideWon = 0, kFirstSideLost = 1, kNoWinner = 2 };

  GameType gameType = kGameCpuVsCpu;  // a network match is stored as kGame1PVs2P
  std::string playerName;             // the local player's name
  int32_t outcome = kFirstSideLost;   // in training and arcade: won is kFirstSideWon
  int32_t levelIndex = -1;            // the menu's level index
  int32_t shots = -1;                 // shots of a won training level, else -1
  int32_t scoreChange = 0;            // network: +2 won, -1 lost, 0 no winner
  int32_t winnerSide = -1;            // network: the side that won, -1 when nobody did
};

class ScoreManager {
 public:
  static ScoreManager* Instance();

  const GameResult& GetResult() const { return mResult; }
  void SetResult(const GameResult& result) { mResult = result; }

 private:
  ScoreManager() = default;
  GameResult mResult;
};
