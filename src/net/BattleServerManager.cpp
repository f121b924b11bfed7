/*
 * Runs the talk with the battle server and the UDP hole punching over one datagram socket. Bind
 * opens the socket, a request method sends a room request and starts the reply wait, and
 * UpdateNetwork then carries things on frame by frame: it drains the socket through
 * HandleDatagram, sends punching datagrams and counts towards the readiness callback. The pairing
 * moves from peer information received to peer confirmed to peer ready, each step held in a flag
 * that Reset clears. Reply callbacks run in the middle of that loop, so the socket handle is
 * tested again after them.
 */
#include "net/BattleServerManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "net/BattleServerMessages.h"
#include "net/BinaryStream.h"
#include "net/NetworkManager.h"

namespace {

constexpr const char* kLoopbackText = "127.0.0.1";

bool IsLoopback(uint32_t hostOrder) { return (hostOrder >> 24) == 127; }

// An address the other player can be at: not 0.0.0.0, not broadcast, not multicast.
bool IsUnicast(uint32_t hostOrder) {
  return hostOrder != 0 && hostOrder != 0xFFFFFFFFu && (hostOrder >> 28) != 0xE;
}

std::string AddressText(uint32_t networkOrder) {
  // Starts empty so that a failed conversion gives an empty text instead of uninitialised bytes.
  char text[INET_ADDRSTRLEN] = "";
  in_addr address;
  address.s_addr = networkOrder;
  inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

// Every IPv4 address of the machine's interfaces that are up (network order), loopback too.
std::vector<uint32_t> InterfaceHosts(bool withLoopback) {
  std::vector<uint32_t> hosts;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return hosts;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test must come before the
    // family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
    if (!withLoopback && (entry->ifa_flags & IFF_LOOPBACK)) continue;
    hosts.push_back(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
  }
  freeifaddrs(list);
  return hosts;
}

bool BindTo(int socket, int port) {
  // Checked before the narrowing cast, which would turn 65616 into port 80. Port 0 passes and lets
  // the system choose, one reason why Bind reads the bound port back.
  if (port < 0 || port > 65535) return false;
  ENetAddress address;
  address.host = ENET_HOST_ANY;
  address.port = static_cast<enet_uint16>(port);
  return enet_socket_bind(socket, &address) == 0;
}

}  // namespace

BattleServerManager::BattleServerManager(IBattleServerCallback* callback) : mCallback(callback) {
  if (!mCallback) return;
  // Both calls fill the members by reference, so a callback that leaves an argument alone keeps
  // the default from the class declaration.
  mCallback->GetBattleServerAddress(mServerIP, mServerPort);
  mCallback->GetLocalPresetPort(mPresetPort1, mPresetPort2);
}

BattleServerManager::~BattleServerManager() { Close(true); }

void BattleServerManager::Reset() {
  mSocket = ENET_SOCKET_NULL;
  mBoundPort = 0;
  mIsRoomOwner = false;
  mLocalIPKnown = false;
  mPeerInfoReceived = false;
  mPeerConfirmed = false;
  mPeerReady = false;
  mWaitingForReply = false;
  mReplyReceived = false;
  // Starting at the limit makes the first hello due at once instead of six frames later.
  mHelloFrames = kHelloFrames;
  mReadyFrames = 0;
  mReplyWaitFrames = 0;
  mOwnHosts.clear();
}

void BattleServerManager::Close(bool bDestroySocket) {
  // Must come before Reset, which overwrites the handle.
  if (bDestroySocket && mSocket != ENET_SOCKET_NULL) enet_socket_destroy(mSocket);
  Reset();
}

bool BattleServerManager::Bind() {
  Close(true);
  int socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (socket == ENET_SOCKET_NULL) return false;
  // The second port is tried on the same socket, and only when the first bind fails.
  if (!BindTo(socket, mPresetPort1) && !BindTo(socket, mPresetPort2)) {
    enet_socket_destroy(socket);
    return false;
  }
  ApplyHostSocketOptions(socket);
  ENetAddress bound;
  if (enet_socket_get_address(socket, &bound) != 0) {
    enet_socket_destroy(socket);
    return false;
  }
  // The members are set only after every step that can fail, so a failed Bind leaves the closed
  // state that Close made.
  mSocket = socket;
  mBoundPort = bound.port;
  mOwnHosts = InterfaceHosts(true);
  return true;
}

// Called after the send. Clearing mReplyReceived arms the time-out again even if an earlier
// request on this socket was answered.
void BattleServerManager::StartReplyWait() {
  mWaitingForReply = true;
  mReplyWaitFrames = 0;
  mReplyReceived = false;
}

void BattleServerManager::CreateRoom(const std::string& roomName, const std::string& roomPassword,
                                     const std::string& userName, const std::string& countryCode) {
  mRoomName = roomName;
  mRoomPassword = roomPassword;
  mUserName = userName;
  mCountryCode = countryCode;
  mIsRoomOwner = true;
  SendServerMessage(kServerMsgCreateRoom, roomName, roomPassword, userName, countryCode);
  StartReplyWait();
}

// Unlike the other two requests this stores no texts: they are needed only to answer a create
// request from the server, and after a join by name that reply is reported as a missing room.
void BattleServerManager::JoinRoom(const std::string& roomName, const std::string& roomPassword,
                                   const std::string& userName, const std::string& countryCode) {
  mIsRoomOwner = false;
  SendServerMessage(kServerMsgJoinRoom, roomName, roomPassword, userName, countryCode);
  StartReplyWait();
}

// Leaves mIsRoomOwner as it is: false after a Bind, and turned to true only if the server answers
// that a room was created.
void BattleServerManager::JoinAnyRoom(const std::string& userName, const std::string& countryCode) {
  mRoomName = kAnyRoomName;
  mRoomPassword.clear();
  mUserName = userName;
  mCountryCode = countryCode;
  SendServerMessage(kServerMsgJoinAnyRoom, mRoomName, mRoomPassword, userName, countryCode);
  StartReplyWait();
}

bool BattleServerManager::_GetLocalIP_() {
  if (mLocalIPKnown) return true;
  std::vector<uint32_t> hosts = InterfaceHosts(false);
  // With no usable interface the loopback address stands in, so the request still has an address
  // to carry.
  mLocalIP = hosts.empty() ? kLoopbackText : AddressText(hosts.front());
  mLocalIPKnown = true;
  return true;
}

void BattleServerManager::SendServerMessage(uint32_t mode, const std::string& roomName,
                                            const std::string& roomPassword, const std::string& userName,
                                            const std::string& countryCode) {
  mLastRequest = mode;
  if (!_GetLocalIP_()) return;
  RoomRequest request;
  request.mCode = mode;
  request.mLocalIP = mLocalIP;
  request.mLocalPort = static_cast<uint32_t>(mBoundPort);
  request.mUserName = userName;
  request.mCountryCode = countryCode;
  request.mRoomName = roomName;
  request.mRoomPassword = roomPassword;
  BinaryOutputStream out;
  WriteRoomRequest(&out, request);
  _SendServerPacket_(out);
}

// Resolves into a local first, so a failed lookup leaves mServerAddress, which IsFromServer
// compares senders with, at its last good value. It runs for each request sent, and a host name
// may cost a blocking DNS lookup.
bool BattleServerManager::ResolveServerAddress() {
  if (mServerPort <= 0 || mServerPort > 65535) return false;
  ENetAddress address;
  if (enet_address_set_host(&address, mServerIP.c_str()) != 0) return false;
  address.port = static_cast<enet_uint16>(mServerPort);
  mServerAddress = address;
  return true;
}

void BattleServerManager::_SendServerPacket_(const BinaryOutputStream& out) {
  // If the name does not resolve, nothing is sent, but the request methods still start the reply
  // wait, so with an open socket the lobby hears of it through ServerNoResponse.
  if (mSocket == ENET_SOCKET_NULL || !ResolveServerAddress()) return;
  SendTo(out, mServerAddress);
}

void BattleServerManager::SendTo(const BinaryOutputStream& out, const ENetAddress& to) {
  ENetBuffer buffer;
  // ENetBuffer has a non-const data pointer for sending and receiving alike; sending only reads
  // through it.
  buffer.data = const_cast<uint8_t*>(out.GetBuffer());
  buffer.dataLength = out.GetLength();
  enet_socket_send(mSocket, &to, &buffer, 1);  // a lost datagram is like one lost on the way
}

void BattleServerManager::SendPeerMessage(uint32_t mode) {
  BinaryOutputStream out;
  WriteBattleMessageCode(&out, mode);
  _SendPeerPacket_(out);
}

void BattleServerManager::_SendPeerPacket_(const BinaryOutputStream& out) {
  if (mPeerIP.empty() || mPeerPort == -1 || mPeerHost == 0) return;
  // The port the server saw may differ from the one the other player's router opens towards us, so
  // unconfirmed hellos go to a small range: an announced 5000 gives 5000 to 5004, while 65534
  // stops after 65535.
  int ports = mPeerConfirmed ? 1 : kHelloPortSpread;
  for (int i = 0; i < ports && mPeerPort + i <= 65535; ++i) {
    ENetAddress to;
    to.host = mPeerHost;
    to.port = static_cast<enet_uint16>(mPeerPort + i);
    // The range can include this socket: a game bound to 8081 whose peer on the same machine is at
    // 8080 skips 8081.
    if (!IsOwnAddress(to)) SendTo(out, to);
  }
}

void BattleServerManager::UpdateNetwork() {
  if (mSocket == ENET_SOCKET_NULL) return;
  // The counter moves only while a reply is outstanding; with a limit of 300, the 301st such frame
  // closes the socket. Closing comes before the callback, so the callback may Bind again.
  if (mWaitingForReply && !mReplyReceived && ++mReplyWaitFrames > kReplyWaitFrames) {
    Close(true);
    if (mCallback) mCallback->ServerNoResponse();
    return;
  }
  uint8_t data[kMaxDatagramSize];
  // The limit keeps a flood from stalling the frame; what is left waits for the next one. Errors
  // use up a pass too, so they cannot loop forever.
  for (int i = 0; i < kMaxDatagramsPerFrame && mSocket != ENET_SOCKET_NULL; ++i) {
    ENetAddress from;
    ENetBuffer buffer;
    buffer.data = data;
    buffer.dataLength = sizeof data;
    int length = enet_socket_receive(mSocket, &from, &buffer, 1);
    if (length == 0) break;      // nothing more waiting
    if (length < 0) continue;    // a datagram too long for any message, or an error: skipped
    HandleDatagram(data, static_cast<size_t>(length), from);
  }
  // A callback may have closed the socket or handed it over.
  if (mSocket == ENET_SOCKET_NULL) return;
  // Sending comes before CheckPeerReady because its callbacks may give the socket away, and
  // nothing here uses it afterwards.
  TryToSendMessageToPeer();
  CheckPeerReady();
}

void BattleServerManager::HandleDatagram(const uint8_t* data, size_t length, const ENetAddress& from) {
  if (length < kBattleCodeSize || length > kMaxDatagramSize || IsOwnAddress(from)) return;
  BinaryInputStream in(data, static_cast<uint32_t>(length));
  uint32_t code;
  if (!ReadBattleMessageCode(&in, code)) return;
  // The code decides which sender is acceptable. Codes outside both ranges, such as requests and
  // the heartbeat, are dropped without a word.
  if (IsServerReply(code)) {
    if (IsFromServer(from)) HandleServerReply(code, &in);
  } else if (code >= kPeerMsgOwnerHello && code <= kPeerMsgJoinerReady) {
    if (IsFromPeer(from)) HandlePeerDatagram(code, from);
  }
}

void BattleServerManager::HandleServerReply(uint32_t code, BinaryInputStream* in) {
  if (code == kServerMsgPeerInfo) {
    HandlePeerInfo(in);
    return;
  }
  // Refusals count as replies too: they stop the time-out but leave the socket open for the lobby
  // to deal with.
  mReplyReceived = true;
  switch (code) {
    case kServerMsgRoomCreated:
    case kServerMsgAnyRoomCreated:
      mIsRoomOwner = true;
      if (mCallback) mCallback->RoomCreated();
      break;
    case kServerMsgRoomAlreadyExist:
      if (mCallback) mCallback->RoomAlreadyExist();
      break;
    case kServerMsgRoomNotExist:
      if (mCallback) mCallback->RoomNotExist();
      break;
    case kServerMsgPasswordIncorrect:
      if (mCallback) mCallback->RoomPasswordIncorrect();
      break;
    case kServerMsgCreateRequested:
      // Only a join-any player is made a room owner; a room asked for by name is not there.
      if (mLastRequest == kServerMsgJoinRoom) {
        if (mCallback) mCallback->RoomNotExist();
      } else {
        SendServerMessage(kServerMsgCreateRoom, mRoomName, mRoomPassword, mUserName, mCountryCode);
      }
      break;
    default:
      break;
  }
}

void BattleServerManager::HandlePeerInfo(BinaryInputStream* in) {
  // Once a complete reply is in, repeats are ignored, so a late duplicate cannot undo a confirmed
  // address.
  if (mPeerInfoReceived) return;
  mReplyReceived = true;
  // Cleared before parsing, so after an incomplete reply _SendPeerPacket_ finds no address and
  // sends nothing to an earlier player.
  mPeerIP.clear();
  mPeerPort = -1;
  mPeerHost = 0;
  PeerInfo info;
  in_addr address;
  // Only a plain unicast address and a real port are taken; anything else is an incomplete
  // reply, and a later complete one still counts.
  if (!ReadPeerInfo(in, info) || inet_pton(AF_INET, info.mPeerIP.c_str(), &address) != 1 ||
      !IsUnicast(ntohl(address.s_addr)) || info.mPeerPort == 0 || info.mPeerPort > 65535) {
    return;
  }
  mPeerHost = address.s_addr;
  mPeerIP = AddressText(mPeerHost);
  mPeerPort = static_cast<int>(info.mPeerPort);
  // A new pairing: an address punched before belongs to someone else.
  gPeerAddress = ENetAddress();
  if (mCallback) mCallback->SetRemoteUserNameCountryCode(info.mUserName.c_str(), info.mCountryCode.c_str());
  mPeerInfoReceived = true;
  mPeerConfirmed = false;
  mPeerReady = false;
  // The first hello leaves in this same frame, since TryToSendMessageToPeer runs after the
  // datagram loop.
  mHelloFrames = kHelloFrames;
}

// A hello shows that the other player's datagrams arrive here. A ready shows more: it is sent only
// by a side that has already heard from us, so the path works both ways.
void BattleServerManager::HandlePeerDatagram(uint32_t code, const ENetAddress& from) {
  bool hello = code == kPeerMsgOwnerHello || code == kPeerMsgJoinerHello;
  if (hello) {
    if (!mPeerConfirmed) _GetPeerAddress_(from);
    return;
  }
  if (mPeerReady) return;
  // A ready is as exact as a hello: when it comes first, it fixes the address too.
  if (!mPeerConfirmed) _GetPeerAddress_(from);
  mPeerReady = true;
  mReadyFrames = 0;
}

// The sender's port replaces the announced one, which ends the port range in _SendPeerPacket_.
// Reset leaves gPeerAddress alone, so it outlives a Close.
void BattleServerManager::_GetPeerAddress_(const ENetAddress& from) {
  gPeerAddress = from;
  mPeerHost = from.host;
  mPeerIP = AddressText(from.host);
  mPeerPort = from.port;
  mPeerConfirmed = true;
}

void BattleServerManager::TryToSendMessageToPeer() {
  // After a send the counter restarts at 0, so the next goes out six frames later. Readies keep
  // going after the other side is ready, which makes up for lost ones.
  if (!mPeerInfoReceived || ++mHelloFrames < kHelloFrames) return;
  mHelloFrames = 0;
  if (mIsRoomOwner) {
    SendPeerMessage(mPeerConfirmed ? kPeerMsgOwnerReady : kPeerMsgOwnerHello);
  } else {
    SendPeerMessage(mPeerConfirmed ? kPeerMsgJoinerReady : kPeerMsgJoinerHello);
  }
}

void BattleServerManager::CheckPeerReady() {
  if (!mPeerReady) return;
  ++mReadyFrames;
  if (!mCallback) return;
  // Tested for equality while the counter runs on, so the report is made once per pairing.
  if (mIsRoomOwner && mReadyFrames == kOwnerReadyFrames) {
    mCallback->GameClientConnected();
  } else if (!mIsRoomOwner && mReadyFrames == kJoinerReadyFrames) {
    mCallback->GameServerConnected();
  }
}

bool BattleServerManager::IsFromServer(const ENetAddress& from) const {
  // The port test keeps the zeroed address from before the first lookup from matching a sender.
  return from.host == mServerAddress.host && from.port == mServerAddress.port && mServerAddress.port != 0;
}

bool BattleServerManager::IsFromPeer(const ENetAddress& from) const {
  // The port is deliberately not compared, since it may differ from the announced one until a
  // datagram shows it.
  return mPeerInfoReceived && mPeerHost != 0 && from.host == mPeerHost && !IsFromServer(from);
}

bool BattleServerManager::IsOwnAddress(const ENetAddress& address) const {
  if (mBoundPort == 0 || address.port != mBoundPort) return false;
  if (IsLoopback(ntohl(address.host))) return true;
  for (uint32_t host : mOwnHosts) {
    if (host == address.host) return true;
  }
  return false;
}
