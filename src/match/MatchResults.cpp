// The end of a match: who won, the headline, tune and picture, the progress the menus record,
// what a network match adds to the player's score, and when the result dialog shows: in a
// network match the peer that judges first waits with a dialog without buttons until the other
// one shows its own. A network match that breaks off is scored by the characters left.
#include "app/Profile.h"
#include "app/SoundManager.h"
#include "match/GameStatePrototype.h"
#include "match/ScoreManager.h"
#include "net/ActionBase.h"
#include "net/GameManager.h"
#include "ui/DialogBase.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "world/Physics.h"

namespace {

constexpr int kMusicWin = 5;   // "win.mp3"
constexpr int kMusicLose = 6;  // "lose.mp3"
constexpr int kMessageYouWin = 29;
constexpr int kMessageYouLose = 30;
constexpr int kResultDialogNow = 999;  // frames since the result: the dialog is due at once
// A broken-off network match counts as won or lost only with this many more characters left.
constexpr int kDisconnectLead = 2;
constexpr int kNetworkWinScore = 2;
constexpr int kNetworkLossScore = -1;

int LastWinnerSide() { return ScoreManager::Instance()->GetResult().winnerSide; }

int ProfileInt(const char* key) {
  int value = 0;
  Profile::Instance()->GetProperty(key, value, 0);
  return value;
}

// The local player's network score: a win adds 2 and counts, a loss takes 1; the score waits
// to be sent to the battle server. Returns the change.
int ScoreNetworkMatch(bool won) {
  Profile* profile = Profile::Instance();
  const int change = won ? kNetworkWinScore : kNetworkLossScore;
  profile->SetProperty("network_game_score", ProfileInt("network_game_score") + change);
  if (won) profile->SetProperty("gNetworkGameWinCount", ProfileInt("gNetworkGameWinCount") + 1);
  profile->SetProperty("network_game_score_waiting", 1);
  profile->SaveProfile();
  return change;
}

}  // namespace

void GameStatePrototype::ClearResult() {
  mResultText.clear();
  mResultDialogType = -1;
  mResultImageType = kResultImageNone;
  InitResultDialogButtonStatus();
}

void GameStatePrototype::InitResultDialogButtonStatus() {
  // Local matches show their result at once; a network match waits for the peer's.
  mResultDialogAtOnce = mGameType >= kGameTrainingGrenade && mGameType <= kGame1PVs2P;
}

// ---- Judging ----

// No side can play on: the result is recorded and shown, turns and the computer stop, the
// set-up is over.
void GameStatePrototype::JudgeResult() {
  StoreResult();
  const bool training = IsTrainingGame();
  if (!training && !IsArcadeGame()) {
    ShowResult(Headline(), kDialogLose);
  } else {
    Player* player = mPlayground.GetPlayer(0);
    const bool won = player && player->HasSurvivor();
    if (mController) {
      mController->TraingResult(won, mTrainingFireCount);
      mController->RefreshPlaygroundList();
      if (won && !training) mController->SetActiveCharacterCount(player->GetActivedCharacterCount());
    }
    if (won)
      ShowResult(gStrings[kMessageYouWin].text, training ? kDialogResult : kDialogWin);
    else
      ShowResult(gStrings[kMessageYouLose].text, kDialogLose);
  }
  if (mGameManager) mGameManager->SetSetupState(kSetupStopped);
}

// The first side with a survivor, null when nobody is left.
Player* GameStatePrototype::Winner() const {
  for (const auto& side : mPlayground.mPlayers)
    if (side->HasSurvivor()) return side.get();
  return nullptr;
}

std::string GameStatePrototype::Headline() const {
  Player* winner = Winner();
  if (!winner) return "Nobody wins";
  if (mGameType == kGame1PVsCpu) return winner->GetType() == kPlayerComputer ? "CPU wins" : "You win";
  return winner->GetName() + " Wins";
}

