// The room client frame by frame, against plain loopback sockets that play the battle server,
// the other player and strangers.
#include "net/BattleServerManager.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "FakeMatch.h"
#include "RecordingLobby.h"
#include "UdpTestSocket.h"
#include "net/BattleServerMessages.h"
#include "net/NetworkManager.h"
#include "world/ByteOrder.h"

namespace {

// Drives one BattleServerManager by hand, a counted number of frames at a time, and checks what it
// reports to a recording lobby and which datagrams leave its socket. The fixture holds the lobby,
// the socket that plays the server and the client; further sockets play the other player or
// strangers. A typical test binds the client, sends a room request, lets the server socket take
// it, queues replies with Deliver and then runs frames to have them read. The punched address
// lands in the global gPeerAddress, which the fixture clears around each test.
std::vector<uint8_t> Code(uint32_t code) {
  BinaryOutputStream out;
  WriteBattleMessageCode(&out, code);
  return std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength());
}

std::vector<uint8_t> PeerInfoBytes(const std::string& ip, uint32_t port, const std::string& name) {
  PeerInfo info;
  info.mPeerIP = ip;
  info.mPeerPort = port;
  info.mReserved = "10.1.2.3";
  info.mUserName = name;
  info.mCountryCode = "--";
  BinaryOutputStream out;
  WritePeerInfo(&out, info);
  return std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength());
}

// Codes of the 4-byte datagrams among these.
std::vector<uint32_t> Codes(const std::vector<Datagram>& datagrams) {
  std::vector<uint32_t> codes;
  for (const Datagram& d : datagrams) {
    // Longer datagrams are dropped silently, so an empty result does not prove that nothing
    // arrived; tests that need silence check the drained datagrams themselves.
    if (d.bytes.size() == 4) codes.push_back(byteorder::GetU32BE(d.bytes.data()));
  }
  return codes;
}

// Sockets on five consecutive loopback ports, as a player's port and the four above it.
std::vector<std::unique_ptr<UdpTestSocket>> ConsecutivePorts(int count) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 200; ++attempt) {
    // The base lies between 20000 and 59999, so five ports end at 60003 at most and stay below
    // 65536.
    int base = 20000 + static_cast<int>(random() % 40000);
    std::vector<std::unique_ptr<UdpTestSocket>> sockets;
    for (int i = 0; i < count; ++i) {
      sockets.push_back(std::make_unique<UdpTestSocket>(base + i));
      if (!sockets.back()->IsOpen()) break;
    }
    // Both checks are needed: when the fifth of five sockets fails to open, the vector already
    // holds five entries and only the last one tells of the failure. After 200 failed attempts the
    // caller gets an empty vector and must check its size.
    if (static_cast<int>(sockets.size()) == count && sockets.back()->IsOpen()) return sockets;
  }
  return {};
}

// F_GETFD changes nothing and fails for a closed descriptor. The system may give a closed number
// to the next file opened, so ask right after the close being tested.
bool IsOpenDescriptor(int fd) { return fcntl(fd, F_GETFD) != -1; }

class RoomClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPeerAddress = ENetAddress();
    ASSERT_TRUE(mServer.IsOpen());
    mLobby.mServerPort = mServer.Port();
  }
  void TearDown() override { gPeerAddress = ENetAddress(); }

  BattleServerManager& Client() {
    // Built on first use, so a test can still change the lobby's preset ports beforehand. After
    // mClient.reset() the next call builds a new client on the same lobby.
    if (!mClient) mClient = std::make_unique<BattleServerManager>(&mLobby);
    return *mClient;
  }
  // Good only while the client is bound: the port changes with a new Bind and is 0 after a failed
  // one.
  ENetAddress ClientAddress() { return LoopbackAddress(Client().GetBoundPort()); }

  // The request that reached the server.
  RoomRequest ServerReceives() {
    Datagram datagram;
    RoomRequest request;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a time-out the test therefore goes on with whatever the failed read left in the
    // request.
    EXPECT_TRUE(mServer.ReceiveFrom(ClientAddress(), datagram, 2000));
    BinaryInputStream in(datagram.bytes.data(), static_cast<uint32_t>(datagram.bytes.size()));
    EXPECT_TRUE(ReadRoomRequest(&in, request));
    return request;
  }
  // Sends from the socket and lets the client read it in its next frame.
  void Deliver(const UdpTestSocket& from, const std::vector<uint8_t>& bytes) {
    from.SendTo(bytes, ClientAddress());
    // Waits until the socket has something to read but runs no frame. Calling Deliver repeatedly
    // before Frames(1) therefore queues several datagrams for the same frame.
    WaitReadable(Client().GetSocket(), 2000);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Client().UpdateNetwork();
  }
  // Bound, asked for any room, and told by the server where the other player is.
  void PairWith(int peerPort, bool owner) {
    // A fatal failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(Client().Bind());
    if (owner) {
      Client().CreateRoom("ROOM1", "", "AB", "--");
    } else {
      Client().JoinRoom("ROOM1", "", "AB", "--");
    }
    // Takes the request off the server socket, so a later receive there sees only what the client
    // sent afterwards.
    ServerReceives();
    // The peer information is only queued on return; the caller's first frame reads it.
    Deliver(mServer, PeerInfoBytes("127.0.0.1", static_cast<uint32_t>(peerPort), "CD"));
  }

  RecordingLobby mLobby;
  UdpTestSocket mServer;
  // Declared last so that it is destroyed first: the client holds a pointer to mLobby.
  std::unique_ptr<BattleServerManager> mClient;
};

TEST_F(RoomClientTest, RequestsCarryTheBoundPortAndTheTypedTexts) {
  ASSERT_TRUE(Client().Bind());
  Client().CreateRoom("ROOM1", "123", "AB", "--");
  RoomRequest request = ServerReceives();
  EXPECT_EQ(request.mCode, static_cast<uint32_t>(kServerMsgCreateRoom));
  EXPECT_EQ(request.mLocalPort, static_cast<uint32_t>(Client().GetBoundPort()));
  in_addr address;
  // The local address depends on the machine, so the test asks only that it parses as IPv4.
  EXPECT_EQ(inet_pton(AF_INET, request.mLocalIP.c_str(), &address), 1) << request.mLocalIP;
  EXPECT_EQ(request.mRoomName, "ROOM1");
  EXPECT_EQ(request.mRoomPassword, "123");
  EXPECT_TRUE(Client().IsRoomOwner());

  // The same client binds again after having been an owner. The join must clear that role, and the
  // request must carry the port of the new binding.
  ASSERT_TRUE(Client().Bind());
  Client().JoinAnyRoom("AB", "--");
  request = ServerReceives();
  EXPECT_EQ(request.mCode, static_cast<uint32_t>(kServerMsgJoinAnyRoom));
  EXPECT_FALSE(Client().IsRoomOwner());
}

TEST_F(RoomClientTest, NoReplyClosesTheSocketInThe301stFrame) {
  ASSERT_TRUE(Client().Bind());
  // Kept because GetSocket() gives -1 after the time-out, and the test must still show that the
  // descriptor itself was closed and not just forgotten.
  int fd = Client().GetSocket();
  Client().JoinAnyRoom("AB", "--");
  // The wait is counted in frames, not by the clock, so these run without pauses: 300 pass quietly
  // and the next one reports.
  Frames(300);
  EXPECT_TRUE(mLobby.mLog.empty());
  EXPECT_EQ(Client().GetSocket(), fd);
  Frames(1);
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"ServerNoResponse"});
  EXPECT_EQ(Client().GetSocket(), -1);
  EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST_F(RoomClientTest, AReplyReadInThe300thFramePreventsTheTimeOut) {
  ASSERT_TRUE(Client().Bind());
  Client().JoinAnyRoom("AB", "--");
  ServerReceives();
  // With 299 frames gone, the reply is read in the 300th, the last one before the limit. The 400
  // frames after it go far past the 301st and show that the count has really ended.
  Frames(299);
  Deliver(mServer, Code(kServerMsgAnyRoomCreated));
  Frames(1);
  Frames(400);
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"RoomCreated"});
  EXPECT_TRUE(Client().IsRoomOwner());
  EXPECT_NE(Client().GetSocket(), -1);
}

