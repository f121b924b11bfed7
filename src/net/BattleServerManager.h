#pragma once
// The client of the battle server: two players meet in a room of the server (one creates it by
// name, with an optional password, the other joins it by name or asks for any waiting room);
// the server tells each where the other is, and the two punch a UDP path to each other with
// hello and ready datagrams from the same socket. When both are ready the lobby hands the
// socket over to the peer link: the room owner becomes the match host, the other its joiner.
//
// The lobby owns the manager, implements the callback and calls UpdateNetwork once per frame;
// every wait is counted in those frames. Each request begins with Bind.
//
// Received datagrams are untrusted: replies count only from the server's address, hellos and
// readies only from the address the server announced for the other player, and nothing that
// comes from this socket's own address (two games on one machine can reach their own port
// while they punch). The announced address must be a plain dotted-decimal unicast address.
#include <enet/enet.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BinaryInputStream;
class BinaryOutputStream;

// The lobby's side of the room client. Every operation has an empty default.
class IBattleServerCallback {
 public:
  // No reply came within the time-out; the socket has been closed.
  virtual void ServerNoResponse() {}
  // This side owns a room and waits for a player (replies 1001 and 1004).
  virtual void RoomCreated() {}
  virtual void RoomAlreadyExist() {}
  virtual void RoomNotExist() {}
  virtual void RoomPasswordIncorrect() {}
  // Room owner: the path to the joiner is ready; start the match as host on this socket.
  virtual void GameClientConnected() {}
  // Joiner: the path to the owner is ready; start the match as joiner on this socket.
  virtual void GameServerConnected() {}
  // The server's address (a host name or dotted-decimal) and port.
  virtual void GetBattleServerAddress(std::string& /*ip*/, int& /*port*/) {}
  // The two local ports to bind, in this order.
  virtual void GetLocalPresetPort(int& /*port1*/, int& /*port2*/) {}
  // The other player's name and country code, from the server.
  virtual void SetRemoteUserNameCountryCode(const char* /*remoteUserName*/, const char* /*remoteCountryCode*/) {}

 protected:
  ~IBattleServerCallback() {}
};

// Settings the lobby reads for the callback (profile keys and their defaults).
constexpr const char* kBattleServerIPKey = "BattleServerIP";
constexpr const char* kBattleServerPortKey = "BattleServerPort";
constexpr const char* kLocalPresetPort1Key = "LocalPresetPort1";
constexpr const char* kLocalPresetPort2Key = "LocalPresetPort2";
constexpr int kDefaultBattleServerPort = 80;
constexpr int kDefaultLocalPresetPort1 = 8080;
constexpr int kDefaultLocalPresetPort2 = 8081;

class BattleServerManager {
 public:
  // Frames a request waits for its reply before the socket is closed.
  static constexpr int kReplyWaitFrames = 300;
  // Frames between two hello or ready datagrams.
  static constexpr int kHelloFrames = 6;
  // Frames after the other player's first ready until the owner, or the joiner, reports. The
  // owner's host then listens well before the joiner's first connect attempt.
  static constexpr int kOwnerReadyFrames = 90;
  static constexpr int kJoinerReadyFrames = 210;
  // Ports a hello goes to before the other player's exact port is known: the announced one and
  // the ones above it.
  static constexpr int kHelloPortSpread = 5;
  static constexpr uint32_t kMaxDatagramSize = 1024;
  static constexpr int kMaxDatagramsPerFrame = 64;
  // The room name a join-any request stores for a create request the server may ask for.
  static constexpr const char* kAnyRoomName = "ANYROOM";

  // Asks the callback for the server's address and the two local ports.
  explicit BattleServerManager(IBattleServerCallback* callback);
  BattleServerManager(const BattleServerManager&) = delete;
  BattleServerManager& operator=(const BattleServerManager&) = delete;
  // Closes an open socket.
  virtual ~BattleServerManager();

  // Closes an open socket and starts afresh on a UDP socket bound to any address at the first
  // preset port, else the second (non-blocking, broadcast, 256 KiB buffers). False, without a
  // socket, when neither can be bound.
  bool Bind();
  // Forgets the socket, closing it only when told to (the lobby keeps it open when it hands it
  // to the match), and starts afresh. The request texts and the other player's address stay.
  void Close(bool bDestroySocket);

