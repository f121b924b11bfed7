/*
 * Turns match state into commands and passes them to the peer link. A generated command is stamped
 * with the command tick, completed according to its type, and then either sent at once or appended
 * to mSendBuffer, which empties when the current character is at rest. A command handed to
 * SendAction belongs to the sender, which deletes it once it is sent or dropped.
 */
#include "net/ActionSender.h"

#include "net/ActionManager.h"
#include "net/Actions.h"

ActionSender::~ActionSender() { ClearActionsInBuffer(); }

// The range test relies on the network game types being numbered consecutively, from
// kGameNetworkServer to kGameWifiClient.
bool ActionSender::IsNetworkedAndConnected() {
  IViewController* menu = MenuOf(mMatch);
  if (!menu || !mLink) return false;
  int32_t type = menu->GetGameType();
  return type >= kGameNetworkServer && type <= kGameWifiClient && mLink->IsConnected();
}

void ActionSender::SendNow(ActionBase* action) {
  // A link that is down sends nothing; the command is dropped all the same.
  if (mLink && mLink->IsConnected()) mLink->SendAction(action);
  delete action;
}

void ActionSender::SendAction(ActionBase* action) {
  if (!action) return;
  // With an empty buffer, a weapon choice stamped 120 goes out at once; behind a held walk it must
  // queue, or the peer would see it first. Stamp 0 skips the buffer.
  if (action->GetRunAtTick() > 0 && (!mSendBuffer.empty() || IsMovementAction(action->GetType()))) {
    mSendBuffer.push_back(action);
    // If the character already rests, this flushes the command just added.
    CheckActionsInBuffer();
    return;
  }
  SendNow(action);
}

void ActionSender::CheckActionsInBuffer() {
  if (!mSendBuffer.empty() && mMatch->CurrentCharacterIsStable() && !mMatch->IsMoveBtnPressed()) {
    SendActionsInBuffer();
  }
}

void ActionSender::SendActionsInBuffer() {
  std::vector<ActionBase*> actions;
  // Swapping first leaves the member empty, so a command buffered while these go out is neither
  // lost nor sent twice.
  actions.swap(mSendBuffer);
  for (ActionBase* action : actions) SendNow(action);
}

void ActionSender::ClearActionsInBuffer() {
  std::vector<ActionBase*> actions;
  actions.swap(mSendBuffer);
  for (ActionBase* action : actions) delete action;
}

void ActionSender::GenerateAndSendAction(ActionType type) {
  if (!IsNetworkedAndConnected()) return;
  // The snapshot goes through this same method before the command itself is built, so it reaches
  // the peer first.
  if (IsMovementAction(type)) {
    GenerateAndSendAction(kActionSyncCurrentCharacter);
  } else if (type == kActionSwitchToNextPlayer && !IsStartingMatch()) {
    GenerateAndSendAction(kActionSyncAllCharacter);
  }
  // Without a command queue the stamp is 0, and the command is not held back.
  int tick = mMatch->mActionManager ? mMatch->mActionManager->GetCurrentTick() : 0;
  ActionBase* action = ActionBase::GenerateAction(type, mMatch, tick);
  if (!action) return;
  switch (type) {
    case kActionClientVersion:
    case kActionServerPlaygroundChosen:
    case kActionNotSameVersion:
    case kActionRefused:
    case kActionClientReady:
    case kActionClientPlaygroundLoaded:
    case kActionInitTreasureManager:
    case kActionResetTick:
    case kActionPause:
    case kActionResume:
    case kActionExitGame:
    case kActionServerChooingPlayground:
    case kActionWIFIServerReady:
    case kActionRetryCurrentPlayground:
    case kActionResultDialogDisplayed:
      // Clearing the stamp lets these pass held-back movement and run without waiting for a tick.
      action->SetRunAtTick(0);
      break;
    case kActionPlayground:
      if (IViewController* menu = MenuOf(mMatch)) menu->GetChosenPlaygroundFileName(mPlaygroundName);
      static_cast<ActionPlayground*>(action)->SetPlaygroundFileContent(mPlaygroundName);
      action->SetRunAtTick(0);
      break;
    case kActionSyncCurrentCharacter:
      static_cast<ActionSyncCurrentCharacter*>(action)->SetCharacterSyncInfo();
      break;
    case kActionSyncAllCharacter:
    case kActionFire:
      // The cast also fits kActionFire, because ActionFire derives from ActionSyncAllCharacter.
      static_cast<ActionSyncAllCharacter*>(action)->SetAllCharacterSyncInfo();
      break;
    case kActionChooseWeapon:
      static_cast<ActionChooseWeapon*>(action)->mWeaponType =
          static_cast<uint16_t>(static_cast<int>(mMatch->CurrentWeaponType()));
      break;
    case kActionAdjustTarget: {
      ActionAdjustTarget* adjust = static_cast<ActionAdjustTarget*>(action);
      mMatch->GetTargetForCurrentCharacter(adjust->mTargetX, adjust->mTargetY);
      bool usingButtonPower = false;
      mMatch->GetButtonPowerForCurrentCharacter(adjust->mButtonPower, usingButtonPower);
      adjust->mUsingButtonPower = usingButtonPower ? 1 : 0;
      break;
    }
    case kActionSwitchToNextPlayer:
      if (IsStartingMatch()) action->SetRunAtTick(0);
      break;
    default:
      break;
  }
  SendAction(action);
}
