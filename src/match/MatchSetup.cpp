// Set-up: the playground built into the match, who controls the sides, the match's part of the
// network hand-shake, retrying a playground, and the treasure plan.
#include "match/GameStatePrototype.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "weapons/BulletBase.h"
#include "world/BackgrndRenderer.h"
#include "world/PlaygroundManager.h"
#include "world/TreasureManager.h"

namespace {

constexpr int kMessageGameNotStarted = 19;

}  // namespace

// ---- Talking to the peer ----

bool GameStatePrototype::IsReplaying() const { return mActionManager && mActionManager->IsRunningAction(); }

bool GameStatePrototype::IsLinked() { return mGameManager && mGameManager->IsNetworkedAndConnected(); }

void GameStatePrototype::SendToPeer(int actionType) {
  if (!IsReplaying() && mGameManager) mGameManager->GenerateAndSendAction(static_cast<ActionType>(actionType));
}

void GameStatePrototype::ShowMessage(int message, int dialogType) {
  if (mController)
    mController->ShowDialog(gStrings[message].text, static_cast<DialogType>(dialogType), kResultImageNone);
}

// ---- The build ----

ParsePlaygroundResult GameStatePrototype::ParsePlayground(const std::string& playgroundText) {
  ParsePlaygroundResult result = kParseCorrupted;
  RCPointer<PlaygroundInfo> playground = PlaygroundManager::Instance()->GetPlayground(playgroundText, result, false);
  if (result != kParseOk || !playground) return result == kParseOk ? kParseCorrupted : result;
  {
    // What an earlier build left goes first, all at once.
    PhysicalObjectManager::TearDownScope tearDown;
    mPlayground.SilenceContacts();
    DeleteBullets();
    mTreasureManager.reset();
    mPlayground.TearDown();
  }
  mBackgroundRenderer = std::make_unique<BackgrndRenderer>(this, playground->backgrnd);
  mMusic = playground->music;
  mPlayground.Build(*playground, mGameType);
  mCamera.SetWorldBorder(mPlayground.mPlaygroundLeft, mPlayground.mPlaygroundRight, mPlayground.mPlaygroundTop,
                         mPlayground.mPlaygroundBottom);
  mCamera.MakeSurePanValid();
  return kParseOk;
}

void GameStatePrototype::AssignPlayerType() {
  AssignPlayerTypes(mPlayground.mPlayers, mGameType);
  if (mGameType == kGameArcade && mPlayground.PlayerCount() >= 2 && mController)
    mController->SetCharacterCount(mPlayground.GetPlayer(0)->GetCharacterCount());
}

void GameStatePrototype::GetPlayerTypeForRemote(std::vector<uint16_t>& playerTypes) {
  playerTypes.clear();
  for (const auto& side : mPlayground.mPlayers) {
    PlayerType type = side->GetType();
    if (type == kPlayerLocal)
      type = kPlayerRemote;
    else if (type == kPlayerRemote)
      type = kPlayerLocal;
    playerTypes.push_back(static_cast<uint16_t>(type));
  }
}

void GameStatePrototype::AssignPlayerTypeByRemote(const std::vector<uint16_t>& playerTypes) {
  // The host's types come from the other machine: a network match has a local and a remote
  // side and nothing else.
  auto networkType = [](uint16_t type) { return type == kPlayerLocal || type == kPlayerRemote; };
  if (mPlayground.PlayerCount() != 2 || playerTypes.size() != 2 || !networkType(playerTypes[0]) ||
      !networkType(playerTypes[1])) {
    if (mGameManager) mGameManager->DestroyGame();
    ShowMessage(kMessageGameNotStarted, kDialogExitGame);
    return;
  }
  for (int i = 0; i < 2; ++i) mPlayground.GetPlayer(i)->SetType(static_cast<PlayerType>(playerTypes[i]));
}

// ---- The hand-shake: the match manager runs it ----

void GameStatePrototype::CheckVersion(uint16_t remoteVersion) {
  if (mGameManager) mGameManager->CheckVersion(remoteVersion);
}

void GameStatePrototype::NotSameVersion(bool localNeedsUpdate) {
  if (mGameManager) mGameManager->NotSameVersion(localNeedsUpdate);
}

void GameStatePrototype::Refused() {
  if (mGameManager) mGameManager->Refused();
}

void GameStatePrototype::ClientReady() {
  if (mGameManager) mGameManager->ClientReady();
}

void GameStatePrototype::WIFIServerReady() {
  if (mGameManager) mGameManager->SetSetupState(kSetupJoinSendVersion);
}

void GameStatePrototype::ClientPlaygroundLoaded() {
  if (mGameManager) mGameManager->ClientPlaygroundLoaded();
}

// The direct peer mode is not played: its device ids go nowhere.
void GameStatePrototype::WIFIAckDeviceId(const std::string& /*deviceId*/) {}

void GameStatePrototype::WIFISendDeviceUID() {}

std::string& GameStatePrototype::GetPlaygroundFileContent() {
  static std::string none;
  if (!mGameManager) {
    none.clear();
    return none;
  }
  return mGameManager->GetPlaygroundContent();
}

void GameStatePrototype::ServerChooingPlayground() {
  if (mGameManager) mGameManager->ServerChooingPlayground();
}

void GameStatePrototype::ServerPlaygroundChosen() {
  if (mGameManager) mGameManager->ServerPlaygroundChosen();
}

// ---- Retry ----

void GameStatePrototype::RetryCurrentPlayground() {
  if (mGameManager) mGameManager->RetryCurrentPlayground();
  SendToPeer(kActionRetryCurrentPlayground);
}

void GameStatePrototype::ResetForRetry() {
  DestroyAllExceptGameManager();
  ClearProperties();
  mCamera = Camera();
  CreateAllExceptGameManager();
  if (mActionManager) mActionManager->ClearActionArray();
  // The playground starts over: what the saved match recorded of the match before (its broken
  // bricks, the weapon boxes taken) is not this match's.
  GameSave::Instance()->ForgetMatch();
}

// ---- Treasures ----

void GameStatePrototype::InitTreasureManager(uint32_t seed) {
  if (seed == 0) seed = mTickCount() / 1000u;
  mTreasureManager = std::make_unique<TreasureManager>();
  mTreasureManager->InitTreasure(seed, mPlayground.LiveBrickCount());
  SendToPeer(kActionInitTreasureManager);
}

uint32_t GameStatePrototype::GetTreasureRandomSeed() { return mTreasureManager ? mTreasureManager->GetTreasureData().seed : 0; }
