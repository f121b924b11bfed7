// The room client against the battle server program (tools/battleserver) on 127.0.0.1, in its
// normal behaviour and its scripted misbehaviours, and the hand-over of the punched sockets to
// the peer link.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "BattleServerProcess.h"
#include "FakeMatch.h"
#include "RecordingLobby.h"
#include "UdpTestSocket.h"
#include "net/Actions.h"
#include "net/BattleServerManager.h"
#include "net/NetworkManager.h"

namespace {

// Frames of every player, each waiting a few milliseconds for a datagram, until done holds or
// the bound is reached.
bool RunFrames(std::vector<RoomPlayer*> players, const std::function<bool()>& done, int maxFrames = 3000) {
  // done is asked before each frame and once more at the end, so a condition met in the last frame
  // still counts. It may do work of its own, as it runs once per frame.
  for (int frame = 0; frame < maxFrames && !done(); ++frame) {
    std::vector<pollfd> entries;
    for (RoomPlayer* p : players) {
      // A client that timed out has no socket to wait on, but it still gets its frame below.
      if (p->client->GetSocket() != -1) entries.push_back({p->client->GetSocket(), POLLIN, 0});
    }
    // The result does not matter, since the players are updated either way. The wait only sets the
    // pace: at 5 ms a frame, 3000 quiet frames take about 15 seconds.
    poll(entries.data(), entries.size(), 5);
    for (RoomPlayer* p : players) p->client->UpdateNetwork();
  }
  return done();
}

// Both players live in one process and share the global gPeerAddress, so whichever confirms last
// overwrites it. Tests with two players therefore compare each client's own peer port and address.
class ServerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { gPeerAddress = ENetAddress(); }
  void TearDown() override { gPeerAddress = ENetAddress(); }
};

class JoinAnyModeTest : public ServerProgramTest, public ::testing::WithParamInterface<const char*> {};

// Two players ask for any room: the first gets one and waits, the second is paired with it,
// and the punching ends with each reporting its role once, whatever the server sends besides.
TEST_P(JoinAnyModeTest, TwoRoomPlayersArePairedAndPunchThrough) {
  ServerProcess server(GetParam());
  // The constructor waits for the server's listening line, so a port above 0 means that it can
  // take requests; 0 means that it did not start.
  ASSERT_GT(server.Port(), 0);
  RoomPlayer ann(server.Port());
  RoomPlayer bob(server.Port());
  ASSERT_TRUE(ann.client->Bind());
  ann.client->JoinAnyRoom("ANN", "--");
  // Ann must have her room before Bob asks, or the roles could fall the other way round.
  ASSERT_TRUE(RunFrames({&ann}, [&] { return ann.Has("RoomCreated"); }));
  ASSERT_TRUE(bob.client->Bind());
  bob.client->JoinAnyRoom("BOB", "--");
  ASSERT_TRUE(RunFrames({&ann, &bob}, [&] { return ann.Has("GameClientConnected") && bob.Has("GameServerConnected"); }));
  // Comparing the whole log also catches a report that comes twice or out of order, which Has()
  // would miss. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(ann.lobby.mLog, (std::vector<std::string>{"RoomCreated", "Remote(BOB,--)", "GameClientConnected"}));
  EXPECT_EQ(bob.lobby.mLog, (std::vector<std::string>{"Remote(ANN,--)", "GameServerConnected"}));
  EXPECT_TRUE(ann.client->IsRoomOwner());
  EXPECT_FALSE(bob.client->IsRoomOwner());
  // Each side must have found the port that the other really bound.
  EXPECT_EQ(ann.client->GetPeerPort(), bob.client->GetBoundPort());
  EXPECT_EQ(bob.client->GetPeerPort(), ann.client->GetBoundPort());
  EXPECT_EQ(bob.client->GetPeerIP(), "127.0.0.1");
}

