// The match set-up of local matches: the order of its steps, the loading wait, the build
// failures, and what starting a match does to the profile and the saved match.
#include "net/GameManager.h"

#include <gtest/gtest.h>

#include "SetupFakes.h"
#include "app/Profile.h"
#include "support/Scratch.h"

namespace {

const char* const kPlaygroundText = "<playground/>";

// Each test gets a new fixture and so its own scratch directory and saved-match record. mSaved
// outlives the matches built in a loop, so a loop that depends on it clears or sets it each round.
class GameManagerTest : public ::testing::Test {
 protected:
  GameManagerTest() { mScratch.Write("custom_playground/playground_arena.xml", kPlaygroundText); }

  // Frames until the set-up rests (idle, playing or stopped) or the cap; the state after each.
  static std::vector<SetupState> RunSetup(SetupMatch& match, int maxFrames = 30) {
    // Each state is noted before the check, so the resting state is the last entry. A match that
    // does not rest yields maxFrames entries instead of hanging the test.
    std::vector<SetupState> states;
    for (int i = 0; i < maxFrames; ++i) {
      match.Frame();
      states.push_back(match.State());
      SetupState state = match.State();
      if (state == kSetupIdle || state == kSetupPlaying || state == kSetupStopped) break;
    }
    return states;
  }

