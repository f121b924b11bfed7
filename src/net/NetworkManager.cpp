/*
 * Carries commands between two machines over ENet. OpenHost prepares the host for both roles:
 * CreateServer then leaves its peer to arrive through UpdateNetwork, while CreateClient blocks in
 * ConnectServer until it has one or fails. From then on mPeer decides what flows: SendAction
 * serializes into SendPacket only while it is set, and HandleEvent parses packets only from it.
 * HandleDisconnect and DisconnectClient both clear it and set mPeerLost, which stops HandleConnect
 * from accepting a replacement.
 */
#include "net/NetworkManager.h"

#include <chrono>

#include "net/BattleServerMessages.h"
#include "net/BinaryStream.h"

ENetAddress gPeerAddress = {};

namespace {

constexpr int kNoSocket = ENET_SOCKET_NULL;

// ENet needs no start-up on this platform, but the call is part of its contract.
void InitializeENetOnce() {
  static const int result = enet_initialize();
  (void)result;
}

bool IsValidPort(int port) { return port >= 0 && port <= 65535; }

// ENet leaves a received packet to the caller, so the wait loops that discard events must free it
// here.
void DestroyReceivedPacket(ENetEvent& event) {
  if (event.type == ENET_EVENT_TYPE_RECEIVE && event.packet) enet_packet_destroy(event.packet);
}

}  // namespace

void ApplyHostSocketOptions(int socket) {
  enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
  enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
  enet_socket_set_option(socket, ENET_SOCKOPT_RCVBUF, ENET_HOST_RECEIVE_BUFFER_SIZE);
  enet_socket_set_option(socket, ENET_SOCKOPT_SNDBUF, ENET_HOST_SEND_BUFFER_SIZE);
}

NetworkManager::NetworkManager(IPeerLinkOwner* owner) : mOwner(owner) { InitializeENetOnce(); }

// The order matters: the goodbye needs a live host, and the host must give up the socket before it
// is closed, or ENet would close it as well.
NetworkManager::~NetworkManager() {
  ENetEvent event;
  DisconnectClient(event);
  ReleaseHost();
  if (mSocket != kNoSocket) enet_socket_destroy(mSocket);
  mSocket = kNoSocket;
}

ENetHost* NetworkManager::CreateHostOn(int& socket, int port) {
  if (socket == kNoSocket) {
    if (!IsValidPort(port)) return nullptr;
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = static_cast<enet_uint16>(port);
    ENetHost* host = enet_host_create(&address, kPeerCount, kChannelCount, 0, 0);
    if (host) socket = host->socket;
    return host;
  }
  // Without an address ENet makes an unbound socket of its own. That one is closed and replaced by
  // the given socket, and host->address is then read back from the real binding.
  ENetHost* host = enet_host_create(nullptr, kPeerCount, kChannelCount, 0, 0);
  if (!host) return nullptr;
  enet_socket_destroy(host->socket);
  host->socket = socket;
  ApplyHostSocketOptions(socket);
  enet_socket_get_address(socket, &host->address);
  return host;
}

void NetworkManager::ReleaseHost() {
  if (!mHost) return;
  // enet_host_destroy closes whatever socket the host still holds; with the null value the link's
  // socket survives for the next host. mPeer points into the host's own peers, so it has to go
  // too.
  mHost->socket = ENET_SOCKET_NULL;
  enet_host_destroy(mHost);
  mHost = nullptr;
  mPeer = nullptr;
}

bool NetworkManager::OpenHost(int& socket, int port) {
  // Once the link owns a socket, every later attempt runs on it.
  if (mSocket != kNoSocket) socket = mSocket;
  mPeerAddress = gPeerAddress;
  ENetHost* host = CreateHostOn(socket, port);
  // Recorded before the host is checked, so that a given socket stays with the link even when no
  // host could be made.
  if (socket != kNoSocket) mSocket = socket;
  if (!host) return false;
  host->maximumPacketSize = kMaxPacketSize;
  host->maximumWaitingData = kMaxWaitingData;
  mHost = host;
  return true;
}

bool NetworkManager::CreateServer(int& socket, int serverPort) {
  if (mHost || mClient || !OpenHost(socket, serverPort)) return false;
  mServer = true;
  return true;
}

// A repeated call after success returns true and changes nothing. After a failure OpenHost reuses
// mSocket, so localPort matters only while there is no socket.
bool NetworkManager::CreateClient(int& socket, int localPort, const char* serverName, int serverPort) {
  if (mServer) return false;
  if (mPeer) return true;
  ReleaseHost();
  if (!OpenHost(socket, localPort)) return false;
  mClient = true;
  if (ConnectServer(serverName, serverPort)) return true;
  ReleaseHost();
  return false;
}

bool NetworkManager::ConnectServer(const char* serverName, int serverPort) {
  if (!mHost || mPeer) return false;
  ENetAddress target;
  // A known punched address wins; serverName and serverPort are then not even checked.
  if (mPeerAddress.port != 0) {
    target = mPeerAddress;
  } else {
    if (!serverName || serverPort <= 0 || serverPort > 65535) return false;
    if (enet_address_set_host(&target, serverName) != 0) return false;
    target.port = static_cast<enet_uint16>(serverPort);
  }
  ENetPeer* peer = enet_host_connect(mHost, &target, kChannelCount, 0);
  if (!peer) return false;
  ENetEvent event;
  // A single event is awaited: anything but the connect of this very peer ends the attempt, as
  // does silence for mConnectWaitMs.
  if (enet_host_service(mHost, &event, mConnectWaitMs) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer == peer) {
      mPeer = peer;
      // The acknowledgement goes out now: the host learns of its peer without waiting for the
      // joiner's next frame.
      enet_host_flush(mHost);
      return true;
    }
    DestroyReceivedPacket(event);
  }
  enet_peer_reset(peer);
  return false;
}

