// The peer link on real ENet over loopback: two links in one process, the host serviced on a
// thread of its own while the joiner's connect attempt blocks, as another machine would be.
#include "net/NetworkManager.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include "FakeMatch.h"
#include "UdpTestSocket.h"
#include "net/Actions.h"

namespace {

// Stands in for the match behind a link: accepted commands land in the queue of mMatch, and tests
// read the queue and its recorded calls. Setting mAccept to false makes the owner refuse every
// command.
class LinkOwner : public IPeerLinkOwner {
 public:
  BaseGameState* GetGameState() override { return &mMatch; }
  bool AcceptRemoteAction(ActionBase* /*action*/) override { return mAccept; }
  void Disconnected() override { ++mDisconnects; }

  FakeMatch mMatch;
  bool mAccept = true;
  // Atomic because a background thread may service the link and raise the count while the test
  // thread polls it.
  std::atomic<int> mDisconnects{0};
};

// Runs a link's frames on a thread of its own until stopped.
class BackgroundFrames {
 public:
  // The link must outlive this object, and the tests leave servicing it to this thread while it
  // runs. That is why the waits alongside it pass an empty list of links.
  explicit BackgroundFrames(NetworkManager& link) : mThread([this, &link] {
    while (!mStop) {
      link.UpdateNetwork();
      link.TrySendPeerHeartBeat();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }) {}
  ~BackgroundFrames() {
    // The loop sees the flag after at most one more frame; joining then ensures that nothing
    // touches the link once the scope ends.
    mStop = true;
    mThread.join();
  }

 private:
  std::atomic<bool> mStop{false};
  // Declared after mStop so that the flag is initialised before the thread starts reading it.
  std::thread mThread;
};

// F_GETFD fails on a closed descriptor, which shows whether a link has closed its socket.
bool IsOpenDescriptor(int fd) { return fcntl(fd, F_GETFD) != -1; }

// Frames of both links until the condition holds or about two seconds have passed.
bool RunFramesUntil(std::initializer_list<NetworkManager*> links, const std::function<bool()>& done) {
  // The condition is tested before each frame, so one that already holds runs no frames. With an
  // empty list this is a plain wait for something a background thread brings about.
  for (int i = 0; i < 2000 && !done(); ++i) {
    for (NetworkManager* link : links) {
      link->UpdateNetwork();
      link->TrySendPeerHeartBeat();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// Runs a fixed number of frames, for tests that show something does not happen and so have no
// condition to wait for. It sends no heartbeats.
void RunFrames(std::initializer_list<NetworkManager*> links, int count) {
  for (int i = 0; i < count; ++i) {
    for (NetworkManager* link : links) link->UpdateNetwork();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Reads the port from the ENet host, so it is the real one even when the link was opened with port
// 0. The link must be open, since GetHost is null otherwise.
int HostPort(const NetworkManager& link) { return link.GetHost()->address.port; }

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This global outranks the name given to CreateClient and limits whom a host admits, so a
    // value left by another test would change both.
    gPeerAddress = ENetAddress();
    mJoinerOwner.mMatch.mMenu.mGameType = kGameNetworkClient;
    // Closing waits for the other side's answer; in these tests it comes at once or never.
    mHost->SetDisconnectWait(kShortWaitMs);
    mJoiner->SetDisconnectWait(kShortWaitMs);
  }
  void TearDown() override {
    // The host is kept running while the joiner closes, so the goodbye is answered and the full
    // wait is not spent. Tests that already destroyed one of the links skip this.
    if (mHost && mJoiner) {
      BackgroundFrames hostFrames(*mHost);
      mJoiner.reset();
    }
    gPeerAddress = ENetAddress();
  }

  static constexpr uint32_t kShortWaitMs = 300;

  // A host on a new socket of its own and a joiner connected to it.
  void Connect() {
    int hostSocket = -1;
    // Port 0 lets the system choose a free port, which the joiner then reads through HostPort.
    ASSERT_TRUE(mHost->CreateServer(hostSocket, 0));
    int joinerSocket = -1;
    // CreateClient blocks until the host answers, so the host needs its own thread here.
    BackgroundFrames hostFrames(*mHost);
    ASSERT_TRUE(mJoiner->CreateClient(joinerSocket, 0, "127.0.0.1", HostPort(*mHost)));
    // The joiner may finish connecting before the host has handled the last step of the handshake,
    // so the host's side is awaited separately.
    ASSERT_TRUE(RunFramesUntil({}, [&] { return mHost->IsConnected(); }));
  }
  // Sends the command from one link and runs frames until the other has queued this many.
  void SendAndWait(NetworkManager& from, ActionBase& action, LinkOwner& to, size_t queued) {
    from.SendAction(&action);
    RunFramesUntil({mHost.get(), mJoiner.get()}, [&] { return to.mMatch.mQueue.ActionCount() >= queued; });
  }

  // The owners are declared before the links because members are destroyed in reverse order, and a
  // link may still call its owner while closing.
  LinkOwner mHostOwner;
  LinkOwner mJoinerOwner;
  std::unique_ptr<NetworkManager> mHost = std::make_unique<NetworkManager>(&mHostOwner);
  std::unique_ptr<NetworkManager> mJoiner = std::make_unique<NetworkManager>(&mJoinerOwner);
};

TEST_F(LinkTest, TheHostRunsOnTheSocketItIsGivenAndClosesItOnce) {
  UdpTestSocket given;
  int port = given.Port();
  // Release hands the descriptor over, leaving the link to close it. The port is read first, while
  // the test socket still holds it.
  int fd = given.Release();
  ASSERT_TRUE(mHost->CreateServer(fd, 1234));
  EXPECT_EQ(mHost->GetHost()->socket, fd);
  EXPECT_EQ(mHost->GetSocket(), fd);
  EXPECT_EQ(HostPort(*mHost), port);  // the socket's own port, not the one asked for
  EXPECT_TRUE(fcntl(fd, F_GETFL) & O_NONBLOCK);
  EXPECT_FALSE(mHost->CreateServer(fd, 1234));  // a link opens once
  mHost.reset();
  EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST_F(LinkTest, WithoutASocketTheHostBindsItsOwnAndWritesItBack) {
  // A descriptor of -1 stands for no socket. CreateServer takes it by reference and stores the new
  // one in it.
  int fd = -1;
  ASSERT_TRUE(mHost->CreateServer(fd, 0));
  EXPECT_NE(fd, -1);
  EXPECT_EQ(mHost->GetHost()->socket, fd);
  EXPECT_GT(HostPort(*mHost), 0);
  mHost.reset();
  EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST_F(LinkTest, FailedConnectAttemptsLeaveTheSocketOpenForTheNextOne) {
  UdpTestSocket quietHost;  // bound, but nobody answers yet
  UdpTestSocket joinerSocket;
  int fd = joinerSocket.Release();
  // Nobody will answer these attempts, so a short wait keeps the test quick.
  mJoiner->SetConnectWait(30);
  // Stops one short of kConnectAttempts, leaving the final attempt for the host that answers.
  for (int attempt = 1; attempt < NetworkManager::kConnectAttempts; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_FALSE(mJoiner->CreateClient(fd, 0, "127.0.0.1", quietHost.Port()));
    EXPECT_FALSE(mJoiner->IsConnected());
    // A failed attempt gives up its ENet host but not the socket beneath it, so the next attempt
    // can use the same descriptor and port.
    EXPECT_EQ(mJoiner->GetHost(), nullptr);
    EXPECT_TRUE(IsOpenDescriptor(fd));
  }
  // The host starts answering; the last attempt gets through on the same socket.
  quietHost.Drain();
  int hostFd = quietHost.Release();
  ASSERT_TRUE(mHost->CreateServer(hostFd, 0));
  // Back to the normal wait, since this attempt is meant to be answered.
  mJoiner->SetConnectWait(NetworkManager::kConnectWaitMs);
  {
    BackgroundFrames hostFrames(*mHost);
    ASSERT_TRUE(mJoiner->CreateClient(fd, 0, "127.0.0.1", HostPort(*mHost)));
    EXPECT_EQ(mJoiner->GetHost()->socket, fd);
    EXPECT_TRUE(RunFramesUntil({}, [&] { return mHost->IsConnected(); }));
  }
  mJoiner.reset();
  EXPECT_FALSE(IsOpenDescriptor(fd));
  mHost.reset();
  EXPECT_FALSE(IsOpenDescriptor(hostFd));
}

TEST_F(LinkTest, AJoinerWithoutAnAddressFailsAtOnceAndKeepsItsSocket) {
  UdpTestSocket joinerSocket;
  int fd = joinerSocket.Release();
  // Each call lacks one part of an address: an empty name, a null name, then port 0. SetUp cleared
  // gPeerAddress, so nothing else can supply it.
  EXPECT_FALSE(mJoiner->CreateClient(fd, 0, "", 1234));
  EXPECT_FALSE(mJoiner->CreateClient(fd, 0, nullptr, 1234));
  EXPECT_FALSE(mJoiner->CreateClient(fd, 0, "127.0.0.1", 0));
  EXPECT_TRUE(IsOpenDescriptor(fd));
  mJoiner.reset();
  EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST_F(LinkTest, ThePunchedAddressWinsOverTheNameGiven) {
  int hostSocket = -1;
  ASSERT_TRUE(mHost->CreateServer(hostSocket, 0));
  // Set after the host has opened, because a host opened with an address set admits that address
  // alone. The empty name and port 1 below cannot lead to this host, so a connection proves that
  // gPeerAddress was used.
  gPeerAddress = LoopbackAddress(HostPort(*mHost));
  int joinerSocket = -1;
  BackgroundFrames hostFrames(*mHost);
  EXPECT_TRUE(mJoiner->CreateClient(joinerSocket, 0, "", 1));
}

TEST_F(LinkTest, CommandsTravelBothWaysAsTheyWereSent) {
  Connect();
  ActionChooseWeapon weapon(&mHostOwner.mMatch, 5);
  weapon.mWeaponType = 3;
  ActionAdjustTarget aim(&mHostOwner.mMatch, 16);  // the one unreliable command
  aim.mTargetX = 1.0f;
  aim.mTargetY = -0.5f;
  // The stamp 0x102 is 258, which does not fit in one byte, so a stamp cut to its low byte would
  // run at tick 2 instead.
  ActionSetExplodePosition blast(&mHostOwner.mMatch, 0x102);
  blast.mX = 1.5f;
  blast.mY = 2.0f;
  // Each command is awaited before the next is sent, so the unreliable one cannot be overtaken and
  // the expected totals rise from 1 to 3.
  SendAndWait(*mHost, weapon, mJoinerOwner, 1);
  SendAndWait(*mHost, aim, mJoinerOwner, 2);
  SendAndWait(*mHost, blast, mJoinerOwner, 3);
  ActionManager& queue = mJoinerOwner.mMatch.mQueue;
  ASSERT_EQ(queue.ActionCount(), 3u);
  // Each runs at its stamp.
  for (int tick = 1; tick <= 0x102; ++tick) {
    queue.Update(0.0f, true);
    if (tick == 15) {
      EXPECT_EQ(mJoinerOwner.mMatch.mCalls, std::vector<std::string>{"WeaponGun"});
    }
  }
  EXPECT_EQ(mJoinerOwner.mMatch.mCalls,
            (std::vector<std::string>{"WeaponGun", "SetTarget(1,-0.5)", "SetButtonPower(-1,0)", "SetSyncExplode(1.5,2)"}));

  // The same path from joiner to host; with stamp 0 a single Update is enough to run it.
  ActionClientVersion version(&mJoinerOwner.mMatch, 0);
  SendAndWait(*mJoiner, version, mHostOwner, 1);
  mHostOwner.mMatch.mQueue.Update(0.0f, false);
  EXPECT_EQ(mHostOwner.mMatch.mCalls,
            (std::vector<std::string>{"CheckVersion(11)", "menu.SetRemoteUserNameCountryCode(PLAYER2,--)"}));
}

TEST_F(LinkTest, PacketsThatAreNoWholeCommandAreDroppedAndTheLinkStaysUp) {
  Connect();
  // A command begins with a four-byte id, high byte first, and a four-byte tick. In the last case
  // FF FF FF FF read as a signed tick is -1.
  const char* const cases[] = {
      "00 00 00 19 00 00 00 00",                          // id 25 has no command
      "00 00 00",                                          // shorter than an id
      "00 00 00 0F 00 00 00 00",                          // weapon without its number
      "00 00 00 10 00 00 00 00 00 00 C0 7F 00 00 00 00 00 00 80 BF 00",  // aim at NaN
      "00 00 00 0F FF FF FF FF 03 00",                    // negative tick
  };
  for (const char* hex : cases) {
    std::vector<uint8_t> bytes = Bytes(hex);
    // SendPacket takes raw bytes, so these cases reach the joiner without passing through an
    // action's Serialize.
    mHost->SendPacket(bytes.data(), static_cast<unsigned>(bytes.size()), ENET_PACKET_FLAG_RELIABLE);
  }
  // A whole command after them arrives alone.
  ActionChooseWeapon weapon(&mHostOwner.mMatch, 0);
  weapon.mWeaponType = 1;
  SendAndWait(*mHost, weapon, mJoinerOwner, 1);
  // Further frames give a malformed packet that was wrongly queued late the chance to raise the
  // count above 1.
  RunFrames({mHost.get(), mJoiner.get()}, 50);
  EXPECT_EQ(mJoinerOwner.mMatch.mQueue.ActionCount(), 1u);
  EXPECT_TRUE(mHost->IsConnected());
  EXPECT_TRUE(mJoiner->IsConnected());
}

TEST_F(LinkTest, APacketFarLargerThanAnyCommandIsNotTaken) {
  Connect();
  // A peer that lifted its own limit sends a pause padded to 64 KiB.
  mHost->GetHost()->maximumPacketSize = 1 << 20;
  std::vector<uint8_t> padded = Bytes("00 00 00 14 00 00 00 00");
  padded.resize(64 * 1024);
  // The packet exceeds one datagram, and ENet would otherwise send its fragments reliably. With
  // this flag they go unreliably, so the refused packet is not resent.
  mHost->SendPacket(padded.data(), static_cast<unsigned>(padded.size()), ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
  // A resume is sent after the pause so the two can be told apart: had the padded packet been
  // taken, the queue would hold two commands.
  ActionResume resume(&mHostOwner.mMatch, 0);
  SendAndWait(*mHost, resume, mJoinerOwner, 1);
  RunFrames({mHost.get(), mJoiner.get()}, 50);
  ASSERT_EQ(mJoinerOwner.mMatch.mQueue.ActionCount(), 1u);
  mJoinerOwner.mMatch.mQueue.Update(0.0f, false);
  EXPECT_EQ(mJoinerOwner.mMatch.mCalls, std::vector<std::string>{"Resume"});
  EXPECT_TRUE(mJoiner->IsConnected());
}

TEST_F(LinkTest, ACommandTheOwnerRefusesIsDropped) {
  Connect();
  mJoinerOwner.mAccept = false;
  ActionSwitchToNextPlayer switchTurn(&mHostOwner.mMatch, 0);
  // SendAndWait is not used because a refused command never reaches the queue and the wait would
  // run to its full two seconds.
  mHost->SendAction(&switchTurn);
  RunFrames({mHost.get(), mJoiner.get()}, 50);
  EXPECT_TRUE(mJoinerOwner.mMatch.mQueue.ActionArrayEmpty());
  EXPECT_TRUE(mJoiner->IsConnected());
}

// An ENet intercept is a plain function with no user data, so the count has to be global. The
// counted frames all run on the test thread, so it need not be atomic.
int gKeepAlivesSeen = 0;

// Counts the keep-alive datagrams that reach a host, and lets ENet go on with every datagram.
int CountKeepAlives(ENetHost* host, ENetEvent* /*event*/) {
  const uint8_t keepAlive[4] = {0x00, 0x00, 0x23, 0x45};
  // The length is compared first, so a shorter datagram is never read beyond its end.
  if (host->receivedDataLength == 4 && std::equal(keepAlive, keepAlive + 4, host->receivedData)) ++gKeepAlivesSeen;
  return 0;
}

TEST_F(LinkTest, KeepAlivesGoOutEverySixthFrameOnlyWhileNoPeerIsConnected) {
  UdpTestSocket punched;  // where the room client found the joiner
  gPeerAddress = punched.Address();
  int hostSocket = -1;
  ASSERT_TRUE(mHost->CreateServer(hostSocket, 0));
  ENetAddress host = LoopbackAddress(HostPort(*mHost));
  for (int frame = 1; frame <= 12; ++frame) {
    // Only the heartbeat is run, not UpdateNetwork, so what arrives here comes from the
    // keep-alives alone. They are due on frames 6 and 12.
    mHost->TrySendPeerHeartBeat();
    std::vector<Datagram> got;
    if (frame % 6 == 0) {
      Datagram datagram;
      // Waits for the datagram that is due; the drain afterwards collects extras, so two on one
      // frame would also fail the size check.
      ASSERT_TRUE(punched.ReceiveFrom(host, datagram, 2000)) << frame;
      got.push_back(datagram);
    }
    std::vector<Datagram> more = punched.DrainFrom(host);
    got.insert(got.end(), more.begin(), more.end());
    ASSERT_EQ(got.size(), frame % 6 == 0 ? 1u : 0u) << frame;
    if (!got.empty()) {
      EXPECT_EQ(Hex(got[0].bytes.data(), got[0].bytes.size()), "00 00 23 45");
      EXPECT_EQ(got[0].from.port, HostPort(*mHost));
    }
  }
  // The joiner connects from the punched socket while keep-alives still reach it.
  gPeerAddress = LoopbackAddress(HostPort(*mHost));
  int fd = punched.Release();
  {
    BackgroundFrames hostFrames(*mHost);
    ASSERT_TRUE(mJoiner->CreateClient(fd, 0, "", 0));
    ASSERT_TRUE(RunFramesUntil({}, [&] { return mHost->IsConnected(); }));
  }
  mJoiner->GetHost()->intercept = CountKeepAlives;
  // One frame takes in datagrams that were already waiting, and the count is then cleared, so
  // keep-alives sent before the connection are not held against the connected link.
  mJoiner->UpdateNetwork();
  gKeepAlivesSeen = 0;
  // At one every sixth frame, 60 frames would bring ten keep-alives if the connection did not
  // silence them.
  for (int frame = 0; frame < 60; ++frame) {
    mHost->UpdateNetwork();
    mHost->TrySendPeerHeartBeat();
    mJoiner->UpdateNetwork();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(gKeepAlivesSeen, 0);
  EXPECT_TRUE(mJoiner->IsConnected());
}

TEST_F(LinkTest, APeerThatLeavesIsReportedOnceAndNotReplaced) {
  Connect();
  {
    BackgroundFrames hostFrames(*mHost);
    mJoiner.reset();  // closes its side and waits for the host's answer
    // The joiner is gone and the host runs on its own thread, so this merely waits for the report.
    RunFramesUntil({}, [&] { return mHostOwner.mDisconnects > 0; });
  }
  EXPECT_EQ(mHostOwner.mDisconnects, 1);
  EXPECT_FALSE(mHost->IsConnected());
  EXPECT_EQ(mJoinerOwner.mDisconnects, 0);  // leaving on purpose is nothing to report

  // A second joiner gets no place on a link whose peer has gone.
  NetworkManager late(&mJoinerOwner);
  late.SetConnectWait(200);
  late.SetDisconnectWait(50);
  int lateSocket = -1;
  {
    BackgroundFrames hostFrames(*mHost);
    // The result is left unchecked because the test is about the host, which must neither show a
    // connection nor report a second departure.
    late.CreateClient(lateSocket, 0, "127.0.0.1", HostPort(*mHost));
    RunFrames({&late}, 100);
  }
  EXPECT_FALSE(mHost->IsConnected());
  // These frames let the host handle whatever the late joiner left behind before the count is read
  // again.
  for (int frame = 0; frame < 50; ++frame) mHost->UpdateNetwork();
  EXPECT_EQ(mHostOwner.mDisconnects, 1);
}

TEST_F(LinkTest, TheJoinerHearsOnceWhenTheHostGoes) {
  Connect();
  {
    // The joiner must be serviced while the host closes, both to answer the goodbye and to notice
    // it.
    BackgroundFrames joinerFrames(*mJoiner);
    mHost.reset();
    RunFramesUntil({}, [&] { return mJoinerOwner.mDisconnects > 0; });
  }
  EXPECT_EQ(mJoinerOwner.mDisconnects, 1);
  EXPECT_FALSE(mJoiner->IsConnected());
  // Closing a link whose peer has already gone must not report the loss again.
  mJoiner.reset();
  EXPECT_EQ(mJoinerOwner.mDisconnects, 1);
}

TEST_F(LinkTest, OnlyThePunchedAddressMayConnect) {
  UdpTestSocket punched;
  gPeerAddress = punched.Address();
  int hostSocket = -1;
  ASSERT_TRUE(mHost->CreateServer(hostSocket, 0));
  // The host keeps the address it read on opening, so clearing the global does not open it to
  // others. It does make both joiners below use the name and port they are given.
  gPeerAddress = ENetAddress();
  {
    NetworkManager stranger(&mJoinerOwner);
    stranger.SetConnectWait(300);
    stranger.SetDisconnectWait(50);
    int strangerSocket = -1;
    // Declared after the stranger, so the host's thread stops before the stranger closes; its 50
    // ms wait bounds the time spent without an answer.
    BackgroundFrames hostFrames(*mHost);
    stranger.CreateClient(strangerSocket, 0, "127.0.0.1", HostPort(*mHost));
    RunFrames({&stranger}, 100);
    EXPECT_FALSE(mHost->IsConnected());
    EXPECT_FALSE(stranger.IsConnected());
  }
  // The joiner takes over the punched socket itself, so its packets come from the very address the
  // host expects.
  int fd = punched.Release();
  {
    BackgroundFrames hostFrames(*mHost);
    ASSERT_TRUE(mJoiner->CreateClient(fd, 0, "127.0.0.1", HostPort(*mHost)));
    EXPECT_TRUE(RunFramesUntil({}, [&] { return mHost->IsConnected(); }));
  }
}

TEST_F(LinkTest, StrayDatagramsAtBothEndsLeaveTheLinkUp) {
  Connect();
  UdpTestSocket stranger;
  // A fixed seed produces the same datagrams in every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<std::vector<uint8_t>> datagrams = {{}, {0x00}, {0x00, 0x00, 0x23, 0x45}, {0x00, 0x00, 0x04, 0xB1},
                                                 std::vector<uint8_t>(5000, 0xFF)};
  for (int i = 0; i < 200; ++i) {
    // Lengths run from 0 to 63 bytes, so empty datagrams can occur among the random ones as well.
    std::vector<uint8_t> bytes(random() % 64);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    datagrams.push_back(bytes);
  }
  // No frames run during this loop, so the datagrams pile up in both sockets and are handled when
  // SendAndWait services the links.
  for (const auto& bytes : datagrams) {
    stranger.SendTo(bytes, LoopbackAddress(HostPort(*mHost)));
    stranger.SendTo(bytes, LoopbackAddress(mJoiner->GetHost()->address.port));
  }
  ActionResume resume(&mHostOwner.mMatch, 0);
  SendAndWait(*mHost, resume, mJoinerOwner, 1);
  // A total of 1 shows that the resume got through and that no stray datagram was queued as a
  // command.
  EXPECT_EQ(mJoinerOwner.mMatch.mQueue.ActionCount(), 1u);
  EXPECT_TRUE(mHost->IsConnected());
  EXPECT_TRUE(mJoiner->IsConnected());
}

}  // namespace