INSTANTIATE_TEST_SUITE_P(Modes, JoinAnyModeTest,
                         ::testing::Values("normal", "duplicate-pairing", "malformed", "ask-create"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // Test names may hold only letters, digits and underscores, so the
                           // hyphens are removed: ask-create becomes askcreate.
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

TEST_F(ServerProgramTest, NamedRoomsAnswerTakenUnknownAndWrongPasswordThenPair) {
  ServerProcess server("normal");
  ASSERT_GT(server.Port(), 0);
  RoomPlayer owner(server.Port());
  ASSERT_TRUE(owner.client->Bind());
  owner.client->CreateRoom("ROOM1", "123", "ANN", "--");
  ASSERT_TRUE(RunFrames({&owner}, [&] { return owner.Has("RoomCreated"); }));

  const struct {
    const char* name;
    bool create;
    const char* room;
    const char* password;
    const char* report;
  } refusals[] = {
      {"wrong password", false, "ROOM1", "999", "RoomPasswordIncorrect"},
      {"no password", false, "ROOM1", "", "RoomPasswordIncorrect"},
      {"unknown room", false, "ROOM2", "", "RoomNotExist"},
      {"taken name", true, "ROOM1", "", "RoomAlreadyExist"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    // A new player for each refusal starts with an empty log, so the first entry is the answer to
    // this request.
    RoomPlayer other(server.Port());
    ASSERT_TRUE(other.client->Bind());
    if (r.create) {
      other.client->CreateRoom(r.room, r.password, "CAT", "--");
    } else {
      other.client->JoinRoom(r.room, r.password, "CAT", "--");
    }
    // The owner gets frames as well, so anything a refused request caused on its side would show
    // in its log, which is compared whole at the end.
    EXPECT_TRUE(RunFrames({&owner, &other}, [&] { return !other.lobby.mLog.empty(); }));
    EXPECT_EQ(other.lobby.mLog, std::vector<std::string>{r.report});
  }

  RoomPlayer joiner(server.Port());
  ASSERT_TRUE(joiner.client->Bind());
  joiner.client->JoinRoom("ROOM1", "123", "BOB", "--");
  ASSERT_TRUE(RunFrames({&owner, &joiner},
                        [&] { return owner.Has("GameClientConnected") && joiner.Has("GameServerConnected"); }));
  EXPECT_EQ(owner.lobby.mLog, (std::vector<std::string>{"RoomCreated", "Remote(BOB,--)", "GameClientConnected"}));
}

TEST_F(ServerProgramTest, ScriptedRefusalsAndSilence) {
  const struct {
    const char* mode;
    int request;  // 0 create, 1 join, 2 join any
    const char* report;
  } cases[] = {
      {"room-taken", 0, "RoomAlreadyExist"},
      {"unknown-room", 1, "RoomNotExist"},
      {"wrong-password", 1, "RoomPasswordIncorrect"},
      {"silent", 2, "ServerNoResponse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The mode is fixed when the program starts, so each case needs its own server.
    ServerProcess server(c.mode);
    ASSERT_GT(server.Port(), 0);
    RoomPlayer player(server.Port());
    ASSERT_TRUE(player.client->Bind());
    if (c.request == 0) player.client->CreateRoom("ROOM1", "", "ANN", "--");
    if (c.request == 1) player.client->JoinRoom("ROOM1", "123", "ANN", "--");
    if (c.request == 2) player.client->JoinAnyRoom("ANN", "--");
    // Without a reply the time-out comes after 300 frames.
    EXPECT_TRUE(RunFrames({&player}, [&] { return !player.lobby.mLog.empty(); }, 400));
    EXPECT_EQ(player.lobby.mLog, std::vector<std::string>{c.report});
    // Only the time-out closes the socket by itself; the 400 frames allowed are enough to reach it
    // in the 301st.
    if (c.request == 2) {
      EXPECT_EQ(player.client->GetSocket(), -1);
    }
  }
}

// Gives a network link a match of its own, so that what one side receives cannot be mistaken for
// the other's.
class LinkOwner : public IPeerLinkOwner {
 public:
  BaseGameState* GetGameState() override { return &mMatch; }
  FakeMatch mMatch;
};

// After the pairing the lobby hands each socket to the match link: the owner hosts on its
// socket, the joiner connects from its own to the punched address, and commands flow.
TEST_F(ServerProgramTest, ThePunchedSocketsCarryTheMatchLink) {
  ServerProcess server("normal");
  ASSERT_GT(server.Port(), 0);
  RoomPlayer ann(server.Port());
  RoomPlayer bob(server.Port());
  ASSERT_TRUE(ann.client->Bind());
  ann.client->CreateRoom("ROOM1", "", "ANN", "--");
  ASSERT_TRUE(RunFrames({&ann}, [&] { return ann.Has("RoomCreated"); }));
  ASSERT_TRUE(bob.client->Bind());
  bob.client->JoinRoom("ROOM1", "", "BOB", "--");
  ASSERT_TRUE(RunFrames({&ann, &bob}, [&] { return ann.Has("GameClientConnected"); }));

  // The owner's hand-over comes first; its host listens while the joiner still counts.
  int annSocket = ann.client->GetSocket();
  // Port and peer are read before Close, which makes the client forget its socket.
  int annPort = ann.client->GetBoundPort();
  ENetAddress annSeesBob = LoopbackAddress(ann.client->GetPeerPort());
  // Passing false leaves the descriptor open for the host. Closing it would free the port that Bob
  // has already punched towards.
  ann.client->Close(false);
  LinkOwner hostOwner;
  NetworkManager host(&hostOwner);
  host.SetDisconnectWait(300);
  // Set by hand because Bob's client, in the same process, writes the same global.
  gPeerAddress = annSeesBob;  // what ann's room client punched
  ASSERT_TRUE(host.CreateServer(annSocket, annPort));
  EXPECT_EQ(host.GetHost()->socket, annSocket);

  // The host gets its frames from inside the condition, so it keeps serving its socket while Bob
  // counts towards his later report.
  ASSERT_TRUE(RunFrames({&bob}, [&] {
    host.UpdateNetwork();
    host.TrySendPeerHeartBeat();
    return bob.Has("GameServerConnected");
  }));
  int bobSocket = bob.client->GetSocket();
  std::string bobSeesIP = bob.client->GetPeerIP();
  int bobSeesPort = bob.client->GetPeerPort();
  bob.client->Close(false);
  LinkOwner joinerOwner;
  joinerOwner.mMatch.mMenu.mGameType = kGameNetworkClient;
  NetworkManager joiner(&joinerOwner);
  joiner.SetDisconnectWait(300);
  gPeerAddress = LoopbackAddress(bobSeesPort);  // what bob's room client punched
  std::atomic<bool> stop{false};
  // The host needs frames while CreateClient runs on this thread, so they come from another one.
  // Until the join below, this thread only asks the host whether it is connected.
  std::thread hostFrames([&] {
    while (!stop) {
      host.UpdateNetwork();
      host.TrySendPeerHeartBeat();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  bool connected = joiner.CreateClient(bobSocket, 0, bobSeesIP.c_str(), bobSeesPort);
  // The joiner may learn of the connection before the host does, so the host gets up to about two
  // seconds more.
  for (int i = 0; i < 2000 && !host.IsConnected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  stop = true;
  // The join comes before the assertions: a failed ASSERT returns from the test, and destroying a
  // thread that is still joinable ends the program. It also leaves the host to this thread alone
  // for the calls that follow.
  hostFrames.join();
  ASSERT_TRUE(connected);
  ASSERT_TRUE(host.IsConnected());
  EXPECT_EQ(joiner.GetHost()->socket, bobSocket);

  ActionClientVersion version(&joinerOwner.mMatch, 0);
  joiner.SendAction(&version);
  // Both links need frames here, the joiner to send and the host to receive.
  for (int i = 0; i < 2000 && hostOwner.mMatch.mQueue.ActionArrayEmpty(); ++i) {
    host.UpdateNetwork();
    joiner.UpdateNetwork();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(hostOwner.mMatch.mQueue.ActionCount(), 1u);
  // The received action has only been queued so far; this update carries it out, and the calls it
  // makes on the host's match are what the test compares.
  hostOwner.mMatch.mQueue.Update(0.0f, false);
  EXPECT_EQ(hostOwner.mMatch.mCalls,
            (std::vector<std::string>{"CheckVersion(11)", "menu.SetRemoteUserNameCountryCode(PLAYER2,--)"}));
}

}  // namespace
