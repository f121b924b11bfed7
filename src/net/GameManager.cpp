#include "net/GameManager.h"

#include <enet/enet.h>

#include <climits>

#include "app/FileManager.h"
#include "app/Profile.h"
#include "app/SavedMatchRecord.h"
#include "engine/Platform.h"
#include "net/Actions.h"
#include "ui/Strings.h"
#include "world/PlaygroundInfo.h"
#include "world/PlaygroundManager.h"

namespace {

// Messages of the set-up, by their place in the message table.
constexpr int kMessageVersionMismatch = 0;
constexpr int kMessageNoBricks = 1;
constexpr int kMessageNotTwoPlayers = 2;
constexpr int kMessageStartingGame = 12;
constexpr int kMessageHostNotFound = 13;
constexpr int kMessageHostLost = 14;
constexpr int kMessageMapNotLoaded = 15;
constexpr int kMessageMapCorrupted = 16;
constexpr int kMessageOpponentLeft = 17;
constexpr int kMessageWaitingForMap = 18;
constexpr int kMessageGameNotStarted = 19;
constexpr int kMessageUpgradeThisGame = 25;
constexpr int kMessageOpponentMustUpgrade = 26;
constexpr int kMessageRefused = 27;
constexpr int kMessageLoading = 31;

const char* const kNetworkGameCountKey = "gNetworkGameCount";
const char* const kNetworkScoreWaitingKey = "network_game_score_waiting";

// The message for a playground that did not build; -1 for a result without one.
int ParseFailureMessage(ParsePlaygroundResult result) {
  switch (result) {
    case kParseCorrupted: return kMessageMapCorrupted;
    case kParseVersionMismatch: return kMessageVersionMismatch;
    case kParseNoBricks: return kMessageNoBricks;
    case kParseNotTwoPlayers: return kMessageNotTwoPlayers;
    default: return -1;
  }
}

// Local matches that a saved match may continue: arcade, computer against computer, one player
// against the computer, two players.
bool IsRestorableGame(GameType type) { return type >= kGameArcade && type <= kGame1PVs2P; }

bool IsPeerModeGame(GameType type) { return type == kGameWifiServer || type == kGameWifiClient; }

// Commands only the side whose turn it is sends.
bool IsTurnAction(ActionType type) {
  return (type >= kActionSyncCurrentCharacter && type <= kActionFire) || type == kActionSetExplodePosition ||
         type == kActionSetRemoteFire;
}

void CountNetworkGame() {
  Profile* profile = Profile::Instance();
  int count = 0;
  profile->GetProperty(kNetworkGameCountKey, count, 0);
  profile->SetProperty(kNetworkGameCountKey, count < INT_MAX ? count + 1 : count);
  profile->SetProperty(kNetworkScoreWaitingKey, 1);
  profile->SaveProfile();
}

void DiscardSavedMatch() {
  SavedMatchRecord* saved = GetSavedMatchRecord();
  saved->ResetAll();
  saved->Save();
}

}  // namespace

GameManager::GameManager(BaseGameState* match, IViewController* menu, PeerLinkFactory linkFactory)
    : ActionGeneratorBase(match), ActionSender(match, nullptr), mMenu(menu), mTickCount(GetTickCount) {
  if (linkFactory) mPeerLink = linkFactory(this);
  SetLink(mPeerLink.get());
}

GameManager::~GameManager() {
  ClearActionsInBuffer();
  SetLink(nullptr);
  mPeerLink.reset();
  CloseUnusedSocket();
}

bool GameManager::IsHost() const { return mGameType == kGameNetworkServer; }

bool GameManager::IsJoiner() const { return mGameType == kGameNetworkClient; }

void GameManager::SetGameType(GameType gameType) {
  mGameType = gameType;
  if (IsTrainingGame(gameType) || IsRestorableGame(gameType)) {
    mSetupState = kSetupLoadPlayground;
  } else if (gameType == kGameNetworkServer) {
    mSetupState = kSetupHostStart;
  } else if (gameType == kGameNetworkClient) {
    mSetupState = kSetupJoinStart;
  } else if (IsPeerModeGame(gameType)) {
    Fail(kMessageGameNotStarted);
  }
  if (IsHost() || IsJoiner()) {
    CountNetworkGame();
    TakeMenuSocket();
  }
  if (!IsRestorableGame(gameType)) DiscardSavedMatch();
  mClientPlaygroundLoaded = !IsHost();
  mGameState->InitResultDialogButtonStatus();
}