TEST_F(RoomClientTest, RepliesCountOnlyFromTheServersAddress) {
  // The join-any request starts each case as a non-owner, so the two cases with owner set prove
  // that the reply itself gives the role.
  const struct {
    uint32_t code;
    const char* report;
    bool owner;
  } cases[] = {
      {kServerMsgRoomCreated, "RoomCreated", true},        {kServerMsgRoomAlreadyExist, "RoomAlreadyExist", false},
      {kServerMsgRoomNotExist, "RoomNotExist", false},     {kServerMsgAnyRoomCreated, "RoomCreated", true},
      {kServerMsgPasswordIncorrect, "RoomPasswordIncorrect", false},
  };
  UdpTestSocket otherPort;
  // It has the server's port on another loopback address, while otherPort has the server's address
  // and another port. Together they show that both halves of the sender's address are compared.
  UdpTestSocket otherHost(mServer.Port(), "127.0.0.2");
  ASSERT_TRUE(otherHost.IsOpen());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    mLobby.mLog.clear();
    // Binding again puts the same client back to waiting, and the cleared log keeps each case's
    // report apart from the last.
    ASSERT_TRUE(Client().Bind());
    Client().JoinAnyRoom("AB", "--");
    ServerReceives();
    Deliver(otherPort, Code(c.code));
    Deliver(otherHost, Code(c.code));
    Frames(1);
    EXPECT_TRUE(mLobby.mLog.empty());
    EXPECT_TRUE(Client().IsWaitingForReply());
    Deliver(mServer, Code(c.code));
    Frames(1);
    EXPECT_EQ(mLobby.mLog, std::vector<std::string>{c.report});
    EXPECT_EQ(Client().IsRoomOwner(), c.owner);
    EXPECT_FALSE(Client().IsWaitingForReply());
  }
}

TEST_F(RoomClientTest, ACreateRequestedAfterJoinAnyCreatesTheAnyRoom) {
  ASSERT_TRUE(Client().Bind());
  Client().JoinAnyRoom("AB", "--");
  // Kept as the basis of the expected request, because the local address and port are known only
  // from what the client sent.
  RoomRequest joinAny = ServerReceives();
  Deliver(mServer, Code(kServerMsgCreateRequested));
  Frames(1);
  Datagram datagram;
  ASSERT_TRUE(mServer.ReceiveFrom(ClientAddress(), datagram, 2000));
  // The whole create request: as a join-any, then the room name and a password flag of 0.
  RoomRequest expected = joinAny;
  expected.mCode = kServerMsgCreateRoom;
  expected.mRoomName = "ANYROOM";
  BinaryOutputStream out;
  WriteRoomRequest(&out, expected);
  EXPECT_EQ(Hex(datagram.bytes.data(), datagram.bytes.size()), Hex(out.GetBuffer(), out.GetLength()));
  // The last 12 bytes are a count of 7 in four bytes, the seven letters of ANYROOM and one flag
  // byte: 4 + 7 + 1.
  EXPECT_EQ(Hex(datagram.bytes.data() + datagram.bytes.size() - 12, 12), "00 00 00 07 41 4E 59 52 4F 4F 4D 00");
}

TEST_F(RoomClientTest, ACreateRequestedAfterAJoinByNameMeansTheRoomIsNotThere) {
  ASSERT_TRUE(Client().Bind());
  // Gives the client a room of its own first. The join that follows must not let that earlier
  // create decide how the server's answer is taken.
  Client().CreateRoom("MINE", "", "AB", "--");
  ServerReceives();
  ASSERT_TRUE(Client().Bind());
  Client().JoinRoom("THEIRS", "", "AB", "--");
  ServerReceives();
  Deliver(mServer, Code(kServerMsgCreateRequested));
  Frames(1);
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"RoomNotExist"});
  Datagram datagram;
  EXPECT_FALSE(mServer.ReceiveFrom(ClientAddress(), datagram, 50));  // nothing made under the joiner's name
}

