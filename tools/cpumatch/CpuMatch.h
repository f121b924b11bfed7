#pragma once
// A whole match without a window, the computer against itself (game type 7), for the
// tests, the benchmarks and the brakcpu tool: the real match with its match manager and turn
// planner, set up from a playground by name as the menu state sets it up, on a fake clock that
// moves one frame of 1/60 s at a time, as fast as the machine allows. The seed drives the
// game's random generator, so the same playground and seed play the same match. A short log
// tells each turn, each shot and what it took from the opponents, and the result.
//
// Needs a current GL ES context, the run folder's data in the working folder and the match's
// pictures loaded (HeadlessGame does all three; the match tests' MatchData does the same in a
// scratch folder).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/WeaponInfo.h"

class GameStatePrototype;

namespace cpumatch {

class LoggedMatch;
class MatchMenu;

constexpr float kFrame = 1.0f / 60.0f;  // s
constexpr uint32_t kFrameMs = 17;       // the fake clock's step, a frame rounded

// One shot of the match: who fired what, and the life it took from the other sides until the
// next shot or the end of the turn.
struct Shot {
  int turn;
  int side;
  WeaponType weapon;
  float angle, power;  // the aim: radians (y down), 0 to 1
  float hurt;          // life taken from opponents
};

// The names of the built-in playgrounds against the computer in the run folder, in their
// chooser's order.
std::vector<std::string> OnePlayerPlaygrounds(const std::string& runFolder);
// The names of every built-in battle playground in the run folder: those against the computer,
// for two players at one machine and for the internet, each set in its chooser's order.
std::vector<std::string> BattlePlaygrounds(const std::string& runFolder);

class CpuMatch {
 public:
  // Frames the loading wait and the camera's tour may take before the first turn.
  static constexpr int kStartFrameLimit = 60 * 120;
  // Frames one turn may take: the turn's time, the planner's walks and the world settling.
  static constexpr int kTurnFrameLimit = 60 * 120;

  CpuMatch(const std::string& playground, uint32_t seed);
  ~CpuMatch();
  CpuMatch(const CpuMatch&) = delete;
  CpuMatch& operator=(const CpuMatch&) = delete;

  // Frames until the first turn has begun; false when the match was not set up in time (the
  // log says why).
  bool Start(int frameLimit = kStartFrameLimit);
  // One frame of the match.
  void Frame();
  void Frames(int n);
  // Frames until the result is decided, or until the turn after turnLimit would begin, or a turn
  // outlasts kTurnFrameLimit; true when the result was decided.
  bool PlayToResult(int turnLimit);

  bool IsDecided() const;
  int Turns() const { return mTurn; }
  int FrameCount() const { return mFrames; }
  const std::vector<Shot>& Shots() const { return mShots; }
  // The log so far, one line each for a turn, a shot and the result.
  const std::string& Log() const { return mLog; }
  // Called with each line as it is added to the log.
  void OnLine(std::function<void(const std::string&)> listener) { mOnLine = std::move(listener); }
  GameStatePrototype& Match();

 private:
  void Observe();
  void BeginTurn();
  void RecordShot();
  void RecordHurt();
  void EndShot();
  void Line(const std::string& line);
  float OpponentLife(int side) const;

  std::unique_ptr<MatchMenu> mMenu;
  std::unique_ptr<LoggedMatch> mMatch;
  uint32_t mNowMs = 1000000;
  int mFrames = 0;
  int mTurn = 0;
  int mSide = -1;
  const void* mCharacter = nullptr;
  float mOpponentLife = 0.0f;  // of the shooter's opponents, at the last look
  bool mShotOpen = false;      // the last shot still counts what it takes
  bool mResultLogged = false;
  std::vector<Shot> mShots;
  std::string mLog;
  std::function<void(const std::string&)> mOnLine;
};

}  // namespace cpumatch