void GameManager::UpdateActions(float /*dt*/) {
  CheckActionsInBuffer();
  if (mPeerLink) {
    mPeerLink->UpdateNetwork();
    mPeerLink->TrySendPeerHeartBeat();
  }
  StepSetup();
}

void GameManager::StepSetup() {
  switch (mSetupState) {
    case kSetupHostStart: mSetupState = kSetupHostOpenLink; break;
    case kSetupHostOpenLink: OpenHostLink(); break;
    case kSetupHostWaitJoiner:
      if (mClientAccepted) mSetupState = kSetupHostChoosePlayground;
      break;
    case kSetupHostChoosePlayground: ChoosePlayground(); break;
    case kSetupLoadPlayground: LoadChosenPlayground(); break;
    case kSetupShowLoading:
      ShowLoadingDialog();
      mSetupState = kSetupParsePlayground;
      break;
    case kSetupParsePlayground: BuildPlayground(); break;
    case kSetupHostWaitJoinerReady:
    case kSetupJoinWaitPlayground:
      if (mClientReady) mSetupState = kSetupWaitLoaded;
      break;
    case kSetupJoinStart:
      ShowMessage(kMessageStartingGame, kDialogMessageNoButton);
      mSetupState = kSetupJoinConnect;
      break;
    case kSetupJoinConnect: ConnectToHost(); break;
    case kSetupWaitLoaded: WaitLoaded(); break;
    case kSetupStartMatch: StartMatch(); break;
    default: break;
  }
}

void GameManager::TakeMenuSocket() {
  if (mSocket == -1) mSocket = mMenu->GetSocket();
}

bool GameManager::PassSocketToLink() {
  TakeMenuSocket();
  if (!mPeerLink) {
    CloseUnusedSocket();
    return false;
  }
  // The link owns the socket from its first opening on, whether that succeeds or not.
  mSocketInLink = true;
  return true;
}

void GameManager::CloseUnusedSocket() {
  if (mSocket != -1 && !mSocketInLink) enet_socket_destroy(mSocket);
  mSocket = -1;
}

void GameManager::OpenHostLink() {
  if (PassSocketToLink() && mPeerLink->CreateServer(mSocket, GetLocalPort(false))) {
    mSetupState = kSetupHostWaitJoiner;
    return;
  }
  Fail(kMessageHostNotFound);
}

void GameManager::ChoosePlayground() {
  if (!mChooserShown) {
    mChooserShown = true;
    mMenu->AddView(kViewChoosePlaygroundForServer);
  }
  if (mPlaygroundChosen) mSetupState = kSetupLoadPlayground;
}

void GameManager::LoadChosenPlayground() {
  std::string playgroundName;
  mMenu->GetChosenPlaygroundFileName(playgroundName);
  if (LoadPlayground(playgroundName)) {
    mSetupState = kSetupShowLoading;
    return;
  }
  Fail(kMessageMapNotLoaded);
}

void GameManager::BuildPlayground() {
  ParsePlaygroundResult result = mGameState->ParsePlayground(mPlaygroundContent);
  if (result != kParseOk) {
    int message = ParseFailureMessage(result);
    if (message >= 0) ShowMessage(message, kDialogExitGame);
    mSetupState = kSetupIdle;
    return;
  }
  mPlaygroundBuilt = true;
  mGameState->AssignPlayerType();
  GenerateAndSendAction(kActionServerPlaygroundChosen);
  GenerateAndSendAction(kActionPlayground);
  mSetupState = IsHost() ? kSetupHostWaitJoinerReady : kSetupWaitLoaded;
}

void GameManager::ConnectToHost() {
  std::string ip;
  mMenu->GetIPString(ip);
  if (PassSocketToLink() && mPeerLink->CreateClient(mSocket, GetLocalPort(true), ip.c_str(), GetRemoteServerPort())) {
    GenerateAndSendAction(kActionClientVersion);
    mSetupState = kSetupJoinWaitPlayground;
    return;
  }
  if (++mConnectRetries >= kConnectAttempts) Fail(kMessageHostLost);
}