// One role of the client under test: the codes it must send, and the frame after the other
// player's ready in which it must report the connection.
struct RoleCase {
  bool owner;
  uint32_t hello;
  uint32_t ready;
  int reportFrames;
  const char* report;
};

class RoomClientPairingTest : public RoomClientTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(RoomClientPairingTest, HellosToFivePortsThenReadiesToTheOneThatAnswered) {
  const RoleCase& role = GetParam();
  std::vector<std::unique_ptr<UdpTestSocket>> peer = ConsecutivePorts(5);
  ASSERT_EQ(peer.size(), 5u);
  PairWith(peer[0]->Port(), role.owner);
  Frames(1);  // the frame of the peer information sends the first hellos
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"Remote(CD,--)"});
  for (auto& socket : peer) {
    Datagram datagram;
    ASSERT_TRUE(socket->ReceiveFrom(ClientAddress(), datagram, 2000));
    EXPECT_EQ(byteorder::GetU32BE(datagram.bytes.data()), role.hello);
    EXPECT_TRUE(SameAddress(datagram.from, ClientAddress()));
  }
  // The first hellos went out in frame 1; five quiet frames and then a sending one make the
  // interval six frames. Each drain also empties the sockets, so the next check counts new
  // datagrams only.
  Frames(5);
  for (auto& socket : peer) EXPECT_TRUE(socket->DrainFrom(ClientAddress()).empty());
  Frames(1);
  for (auto& socket : peer) EXPECT_EQ(Codes(socket->DrainFrom(ClientAddress())), std::vector<uint32_t>{role.hello});

  // The other player's hello comes from the third port: that is where it is.
  Deliver(*peer[2], Code(kPeerMsgJoinerHello));
  // Six frames span exactly one sending turn, so one ready is due, and it goes to the third port
  // alone. The same joiner hello is used for both roles, so the client under test accepts it as a
  // joiner too.
  Frames(6);
  EXPECT_TRUE(Client().IsPeerConfirmed());
  EXPECT_TRUE(SameAddress(gPeerAddress, peer[2]->Address()));
  EXPECT_EQ(Client().GetPeerPort(), peer[2]->Port());
  EXPECT_EQ(Codes(peer[2]->DrainFrom(ClientAddress())), std::vector<uint32_t>{role.ready});
  for (int i : {0, 1, 3, 4}) EXPECT_TRUE(peer[i]->DrainFrom(ClientAddress()).empty());

  Deliver(*peer[2], Code(kPeerMsgJoinerReady));
  // The ready is read in the first of these frames. An owner must stay quiet for 89 and report in
  // the 90th, a joiner for 209 and report in the 210th; the single log entry is the earlier
  // Remote.
  Frames(role.reportFrames - 1);
  EXPECT_EQ(mLobby.mLog.size(), 1u);
  Frames(1);
  EXPECT_EQ(mLobby.mLog.back(), role.report);
  // Further frames must not repeat the report.
  Frames(300);
  EXPECT_EQ(mLobby.mLog.size(), 2u);
}

// The owner reports 120 frames before the joiner, which leaves time for its socket to be taken
// over while the joiner is still counting.
INSTANTIATE_TEST_SUITE_P(
    Roles, RoomClientPairingTest,
    ::testing::Values(RoleCase{true, kPeerMsgOwnerHello, kPeerMsgOwnerReady, 90, "GameClientConnected"},
                      RoleCase{false, kPeerMsgJoinerHello, kPeerMsgJoinerReady, 210, "GameServerConnected"}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return info.param.owner ? "Owner" : "Joiner"; });

