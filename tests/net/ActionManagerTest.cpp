/*
 * Checks how the command queue orders, delays and owns its commands. Probe commands log the tick
 * they are run with, and the tests compare that log after driving the queue by hand, frame by
 * frame. Stamp 0 means run at once; any other stamp holds the command, and those queued behind it,
 * until the tick arrives. A static count of living probes shows that the queue deletes what it was
 * given.
 */
#include "net/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/ActionBase.h"

namespace {

// A command that writes "name@tick" into a log when it runs, and whether the queue said it
// was running a command at that moment.
class ProbeAction : public ActionBase {
 public:
  // The match pointer is null, which works because Run and DoAction are both overridden and touch
  // only the probe's own members.
  ProbeAction(std::vector<std::string>* log, const std::string& name, int stamp,
              ActionType type = kActionWalkLeft)
      : ActionBase(nullptr, stamp), mLog(log), mName(name) {
    mType = type;
    ++sAlive;
  }
  ~ProbeAction() override { --sAlive; }
  void Run(int currentTick) override {
    mLog->push_back(mName + "@" + std::to_string(currentTick));
    if (mOnRun) mOnRun();
  }
  void DoAction() override {}

  std::vector<std::string>* mLog;
  std::string mName;
  // Lets a test act on the queue from inside Run; it is called after the log entry is written.
  std::function<void()> mOnRun;
  static int sAlive;
};
int ProbeAction::sAlive = 0;

// Runs frames as the match does: the queue's update, then the tick raised by one.
void RunFrames(ActionManager& queue, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The tick rises after the update, so n frames from tick t update at t to t + n - 1 if nothing
    // pulls the tick back. In the last row below, 100 frames from 0 end at 99, and stamp 100 stays
    // queued.
    queue.Update(0.016f, false);
    queue.IncreaseTick();
  }
}

struct TickCase {
  const char* what;
  std::vector<std::pair<std::string, int>> queued;  // name and stamp, in queue order
  int startTick;
  int frames;
  std::vector<std::string> ran;  // name@tick at which it ran
};

}  // namespace

TEST(ActionManager, RunsCommandsAtTheirTicks) {
  // Stamp 0 overtakes waiting commands and leaves the tick alone, while a late stamp pulls the
  // tick back. In the fifth row A is late at 55, runs as 50, and B then waits for ten more ticks
  // instead of five.
  const TickCase cases[] = {
      {"a command that runs at once goes first, then the queue waits for the stamp",
       {{"A", 40}, {"B", 0}}, 10, 40, {"B@10", "A@40"}},
      {"commands at once keep their order and both run in one frame",
       {{"A", 20}, {"B", 0}, {"C", 0}}, 10, 20, {"B@10", "C@10", "A@20"}},
      {"the head blocks the queue; the one behind it runs late and pulls the tick back",
       {{"A", 50}, {"B", 45}}, 40, 20, {"A@50", "B@45"}},
      {"a late command runs at once and sets the tick to its stamp", {{"A", 30}}, 80, 1, {"A@30"}},
      {"a late head pulls the tick back, and the next command waits for the tick again",
       {{"A", 50}, {"B", 60}}, 55, 20, {"A@50", "B@60"}},
      {"nothing is due before its tick", {{"A", 100}}, 0, 100, {}},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    ActionManager queue;
    queue.SetCurrentTick(c.startTick);
    for (const auto& q : c.queued) queue.AddAction(new ProbeAction(&log, q.first, q.second));
    RunFrames(queue, c.frames);
    EXPECT_EQ(log, c.ran);
  }
  // The queue of each round is gone by now, including the one that still held a command.
  EXPECT_EQ(ProbeAction::sAlive, 0);
}

TEST(ActionManager, TheTickFollowsTheLateCommand) {
  std::vector<std::string> log;
  ActionManager queue;
  queue.SetCurrentTick(40);
  queue.AddAction(new ProbeAction(&log, "A", 50));
  queue.AddAction(new ProbeAction(&log, "B", 45));
  // B is already due at 40 + 5, but A stands in front of it. The second update, at 50, runs both
  // in one go.
  queue.Update(0, false);
  EXPECT_EQ(queue.GetCurrentTick(), 40);  // nothing ran
  queue.SetCurrentTick(50);
  queue.Update(0, false);
  EXPECT_EQ(queue.GetCurrentTick(), 45);
  EXPECT_TRUE(queue.ActionArrayEmpty());
}

