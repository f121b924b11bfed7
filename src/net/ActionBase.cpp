/*
 * Turns commands into packets and back, and gives command classes their default behaviour.
 * Serialize writes the type and tick, then lets the subclass add its payload through DoSerialize.
 * ParseAction peeks at the type, has GenerateAction build the matching object, and lets that
 * object read the packet again from the start, ending in its DoDeserialize. A failure on the way
 * deletes the object and gives null, so a caller never receives a half-read command.
 */
#include "net/ActionBase.h"

#include <arpa/inet.h>

#include "net/Actions.h"
#include "net/BinaryStream.h"

// The tick is not looked at here: the queue asks CouldRun before it calls this.
void ActionBase::Run(int /*currentTick*/) { DoAction(); }

void ActionBase::DoSerialize(BinaryOutputStream* /*stream*/) {}

bool ActionBase::DoDeserialize(BinaryInputStream* /*stream*/) { return true; }

bool ActionBase::Serialize(BinaryOutputStream* stream) {
  stream->ClearBuffer();
  // The type is swapped to network order and appended raw, unlike the tick after it: type 17 goes
  // out as the bytes 0, 0, 0, 17. Deserialize must mirror this with TakeOutRaw32 and ntohl.
  stream->Append<uint32_t>(htonl(static_cast<uint32_t>(mType)));
  stream->WriteI32(mRunAtTick);
  DoSerialize(stream);
  // The writes are not checked one by one; the stream's failure state answers for header and
  // payload together.
  return !stream->Failed();
}

bool ActionBase::Deserialize(BinaryInputStream* stream) {
  uint32_t id;
  if (stream->TakeOutRaw32(id)) mType = static_cast<ActionType>(ntohl(id));
  int32_t tick;
  if (stream->ReadI32(tick)) {
    // Checked before it is stored, so a refused tick never reaches mRunAtTick. Both 0 and
    // kMaxActionTick itself are accepted.
    if (tick < 0 || tick > kMaxActionTick) return false;
    mRunAtTick = tick;
  }
  // A packet that ends inside the tick still carries a command without a payload (it runs at
  // once), but every payload read after the missing tick fails.
  return DoDeserialize(stream);
}

// A command that is to travel needs a case here, or ParseAction drops its packets. The tick is
// only a starting value when a packet is being decoded.
ActionBase* ActionBase::GenerateAction(ActionType type, BaseGameState* gameState, int tick) {
  switch (type) {
    case kActionClientVersion: return new ActionClientVersion(gameState, tick);
    case kActionServerPlaygroundChosen: return new ActionServerPlaygroundChosen(gameState, tick);
    case kActionPlayground: return new ActionPlayground(gameState, tick);
    case kActionNotSameVersion: return new ActionNotSameVersion(gameState, tick);
    case kActionRefused: return new ActionRefused(gameState, tick);
    case kActionClientReady: return new ActionClientReady(gameState, tick);
    case kActionClientPlaygroundLoaded: return new ActionClientPlaygroundLoaded(gameState, tick);
    case kActionInitTreasureManager: return new ActionInitTreasureManager(gameState, tick);
    case kActionSyncCurrentCharacter: return new ActionSyncCurrentCharacter(gameState, tick);
    case kActionSyncAllCharacter: return new ActionSyncAllCharacter(gameState, tick);
    case kActionWalkLeft: return new ActionWalkLeft(gameState, tick);
    case kActionWalkRight: return new ActionWalkRight(gameState, tick);
    case kActionJump: return new ActionJump(gameState, tick);
    case kActionStop: return new ActionStop(gameState, tick);
    case kActionStopJump: return new ActionStopJump(gameState, tick);
    case kActionChooseWeapon: return new ActionChooseWeapon(gameState, tick);
    case kActionAdjustTarget: return new ActionAdjustTarget(gameState, tick);
    case kActionFire: return new ActionFire(gameState, tick);
    case kActionSwitchToNextPlayer: return new ActionSwitchToNextPlayer(gameState, tick);
    case kActionResetTick: return new ActionResetTick(gameState, tick);
    case kActionPause: return new ActionPause(gameState, tick);
    case kActionResume: return new ActionResume(gameState, tick);
    case kActionExitGame: return new ActionExitGame(gameState, tick);
    case kActionServerChooingPlayground: return new ActionServerChooingPlayground(gameState, tick);
    case kActionWIFIServerReady: return new ActionWIFIServerReady(gameState, tick);
    case kActionRetryCurrentPlayground: return new ActionRetryCurrentPlayground(gameState, tick);
    case kActionResultDialogDisplayed: return new ActionResultDialogDisplayed(gameState, tick);
    case kActionWIFIDeviceIdREQ: return new ActionWIFIDeviceIdREQ(gameState, tick);
    case kActionWIFIDeviceIdACK: return new ActionWIFIDeviceIdACK(gameState, tick);
    case kActionResendOpponentScore: return new ActionResendOpponentScore(gameState, tick);
    case kActionSetExplodePosition: return new ActionSetExplodePosition(gameState, tick);
    case kActionSetRemoteFire: return new ActionSetRemoteFire(gameState, tick);
    default: return nullptr;  // 24 (computer only), 25, 31 and every id outside 0 to 34
  }
}

ActionBase* ActionBase::ParseAction(BinaryInputStream* stream, BaseGameState* gameState) {
  uint32_t id;
  if (stream->BytesLeft() < 4 || !stream->TakeOutRaw32(id)) return nullptr;
  // The id was only peeked at to choose the class. Without the rewind, Deserialize would take the
  // tick for the id and read everything after it four bytes late.
  stream->ResetCursor();
  id = ntohl(id);
  // Compared unsigned, so an id with its top bit set is refused as too large instead of passing as
  // a negative number.
  if (id >= static_cast<uint32_t>(kActionTypeCount)) return nullptr;
  // The tick 0 stays in place if the packet ends before its own tick, which makes the command due
  // at once.
  ActionBase* action = GenerateAction(static_cast<ActionType>(id), gameState, 0);
  if (!action) return nullptr;
  if (!action->Deserialize(stream)) {
    // The object still belongs to this function here; only on success does it pass to the caller.
    delete action;
    return nullptr;
  }
  return action;
}
