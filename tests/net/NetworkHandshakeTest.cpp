// Two match managers on the real peer link over loopback: the host's frames run on a thread of
// their own, as another machine's would, while the joiner's connect attempt waits for its
// answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "SetupFakes.h"
#include "UdpTestSocket.h"
#include "net/NetworkManager.h"
#include "support/Scratch.h"

namespace {

constexpr int kMaxFrames = 5000;

// Runs the host's frames until stopped; its user picks the playground as soon as the chooser
// is open.
class HostFrames {
 public:
  explicit HostFrames(SetupMatch& host) : mThread([this, &host] {
    while (!mStop) {
      host.Frame();
      if (host.State() == kSetupHostChoosePlayground) host.mManager->SetPlaygroundChosen();
      mState = host.State();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }) {}
  ~HostFrames() { Stop(); }
  void Stop() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
  }
  SetupState State() const { return mState; }

 private:
  std::atomic<bool> mStop{false};
  std::atomic<SetupState> mState{kSetupIdle};
  std::thread mThread;
};

NetworkManager* LinkOf(SetupMatch& match) { return static_cast<NetworkManager*>(match.mManager->GetPeerLink()); }

class NetworkHandshakeTest : public ::testing::Test {
 protected:
  NetworkHandshakeTest() : mHost(kGameNetworkServer, MakeNetworkManager), mJoiner(kGameNetworkClient, MakeNetworkManager) {
    gPeerAddress = ENetAddress();
    mScratch.Write("custom_playground/playground_arena.xml", "<playground/>");
    mHost.mFrameMs = mJoiner.mFrameMs = 100;
    // The host runs on a socket of its own at a free port, which the joiner connects to.
    UdpTestSocket hostSocket;
    mHost.mMenu.mSocket = hostSocket.Release();
    mJoiner.mMenu.mClientPort = 0;
    mJoiner.mMenu.mRemotePort = LoopbackPortOf(mHost.mMenu.mSocket);
    for (SetupMatch* side : {&mHost, &mJoiner}) side->Start();
  }
  ~NetworkHandshakeTest() override { gPeerAddress = ENetAddress(); }

  static int LoopbackPortOf(int fd) {
    ENetAddress address;
    enet_socket_get_address(fd, &address);
    return address.port;
  }

  // Joiner frames until done() holds or the cap.
  bool RunJoinerUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) {
      mJoiner.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  testsupport::ScratchDir mScratch;
  RecordingSavedMatch mSaved;
  SetupMatch mHost;
  SetupMatch mJoiner;
};

TEST_F(NetworkHandshakeTest, BothReachPlayingWithOneSeedAndAJoinerWhoLeavesIsReportedOnTheHost) {
  HostFrames hostFrames(mHost);
  // The joiner plays once its tour is over; the host's seed and first turn follow.
  ASSERT_TRUE(RunJoinerUntil([&] {
    return mJoiner.State() == kSetupPlaying && hostFrames.State() == kSetupPlaying &&
           mJoiner.Count("SwitchToNextPlayer") == 1;
  }));
  EXPECT_EQ(mJoiner.Count("AssignPlayerTypeByRemote 3,0"), 1);

  // The joiner leaves: its link says goodbye, and the host's link tells the host.
  LinkOf(mJoiner)->SetDisconnectWait(1000);
  mJoiner.mManager->DestroyGame();
  for (int i = 0; i < kMaxFrames && hostFrames.State() != kSetupIdle; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  hostFrames.Stop();
  EXPECT_NE(mHost.mSeed, 0u);
  EXPECT_EQ(mJoiner.mSeed, mHost.mSeed);
  EXPECT_EQ(mHost.State(), kSetupIdle);
  EXPECT_EQ(mHost.Count("NetworkGameDisconnected 0"), 1);
  EXPECT_EQ(mHost.mMenu.DialogCount("Opponent left game"), 1);
  EXPECT_EQ(mJoiner.mMenu.DialogCount("Opponent left game"), 0);
}

}  // namespace
