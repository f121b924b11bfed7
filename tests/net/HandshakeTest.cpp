// The hand-shake of a network match: a host and a joiner match manager joined by links in
// memory, each frame of the host followed by one of the joiner.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <functional>

#include "MemoryLink.h"
#include "SetupFakes.h"
#include "UdpTestSocket.h"
#include "net/Actions.h"
#include "net/BinaryStream.h"
#include "support/Scratch.h"

namespace {

const char* const kPlaygroundText = "<playground/>";
// What the host sends in a whole hand-shake, and what the joiner sends.
const char* const kHostSends = "23 1 2 32 7 19 18";
const char* const kJoinerSends = "0 5 6 32";

class HandshakeTest : public ::testing::Test {
 protected:
  HandshakeTest()
      : mHost(kGameNetworkServer, mLinks.HostFactory()), mJoiner(kGameNetworkClient, mLinks.JoinerFactory()) {
    mScratch.Write("custom_playground/playground_arena.xml", kPlaygroundText);
    mHost.mFrameMs = mJoiner.mFrameMs = 100;
    mHost.Start();
    mJoiner.Start();
  }

  // Frames of both sides until done() holds or the cap; whether it held. The host's user picks
  // the playground as soon as the chooser is open, unless mPickPlayground is false.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      mHost.Frame();
      bool chooserOpen = mHost.State() == kSetupHostChoosePlayground;
      if (mPickPlayground && chooserOpen) mHost.mManager->SetPlaygroundChosen();
      mJoiner.Frame();
    }
    return done();
  }
  bool BothPlaying() { return mHost.State() == kSetupPlaying && mJoiner.State() == kSetupPlaying; }
  // The side whose turn it is ends it, as the match does: the switch, sent to the other side.
  static void SwitchTurn(SetupMatch& side) {
    side.SwitchToNextPlayer();
    side.Tell(kActionSwitchToNextPlayer);
  }
  bool RunUntilBothPlaying() {
    return RunUntil([this] { return BothPlaying(); });
  }

  // Puts the command, built from the sender's state as it would send it, into the receiver's
  // link, as if it had come over the wire.
  static void Inject(SetupMatch& sender, MemoryLink* receiverLink, ActionType type) {
    std::unique_ptr<ActionBase> action(ActionBase::GenerateAction(type, &sender, 0));
    BinaryOutputStream out;
    action->Serialize(&out);
    receiverLink->Receive(std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength()));
  }

  // The ids of the commands the receiver lets in, in its present state ("0 19 22"); the
  // playground and the retry, which act on their arrival, are left out.
  static std::string AcceptedIds(SetupMatch& receiver) {
    std::string ids;
    for (ActionType type = 0; type < kActionTypeCount; ++type) {
      if (type == kActionPlayground || type == kActionRetryCurrentPlayground) continue;
      std::unique_ptr<ActionBase> action(ActionBase::GenerateAction(type, &receiver, 0));
      if (action && receiver.mManager->AcceptRemoteAction(action.get())) {
        ids += (ids.empty() ? "" : " ") + std::to_string(type);
      }
    }
    return ids;
  }

  // A second version arrives at the host: the host answers with a refusal alone and stays where
  // it is; the joiner then gets the refusal.
  void ExpectVersionRefused() {
    size_t sentBefore = mLinks.Host()->Sent().size();
    SetupState hostState = mHost.State();
    Inject(mJoiner, mLinks.Host(), kActionClientVersion);
    mHost.Frame();
    mJoiner.Frame();
    EXPECT_EQ(SentSince(mLinks.Host(), sentBefore), "4");
    EXPECT_EQ(mHost.State(), hostState);
  }

  static std::string SentSince(const MemoryLink* link, size_t first) {
    std::string log;
    for (size_t i = first; i < link->Sent().size(); ++i) {
      log += (log.empty() ? "" : " ") + std::to_string(link->Sent()[i]);
    }
    return log;
  }

  testsupport::ScratchDir mScratch;
  RecordingSavedMatch mSaved;
  MemoryLinkPair mLinks;
  SetupMatch mHost;
  SetupMatch mJoiner;
  bool mPickPlayground = true;
};

