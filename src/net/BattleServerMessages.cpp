/*
 * Turns room requests and peer information into bytes and back. Each writer and its reader go
 * through the fields in the same fixed order with nothing to mark them, so a change to one needs
 * the same change in the other. Readers stop at the first field that fails, which may leave the
 * output partly filled.
 */
#include "net/BattleServerMessages.h"

#include <arpa/inet.h>

#include "net/BinaryStream.h"

namespace {

bool ReadText(BinaryInputStream* stream, std::string& value) {
  return stream->_TakeOutJavaStr(value, kMaxBattleText);
}

// Swaps a raw copy because the stream's own ReadU32 is little-endian: it would read code 1001,
// bytes 00 00 03 E9, as 0xE9030000.
bool ReadU32BE(BinaryInputStream* stream, uint32_t& value) {
  uint32_t raw;
  if (!stream->TakeOutRaw32(raw)) return false;
  value = ntohl(raw);
  return true;
}

// A join-any request ends after the country code; writer and reader both ask here whether more
// follows.
bool HasRoomName(uint32_t code) { return code == kServerMsgCreateRoom || code == kServerMsgJoinRoom; }

}  // namespace

void WriteBattleMessageCode(BinaryOutputStream* stream, uint32_t code) {
  stream->Append<uint32_t>(htonl(code));
}

bool ReadBattleMessageCode(BinaryInputStream* stream, uint32_t& code) { return ReadU32BE(stream, code); }

void WriteRoomRequest(BinaryOutputStream* stream, const RoomRequest& request) {
  WriteBattleMessageCode(stream, request.mCode);
  stream->_AppendJavaStr(request.mLocalIP);
  stream->Append<uint32_t>(htonl(request.mLocalPort));
  stream->_AppendJavaStr(request.mUserName);
  stream->_AppendJavaStr(request.mCountryCode);
  if (!HasRoomName(request.mCode)) return;
  stream->_AppendJavaStr(request.mRoomName);
  // An empty password is sent as flag 0 with no text, so it reads back as no password.
  bool hasPassword = !request.mRoomPassword.empty();
  stream->Append<uint8_t>(hasPassword ? 1 : 0);
  if (hasPassword) stream->_AppendJavaStr(request.mRoomPassword);
}

bool ReadRoomRequest(BinaryInputStream* stream, RoomRequest& request) {
  // Clears what an earlier read left, so fields absent from this request hold their defaults.
  request = RoomRequest();
  if (!ReadBattleMessageCode(stream, request.mCode) || !IsRoomRequest(request.mCode)) return false;
  if (!ReadText(stream, request.mLocalIP) || !ReadU32BE(stream, request.mLocalPort) ||
      !ReadText(stream, request.mUserName) || !ReadText(stream, request.mCountryCode)) {
    return false;
  }
  if (!HasRoomName(request.mCode)) return true;
  uint8_t hasPassword;
  if (!ReadText(stream, request.mRoomName) || !stream->ReadU8(hasPassword)) return false;
  // Any nonzero flag counts as a password being present.
  return !hasPassword || ReadText(stream, request.mRoomPassword);
}

void WritePeerInfo(BinaryOutputStream* stream, const PeerInfo& info) {
  WriteBattleMessageCode(stream, kServerMsgPeerInfo);
  stream->_AppendJavaStr(info.mPeerIP);
  stream->Append<uint32_t>(htonl(info.mPeerPort));
  stream->_AppendJavaStr(info.mReserved);
  stream->_AppendJavaStr(info.mUserName);
  stream->_AppendJavaStr(info.mCountryCode);
}

bool ReadPeerInfo(BinaryInputStream* stream, PeerInfo& info) {
  return ReadText(stream, info.mPeerIP) && ReadU32BE(stream, info.mPeerPort) &&
         ReadText(stream, info.mReserved) && ReadText(stream, info.mUserName) &&
         ReadText(stream, info.mCountryCode);
}