// UDP may lose the hello or let the ready overtake it, so a ready alone must be enough to record
// where the other player is.
TEST_F(RoomClientTest, AReadyBeforeAnyHelloAlsoFixesTheAddress) {
  UdpTestSocket peer;
  PairWith(peer.Port(), true);
  Frames(1);
  Deliver(peer, Code(kPeerMsgJoinerReady));
  Frames(1);
  EXPECT_TRUE(Client().IsPeerReady());
  EXPECT_TRUE(SameAddress(gPeerAddress, peer.Address()));
}

TEST_F(RoomClientTest, OnlyTheAnnouncedHostMayConfirmThePeer) {
  UdpTestSocket peer;
  UdpTestSocket stranger(0, "127.0.0.2");
  ASSERT_TRUE(stranger.IsOpen());
  PairWith(peer.Port(), false);
  Frames(1);
  Deliver(stranger, Code(kPeerMsgOwnerHello));
  Deliver(stranger, Code(kPeerMsgOwnerReady));
  Deliver(mServer, Code(kPeerMsgOwnerHello));  // the server is no player
  Frames(1);
  EXPECT_FALSE(Client().IsPeerConfirmed());
  EXPECT_FALSE(Client().IsPeerReady());
  // Port 0 is the cleared state from SetUp: none of the three datagrams wrote an address.
  EXPECT_EQ(gPeerAddress.port, 0);
  // The other player may answer from another port of its host (a router can change it).
  UdpTestSocket samePeerOtherPort;
  Deliver(samePeerOtherPort, Code(kPeerMsgOwnerHello));
  Frames(1);
  EXPECT_TRUE(Client().IsPeerConfirmed());
  EXPECT_TRUE(SameAddress(gPeerAddress, samePeerOtherPort.Address()));
}

TEST_F(RoomClientTest, ItsOwnAddressNeverConfirmsThePeer) {
  // The server saw this game at its own port (two games on one machine, or a server that
  // reports the asker itself): the hellos must not pair the game with itself.
  ASSERT_TRUE(Client().Bind());
  Client().JoinAnyRoom("AB", "--");
  ServerReceives();
  Deliver(mServer, PeerInfoBytes("127.0.0.1", static_cast<uint32_t>(Client().GetBoundPort()), "AB"));
  // At one round every six frames this gives about ten rounds of hellos, the first port of each
  // being the client's own.
  Frames(60);
  EXPECT_TRUE(Client().IsPeerInfoReceived());
  EXPECT_FALSE(Client().IsPeerConfirmed());
  EXPECT_EQ(gPeerAddress.port, 0);
  // These bytes are the owner hello, 0x04B1. Handing them over directly with the client's own
  // address tests the refusal without depending on a datagram coming back through the socket.
  uint8_t hello[4] = {0, 0, 0x04, 0xB1};
  Client().HandleDatagram(hello, sizeof hello, ClientAddress());
  EXPECT_FALSE(Client().IsPeerConfirmed());
}

