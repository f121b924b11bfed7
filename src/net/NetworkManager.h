#pragma once
// The peer link of a network match: one ENet host with at most one peer, on the UDP socket the
// room client punched through to the other machine, or on a socket of its own when none was
// handed over. Every match command is one ENet packet on channel 0, reliable but for the aim
// updates. Received packets become commands in the match's command queue. While the host waits
// for its joiner it keeps the punched path open with a 4-byte keep-alive every 6 frames.
//
// The socket: the link owns the socket it is given (or creates) from its first CreateServer or
// CreateClient on, and closes it exactly once, when it is destroyed. ENet hosts only borrow it:
// a host is created without an address, its own socket is closed and ours put in its place
// (with ENet's socket options applied again), and a host is released by taking the socket back
// out before ENet destroys it. Each connect attempt of the joiner gets a fresh host on the same
// socket; a failed attempt's host is released and the socket stays open for the next one.
//
// Everything the other machine sends is untrusted: packets are decoded by the command parser,
// which refuses short, non-finite or out-of-range commands, and the owner may refuse a command
// that does not fit the match's state. When the punched address is known, only that address
// may connect, and a link that lost its peer takes no other.
#include <enet/enet.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "net/PeerLink.h"

// The punched address of the other machine: IPv4 address in network byte order, port in host
// order; port 0 means none. The room client sets it from the first hello of the other player;
// the menu clears its port when a match starts without a socket from the lobby. A link reads
// it when it is opened.
extern ENetAddress gPeerAddress;

// The options ENet gives a socket of its own: non-blocking, broadcast, buffers of 256 KiB.
void ApplyHostSocketOptions(int socket);

class NetworkManager : public IPeerLink {
 public:
  static constexpr size_t kPeerCount = 1;
  static constexpr size_t kChannelCount = 2;
  static constexpr uint8_t kCommandChannel = 0;
  // How long one connect attempt of the joiner waits for the host's answer.
  static constexpr uint32_t kConnectWaitMs = 2000;
  // How long closing a connected link waits for the other side to acknowledge.
  static constexpr uint32_t kDisconnectWaitMs = 3000;
  // Connect attempts the joiner makes, one per frame, before it gives up.
  static constexpr int kConnectAttempts = 5;
  // Frames between two keep-alives of a host without a peer.
  static constexpr int kHeartBeatFrames = 6;
  // The largest command (a fire with 16 sides of 16 characters) is under 9 KiB.
  static constexpr size_t kMaxPacketSize = 16 * 1024;
  static constexpr size_t kMaxWaitingData = 256 * 1024;
  // Events (and datagrams ENet drops) handled in one frame at most; the rest wait for the next.
  static constexpr int kMaxEventsPerUpdate = 1024;

  explicit NetworkManager(IPeerLinkOwner* owner);
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;
  // Closes a connected link (DisconnectClient), releases the host and closes the socket.
  ~NetworkManager() override;

  // Opens the host side for one peer on the socket, or, when it is -1, on a new socket bound to
  // any address at serverPort, whose handle is written back. False when the host cannot be
  // made; a given socket then stays open and owned by the link.
  bool CreateServer(int& socket, int serverPort) override;
  // One connect attempt of the joiner: a host on the socket (or on a new one bound to
  // localPort, written back) that connects to the other machine (ConnectServer). False when
  // the attempt fails; the socket stays open for the next attempt.
  bool CreateClient(int& socket, int localPort, const char* serverName, int serverPort) override;
  // Connects to the punched address when there is one, else to serverName (a host name or a
  // dotted-decimal address) at serverPort, and waits for the answer. True once connected; a
  // failed attempt leaves no peer.
  bool ConnectServer(const char* serverName, int serverPort);
  // Asks the connected peer to disconnect and waits for its answer, destroying packets that
  // arrive meanwhile; without an answer in time the peer is reset. The owner is not told. The
  // event is scratch space. Always true.
  bool DisconnectClient(ENetEvent& event);
  // Handles every event waiting on the host without blocking: a connect gives the link its
  // peer, a disconnect of the peer tells the owner, a packet becomes a queued command.
  void UpdateNetwork() override;
  // The host side's keep-alive: called every frame after UpdateNetwork; while the host waits
  // for its joiner and the punched address is known, every 6th call sends the keep-alive.
  void TrySendPeerHeartBeat() override;

  // IActionLink: both ends are connected.
  bool IsConnected() override { return mHost && mPeer; }
  // Encodes the command and sends it at once, reliably unless the command says otherwise.
  // Nothing happens without a peer; the caller keeps the command.
  void SendAction(ActionBase* action) override;
  // Sends a copy of the bytes to the peer on the command channel and flushes at once.
  void SendPacket(const uint8_t* buffer, unsigned length, ENetPacketFlag flag);
  // Decodes one received packet and appends the command to the match's command queue; a packet
  // that yields no command, or a command the owner refuses, is dropped.
  void ParseAction(const uint8_t* buffer, unsigned length);

  // Shorter waits for tests, so that no test sleeps for seconds.
  void SetConnectWait(uint32_t ms) { mConnectWaitMs = ms; }
  void SetDisconnectWait(uint32_t ms) { mDisconnectWaitMs = ms; }

  ENetHost* GetHost() const { return mHost; }
  int GetSocket() const { return mSocket; }
  bool IsServer() const { return mServer; }
  bool IsClient() const { return mClient; }

 private:
  // A host for one peer on the socket (adopted), or on a new socket bound to any address at
  // the port when the socket is -1 (its handle written back). Null when ENet fails.
  ENetHost* CreateHostOn(int& socket, int port);
  // Takes the socket back out of the host and destroys the host; the socket stays open.
  void ReleaseHost();
  // A host on the link's socket, or on the one given, which the link owns from then on.
  bool OpenHost(int& socket, int port);
  void HandleEvent(ENetEvent& event);
  void HandleConnect(ENetPeer* peer);
  void HandleDisconnect(ENetPeer* peer);
  // A peer may connect unless the punched address is known and the peer is not there.
  bool IsExpectedPeer(const ENetAddress& address) const;
  void _SendPeerHeartBeat_();

  IPeerLinkOwner* mOwner;
  ENetHost* mHost = nullptr;
  ENetPeer* mPeer = nullptr;
  bool mServer = false;
  bool mClient = false;
  int mHeartBeatFrames = 0;
  int mSocket = -1;
  // The punched address as it was when the link was opened.
  ENetAddress mPeerAddress = {};
  // The link had a peer and lost it; it takes no other.
  bool mPeerLost = false;
  uint32_t mConnectWaitMs = kConnectWaitMs;
  uint32_t mDisconnectWaitMs = kDisconnectWaitMs;
};

// The link a network match runs on: a NetworkManager for the owner.
std::unique_ptr<IPeerLink> MakeNetworkManager(IPeerLinkOwner* owner);