TEST_F(HandshakeTest, HostAndJoinerReachTheirPlayingStateWithTheHandShakesCommands) {
  ASSERT_TRUE(RunUntilBothPlaying());
  EXPECT_EQ(mLinks.Host()->SentLog(), kHostSends);
  EXPECT_EQ(mLinks.Joiner()->SentLog(), kJoinerSends);

  // The links were opened with the menu's socket and ports.
  EXPECT_EQ(mLinks.mServerSocket, -1);
  EXPECT_EQ(mLinks.mServerPort, 1234);
  EXPECT_EQ(mLinks.mClientSocket, -1);
  EXPECT_EQ(mLinks.mClientPort, 1235);
  EXPECT_EQ(mLinks.mServerName, "127.0.0.1");
  EXPECT_EQ(mLinks.mRemotePort, 1234);

  EXPECT_EQ(mHost.Count("remote user PLAYER2 BE"), 1);
  EXPECT_EQ(mHost.Count("AddView 4"), 1);
  EXPECT_EQ(mHost.Count("SwitchToNextPlayer"), 1);
  EXPECT_EQ(mJoiner.Count(std::string("ParsePlayground ") + kPlaygroundText), 1);
  EXPECT_EQ(mJoiner.Count("AssignPlayerTypeByRemote 3,0"), 1);
  EXPECT_EQ(mJoiner.Count("SwitchToNextPlayer"), 1);
  EXPECT_EQ(mJoiner.Count("InitTreasureManager 0"), 0);
  EXPECT_NE(mHost.mSeed, 0u);
  EXPECT_EQ(mJoiner.mSeed, mHost.mSeed);

  std::vector<std::string> joinerDialogs;
  for (const SetupMenu::Dialog& d : mJoiner.mMenu.mDialogs) joinerDialogs.push_back(d.text);
  std::vector<std::string> expected = {"Starting game", "Waiting for game Map", "Loading..."};
  EXPECT_EQ(joinerDialogs, expected);
  EXPECT_EQ(mJoiner.mMenu.mDialogs[1].type, kDialogMessageNoButton);
  EXPECT_FALSE(mJoiner.mMenu.mDialogShown);
  EXPECT_FALSE(mHost.mMenu.mDialogShown);
}

TEST_F(HandshakeTest, BothLoadingDialogsStayMoreThanTwoAndAtMostThreeSeconds) {
  ASSERT_TRUE(RunUntilBothPlaying());
  // Frames of 0.1 s: a tour starts no earlier than 3 s past the whole second in which its
  // dialog appeared; the joiner's starts in the first frame it may, the host's also waits for
  // the joiner to be loaded.
  for (SetupMatch* side : {&mHost, &mJoiner}) {
    uint32_t shownAt = side->mMenu.DialogTime("Loading...");
    uint32_t wholeSecond = shownAt / 1000u * 1000u;
    EXPECT_GT(side->mTourStartedMs - shownAt, 2000u);
    EXPECT_GE(side->mTourStartedMs, wholeSecond + GameManager::kLoadingDialogMs);
  }
  uint32_t joinerSecond = mJoiner.mMenu.DialogTime("Loading...") / 1000u * 1000u;
  EXPECT_LT(mJoiner.mTourStartedMs, joinerSecond + GameManager::kLoadingDialogMs + mJoiner.mFrameMs);
  EXPECT_GE(mHost.mTourStartedMs, mJoiner.mTourStartedMs);
}