void GameManager::WaitLoaded() {
  if (!mSweepStarted) {
    if (!LoadingDialogShowedEnough() || !mClientPlaygroundLoaded) return;
    mSweepStarted = true;
    mGameState->ClientPlaygroundLoaded();
    mMenu->DismissDialog();
    mGameState->ScrollShowPlayground();
    return;
  }
  if (mGameState->IsScrollShowPlayground()) return;
  GenerateAndSendAction(kActionResendOpponentScore);
  mSetupState = IsJoiner() ? kSetupPlaying : kSetupStartMatch;
}

void GameManager::StartMatch() {
  // Seed 0: the match draws the seed from the clock and sends it to the joiner.
  mGameState->InitTreasureManager(0);
  mGameState->SwitchToNextPlayer();
  GenerateAndSendAction(kActionSwitchToNextPlayer);
  SavedMatchRecord* saved = GetSavedMatchRecord();
  if (saved->IsRestoringGame()) {
    mGameState->FinalizeRestoreGame();
    saved->RestoreDone();
    saved->Save();
  }
  mSetupState = kSetupPlaying;
}

bool GameManager::LoadPlayground(const std::string& playgroundName) {
  mPlaygroundContent.clear();
  std::string fileName, folder;
  return FileManager::PlaygroundNameToFileName(playgroundName, fileName, folder) &&
         PlaygroundManager::Instance()->LoadPlaygroundFile(mPlaygroundContent, fileName.c_str(),
                                                           folder.c_str());
}

void GameManager::ShowLoadingDialog() {
  mMenu->ShowDialog(gStrings[kMessageLoading].text, kDialogLoading, kResultImageNone);
  mLoadingShownAt = static_cast<int>(mTickCount() / 1000u);
}

bool GameManager::LoadingDialogShowedEnough() {
  if (GetSavedMatchRecord()->IsRestoringGame()) return true;
  if (IsTrainingGame(mGameType) && mMenu->IsRetryPlay()) return true;
  // Unsigned differences stay right when the tick count wraps while the dialog is up.
  uint32_t shownAtMs = static_cast<uint32_t>(mLoadingShownAt) * 1000u;
  return mTickCount() - shownAtMs >= kLoadingDialogMs;
}

void GameManager::ClientReady() {
  mClientReady = true;
  if (!IsJoiner()) return;
  mPlaygroundBuilt = true;
  GenerateAndSendAction(kActionClientReady);
}

void GameManager::ClientPlaygroundLoaded() {
  mClientPlaygroundLoaded = true;
  if (IsJoiner()) GenerateAndSendAction(kActionClientPlaygroundLoaded);
}

void GameManager::RetryCurrentPlayground() {
  mGameState->ResetForRetry();
  mClientReady = false;
  mSweepStarted = false;
  mClientPlaygroundLoaded = !IsHost();
  mPlaygroundBuilt = false;
  mPlaygroundReceived = false;
  if (IsJoiner()) {
    mSetupState = kSetupJoinWaitPlayground;
    ShowLoadingDialog();
    return;
  }
  mSetupState = kSetupShowLoading;
  if (mMenu->DialogDisplayed()) mMenu->PopView(1);
}

void GameManager::Disconnected() {
  mGameState->NetworkGameDisconnected(false);
  if (mExiting) return;
  Fail(kMessageOpponentLeft);
}

void GameManager::DestroyGame() {
  mSetupState = kSetupIdle;
  ClearActionsInBuffer();
  SetLink(nullptr);
  mPeerLink.reset();
  // The link closed a socket it was given with itself; one it never got is closed here.
  CloseUnusedSocket();
}

void GameManager::CheckVersion(uint16_t remoteVersion) {
  if (mSetupState != kSetupHostWaitJoiner) {
    GenerateAndSendAction(kActionRefused);
    return;
  }
  uint16_t ownVersion = mGameState->GetVersion();
  if (remoteVersion != ownVersion) {
    GenerateAndSendAction(kActionNotSameVersion);
    mGameState->NotSameVersion(remoteVersion > ownVersion);
    return;
  }
  mClientAccepted = true;
  GenerateAndSendAction(kActionServerChooingPlayground);
}

