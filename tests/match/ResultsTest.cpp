// The end of a match, over the game types and who is left: the headline, the result dialog and
// its picture, the tune, the result kept for the dialog, the progress the menus are told and the
// player's network score; when the dialog shows; the two peers' dialog hand-shake; and a network
// match that breaks off, scored by the characters left.
#include <gtest/gtest.h>

#include "PlayingMatch.h"
#include "app/Profile.h"
#include "app/SoundManager.h"
#include "match/ScoreManager.h"

namespace matchtest {
namespace {

constexpr int kMusicWin = 5;
constexpr int kMusicLose = 6;
constexpr int kResultDialogFrames = 300;

int ProfileInt(const char* key) {
  int value = 0;
  Profile::Instance()->GetProperty(key, value, 0);
  return value;
}

// What a result leaves in the profile's network score.
struct NetworkScore {
  int score, wins, waiting;
  static NetworkScore Now() {
    return {ProfileInt("network_game_score"), ProfileInt("gNetworkGameWinCount"), ProfileInt("network_game_score_waiting")};
  }
};

// A result the match should not touch.
GameResult Untouched() {
  GameResult result;
  result.gameType = -5;
  result.playerName = "earlier";
  return result;
}

class ResultsTest : public PlayingMatchTest {
 public:
  ResultsTest() {
    Profile::Instance()->ParseProperties("<properties/>");
    SoundManager::Instance()->SetMusicOn(true);
  }
  // Starts the match: a network type linked to the fake peer, any other through its match
  // manager; the training and arcade sides face their targets and enemies.
  void StartType(GameType type) {
    if (IsNetworkGame(type))
      StartLinked(type);
    else
      Start(type);
  }
  // Frames until the result dialog shows; the frames it took, -1 when it did not.
  int FramesUntilDialog(int limit = 2 * kResultDialogFrames) {
    for (int i = 0; i <= limit; ++i) {
      if (Menu().DialogDisplayed()) return i;
      Run().Frame();
    }
    return -1;
  }
};

TEST_F(ResultsTest, TheResultByGameTypeAndWhoIsLeft) {
  enum Left { kFirst, kSecond, kNobody };
  struct Case {
    const char* what;
    GameType type;
    Left left;
    const char* headline;
    DialogType dialog;
    ResultDialogImageType picture;
    int tune;
    bool kept;  // the result is kept for the dialog
    GameResult::Outcome outcome = GameResult::kFirstSideLost;
    int scoreChange = 0;
    int winnerSide = -1;
  };
  const Case cases[] = {
      {"two players, the first wins", kGame1PVs2P, kFirst, "Side0 Wins", kDialogLose, kResultImageFirstWon, kMusicWin,
       false},
      {"two players, the second wins", kGame1PVs2P, kSecond, "Side1 Wins", kDialogLose, kResultImageSecondWon, kMusicWin,
       false},
      {"two players, both gone in one blast", kGame1PVs2P, kNobody, "Nobody wins", kDialogLose, kResultImageBothLost,
       kMusicLose, false},
      {"against the computer, won", kGame1PVsCpu, kFirst, "You win", kDialogLose, kResultImageFirstWon, kMusicWin, true,
       GameResult::kFirstSideWon},
      {"against the computer, lost", kGame1PVsCpu, kSecond, "CPU wins", kDialogLose, kResultImageFirstLost, kMusicLose,
       true, GameResult::kFirstSideLost},
      {"against the computer, nobody left", kGame1PVsCpu, kNobody, "Nobody wins", kDialogLose, kResultImageBothLost,
       kMusicLose, true, GameResult::kNoWinner},
      {"the computer against itself", kGameCpuVsCpu, kFirst, "Side0 Wins", kDialogLose, kResultImageSecondLost,
       kMusicLose, false},
      {"training won", kGameTrainingCannon, kFirst, "You win", kDialogResult, kResultImageFirstWon, kMusicWin, true,
       GameResult::kFirstSideWon},
      {"training lost", kGameTrainingCannon, kSecond, "You lose", kDialogLose, kResultImageFirstLost, kMusicLose, true,
       GameResult::kFirstSideLost},
      {"arcade won", kGameArcade, kFirst, "You win", kDialogWin, kResultImageFirstWon, kMusicWin, true,
       GameResult::kFirstSideWon},
      {"arcade lost", kGameArcade, kSecond, "You lose", kDialogLose, kResultImageFirstLost, kMusicLose, true,
       GameResult::kFirstSideLost},
      {"network, this machine's side wins", kGameNetworkServer, kFirst, "Side0 Wins", kDialogLose, kResultImageFirstWon,
       kMusicWin, true, GameResult::kFirstSideWon, 2, 0},
      {"network, the peer's side wins", kGameNetworkServer, kSecond, "Side1 Wins", kDialogLose, kResultImageFirstLost,
       kMusicLose, true, GameResult::kFirstSideLost, -1, 1},
      {"network, nobody left", kGameNetworkServer, kNobody, "Nobody wins", kDialogLose, kResultImageBothLost, kMusicLose,
       true, GameResult::kNoWinner, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartType(c.type);
    // The trainee's shots, as the match counts them.
    if (IsTrainingGame(c.type))
      for (int i = 0; i < 3; ++i) Match().IncreaseFireCountForTraining();
    ScoreManager::Instance()->SetResult(Untouched());
    const NetworkScore before = NetworkScore::Now();
    if (c.left != kFirst) KillSide(0);
    if (c.left != kSecond) KillSide(1);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(Run().State(), kSetupStopped);
    EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), c.tune);
    const int frames = FramesUntilDialog();
    ASSERT_GE(frames, 0) << "no result dialog";
    EXPECT_EQ(frames, IsTrainingGame(c.type) ? 0 : kResultDialogFrames) << "at once in training";
    if (IsNetworkGame(c.type)) {
      // The first peer to judge waits for the other's dialog with one without buttons.
      EXPECT_EQ(Menu().mDialogs.back().type, kDialogMessageNoButton);
      Match().RemoteResultDialogDisplayed();
    }
    ASSERT_EQ(Menu().mDialogs.size(), 1u);
    EXPECT_EQ(Menu().mDialogs.back().text, c.headline);
    EXPECT_EQ(Menu().mDialogs.back().type, c.dialog);
    EXPECT_EQ(Menu().mDialogs.back().image, c.picture);

    const GameResult& kept = ScoreManager::Instance()->GetResult();
    if (!c.kept) {
      EXPECT_EQ(kept.gameType, -5) << "the earlier result stays";
    } else {
      EXPECT_EQ(kept.gameType, IsNetworkGame(c.type) ? kGame1PVs2P : c.type);
      EXPECT_EQ(kept.playerName, "Player");
      EXPECT_EQ(kept.outcome, c.outcome);
      EXPECT_EQ(kept.levelIndex, 5);
      EXPECT_EQ(kept.shots, c.type == kGameTrainingCannon && c.left == kFirst ? 3 : -1);
      EXPECT_EQ(kept.scoreChange, c.scoreChange);
      EXPECT_EQ(kept.winnerSide, c.winnerSide);
    }
    const NetworkScore after = NetworkScore::Now();
    EXPECT_EQ(after.score - before.score, c.scoreChange);
    EXPECT_EQ(after.wins - before.wins, c.scoreChange > 0 ? 1 : 0);
    EXPECT_EQ(after.waiting, c.scoreChange != 0 ? 1 : before.waiting);

    // Training and arcade report the level to the menus, which keep its progress.
    const bool progress = IsTrainingGame(c.type) || c.type == kGameArcade;
    ASSERT_EQ(Menu().mTrainingResults.size(), progress ? 1u : 0u);
    EXPECT_EQ(Menu().mListRefreshes, progress ? 1 : 0);
    if (progress) {
      EXPECT_EQ(Menu().mTrainingResults[0].won, c.left == kFirst);
      EXPECT_EQ(Menu().mTrainingResults[0].fireCount, IsTrainingGame(c.type) ? 3 : 0);
    }
    EXPECT_EQ(Menu().mActiveCharacterCount, c.type == kGameArcade && c.left == kFirst ? 1 : -1);
  }
}

TEST_F(ResultsTest, TheNetworkResultDialogWaitsForThePeersOwnAndIsToldToIt) {
  // This side judges first: a dialog without buttons, the peer told at once (tick 0); the
  // peer's report brings the buttons, once.
  StartLinked(kGameNetworkServer);
  KillSide(1);
  ASSERT_TRUE(RunUntilResult());
  mPeer.mSent.clear();
  ASSERT_GE(FramesUntilDialog(), 0);
  EXPECT_EQ(Menu().mDialogs.back().type, kDialogMessageNoButton);
  ASSERT_EQ(mPeer.Types(), std::vector<int>{kActionResultDialogDisplayed});
  EXPECT_EQ(mPeer.mSent[0].tick, 0);
  Match().RemoteResultDialogDisplayed();
  EXPECT_EQ(Menu().mDialogs.back().type, kDialogLose);
  const size_t shown = Menu().mShown.size();
  Match().RemoteResultDialogDisplayed();
  EXPECT_EQ(Menu().mShown.size(), shown);

  // The peer judged first: this side's dialog comes with its buttons at once.
  StartLinked(kGameNetworkServer);
  Match().RemoteResultDialogDisplayed();
  EXPECT_FALSE(Menu().DialogDisplayed()) << "no result here yet";
  KillSide(1);
  ASSERT_TRUE(RunUntilResult());
  ASSERT_GE(FramesUntilDialog(), 0);
  EXPECT_EQ(Menu().mDialogs.back().type, kDialogLose);
}

TEST_F(ResultsTest, ANetworkMatchThatBreaksOffCountsOnlyALeadOfTwoCharacters) {
  struct Case {
    const char* what;
    bool firstIsHere;  // this machine plays side 0
    int firstDown, secondDown;
    int scoreChange;
  };
  const Case cases[] = {
      {"level", true, 0, 0, 0},
      {"a lead of one", true, 0, 1, 0},
      {"a lead of two", true, 0, 2, 2},
      {"behind by two", true, 2, 0, -1},
      {"a lead of two, this machine on side 1", false, 2, 0, 2},
      {"behind by two, this machine on side 1", false, 0, 2, -1},
      {"behind by one, this machine on side 1", false, 0, 1, 0},
  };
  Fixture three = Floor();
  three.Character(0, -6, 4).Character(0, -7, 4).Character(1, 6, 4).Character(1, 7, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLinked(kGameNetworkServer, three);
    if (!c.firstIsHere) {
      Match().GetPlayer(0)->SetType(kPlayerRemote);
      Match().GetPlayer(1)->SetType(kPlayerLocal);
    }
    for (int i = 0; i < c.firstDown; ++i) Match().GetPlayer(0)->GetCharacter(i)->SetLife(0.0f);
    for (int i = 0; i < c.secondDown; ++i) Match().GetPlayer(1)->GetCharacter(i)->SetLife(0.0f);
    ScoreManager::Instance()->SetResult(Untouched());
    const NetworkScore before = NetworkScore::Now();
    Match().NetworkGameDisconnected(false);
    const NetworkScore after = NetworkScore::Now();
    EXPECT_EQ(after.score - before.score, c.scoreChange);
    EXPECT_EQ(after.wins - before.wins, c.scoreChange > 0 ? 1 : 0);
    EXPECT_EQ(ScoreManager::Instance()->GetResult().gameType, -5) << "the kept result stays";
  }
  // Only while the match is starting or running, and only in a network match.
  StartLinked(kGameNetworkServer, three);
  for (int i = 0; i < 2; ++i) Match().GetPlayer(1)->GetCharacter(i)->SetLife(0.0f);
  Match().GetGameManager()->SetSetupState(kSetupStopped);
  NetworkScore before = NetworkScore::Now();
  Match().NetworkGameDisconnected(true);
  EXPECT_EQ(NetworkScore::Now().score, before.score);
  Start(kGame1PVs2P, three);
  for (int i = 0; i < 2; ++i) Match().GetPlayer(1)->GetCharacter(i)->SetLife(0.0f);
  before = NetworkScore::Now();
  Match().NetworkGameDisconnected(true);
  EXPECT_EQ(NetworkScore::Now().score, before.score);
}

TEST_F(ResultsTest, ARetryStartsWithoutTheEarlierResult) {
  Start(kGameTrainingCannon);
  KillSide(1);
  ASSERT_TRUE(RunUntilResult());
  ASSERT_GE(FramesUntilDialog(), 0);
  Menu().mDialogs.clear();
  Match().RetryCurrentPlayground();
  ASSERT_TRUE(Run().Start());
  EXPECT_FALSE(Match().IsResultDecided());
  EXPECT_FALSE(Match().IsGameFinished());
  EXPECT_EQ(Match().GetTrainingFireCount(), 0);
  Run().Frames(kResultDialogFrames * 2);
  EXPECT_FALSE(Menu().DialogDisplayed()) << "no dialog of the earlier result";
}

}  // namespace
}  // namespace matchtest
