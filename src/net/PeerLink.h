#pragma once
// The link between the two machines of a network match, as the match manager drives it: open
// it as host or as joiner, service it once per frame, keep the punched path open while the host
// waits, and send commands (IActionLink). What arrives becomes commands in the match's command
// queue; the owner may refuse a command that does not fit the match's state, and is told when
// the other machine goes away.
//
// The match manager owns one link, made by a factory it is given, so that a test can join two
// managers through memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "net/ActionSender.h"
#include "net/PeerLinkFactory.h"

// What a link needs of the match manager that owns it.
class IPeerLinkOwner {
 public:
  // The match received commands are decoded against and queued in.
  virtual BaseGameState* GetGameState() = 0;
  // Whether a command from the other machine may run in the match's present state; a refused
  // command is dropped.
  virtual bool AcceptRemoteAction(ActionBase* /*action*/) { return true; }
  // The other machine went away. Told once per link, after the link has forgotten its peer; the
  // owner must not destroy the link inside this call.
  virtual void Disconnected() {}

 protected:
  ~IPeerLinkOwner() {}
};

class IPeerLink : public IActionLink {
 public:
  // Opens the host side for one peer on the socket, or, when it is -1, on a new socket bound to
  // serverPort, whose handle is written back. False when that fails.
  virtual bool CreateServer(int& socket, int serverPort) = 0;
  // One connect attempt of the joiner from the socket (or a new one bound to localPort, written
  // back) to serverName at serverPort. True once connected; a failed attempt may be repeated.
  virtual bool CreateClient(int& socket, int localPort, const char* serverName, int serverPort) = 0;
  // Handles, without waiting, everything that arrived: a joiner connecting, the peer going away
  // (the owner's Disconnected), packets (queued as commands).
  virtual void UpdateNetwork() = 0;
  // Called every frame after UpdateNetwork: the host's keep-alive while it waits for its joiner.
  virtual void TrySendPeerHeartBeat() = 0;
};

// Decodes one received packet against the owner's match and appends the command to the
// match's command queue, unless the packet holds no whole command, the owner refuses it or the
// match has no queue. True when the command was queued.
bool QueueReceivedPacket(IPeerLinkOwner* owner, const uint8_t* data, size_t length);
