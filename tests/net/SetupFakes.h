#pragma once
// A match, its menu and the saved match as the match manager's tests see them. The match owns
// its command queue and its match manager, answers the manager's questions from plain fields,
// forwards the hand-shake rows to the manager as the real match does, and writes every call
// the set-up makes, in order, to one log. Time is a fake tick count the test moves.
#include <memory>
#include <string>
#include <vector>

#include "Stubs.h"
#include "app/SavedMatchRecord.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "world/Character.h"

class SetupMenu : public StubMenu {
 public:
  struct Dialog {
    std::string text;
    DialogType type;
    uint32_t atMs;
  };

  explicit SetupMenu(std::vector<std::string>* log) : mLog(log) {}

  void ShowDialog(const char* text, DialogType type, ResultDialogImageType) override {
    mDialogs.push_back({text, type, mClock ? *mClock : 0});
    mDialogShown = true;
    mLog->push_back("dialog " + std::string(text));
  }
  void DismissDialog() override {
    mDialogShown = false;
    mLog->push_back("DismissDialog");
  }
  bool DialogDisplayed() override { return mDialogShown; }
  void AddView(ViewType viewType) override { mLog->push_back("AddView " + std::to_string(viewType)); }
  void PopView(int count) override {
    mDialogShown = false;
    mLog->push_back("PopView " + std::to_string(count));
  }
  void GetChosenPlaygroundFileName(std::string& name) override { name = mChosenPlayground; }
  int GetSocket() override { return mSocket; }
  int GetLocalPort(bool forClient) override { return forClient ? mClientPort : mHostPort; }
  int GetRemoteServerPort() override { return mRemotePort; }
  void GetIPString(std::string& ip) override { ip = "127.0.0.1"; }
  bool IsRetryPlay() override { return mRetryPlay; }
  GameType GetGameType() override { return mGameType; }
  void GetPlayersNameAndCountryCode(std::string& n1, std::string& c1, std::string& n2,
                                    std::string& c2) override {
    n1 = "PLAYER1";
    c1 = "NL";
    n2 = "PLAYER2";
    c2 = "BE";
  }
  void SetRemoteUserNameCountryCode(const char* name, const char* country) override {
    mLog->push_back("remote user " + std::string(name) + " " + country);
  }

  // When the last dialog of that text appeared.
  uint32_t DialogTime(const std::string& text) const {
    uint32_t at = 0;
    for (const Dialog& d : mDialogs) at = d.text == text ? d.atMs : at;
    return at;
  }
  // The text of the last dialog shown, or "" when none was.
  std::string LastDialog() const { return mDialogs.empty() ? "" : mDialogs.back().text; }
  int DialogCount(const std::string& text) const {
    int count = 0;
    for (const Dialog& d : mDialogs) count += d.text == text ? 1 : 0;
    return count;
  }

  std::vector<std::string>* mLog;
  const uint32_t* mClock = nullptr;
  std::vector<Dialog> mDialogs;
  bool mDialogShown = false;
  std::string mChosenPlayground = "arena";
  int mSocket = -1;
  // The menu's ports without a lobby: the host's, the joiner's own and the one it connects to.
  int mHostPort = 1234, mClientPort = 1235, mRemotePort = 1234;
  bool mRetryPlay = false;
  GameType mGameType = kGameCpuVsCpu;
};

class SetupMatch : public StubMatch {
 public:
  explicit SetupMatch(GameType gameType, PeerLinkFactory linkFactory = nullptr)
      : StubMatch(&mMenu), mMenu(&mLog) {
    mMenu.mGameType = gameType;
    mMenu.mClock = &mNowMs;
    mActionManager = &mQueue;
    mManager = std::make_unique<GameManager>(this, &mMenu, linkFactory);
    mManager->SetTickSource([this] { return mNowMs; });
  }
  ~SetupMatch() override {
    mManager.reset();
    mActionManager = nullptr;
  }

  // Tells the manager the game type, as the menus do right after making the match.
  void Start() { mManager->SetGameType(mMenu.mGameType); }
  // One match frame: the clock moves on, then the manager and the command queue run.
  void Frame() {
    mNowMs += mFrameMs;
    mManager->UpdateActions(mFrameMs / 1000.0f);
    mQueue.Update(mFrameMs / 1000.0f, false);
    if (mSweepFramesLeft > 0) --mSweepFramesLeft;
  }
  SetupState State() const { return mManager->GetSetupState(); }
  bool Linked() { return mManager->IsNetworkedAndConnected(); }
  bool Replaying() const { return mQueue.IsRunningAction(); }
  // Sends a command of the match as the real match does: when linked and not replaying.
  void Tell(ActionType type) {
    if (Linked() && !Replaying()) mManager->GenerateAndSendAction(type);
  }
  void Call(const std::string& what) { mLog.push_back(what); }
  // Log entries that start with the prefix.
  int Count(const std::string& prefix) const {
    int count = 0;
    for (const std::string& entry : mLog) count += entry.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return count;
  }

