#pragma once
// A match for the turn planner's tests: it hands out a copy of a fixture snapshot whenever the
// planner asks for one, owns the command queue the planner fills, and plays that queue out
// frame by frame, writing down every operation a command runs with the tick it runs at.
#include <memory>
#include <string>
#include <vector>

#include "net/ActionManager.h"
#include "world/NullMatch.h"

namespace aitest {

// One match operation run by a queued command.
struct Call {
  int tick;
  std::string what;  // "WalkLeft", "WalkRight", "Stop", "Weapon<n>", "Aim", "Fire", "Switch"
  float angle = 0.0f, power = 0.0f;  // of "Aim"
};

inline bool IsWalk(const Call& c) { return c.what == "WalkLeft" || c.what == "WalkRight"; }
inline bool IsWeapon(const Call& c) { return c.what.compare(0, 6, "Weapon") == 0; }

inline std::unique_ptr<PlaygroundInfo> CopyOf(const PlaygroundInfo& from) {
  auto copy = std::make_unique<PlaygroundInfo>();
  copy->bricks = from.bricks;
  for (const auto& player : from.players) copy->players.push_back(std::make_unique<PlayerInfo>(*player));
  copy->currentPlayerIndex = from.currentPlayerIndex;
  return copy;
}

class PlannerMatch : public NullMatch {
 public:
  PlannerMatch() { mActionManager = &queue; }
  ~PlannerMatch() override { mActionManager = nullptr; }

  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override {
    ++snapshotsTaken;
    if (!fixture) return playgroundInfo;
    playgroundInfo.Reset(CopyOf(*fixture).release());
    lastSnapshot = playgroundInfo;
    return playgroundInfo;
  }

  void WalkLeft() override { Record("WalkLeft"); }
  void WalkRight() override { Record("WalkRight"); }
  void Stop(bool /*stopAtOnce*/) override { Record("Stop"); }
  void SwitchToNextPlayer() override { Record("Switch"); }
  void Fire() override { Record("Fire"); }
  bool CouldFire() override { return couldFire; }
  void SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) override {
    calls.push_back({queue.GetCurrentTick(), "Aim", angle, power});
  }
  void WeaponCannon() override { Record("Weapon0"); }
  void WeaponGrenade() override { Record("Weapon1"); }
  void WeaponStick() override { Record("Weapon2"); }
  void WeaponGun() override { Record("Weapon3"); }

  // Runs the queue from tick 0, one tick a frame, until it is empty or maxFrames have passed;
  // returns what ran and forgets it.
  std::vector<Call> Play(int maxFrames = 20000) {
    queue.SetCurrentTick(0);
    for (int frame = 0; frame < maxFrames && !queue.ActionArrayEmpty(); ++frame) queue.Update(0.0f, true);
    std::vector<Call> played;
    played.swap(calls);
    return played;
  }

  const PlaygroundInfo* fixture = nullptr;
  ActionManager queue;
  std::vector<Call> calls;
  bool couldFire = true;
  int snapshotsTaken = 0;
  RCPointer<PlaygroundInfo> lastSnapshot;  // the fake's own hold on the last snapshot

 private:
  void Record(const char* what) { calls.push_back({queue.GetCurrentTick(), what}); }
};

}  // namespace aitest