TEST_F(RoomClientTest, OnlyTheFirstCompletePeerInformationCounts) {
  UdpTestSocket peer;
  UdpTestSocket other;
  ASSERT_TRUE(Client().Bind());
  Client().JoinAnyRoom("AB", "--");
  ServerReceives();
  uint32_t port = static_cast<uint32_t>(peer.Port());
  std::vector<uint8_t> whole = PeerInfoBytes("127.0.0.1", port, "CD");
  // Each entry spoils one thing in an otherwise good message. Port 70000 must be refused and not
  // cut to 16 bits, where it would become 4464.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } broken[] = {
      {"cut short", std::vector<uint8_t>(whole.begin(), whole.end() - 3)},
      {"a host name", PeerInfoBytes("battle.invalid", port, "CD")},
      {"every host", PeerInfoBytes("0.0.0.0", port, "CD")},
      {"broadcast", PeerInfoBytes("255.255.255.255", port, "CD")},
      {"multicast", PeerInfoBytes("224.0.0.1", port, "CD")},
      {"port 0", PeerInfoBytes("127.0.0.1", 0, "CD")},
      {"port beyond 65535", PeerInfoBytes("127.0.0.1", 70000, "CD")},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.name);
    Deliver(mServer, b.bytes);
    Frames(1);
    // A refused message must leave no trace: no stored address, no hello sent and no report, so
    // that a good one can still follow.
    EXPECT_FALSE(Client().IsPeerInfoReceived());
    EXPECT_TRUE(Client().GetPeerIP().empty());
    EXPECT_TRUE(peer.DrainFrom(ClientAddress()).empty());
  }
  EXPECT_TRUE(mLobby.mLog.empty());
  EXPECT_FALSE(Client().IsWaitingForReply());  // a reply, though not a usable one

  Deliver(mServer, whole);
  // Both messages wait in the socket for the same frame. The first wins, and its hellos leave in
  // that very frame.
  Deliver(mServer, PeerInfoBytes("127.0.0.1", static_cast<uint32_t>(other.Port()), "XY"));
  Frames(1);
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"Remote(CD,--)"});
  EXPECT_EQ(Client().GetPeerPort(), peer.Port());
  EXPECT_FALSE(peer.DrainFrom(ClientAddress()).empty());
  EXPECT_TRUE(other.DrainFrom(ClientAddress()).empty());
}

TEST_F(RoomClientTest, BindsTheSecondPresetPortWhenTheFirstIsTaken) {
  UdpTestSocket taken(0, "0.0.0.0");
  int freePort;
  {
    // The probe only finds a free port; it goes out of scope at the end of the block so that the
    // client can bind there.
    UdpTestSocket probe(0, "0.0.0.0");
    freePort = probe.Port();
  }
  mLobby.mPort1 = taken.Port();
  mLobby.mPort2 = freePort;
  ASSERT_TRUE(Client().Bind());
  EXPECT_EQ(Client().GetBoundPort(), freePort);
  Client().JoinAnyRoom("AB", "--");
  EXPECT_EQ(ServerReceives().mLocalPort, static_cast<uint32_t>(freePort));

  mClient.reset();
  // Now both presets name the occupied port, and a failed Bind must leave neither a descriptor nor
  // a port behind.
  mLobby.mPort2 = taken.Port();
  EXPECT_FALSE(Client().Bind());
  EXPECT_EQ(Client().GetSocket(), -1);
  EXPECT_EQ(Client().GetBoundPort(), 0);
}

TEST_F(RoomClientTest, CloseKeepsTheSocketOpenOnlyWhenHandingItOver) {
  ASSERT_TRUE(Client().Bind());
  int kept = Client().GetSocket();
  Client().Close(false);
  EXPECT_EQ(Client().GetSocket(), -1);
  EXPECT_TRUE(IsOpenDescriptor(kept));
  // Destroying the client must not close the socket either, since after Close(false) the
  // descriptor belongs to the caller, here the test.
  mClient.reset();
  EXPECT_TRUE(IsOpenDescriptor(kept));
  close(kept);

  ASSERT_TRUE(Client().Bind());
  int closed = Client().GetSocket();
  Client().Close(true);
  EXPECT_FALSE(IsOpenDescriptor(closed));
}

TEST_F(RoomClientTest, StrayAndOversizedDatagramsAreSkipped) {
  UdpTestSocket peer;
  PairWith(peer.Port(), true);
  std::vector<uint8_t> huge(1500, 0);  // begins like "room does not exist", but is no message
  // With these two bytes the datagram starts with 00 00 03 EB, so a client that looked only at the
  // code would report RoomNotExist.
  huge[2] = 0x03;
  huge[3] = 0xEB;
  Deliver(mServer, huge);
  Deliver(mServer, {0x00, 0x00, 0x03});
  Deliver(mServer, Code(9999));
  Deliver(mServer, Code(kPeerHeartBeat));
  Frames(1);
  EXPECT_EQ(mLobby.mLog, std::vector<std::string>{"Remote(CD,--)"});
  EXPECT_TRUE(Client().IsPeerInfoReceived());
}

}  // namespace