  // The set-up.
  void InitResultDialogButtonStatus() override { Call("InitResultDialogButtonStatus"); }
  ParsePlaygroundResult ParsePlayground(const std::string& text) override {
    Call("ParsePlayground " + text);
    mSides.clear();
    if (mParseResult == kParseOk) mSides = {kPlayerLocal, kPlayerLocal};
    return mParseResult;
  }
  void AssignPlayerType() override {
    Call("AssignPlayerType");
    if (mSides.size() == 2 && mMenu.mGameType == kGameNetworkServer) mSides = {kPlayerLocal, kPlayerRemote};
  }
  void GetPlayerTypeForRemote(std::vector<uint16_t>& types) override {
    types.clear();
    for (uint16_t side : mSides) {
      uint16_t remote = side;
      if (side == kPlayerLocal) remote = kPlayerRemote;
      if (side == kPlayerRemote) remote = kPlayerLocal;
      types.push_back(remote);
    }
  }
  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& types) override {
    Call("AssignPlayerTypeByRemote " + std::to_string(types.size() > 0 ? types[0] : -1) + "," +
         std::to_string(types.size() > 1 ? types[1] : -1));
    if (mSides.size() != 2 || types.size() != 2) {
      mManager->DestroyGame();
      return;
    }
    mSides = types;
  }
  void ClientPlaygroundLoaded() override {
    Call("ClientPlaygroundLoaded");
    mManager->ClientPlaygroundLoaded();
  }
  void ScrollShowPlayground() override {
    Call("ScrollShowPlayground");
    mTourStartedMs = mNowMs;
    mSweepFramesLeft = mSweepFrames;
  }
  bool IsScrollShowPlayground() override { return mSweepFramesLeft > 0; }
  void InitTreasureManager(uint32_t seed) override {
    mSeed = seed ? seed : mNowMs / 1000u;
    Call("InitTreasureManager " + std::to_string(seed));
    Tell(kActionInitTreasureManager);
  }
  uint32_t GetTreasureRandomSeed() override { return mSeed; }
  void SwitchToNextPlayer() override {
    Call("SwitchToNextPlayer");
    mQueue.ClearActionArray();
    if (mSides.empty()) return;
    mCurrentSide = (mCurrentSide + 1) % static_cast<int>(mSides.size());
    if (mSides[mCurrentSide] != kPlayerRemote) ResetTick();
  }
  void ResetTick() override {
    mQueue.SetCurrentTick(0);
    Tell(kActionResetTick);
  }
  void FinalizeRestoreGame() override { Call("FinalizeRestoreGame"); }
  void ResetForRetry() override {
    Call("ResetForRetry");
    mQueue.ClearActionArray();
    mSides.clear();
    mCurrentSide = -1;
  }
  void RetryCurrentPlayground() override {
    Call("RetryCurrentPlayground");
    bool fromPeer = Replaying();
    mManager->RetryCurrentPlayground();
    if (!fromPeer && Linked()) mManager->GenerateAndSendAction(kActionRetryCurrentPlayground);
  }
  void NetworkGameDisconnected(bool ending) override {
    Call(std::string("NetworkGameDisconnected ") + (ending ? "1" : "0"));
  }

  // The hand-shake rows, forwarded to the match manager.
  uint16_t GetVersion() override { return mVersion; }
  void CheckVersion(uint16_t version) override { mManager->CheckVersion(version); }
  void NotSameVersion(bool localNeedsUpdate) override { mManager->NotSameVersion(localNeedsUpdate); }
  void Refused() override { mManager->Refused(); }
  void ClientReady() override { mManager->ClientReady(); }
  void ServerChooingPlayground() override { mManager->ServerChooingPlayground(); }
  void ServerPlaygroundChosen() override { mManager->ServerPlaygroundChosen(); }
  void ExitGame() override {
    if (Replaying()) {
      mManager->SetExiting();
      mMenu.ShowDialog("Opponent left game", kDialogExitGame, kResultImageNone);
    } else {
      Tell(kActionExitGame);
    }
  }

  // What a sent command reads and a received one does during play.
  bool CurrentCharacterIsStable() override { return mStable; }
  bool IsControlledByLocal() override { return mCurrentSide >= 0 && mSides[mCurrentSide] != kPlayerRemote; }
  void WalkLeft() override { Call("WalkLeft"); }
  void Pause() override { Call("Pause"); }

  std::vector<std::string> mLog;
  SetupMenu mMenu;
  ActionManager mQueue;
  std::unique_ptr<GameManager> mManager;

  uint32_t mNowMs = 10000;
  uint32_t mFrameMs = 1000;
  uint16_t mVersion = 11;
  ParsePlaygroundResult mParseResult = kParseOk;
  std::vector<uint16_t> mSides;
  int mCurrentSide = -1;
  uint32_t mSeed = 0;
  int mSweepFrames = 0;
  int mSweepFramesLeft = 0;
  uint32_t mTourStartedMs = 0;
  bool mStable = true;
};

// Keeps every call the set-up makes on the saved match; installed for the fixture's lifetime.
class RecordingSavedMatch : public SavedMatchRecord {
 public:
  RecordingSavedMatch() { SetSavedMatchRecord(this); }
  ~RecordingSavedMatch() override { SetSavedMatchRecord(nullptr); }

  bool IsRestoringGame() override { return mRestoring; }
  void ResetAll() override { mCalls.push_back("ResetAll"); }
  void RestoreDone() override {
    mRestoring = false;
    mCalls.push_back("RestoreDone");
  }
  void Save() override { mCalls.push_back("Save"); }

  std::string Calls() const {
    std::string text;
    for (const std::string& c : mCalls) text += (text.empty() ? "" : " ") + c;
    return text;
  }

  bool mRestoring = false;
  std::vector<std::string> mCalls;
};
