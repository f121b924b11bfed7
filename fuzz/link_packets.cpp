// Feeds arbitrary packets to the peer link's receive path, as if the other player's program
// sent them: each decoded command joins the match's queue, which then runs. Input: packets of
// a little-endian u16 length and that many bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../tests/net/FakeMatch.h"
#include "net/ActionBase.h"
#include "net/NetworkManager.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

class FuzzOwner : public IPeerLinkOwner {
 public:
  BaseGameState* GetGameState() override { return &mMatch; }
  // Refuses every other command, as a gate refuses commands out of turn.
  bool AcceptRemoteAction(ActionBase* /*action*/) override { return ++mOffered % 2 != 0; }
  FakeMatch mMatch;
  int mOffered = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  FuzzOwner owner;
  NetworkManager link(&owner);
  size_t at = 0;
  while (at + 2 <= size) {
    size_t length = static_cast<size_t>(data[at]) | (static_cast<size_t>(data[at + 1]) << 8);
    at += 2;
    if (length > size - at) length = size - at;
    link.ParseAction(data + at, static_cast<unsigned>(length));
    at += length;
    Check(owner.mMatch.mQueue.ActionCount() <= ActionManager::kMaxQueuedActions);
  }
  Check(!link.IsConnected());
  owner.mMatch.mQueue.SetCurrentTick(kMaxActionTick);
  owner.mMatch.mQueue.Update(0.0f, false);
  return 0;
}
