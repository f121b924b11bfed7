#pragma once
// The datagrams of the battle server's room protocol and of the hole punching between the two
// players. Every number is big-endian; a text is a u32 big-endian byte count followed by its
// bytes, without terminator.
//
//   request, player to server:  code (1101 create, 1102 join, 1103 join any), local address
//                               text, local port, user name, country code; create and join go
//                               on with room name, a password flag (1 when a password follows,
//                               else 0) and the password
//   reply, server to player:    code (1001 to 1007); the peer information 1005 goes on with
//                               the other player's address text, port, a text the players do
//                               not use, name and country code
//   peer datagram, keep-alive:  code alone (1201 to 1204; 0x2345 from the match host)
//
// The game sends requests and reads replies; the battle server program (tools/battleserver)
// does the reverse with the same code. Readers take hostile bytes: a count beyond the datagram
// or a text longer than kMaxBattleText fails the read.
#include <cstddef>
#include <cstdint>
#include <string>

class BinaryInputStream;
class BinaryOutputStream;

enum BattleMessageCode : uint32_t {
  kServerMsgRoomCreated = 1001,
  kServerMsgRoomAlreadyExist = 1002,
  kServerMsgRoomNotExist = 1003,
  kServerMsgAnyRoomCreated = 1004,
  kServerMsgPeerInfo = 1005,
  kServerMsgCreateRequested = 1006,
  kServerMsgPasswordIncorrect = 1007,

  kServerMsgCreateRoom = 1101,
  kServerMsgJoinRoom = 1102,
  kServerMsgJoinAnyRoom = 1103,

  kPeerMsgOwnerHello = 1201,
  kPeerMsgJoinerHello = 1202,
  kPeerMsgOwnerReady = 1203,
  kPeerMsgJoinerReady = 1204,

  kPeerHeartBeat = 0x2345,
};

// Longest text a reader accepts: names, country codes, room names, passwords and address texts
// are all far shorter.
constexpr size_t kMaxBattleText = 64;
// Size of a datagram that is a code alone.
constexpr size_t kBattleCodeSize = 4;

inline bool IsServerReply(uint32_t code) {
  return code >= kServerMsgRoomCreated && code <= kServerMsgPasswordIncorrect;
}
inline bool IsRoomRequest(uint32_t code) {
  return code >= kServerMsgCreateRoom && code <= kServerMsgJoinAnyRoom;
}

// A room request as it travels. Room name and password belong to create and join only.
struct RoomRequest {
  uint32_t mCode = kServerMsgJoinAnyRoom;
  std::string mLocalIP;
  uint32_t mLocalPort = 0;
  std::string mUserName;
  std::string mCountryCode;
  std::string mRoomName;
  std::string mRoomPassword;
};

// The payload of reply 1005: where the other player is and who.
struct PeerInfo {
  std::string mPeerIP;
  uint32_t mPeerPort = 0;
  std::string mReserved;  // the other player's own idea of its address; the players ignore it
  std::string mUserName;
  std::string mCountryCode;
};

void WriteBattleMessageCode(BinaryOutputStream* stream, uint32_t code);
bool ReadBattleMessageCode(BinaryInputStream* stream, uint32_t& code);

// The whole request, code first.
void WriteRoomRequest(BinaryOutputStream* stream, const RoomRequest& request);
// The whole request, code first; false unless the code is a request code and every field of
// that request is there.
bool ReadRoomRequest(BinaryInputStream* stream, RoomRequest& request);

// The whole reply 1005, code first.
void WritePeerInfo(BinaryOutputStream* stream, const PeerInfo& info);
// The payload of 1005, after its code; false when a field is missing or too long.
bool ReadPeerInfo(BinaryInputStream* stream, PeerInfo& info);
