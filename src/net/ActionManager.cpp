#include "net/ActionManager.h"

#include "net/ActionBase.h"

ActionManager::~ActionManager() { ClearActionArray(); }

size_t ActionManager::GetNextAction() const {
  for (size_t i = 0; i < mActions.size(); ++i) {
    if (mActions[i]->GetRunAtTick() <= 0) return i;
  }
  return mActions.empty() ? mActions.size() : 0;
}

void ActionManager::ClearActionArray() {
  // Taken out first: a command's destructor must never find itself still queued.
  std::vector<ActionBase*> actions;
  actions.swap(mActions);
  for (ActionBase* action : actions) delete action;
}

bool ActionManager::AddAction(ActionBase* action) {
  if (!action) return false;
  if (mActions.size() >= kMaxQueuedActions) {
    delete action;
    return false;
  }
  mActions.push_back(action);
  return true;
}

void ActionManager::Update(float /*dt*/, bool increaseTicks) {
  if (increaseTicks) ++mCurrentTick;
  // The queue is looked at afresh after every command: running one may empty the queue (a turn
  // switch, a retry) or add to it (a new plan of the computer opponent).
  while (!mActions.empty()) {
    size_t next = GetNextAction();
    ActionBase* action = mActions[next];
    int stamp = action->GetRunAtTick();
    if (stamp != 0 && stamp < mCurrentTick) mCurrentTick = stamp;
    if (!action->CouldRun(mCurrentTick)) break;
    mActions.erase(mActions.begin() + static_cast<std::ptrdiff_t>(next));
    ActionType type = action->GetType();
    mRunningAction = true;
    action->Run(mCurrentTick);
    mRunningAction = false;
    delete action;
    if (type == kActionServerPlaygroundChosen) break;
  }
}
