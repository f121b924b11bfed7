/*
 * Turns the bytes of one packet into a queued command, giving up at the first check that fails.
 */
#include "net/PeerLink.h"

#include "net/ActionManager.h"
#include "net/BinaryStream.h"

bool QueueReceivedPacket(IPeerLinkOwner* owner, const uint8_t* data, size_t length) {
  BaseGameState* match = owner ? owner->GetGameState() : nullptr;
  if (!match || !match->mActionManager || length > UINT32_MAX) return false;
  BinaryInputStream in(data, static_cast<uint32_t>(length));
  std::unique_ptr<ActionBase> action(ActionBase::ParseAction(&in, match));
  // A refused command is freed by the unique_ptr; release happens only for the queue.
  if (!action || !owner->AcceptRemoteAction(action.get())) return false;
  return match->mActionManager->AddAction(action.release());
}