  // Requests, each sent at once and followed by the reply wait.
  void CreateRoom(const std::string& roomName, const std::string& roomPassword, const std::string& userName,
                  const std::string& countryCode);
  void JoinRoom(const std::string& roomName, const std::string& roomPassword, const std::string& userName,
                const std::string& countryCode);
  void JoinAnyRoom(const std::string& userName, const std::string& countryCode);

  // The per-frame step: the reply time-out, every waiting datagram, the punching and the
  // readiness count.
  void UpdateNetwork();
  // Handles one received datagram from the given address.
  void HandleDatagram(const uint8_t* data, size_t length, const ENetAddress& from);

  int GetSocket() const { return mSocket; }
  int GetBoundPort() const { return mBoundPort; }
  bool IsRoomOwner() const { return mIsRoomOwner; }
  // Where the other player is: announced by the server, exact once a datagram of it arrived.
  const std::string& GetPeerIP() const { return mPeerIP; }
  int GetPeerPort() const { return mPeerPort; }
  bool IsPeerInfoReceived() const { return mPeerInfoReceived; }
  bool IsPeerConfirmed() const { return mPeerConfirmed; }
  bool IsPeerReady() const { return mPeerReady; }
  bool IsWaitingForReply() const { return mWaitingForReply && !mReplyReceived; }

 private:
  void Reset();
  void StartReplyWait();
  // Builds the request and sends it to the server; nothing is sent without a local address.
  void SendServerMessage(uint32_t mode, const std::string& roomName, const std::string& roomPassword,
                         const std::string& userName, const std::string& countryCode);
  void _SendServerPacket_(const BinaryOutputStream& out);
  void SendPeerMessage(uint32_t mode);
  void _SendPeerPacket_(const BinaryOutputStream& out);
  // This machine's IPv4 address as text (the first interface that is up and not loopback),
  // looked up once per socket.
  bool _GetLocalIP_();
  void TryToSendMessageToPeer();
  void CheckPeerReady();
  // The other player's exact address, from a datagram of it.
  void _GetPeerAddress_(const ENetAddress& from);

  void HandleServerReply(uint32_t code, BinaryInputStream* in);
  void HandlePeerInfo(BinaryInputStream* in);
  void HandlePeerDatagram(uint32_t code, const ENetAddress& from);
  bool ResolveServerAddress();
  bool IsFromServer(const ENetAddress& from) const;
  bool IsFromPeer(const ENetAddress& from) const;
  // A datagram this socket sent itself, or would send itself.
  bool IsOwnAddress(const ENetAddress& address) const;
  void SendTo(const BinaryOutputStream& out, const ENetAddress& to);

  IBattleServerCallback* mCallback;
  std::string mServerIP;
  int mServerPort = kDefaultBattleServerPort;
  int mPresetPort1 = kDefaultLocalPresetPort1;
  int mPresetPort2 = kDefaultLocalPresetPort2;
  bool mIsRoomOwner = false;
  int mSocket = ENET_SOCKET_NULL;
  int mBoundPort = 0;
  std::string mRoomName;
  std::string mRoomPassword;
  std::string mUserName;
  std::string mCountryCode;
  std::string mLocalIP;
  bool mLocalIPKnown = false;
  std::string mPeerIP;
  int mPeerPort = -1;
  bool mPeerInfoReceived = false;
  bool mPeerConfirmed = false;
  bool mPeerReady = false;
  int mHelloFrames = kHelloFrames;
  int mReadyFrames = 0;
  bool mWaitingForReply = false;
  int mReplyWaitFrames = 0;
  bool mReplyReceived = false;

  // The code of the last request, so that a server asking for a create request after a join
  // by name gets no room made under the joiner's name.
  uint32_t mLastRequest = 0;
  // The server's address as last resolved for a request.
  ENetAddress mServerAddress = {};
  // The other player's IPv4 address (network order), 0 while unknown.
  uint32_t mPeerHost = 0;
  // This machine's IPv4 addresses (network order), for telling own datagrams apart.
  std::vector<uint32_t> mOwnHosts;
};