void GameStatePrototype::StoreResult() {
  GameResult result;
  result.gameType = IsNetworkGame(mGameType) ? kGame1PVs2P : mGameType;
  if (mController) {
    mController->GetPlayerName(result.playerName);
    result.levelIndex = mController->GetChooseIndex();
  }
  Player* first = mPlayground.GetPlayer(0);
  Player* second = mPlayground.GetPlayer(1);
  const bool firstLeft = first && first->HasSurvivor();
  const bool secondLeft = second && second->HasSurvivor();
  if (IsTrainingGame()) {
    result.outcome = firstLeft ? GameResult::kFirstSideWon : GameResult::kFirstSideLost;
    if (firstLeft) result.shots = mTrainingFireCount;
  } else if (mGameType == kGameArcade) {
    result.outcome = firstLeft ? GameResult::kFirstSideWon : GameResult::kFirstSideLost;
  } else if (mGameType == kGame1PVsCpu) {
    result.outcome = firstLeft    ? GameResult::kFirstSideWon
                     : secondLeft ? GameResult::kFirstSideLost
                                  : GameResult::kNoWinner;
  } else if (IsNetworkGame(mGameType)) {
    StoreNetworkResult(result, firstLeft ? first : secondLeft ? second : nullptr);
  } else {
    return;  // the computer against itself and two players on one machine keep no result
  }
  ScoreManager::Instance()->SetResult(result);
}

void GameStatePrototype::StoreNetworkResult(GameResult& result, Player* winner) {
  if (!winner) {
    result.outcome = GameResult::kNoWinner;
    result.winnerSide = -1;
    result.scoreChange = 0;
    return;
  }
  result.winnerSide = winner == mPlayground.GetPlayer(0) ? 0 : 1;
  result.outcome = result.winnerSide == 0 ? GameResult::kFirstSideWon : GameResult::kFirstSideLost;
  result.scoreChange = ScoreNetworkMatch(winner->GetType() == kPlayerLocal);
}

// ---- Showing ----

void GameStatePrototype::ShowResult(const std::string& headline, DialogType dialogType) {
  Player* winner = Winner();
  const bool here = winner && winner->IsLocalPlayer();
  const bool first = winner && winner == mPlayground.GetPlayer(0);
  ResultDialogImageType picture = kResultImageBothLost;
  if (winner) {
    winner->ShowVictory();
    if (first)
      picture = here ? kResultImageFirstWon : kResultImageSecondLost;
    else
      picture = here ? kResultImageSecondWon : kResultImageFirstLost;
    if (Character* hero = winner->GetLatestActivedSurvivor()) {
      const b2Vec2 p = hero->GetPosition();
      mCamera.SetFollowTargetType(kCameraFollowCharacter);
      mCamera.SetFollowTarget(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
    }
  }
  SoundManager::Instance()->PlayMusic(here ? kMusicWin : kMusicLose, false);
  mResultText = headline;
  mResultDialogType = dialogType;
  mResultImageType = picture;
  mResultDecided = true;
  mFramesSinceResult = IsTrainingGame() ? kResultDialogNow : 0;
}

void GameStatePrototype::ShowResultDialog() {
  if (!mController) return;
  DialogBase::SetLastWinnerSource(LastWinnerSide);
  const DialogType type = mResultDialogAtOnce ? mResultDialogType : kDialogMessageNoButton;
  mController->ShowDialog(mResultText.c_str(), type, mResultImageType);
  SendToPeer(kActionResultDialogDisplayed);
}

void GameStatePrototype::RemoteResultDialogDisplayed() {
  // The peer has shown its result: a dialog still waiting for it gets its buttons.
  const bool waiting = mResultDialogType != -1 && !mResultDialogAtOnce;
  mResultDialogAtOnce = true;
  if (waiting) ShowResultDialog();
}

// ---- A network match that breaks off ----

void GameStatePrototype::NetworkGameDisconnected(bool /*ending*/) {
  if (!IsNetworkGame(mGameType) || !mGameManager) return;
  const SetupState state = mGameManager->GetSetupState();
  Player* first = mPlayground.GetPlayer(0);
  Player* second = mPlayground.GetPlayer(1);
  if ((state != kSetupStartMatch && state != kSetupPlaying) || !first || !second) return;
  const int firstLeft = first->GetActivedCharacterCount(), secondLeft = second->GetActivedCharacterCount();
  const int lead = first->GetType() == kPlayerLocal ? firstLeft - secondLeft : secondLeft - firstLeft;
  if (lead >= kDisconnectLead)
    ScoreNetworkMatch(true);
  else if (lead <= -kDisconnectLead)
    ScoreNetworkMatch(false);
}