void GameManager::NotSameVersion(bool localNeedsUpdate) {
  mSetupState = kSetupStopped;
  ShowMessage(localNeedsUpdate ? kMessageUpgradeThisGame : kMessageOpponentMustUpgrade, kDialogExitGame);
}

void GameManager::Refused() {
  mSetupState = kSetupStopped;
  ShowMessage(kMessageRefused, kDialogExitGame);
}

void GameManager::ServerChooingPlayground() { ShowMessage(kMessageWaitingForMap, kDialogMessageNoButton); }

void GameManager::ServerPlaygroundChosen() { ShowLoadingDialog(); }

int GameManager::GetLocalPort(bool bForClient) { return mMenu->GetLocalPort(bForClient); }

int GameManager::GetRemoteServerPort() { return mMenu->GetRemoteServerPort(); }

bool GameManager::IsMatchBuilt() const {
  return mPlaygroundBuilt && mSetupState >= kSetupWaitLoaded && mSetupState <= kSetupStopped;
}

bool GameManager::AcceptPlayground() {
  if (!IsJoiner() || mSetupState != kSetupJoinWaitPlayground || mPlaygroundReceived) return false;
  mPlaygroundReceived = true;
  return true;
}

bool GameManager::AcceptRetry() {
  if (!mPlaygroundBuilt || (mSetupState != kSetupPlaying && mSetupState != kSetupStopped)) return false;
  // The peer's retry takes effect as it arrives, not from the command queue: the rebuild empties
  // the queue, and the host's playground commands may follow the retry in the same frame.
  RetryCurrentPlayground();
  return false;
}

bool GameManager::IsRemoteTurn() {
  // The local player's turn, or the computer's, is never driven from the other machine.
  return IsMatchBuilt() && !mGameState->IsControlledByLocal();
}

bool GameManager::AcceptSwitch() {
  // The joiner gets the first switch before any side has the turn; the host hands out the first
  // turn itself, so it takes a switch only from a remote side's turn of a running match.
  return IsRemoteTurn() && (IsJoiner() || mSetupState == kSetupPlaying);
}

bool GameManager::AcceptRemoteAction(ActionBase* action) {
  bool joinerWaiting = IsJoiner() && mSetupState == kSetupJoinWaitPlayground;
  switch (action->GetType()) {
    case kActionClientVersion:
      // Outside the wait for a joiner the version check answers with a refusal.
      return IsHost();
    case kActionServerPlaygroundChosen:
    case kActionNotSameVersion:
    case kActionRefused:
    case kActionServerChooingPlayground:
      return joinerWaiting;
    case kActionPlayground:
      return AcceptPlayground();
    case kActionClientReady:
      return IsHost() && mSetupState == kSetupHostWaitJoinerReady;
    case kActionClientPlaygroundLoaded:
      return IsHost() && (mSetupState == kSetupHostWaitJoinerReady || mSetupState == kSetupWaitLoaded);
    case kActionInitTreasureManager:
      return IsJoiner() && IsMatchBuilt();
    case kActionExitGame:
      // Noted on arrival: when the link drops in the same frame, before the command has run,
      // the peer's leaving is still told once.
      mExiting = true;
      return true;
    case kActionResetTick:
    case kActionResendOpponentScore:
      return true;
    case kActionRetryCurrentPlayground:
      return AcceptRetry();
    case kActionWIFIServerReady:
    case kActionWIFIDeviceIdREQ:
    case kActionWIFIDeviceIdACK:
      return false;
    case kActionSwitchToNextPlayer:
      return AcceptSwitch();
    default:
      // The commands of the side whose turn it is: snapshots, moves, weapon, aim, fire and the
      // blast point; the rest of a running match (pause, resume, the result dialog) any time.
      return IsTurnAction(action->GetType()) ? IsRemoteTurn() : IsMatchBuilt();
  }
}

void GameManager::Fail(int message) {
  ShowMessage(message, kDialogExitGame);
  mSetupState = kSetupIdle;
}

void GameManager::ShowMessage(int message, DialogType dialogType) {
  mMenu->ShowDialog(gStrings[message].text, dialogType, kResultImageNone);
}
