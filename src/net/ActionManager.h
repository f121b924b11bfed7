#pragma once
// The match's command queue. Commands that do not come from the local player's input (the
// computer opponent's plan, the peer's moves) wait here and run when the command tick, which
// counts the frames of the current turn, reaches their stamp. A command that arrives late pulls
// the tick back to its stamp, so that both machines run a turn's commands at the same ticks.
#include <cstddef>
#include <vector>

class ActionBase;

class ActionManager {
 public:
  // Commands beyond this many wait nowhere: a peer that floods the queue loses them.
  static constexpr size_t kMaxQueuedActions = 2048;

  ActionManager() {}
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  virtual ~ActionManager();

  // Runs the commands that are due, in order, until one must wait or the queue is empty; after
  // the playground-chosen command nothing more runs in this frame. With increaseTicks the tick
  // is first raised by one. dt is not used.
  void Update(float dt, bool increaseTicks);

  // The position in the queue of the command to try next: the first that runs at once (stamp 0
  // or less), else the first of the queue. The queue's size when it is empty.
  size_t GetNextAction() const;
  // Deletes every queued command.
  void ClearActionArray();
  bool ActionArrayEmpty() const { return mActions.empty(); }
  size_t ActionCount() const { return mActions.size(); }
  // Appends a command; the queue owns it from then on. A full queue deletes it and answers
  // false.
  bool AddAction(ActionBase* action);

  int GetCurrentTick() const { return mCurrentTick; }
  void SetCurrentTick(int tick) { mCurrentTick = tick; }
  void IncreaseTick() { ++mCurrentTick; }
  // True only while a queued command runs: match operations then send nothing to the peer, so
  // a command never travels back to where it came from.
  bool IsRunningAction() const { return mRunningAction; }

 private:
  int mCurrentTick = 0;
  std::vector<ActionBase*> mActions;
  bool mRunningAction = false;
};