  testsupport::ScratchDir mScratch;
  RecordingSavedMatch mSaved;
};

TEST_F(GameManagerTest, LocalMatchesPassTheSetUpOneStepPerFrame) {
  struct Case {
    GameType type;
    const char* savedMatchCalls;
  };
  const Case cases[] = {
      {kGameTrainingGrenade, "ResetAll Save"}, {kGameTrainingCannon, "ResetAll Save"},
      {kGameTrainingGun, "ResetAll Save"},     {kGameTrainingPricklyBall, "ResetAll Save"},
      {kGameTrainingBanana, "ResetAll Save"},  {kGameArcade, ""},
      {kGameCpuVsCpu, ""},                     {kGame1PVsCpu, ""},
      {kGame1PVs2P, ""},
  };
  for (const Case& c : cases) {
    // Without this the calls of earlier rounds would add up in the record.
    mSaved.mCalls.clear();
    SetupMatch match(c.type);
    match.Start();
    EXPECT_EQ(match.State(), kSetupLoadPlayground) << c.type;
    // Frames of one second: the dialog appears at 12 s and may close at 15 s.
    std::vector<SetupState> expected = {kSetupShowLoading, kSetupParsePlayground, kSetupWaitLoaded,
                                        kSetupWaitLoaded,  kSetupWaitLoaded,      kSetupStartMatch,
                                        kSetupPlaying};
    // Frame n runs at 10 + n seconds. The dialog comes in the second, the map is built in the
    // third, and the fifth, at 15 s, may start the camera tour but still ends in kSetupWaitLoaded;
    // the sixth finds the tour over.
    EXPECT_EQ(RunSetup(match), expected) << c.type;
    std::vector<std::string> calls = {"InitResultDialogButtonStatus",
                                      "dialog Loading...",
                                      std::string("ParsePlayground ") + kPlaygroundText,
                                      "AssignPlayerType",
                                      "ClientPlaygroundLoaded",
                                      "DismissDialog",
                                      "ScrollShowPlayground",
                                      "InitTreasureManager 0",
                                      "SwitchToNextPlayer"};
    // The whole log is compared, so an extra, missing or reordered call fails here.
    EXPECT_EQ(match.mLog, calls) << c.type;
    EXPECT_EQ(match.mMenu.mDialogs[0].type, kDialogLoading);
    EXPECT_EQ(mSaved.Calls(), c.savedMatchCalls) << c.type;
    EXPECT_FALSE(match.Linked());
  }
}

TEST_F(GameManagerTest, TheCameraTourIsAwaitedBeforeTheFirstTurn) {
  SetupMatch match(kGame1PVsCpu);
  match.mSweepFrames = 4;
  match.Start();
  // The tour starts in the fifth frame and runs for four.
  std::vector<SetupState> states = RunSetup(match);
  // Stops the test before the indexed reads below could run past the end. Ten is the seven frames
  // of the usual run plus the three by which this tour is longer.
  ASSERT_EQ(states.size(), 10u);
  EXPECT_EQ(states[7], kSetupWaitLoaded);
  EXPECT_EQ(states[8], kSetupStartMatch);
}

TEST_F(GameManagerTest, TheLoadingDialogStaysMoreThanTwoAndAtMostThreeSeconds) {
  struct Case {
    const char* what;
    GameType type;
    uint32_t shownAtMs;
    uint32_t nowMs;
    bool retryPlay;
    bool restoring;
    bool enough;
  };
  // The wait is counted from the start of the second in which the dialog appeared: 10900 counts
  // from 10000, so 13000 is the first time that is enough, 2100 ms after it was shown. In the wrap
  // rows 4294967100 counts from 4294967000, and 3000 more is 2704 in 32 bits.
  const Case cases[] = {
      {"shown late in a second, not yet", kGame1PVsCpu, 10900, 12999, false, false, false},
      {"shown late in a second, 2.1 s later", kGame1PVsCpu, 10900, 13000, false, false, true},
      {"shown at a whole second, 2.999 s later", kGameArcade, 10000, 12999, false, false, false},
      {"shown at a whole second, 3 s later", kGameArcade, 10000, 13000, false, false, true},
      {"the tick count wraps, not yet", kGame1PVs2P, 4294967100u, 2703, false, false, false},
      {"the tick count wraps, enough", kGame1PVs2P, 4294967100u, 2704, false, false, true},
      {"a training retry", kGameTrainingGun, 10000, 10000, true, false, true},
      {"a retry is no training", kGameArcade, 10000, 10000, true, false, false},
      {"a training that is no retry", kGameTrainingCannon, 10000, 12000, false, false, false},
      {"a continued match", kGameArcade, 10000, 10000, false, true, true},
  };
  for (const Case& c : cases) {
    SetupMatch match(c.type);
    match.mMenu.mRetryPlay = c.retryPlay;
    // Assigned in each round, false as well, so that one case's continued match does not reach the
    // next.
    mSaved.mRestoring = c.restoring;
    match.Start();
    match.mNowMs = c.shownAtMs;
    // Called directly, with no frame run, so only the clock values, the game type and the flags
    // decide the result.
    match.mManager->ShowLoadingDialog();
    match.mNowMs = c.nowMs;
    EXPECT_EQ(match.mManager->LoadingDialogShowedEnough(), c.enough) << c.what;
  }
}

TEST_F(GameManagerTest, APlaygroundThatDoesNotBuildEndsTheSetUpWithItsMessage) {
  struct Case {
    ParsePlaygroundResult result;
    const char* message;
  };
  const Case cases[] = {
      {kParseCorrupted, "Game map corrupted\nPlease try again"},
      {kParseVersionMismatch, "Game version not match"},
      {kParseNoBricks, "No bricks"},
      {kParseNotTwoPlayers, "Not two players"},
  };
  for (const Case& c : cases) {
    SetupMatch match(kGameArcade);
    match.mParseResult = c.result;
    match.Start();
    RunSetup(match);
    EXPECT_EQ(match.State(), kSetupIdle) << c.message;
    EXPECT_EQ(match.mMenu.LastDialog(), c.message);
    EXPECT_EQ(match.mMenu.mDialogs.back().type, kDialogExitGame);
    // More frames after the stop show that an idle set-up does not go on to the players or the
    // first turn.
    for (int i = 0; i < 10; ++i) match.Frame();
    EXPECT_EQ(match.Count("AssignPlayerType"), 0) << c.message;
    EXPECT_EQ(match.Count("SwitchToNextPlayer"), 0) << c.message;
  }
}

TEST_F(GameManagerTest, AnUnreadablePlaygroundFileEndsTheSetUp) {
  for (const char* name : {"missing", "../profile/profile", ""}) {
    SetupMatch match(kGame1PVs2P);
    match.mMenu.mChosenPlayground = name;
    match.Start();
    RunSetup(match);
    EXPECT_EQ(match.State(), kSetupIdle) << name;
    EXPECT_EQ(match.mMenu.LastDialog(), "Game map not loaded\nPlease check Internet") << name;
    EXPECT_EQ(match.Count("ParsePlayground"), 0) << name;
  }
}

TEST_F(GameManagerTest, AContinuedMatchSkipsTheWaitAndIsFinishedAtItsFirstTurn) {
  mSaved.mRestoring = true;
  SetupMatch match(kGameArcade);
  match.Start();
  // One wait fewer than a new local match: a continued match needs no minimum time for the dialog,
  // so the tour starts in the fourth frame.
  std::vector<SetupState> expected = {kSetupShowLoading, kSetupParsePlayground, kSetupWaitLoaded,
                                      kSetupWaitLoaded, kSetupStartMatch, kSetupPlaying};
  EXPECT_EQ(RunSetup(match), expected);
  EXPECT_EQ(match.mLog.back(), "FinalizeRestoreGame");
  // There is no ResetAll, which a continued match could not afford, and Save comes only once the
  // restore is done.
  EXPECT_EQ(mSaved.Calls(), "RestoreDone Save");
}

TEST_F(GameManagerTest, NetworkMatchesAreCountedAndSavedInTheProfileAndForgetTheSavedMatch) {
  Profile* profile = Profile::Instance();
  for (GameType type : {kGameNetworkServer, kGameNetworkClient}) {
    int before = 0, after = 0, waiting = 0;
    // The profile is one shared instance whose count may come from earlier rounds or tests, so
    // only the difference is checked.
    profile->GetProperty("gNetworkGameCount", before, 0);
    // The round before left this at 1; without the reset the check below would hold even if Start
    // did nothing.
    profile->SetProperty("network_game_score_waiting", 0);
    mSaved.mCalls.clear();
    mScratch.Write("profile/profile.xml", "");
    SetupMatch match(type);
    // No frame is run: the count, the waiting mark, the profile file and the saved match are all
    // settled within Start.
    match.Start();
    profile->GetProperty("gNetworkGameCount", after, 0);
    profile->GetProperty("network_game_score_waiting", waiting, 0);
    EXPECT_EQ(after, before + 1) << type;
    EXPECT_EQ(waiting, 1) << type;
    EXPECT_NE(mScratch.Read("profile/profile.xml").find("gNetworkGameCount"), std::string::npos) << type;
    EXPECT_EQ(mSaved.Calls(), "ResetAll Save") << type;
  }
}

TEST_F(GameManagerTest, ThePeerModeIsRefused) {
  Profile* profile = Profile::Instance();
  for (GameType type : {kGameWifiServer, kGameWifiClient}) {
    int before = 0, after = 0;
    profile->GetProperty("gNetworkGameCount", before, 0);
    SetupMatch match(type);
    match.Start();
    for (int i = 0; i < 5; ++i) match.Frame();
    profile->GetProperty("gNetworkGameCount", after, 0);
    EXPECT_EQ(match.State(), kSetupIdle) << type;
    EXPECT_EQ(match.mMenu.LastDialog(), "Game not started\nPlease try again") << type;
    EXPECT_EQ(after, before) << type;
  }
}

TEST_F(GameManagerTest, ARetriedLocalMatchBuildsTheSameTextAgain) {
  SetupMatch match(kGameTrainingGrenade);
  match.Start();
  RunSetup(match);
  ASSERT_EQ(match.State(), kSetupPlaying);
  // The text read at the start is built again even when the file has gone.
  mScratch.Write("custom_playground/playground_arena.xml", "");
  // Clears the first run's entries, so the indexes and the single build counted below belong to
  // the retry.
  match.mLog.clear();
  match.mMenu.mRetryPlay = true;
  match.mMenu.mDialogShown = true;
  match.RetryCurrentPlayground();
  // The retry enters behind kSetupLoadPlayground, the step that reads the file.
  EXPECT_EQ(match.State(), kSetupShowLoading);
  // A training retry may close its dialog at once, so there are two waits instead of three.
  std::vector<SetupState> expected = {kSetupParsePlayground, kSetupWaitLoaded, kSetupWaitLoaded,
                                      kSetupStartMatch, kSetupPlaying};
  EXPECT_EQ(RunSetup(match), expected);
  EXPECT_EQ(match.mLog[0], "RetryCurrentPlayground");
  EXPECT_EQ(match.mLog[1], "ResetForRetry");
  EXPECT_EQ(match.mLog[2], "PopView 1");
  EXPECT_EQ(match.Count(std::string("ParsePlayground ") + kPlaygroundText), 1);
}

}  // namespace