bool NetworkManager::DisconnectClient(ENetEvent& event) {
  if (!mHost || !mPeer) return true;
  ENetPeer* peer = mPeer;
  // Cleared before the wait, so IsConnected is false from here on. The loop below bypasses
  // HandleEvent, which is why the owner hears nothing.
  mPeer = nullptr;
  mPeerLost = true;
  enet_peer_disconnect(peer, 0);
  // One deadline for the whole wait: a peer that keeps sending cannot hold the link open.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(mDisconnectWaitMs);
  for (;;) {
    // The wait shrinks with each pass: with 3000 ms in all and a packet after 1000, the next
    // service call waits at most 2000.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || enet_host_service(mHost, &event, static_cast<enet_uint32>(left.count())) <= 0) break;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer) return true;
    DestroyReceivedPacket(event);
  }
  enet_peer_reset(peer);
  return true;
}

void NetworkManager::UpdateNetwork() {
  ENetEvent event;
  for (int i = 0; i < kMaxEventsPerUpdate && mHost; ++i) {
    int result = enet_host_service(mHost, &event, 0);
    if (result == 0) break;
    // Below 0: a datagram too long for ENet was dropped, or a send failed; the rest still counts.
    if (result > 0) HandleEvent(event);
  }
}

void NetworkManager::HandleEvent(ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      HandleConnect(event.peer);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      HandleDisconnect(event.peer);
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      if (event.peer == mPeer) ParseAction(event.packet->data, static_cast<unsigned>(event.packet->dataLength));
      enet_packet_destroy(event.packet);
      break;
    default:
      break;
  }
}

void NetworkManager::HandleConnect(ENetPeer* peer) {
  // Turns away a second joiner, a joiner after the peer was lost, and an unexpected address. ENet
  // raises no disconnect event for a peer dropped this way, so HandleDisconnect does not run for
  // it.
  if (mPeer || mPeerLost || !IsExpectedPeer(peer->address)) {
    enet_peer_disconnect_now(peer, 0);
    return;
  }
  mPeer = peer;
}

void NetworkManager::HandleDisconnect(ENetPeer* peer) {
  peer->data = nullptr;
  if (!mPeer || peer != mPeer) return;
  mPeer = nullptr;
  mPeerLost = true;
  if (mOwner) mOwner->Disconnected();
}

bool NetworkManager::IsExpectedPeer(const ENetAddress& address) const {
  return mPeerAddress.port == 0 || (address.host == mPeerAddress.host && address.port == mPeerAddress.port);
}

void NetworkManager::SendAction(ActionBase* action) {
  if (!action || !IsConnected()) return;
  BinaryOutputStream out;
  if (!action->Serialize(&out)) return;
  // Flag 0 is ENet's unreliable but sequenced delivery: a lost packet is not sent again, and one
  // that arrives late is dropped.
  ENetPacketFlag flag = action->SendByReliable() ? ENET_PACKET_FLAG_RELIABLE : static_cast<ENetPacketFlag>(0);
  SendPacket(out.GetBuffer(), out.GetLength(), flag);
}

void NetworkManager::SendPacket(const uint8_t* buffer, unsigned length, ENetPacketFlag flag) {
  if (!IsConnected()) return;
  ENetPacket* packet = enet_packet_create(buffer, length, flag);
  if (!packet) return;
  // ENet keeps a packet only when it accepts it.
  if (enet_peer_send(mPeer, kCommandChannel, packet) < 0) {
    enet_packet_destroy(packet);
    return;
  }
  enet_host_flush(mHost);
}

void NetworkManager::ParseAction(const uint8_t* buffer, unsigned length) {
  QueueReceivedPacket(mOwner, buffer, length);
}

void NetworkManager::TrySendPeerHeartBeat() {
  if (!mServer || !mHost || mPeer || mPeerLost || mPeerAddress.port == 0) return;
  // Calls 1 to 5 only count; the sixth brings the counter to 6, sends, and starts again from 0.
  if (++mHeartBeatFrames < kHeartBeatFrames) return;
  _SendPeerHeartBeat_();
  mHeartBeatFrames = 0;
}

void NetworkManager::_SendPeerHeartBeat_() {
  BinaryOutputStream out;
  WriteBattleMessageCode(&out, kPeerHeartBeat);
  ENetBuffer buffer;
  buffer.data = const_cast<uint8_t*>(out.GetBuffer());
  buffer.dataLength = out.GetLength();
  // There is no ENet peer to send to yet, so the bytes leave as a bare datagram on the host's
  // socket.
  enet_socket_send(mHost->socket, &mPeerAddress, &buffer, 1);
}

std::unique_ptr<IPeerLink> MakeNetworkManager(IPeerLinkOwner* owner) {
  return std::make_unique<NetworkManager>(owner);
}