TEST_F(HandshakeTest, DifferentVersionsStopBothSidesWithTheMessageOfWhoMustUpgrade) {
  struct Case {
    uint16_t joinerVersion;
    const char* hostMessage;
    const char* joinerMessage;
  };
  const char* const upgradeThisGame = "Game version not match\nPlease upgrade Brakmolen.";
  const char* const opponentMustUpgrade = "Game version not match\nThe opponent needs upgrade.";
  const Case cases[] = {
      {12, upgradeThisGame, opponentMustUpgrade},
      {10, opponentMustUpgrade, upgradeThisGame},
  };
  for (const Case& c : cases) {
    MemoryLinkPair links;
    SetupMatch host(kGameNetworkServer, links.HostFactory());
    SetupMatch joiner(kGameNetworkClient, links.JoinerFactory());
    joiner.mVersion = c.joinerVersion;
    host.Start();
    joiner.Start();
    for (int i = 0; i < 20; ++i) {
      host.Frame();
      joiner.Frame();
    }
    EXPECT_EQ(host.State(), kSetupStopped) << c.joinerVersion;
    EXPECT_EQ(joiner.State(), kSetupStopped) << c.joinerVersion;
    EXPECT_EQ(host.mMenu.LastDialog(), c.hostMessage);
    EXPECT_EQ(joiner.mMenu.LastDialog(), c.joinerMessage);
    EXPECT_EQ(links.Host()->SentLog(), "3");
    EXPECT_EQ(links.Joiner()->SentLog(), "0");
    EXPECT_EQ(host.Count("AddView"), 0);
  }
}

TEST_F(HandshakeTest, AVersionWhileTheHostChoosesIsRefusedAndTheRefusalStopsTheJoiner) {
  mPickPlayground = false;
  ASSERT_TRUE(RunUntil([this] { return mHost.State() == kSetupHostChoosePlayground; }));
  ExpectVersionRefused();
  EXPECT_EQ(mJoiner.State(), kSetupStopped);
  EXPECT_EQ(mJoiner.mMenu.LastDialog(), "Internet lost\nPlease check");
}

TEST_F(HandshakeTest, AVersionWhileBothPlayIsRefusedAndTheJoinerDropsTheRefusal) {
  ASSERT_TRUE(RunUntilBothPlaying());
  ExpectVersionRefused();
  EXPECT_EQ(mJoiner.State(), kSetupPlaying);
  EXPECT_EQ(mJoiner.mMenu.DialogCount("Internet lost\nPlease check"), 0);
}

TEST_F(HandshakeTest, TheJoinerTriesToConnectFiveTimes) {
  struct Case {
    int failingConnects;
    SetupState state;
    const char* sent;
    const char* dialog;
  };
  const Case cases[] = {
      {4, kSetupJoinWaitPlayground, "0", "Waiting for game Map"},
      {-1, kSetupIdle, "", "Game host lost\nPlease check Internet"},
  };
  for (const Case& c : cases) {
    MemoryLinkPair links;
    links.mFailingConnects = c.failingConnects;
    SetupMatch host(kGameNetworkServer, links.HostFactory());
    SetupMatch joiner(kGameNetworkClient, links.JoinerFactory());
    host.Start();
    joiner.Start();
    // The host opens in its second frame, the joiner's first attempt comes right after it.
    host.Frame();
    joiner.Frame();
    for (int attempt = 1; attempt <= GameManager::kConnectAttempts + 3; ++attempt) {
      host.Frame();
      joiner.Frame();
      if (attempt < GameManager::kConnectAttempts) {
        EXPECT_EQ(joiner.State(), kSetupJoinConnect) << attempt;
      }
    }
    EXPECT_EQ(links.Joiner()->ConnectAttempts(), GameManager::kConnectAttempts) << c.failingConnects;
    EXPECT_EQ(joiner.State(), c.state) << c.failingConnects;
    EXPECT_EQ(links.Joiner()->SentLog(), c.sent) << c.failingConnects;
    EXPECT_EQ(joiner.mMenu.LastDialog(), c.dialog) << c.failingConnects;
  }
}

