// The battle datagrams byte for byte, both ways: what the game sends and the server reads, what
// the server sends and the game reads.
#include "net/BattleServerMessages.h"

#include <gtest/gtest.h>

#include "FakeMatch.h"
#include "net/BinaryStream.h"

namespace {

// Holds the room requests, the peer information and the bare codes against fixed hex dumps, so
// that a change of the wire format shows even when writer and reader change together. Request
// builds a message, Encode turns it into hex and Decode reads hex back through the server's
// reader. The dumps are also cut or altered to check that incomplete and oversized input is
// refused.
RoomRequest Request(uint32_t code, const std::string& ip, uint32_t port, const std::string& room,
                    const std::string& password) {
  RoomRequest request;
  request.mCode = code;
  request.mLocalIP = ip;
  request.mLocalPort = port;
  request.mUserName = "AB";
  request.mCountryCode = "--";
  request.mRoomName = room;
  request.mRoomPassword = password;
  return request;
}

std::string Encode(const RoomRequest& request) {
  BinaryOutputStream out;
  WriteRoomRequest(&out, request);
  return Hex(out.GetBuffer(), out.GetLength());
}

// Returns the reader's verdict. When it is false, the request may be partly filled and should not
// be used.
bool Decode(const std::string& hex, RoomRequest& request) {
  std::vector<uint8_t> bytes = Bytes(hex);
  BinaryInputStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return ReadRoomRequest(&in, request);
}

// A text is a four-byte big-endian count followed by its characters without a terminator, and the
// port takes four bytes too: 8080 is 00 00 1F 90. A join-any ends after the country, with no room
// name or password flag.
const char* const kJoinAnyHex =
    "00 00 04 4F 00 00 00 08 31 30 2E 30 2E 30 2E 37 00 00 1F 90 00 00 00 02 41 42 00 00 00 02 2D 2D";
const char* const kCreateHex =
    "00 00 04 4D 00 00 00 09 31 32 37 2E 30 2E 30 2E 31 00 00 1F 90 00 00 00 02 41 42 00 00 00 02 2D 2D "
    "00 00 00 05 52 4F 4F 4D 31 00";
// The flag byte 01 announces a password text after it; in the dump above, 00 ends the message.
const char* const kCreateWithPasswordHex =
    "00 00 04 4D 00 00 00 09 31 32 37 2E 30 2E 30 2E 31 00 00 1F 90 00 00 00 02 41 42 00 00 00 02 2D 2D "
    "00 00 00 05 52 4F 4F 4D 31 01 00 00 00 03 31 32 33";
const char* const kPeerInfoHex =
    "00 00 03 ED 00 00 00 09 31 32 37 2E 30 2E 30 2E 31 00 00 1F 9A 00 00 00 09 31 32 37 2E 30 2E 30 2E 31 "
    "00 00 00 02 43 44 00 00 00 02 2D 2D";

TEST(BattleServerMessages, RequestsHaveTheirExactBytesAndReadBackWhole) {
  // The join differs from the create only in its code. substr(11) drops the first four bytes,
  // written as 11 characters, and keeps the space before the fifth.
  struct Case {
    const char* name;
    RoomRequest request;
    std::string hex;
  } cases[] = {
      {"join any", Request(kServerMsgJoinAnyRoom, "10.0.0.7", 8080, "", ""), kJoinAnyHex},
      {"create, no password", Request(kServerMsgCreateRoom, "127.0.0.1", 8080, "ROOM1", ""), kCreateHex},
      {"create, password", Request(kServerMsgCreateRoom, "127.0.0.1", 8080, "ROOM1", "123"), kCreateWithPasswordHex},
      {"join, password", Request(kServerMsgJoinRoom, "127.0.0.1", 8080, "ROOM1", "123"),
       "00 00 04 4E" + std::string(kCreateWithPasswordHex).substr(11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing and reading are each compared with the dump, so an error made the same way in both
    // cannot cancel out.
    EXPECT_EQ(Encode(c.request), c.hex);
    RoomRequest read;
    ASSERT_TRUE(Decode(c.hex, read));
    EXPECT_EQ(read.mCode, c.request.mCode);
    EXPECT_EQ(read.mLocalIP, c.request.mLocalIP);
    EXPECT_EQ(read.mLocalPort, c.request.mLocalPort);
    EXPECT_EQ(read.mUserName, "AB");
    EXPECT_EQ(read.mCountryCode, "--");
    EXPECT_EQ(read.mRoomName, c.request.mRoomName);
    EXPECT_EQ(read.mRoomPassword, c.request.mRoomPassword);
  }
  // The join-any adds up to 4 + 12 + 4 + 6 + 6 = 32. The room name and flag add 10 for 43, and the
  // password adds 7 more for 50.
  EXPECT_EQ(Bytes(kJoinAnyHex).size(), 32u);
  EXPECT_EQ(Bytes(kCreateHex).size(), 43u);
  EXPECT_EQ(Bytes(kCreateWithPasswordHex).size(), 50u);
}

TEST(BattleServerMessages, TheServerRefusesBrokenRequests) {
  std::string create = kCreateWithPasswordHex;
  // The cuts count characters, three to a byte. Removing 21 takes the password's count and text
  // and leaves the flag 01 last; removing 3 takes just the final digit. 26 * 3 - 1 keeps 26 of the
  // 32 bytes, everything before the country.
  const struct {
    const char* name;
    std::string hex;
  } cases[] = {
      {"peer hello", "00 00 04 B1"},
      {"keep-alive", "00 00 23 45"},
      {"a reply code", "00 00 03 E9"},
      {"cut inside the code", "00 00 04"},
      {"password flag but no password", create.substr(0, create.size() - 21)},
      {"cut inside the password", create.substr(0, create.size() - 3)},
      {"join any without its country", std::string(kJoinAnyHex).substr(0, 26 * 3 - 1)},
      {"count beyond the datagram", "00 00 04 4F FF FF FF FF 31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomRequest read;
    EXPECT_FALSE(Decode(c.hex, read));
  }
  // A text longer than any name the game sends.
  RoomRequest longName = Request(kServerMsgJoinAnyRoom, "127.0.0.1", 8080, "", "");
  // One character above the limit is the shortest text that must be refused, although the datagram
  // is otherwise complete.
  longName.mUserName.assign(kMaxBattleText + 1, 'A');
  RoomRequest read;
  EXPECT_FALSE(Decode(Encode(longName), read));
}

TEST(BattleServerMessages, PeerInformationHasItsExactBytesBothWays) {
  PeerInfo info;
  info.mPeerIP = "127.0.0.1";
  info.mPeerPort = 8090;
  info.mReserved = "127.0.0.1";
  info.mUserName = "CD";
  info.mCountryCode = "--";
  BinaryOutputStream out;
  WritePeerInfo(&out, info);
  EXPECT_EQ(Hex(out.GetBuffer(), out.GetLength()), kPeerInfoHex);
  EXPECT_EQ(out.GetLength(), 46u);

  std::vector<uint8_t> bytes = Bytes(kPeerInfoHex);
  BinaryInputStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
  uint32_t code = 0;
  PeerInfo read;
  // The code is read first to choose the message, and ReadPeerInfo goes on from there.
  // ReadRoomRequest differs in that it takes the code itself.
  ASSERT_TRUE(ReadBattleMessageCode(&in, code));
  EXPECT_EQ(code, static_cast<uint32_t>(kServerMsgPeerInfo));
  ASSERT_TRUE(ReadPeerInfo(&in, read));
  EXPECT_EQ(read.mPeerIP, "127.0.0.1");
  EXPECT_EQ(read.mPeerPort, 8090u);
  EXPECT_EQ(read.mUserName, "CD");
  EXPECT_EQ(read.mCountryCode, "--");

  // Cut anywhere, it is incomplete.
  for (size_t size = 4; size < bytes.size(); ++size) {
    BinaryInputStream cut(bytes.data(), static_cast<uint32_t>(size));
    ASSERT_TRUE(ReadBattleMessageCode(&cut, code));
    EXPECT_FALSE(ReadPeerInfo(&cut, read)) << size;
  }
}

// Both sides must agree on these numbers, so they are pinned as bytes: 1001 is 0x03E9 and goes out
// with its high byte first.
TEST(BattleServerMessages, CodesAreBigEndianWords) {
  const struct {
    uint32_t code;
    const char* hex;
  } cases[] = {
      {kServerMsgRoomCreated, "00 00 03 E9"},        {kServerMsgRoomAlreadyExist, "00 00 03 EA"},
      {kServerMsgRoomNotExist, "00 00 03 EB"},       {kServerMsgAnyRoomCreated, "00 00 03 EC"},
      {kServerMsgCreateRequested, "00 00 03 EE"},    {kServerMsgPasswordIncorrect, "00 00 03 EF"},
      {kPeerMsgOwnerHello, "00 00 04 B1"},           {kPeerMsgJoinerHello, "00 00 04 B2"},
      {kPeerMsgOwnerReady, "00 00 04 B3"},           {kPeerMsgJoinerReady, "00 00 04 B4"},
      {kPeerHeartBeat, "00 00 23 45"},
  };
  for (const auto& c : cases) {
    BinaryOutputStream out;
    WriteBattleMessageCode(&out, c.code);
    EXPECT_EQ(Hex(out.GetBuffer(), out.GetLength()), c.hex);
  }
}

}  // namespace