TEST(ActionManager, AnEmptyQueueLeavesTheTickAloneUnlessAskedToRaiseIt) {
  ActionManager queue;
  queue.SetCurrentTick(7);
  queue.Update(0, false);
  EXPECT_EQ(queue.GetCurrentTick(), 7);
  queue.Update(0, true);
  EXPECT_EQ(queue.GetCurrentTick(), 8);
  EXPECT_EQ(queue.GetNextAction(), 0u);
}

// Two commands with stamp 0 would normally share a frame. This type ends the frame early, so the
// playground follows at tick 1.
TEST(ActionManager, NothingRunsInTheFrameAfterThePlaygroundChosenCommand) {
  std::vector<std::string> log;
  ActionManager queue;
  queue.AddAction(new ProbeAction(&log, "chosen", 0, kActionServerPlaygroundChosen));
  queue.AddAction(new ProbeAction(&log, "playground", 0, kActionPlayground));
  RunFrames(queue, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"chosen@0"}));
  RunFrames(queue, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"chosen@0", "playground@1"}));
}

TEST(ActionManager, MarksTheRunningCommandSoThatNothingIsEchoed) {
  std::vector<std::string> log;
  ActionManager queue;
  ProbeAction* probe = new ProbeAction(&log, "A", 0);
  bool runningDuringRun = false;
  // Sampled inside Run, the only time the mark is set. Code that reports local actions to the peer
  // relies on it.
  probe->mOnRun = [&] { runningDuringRun = queue.IsRunningAction(); };
  queue.AddAction(probe);
  EXPECT_FALSE(queue.IsRunningAction());
  queue.Update(0, false);
  EXPECT_TRUE(runningDuringRun);
  EXPECT_FALSE(queue.IsRunningAction());
}

// Update must not rely on what it knew of the list before Run: here the list is emptied, then
// extended, by the running command. The planned command even runs within the same Update.
TEST(ActionManager, ACommandMayEmptyOrFillTheQueueWhileItRuns) {
  std::vector<std::string> log;
  {
    ActionManager queue;
    ProbeAction* turnEnd = new ProbeAction(&log, "switch", 0);
    turnEnd->mOnRun = [&] { queue.ClearActionArray(); };
    queue.AddAction(turnEnd);
    queue.AddAction(new ProbeAction(&log, "stale", 0));
    queue.AddAction(new ProbeAction(&log, "stale2", 30));
    queue.Update(0, false);
    EXPECT_TRUE(queue.ActionArrayEmpty());

    ProbeAction* planner = new ProbeAction(&log, "plan", 0);
    planner->mOnRun = [&] { queue.AddAction(new ProbeAction(&log, "planned", 0)); };
    queue.AddAction(planner);
    queue.Update(0, false);
    queue.AddAction(new ProbeAction(&log, "left queued", 99));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"switch@0", "plan@0", "planned@0"}));
  EXPECT_EQ(ProbeAction::sAlive, 0);  // the destructor deleted what was still queued
}

TEST(ActionManager, AFullQueueRefusesMoreCommands) {
  std::vector<std::string> log;
  ActionManager queue;
  for (size_t i = 0; i < ActionManager::kMaxQueuedActions; ++i) {
    ASSERT_TRUE(queue.AddAction(new ProbeAction(&log, "x", 1000)));
  }
  // The refused probe is deleted by AddAction, as the count of living probes below stays at the
  // maximum; a caller must not touch or delete it afterwards.
  EXPECT_FALSE(queue.AddAction(new ProbeAction(&log, "one too many", 1000)));
  EXPECT_FALSE(queue.AddAction(nullptr));
  EXPECT_EQ(queue.ActionCount(), ActionManager::kMaxQueuedActions);
  EXPECT_EQ(ProbeAction::sAlive, static_cast<int>(ActionManager::kMaxQueuedActions));
  queue.ClearActionArray();
  EXPECT_EQ(ProbeAction::sAlive, 0);
}