TEST_F(HandshakeTest, EitherSideRetriesThePlaygroundAndBothPlayAgain) {
  struct Case {
    const char* who;
    bool hostRetries;
    const char* hostSends;
    const char* joinerSends;
  };
  const Case cases[] = {
      {"host", true, "27 1 2 32 7 19 18", "5 6 32"},
      {"joiner", false, "1 2 32 7 19 18", "27 5 6 32"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(RunUntilBothPlaying()) << c.who;
    size_t hostSent = mLinks.Host()->Sent().size();
    size_t joinerSent = mLinks.Joiner()->Sent().size();
    int hostResets = mHost.Count("ResetForRetry");
    int joinerResets = mJoiner.Count("ResetForRetry");
    int joinerLoading = mJoiner.mMenu.DialogCount("Loading...");
    (c.hostRetries ? mHost : mJoiner).RetryCurrentPlayground();
    ASSERT_TRUE(RunUntilBothPlaying()) << c.who;
    EXPECT_EQ(SentSince(mLinks.Host(), hostSent), c.hostSends) << c.who;
    EXPECT_EQ(SentSince(mLinks.Joiner(), joinerSent), c.joinerSends) << c.who;
    EXPECT_EQ(mHost.Count("ResetForRetry"), hostResets + 1) << c.who;
    EXPECT_EQ(mJoiner.Count("ResetForRetry"), joinerResets + 1) << c.who;
    // The joiner shows its loading dialog at the retry and again for the host's playground.
    EXPECT_EQ(mJoiner.mMenu.DialogCount("Loading..."), joinerLoading + 2) << c.who;
    EXPECT_EQ(mJoiner.mSeed, mHost.mSeed) << c.who;
  }
}

TEST_F(HandshakeTest, AHostsRetryThatArrivesTogetherWithItsPlaygroundIsSetUp) {
  ASSERT_TRUE(RunUntilBothPlaying());
  // The joiner's frames stall while the host retries and sends its playground again, so that
  // the retry and the playground reach the joiner in one frame.
  mHost.RetryCurrentPlayground();
  while (mHost.State() != kSetupHostWaitJoinerReady) mHost.Frame();
  ASSERT_TRUE(RunUntilBothPlaying());
  EXPECT_EQ(mJoiner.Count("ResetForRetry"), 1);
  EXPECT_EQ(mJoiner.Count(std::string("ParsePlayground ") + kPlaygroundText), 2);
  EXPECT_EQ(mJoiner.Count("RetryCurrentPlayground"), 0);
  EXPECT_EQ(mLinks.Joiner()->SentLog(), std::string(kJoinerSends) + " 5 6 32");
}

TEST_F(HandshakeTest, CommandsThatDoNotFitTheSetUpStateAreDropped) {
  struct Case {
    const char* what;
    std::function<bool()> reached;
    SetupMatch* receiver;
    const char* accepted;
  };
  mPickPlayground = false;
  const Case cases[] = {
      {"host waits for a joiner", [this] { return mHost.State() == kSetupHostWaitJoiner; }, &mHost,
       "0 19 22 32"},
      {"joiner waits for the playground", [this] { return mHost.State() == kSetupHostChoosePlayground; },
       &mJoiner, "1 3 4 19 22 23 32"},
      {"host waits for the joiner's build",
       [this] { mPickPlayground = true; return mHost.State() == kSetupHostWaitJoinerReady; }, &mHost,
       "0 5 6 19 22 32"},
      // The host has the first turn: the joiner may drive it, the host takes none of its commands.
      {"host's turn, on the host", [this] { return BothPlaying() && mJoiner.mCurrentSide == 0; }, &mHost,
       "0 19 20 21 22 28 32"},
      {"host's turn, on the joiner", [this] { return BothPlaying() && mJoiner.mCurrentSide == 0; }, &mJoiner,
       "7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 28 32 33 34"},
      // The host's turn ends: the joiner's turn commands may come, the host's no longer.
      {"joiner's turn, on the host",
       [this] {
         if (mHost.mCurrentSide == 0) SwitchTurn(mHost);
         return true;
       },
       &mHost,
       "0 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 28 32 33 34"},
      {"joiner's turn, on the joiner", [this] { return mJoiner.mCurrentSide == 1; }, &mJoiner,
       "7 19 20 21 22 28 32"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(RunUntil(c.reached)) << c.what;
    EXPECT_EQ(AcceptedIds(*c.receiver), c.accepted) << c.what;
  }
}

TEST_F(HandshakeTest, APeerThatDrivesTheLocalTurnIsIgnoredAndTheMatchGoesOn) {
  ASSERT_TRUE(RunUntilBothPlaying());
  ASSERT_EQ(mHost.mCurrentSide, 0);  // the host's own turn
  Inject(mJoiner, mLinks.Host(), kActionWalkLeft);
  Inject(mJoiner, mLinks.Host(), kActionPause);
  mHost.Frame();
  EXPECT_EQ(mHost.Count("WalkLeft"), 0);
  EXPECT_EQ(mHost.Count("Pause"), 1);  // not a command of a turn
  EXPECT_EQ(mHost.State(), kSetupPlaying);
  EXPECT_TRUE(mHost.Linked());

  SwitchTurn(mHost);
  Inject(mJoiner, mLinks.Host(), kActionWalkLeft);
  mHost.Frame();
  EXPECT_EQ(mHost.Count("WalkLeft"), 1);
}

TEST_F(HandshakeTest, TheJoinerBuildsOnePlaygroundPerSetUpAndNobodyRetriesBeforeTheMatchIsBuilt) {
  std::unique_ptr<ActionBase> playground(ActionBase::GenerateAction(kActionPlayground, &mHost, 0));
  std::unique_ptr<ActionBase> retry(ActionBase::GenerateAction(kActionRetryCurrentPlayground, &mHost, 0));
  mPickPlayground = false;
  ASSERT_TRUE(RunUntil([this] { return mHost.State() == kSetupHostChoosePlayground; }));
  EXPECT_FALSE(mHost.mManager->AcceptRemoteAction(playground.get()));
  EXPECT_TRUE(mJoiner.mManager->AcceptRemoteAction(playground.get()));
  EXPECT_FALSE(mJoiner.mManager->AcceptRemoteAction(playground.get()));
  for (SetupMatch* side : {&mHost, &mJoiner}) {
    SetupState state = side->State();
    EXPECT_FALSE(side->mManager->AcceptRemoteAction(retry.get()));
    EXPECT_EQ(side->Count("ResetForRetry"), 0);
    EXPECT_EQ(side->State(), state);
  }
}

TEST_F(HandshakeTest, AJoinerThatCannotBuildTheHostsPlaygroundEndsTheGameAndSendsNothingMore) {
  // The joiner's match has no sides after the build and refuses the host's player types.
  mJoiner.mParseResult = kParseCorrupted;
  RunUntil([this] { return mHost.State() == kSetupIdle; });
  EXPECT_EQ(mJoiner.State(), kSetupIdle);
  EXPECT_EQ(mJoiner.mManager->GetPeerLink(), nullptr);
  EXPECT_EQ(mLinks.Joiner(), nullptr);
  EXPECT_EQ(mHost.mMenu.LastDialog(), "Opponent left game");
  EXPECT_EQ(mHost.Count("SwitchToNextPlayer"), 0);
  EXPECT_EQ(mHost.Count("ScrollShowPlayground"), 0);
}

TEST_F(HandshakeTest, ALostLinkEndsTheMatchWithOneMessage) {
  ASSERT_TRUE(RunUntilBothPlaying());
  mLinks.Drop();
  mHost.Frame();
  mJoiner.Frame();
  for (SetupMatch* side : {&mHost, &mJoiner}) {
    EXPECT_EQ(side->State(), kSetupIdle);
    EXPECT_EQ(side->Count("NetworkGameDisconnected 0"), 1);
    EXPECT_EQ(side->mMenu.DialogCount("Opponent left game"), 1);
  }
}

TEST_F(HandshakeTest, APeerThatLeftThroughItsExitCommandIsReportedOnce) {
  ASSERT_TRUE(RunUntilBothPlaying());
  mHost.ExitGame();
  mHost.mManager->DestroyGame();
  for (int i = 0; i < 3; ++i) mJoiner.Frame();
  EXPECT_TRUE(mJoiner.mManager->IsExiting());
  EXPECT_EQ(mJoiner.Count("NetworkGameDisconnected 0"), 1);
  EXPECT_EQ(mJoiner.mMenu.DialogCount("Opponent left game"), 1);
}

TEST_F(HandshakeTest, DestroyingTheGameDropsHeldBackCommandsAndSendsNothingMore) {
  ASSERT_TRUE(RunUntilBothPlaying());
  size_t sent = mLinks.Host()->Sent().size();
  mHost.mStable = false;
  mHost.mQueue.SetCurrentTick(5);
  mHost.mManager->GenerateAndSendAction(kActionWalkLeft);
  EXPECT_EQ(SentSince(mLinks.Host(), sent), "8");
  EXPECT_EQ(mHost.mManager->BufferedActionCount(), 1u);

  mHost.mManager->DestroyGame();
  EXPECT_EQ(mHost.mManager->BufferedActionCount(), 0u);
  EXPECT_EQ(mHost.mManager->GetPeerLink(), nullptr);
  EXPECT_EQ(mHost.State(), kSetupIdle);
  EXPECT_FALSE(mHost.Linked());
  mHost.mManager->GenerateAndSendAction(kActionPause);
  mHost.Frame();
  for (int i = 0; i < 3; ++i) mJoiner.Frame();
  EXPECT_EQ(mJoiner.Count("WalkLeft"), 0);
  EXPECT_EQ(mJoiner.Count("Pause"), 0);
  EXPECT_EQ(mJoiner.mMenu.DialogCount("Opponent left game"), 1);
}

TEST(HandshakeHostTest, AHostWhoseLinkCannotOpenEndsTheSetUp) {
  testsupport::ScratchDir scratch;
  RecordingSavedMatch saved;
  for (bool withLink : {false, true}) {
    MemoryLinkPair links;
    links.mServerOpens = false;
    SetupMatch host(kGameNetworkServer, withLink ? links.HostFactory() : nullptr);
    host.Start();
    for (int i = 0; i < 5; ++i) host.Frame();
    EXPECT_EQ(host.State(), kSetupIdle) << withLink;
    EXPECT_EQ(host.mMenu.LastDialog(), "Game host not found\nPlease check Internet") << withLink;
    EXPECT_FALSE(host.Linked());
  }
}

// The socket the lobby handed to the menu: the manager takes it when the network set-up begins;
// a link that gets it closes it with itself, and a set-up that never gives it to a link closes
// it when it ends.
TEST(HandshakeSocketTest, AHandedOverSocketIsClosedOnceByWhoeverEndsUpWithIt) {
  testsupport::ScratchDir scratch;
  RecordingSavedMatch saved;
  struct Case {
    const char* name;
    GameType type;
    bool withLink;
    int frames;
    bool openAfterSetUp;  // still open once the frames have run, before the match goes
  };
  const Case cases[] = {
      {"host without a link", kGameNetworkServer, false, 3, false},
      {"joiner without a link", kGameNetworkClient, false, 3, false},
      {"host gone before its link opens", kGameNetworkServer, true, 0, true},
      {"joiner gone before its link opens", kGameNetworkClient, true, 0, true},
      {"host whose link has it", kGameNetworkServer, true, 3, true},
  };
  for (const Case& c : cases) {
    UdpTestSocket lobby;
    int fd = lobby.Release();
    MemoryLinkPair links;
    {
      auto match = std::make_unique<SetupMatch>(c.type, c.withLink ? links.HostFactory() : nullptr);
      match->mMenu.mSocket = fd;
      match->Start();
      for (int i = 0; i < c.frames; ++i) match->Frame();
      EXPECT_EQ(fcntl(fd, F_GETFD) != -1, c.openAfterSetUp) << c.name;
      if (c.withLink && c.frames > 0) {
        EXPECT_EQ(links.mServerSocket, fd) << c.name;
      }
    }
    bool linkOwnsIt = c.withLink && c.frames > 0;
    // A memory link closes nothing: the socket it was given is the test's to close.
    EXPECT_EQ(fcntl(fd, F_GETFD) != -1, linkOwnsIt) << c.name;
    if (linkOwnsIt) close(fd);
  }
}

}  // namespace
