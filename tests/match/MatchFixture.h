#pragma once
// A match as the game runs it, headless: a scratch working folder that sees the generated data
// of the run folder (its own profile, saved match and custom playgrounds), a 480 x 320 GL ES
// context with the game's pictures, animations and effects loaded, a menu controller that keeps
// a dialog stack, the real match with its match manager, and a fake clock that moves one frame
// at a time. The heads-up display's texts are recorded as they are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "MatchPictures.h"
#include "match/GameStatePrototype.h"
#include "net/GameManager.h"
#include "net/Stubs.h"
#include "support/GLContext.h"
#include "support/Scratch.h"
#include "ui/RendererViewServices.h"
#include "ui/ViewServices.h"
#include "world/PlaygroundManager.h"

namespace matchtest {

constexpr float kFrame = 1.0f / 60.0f;  // s: turn timers count frames of 60 a second

// The working folder and the drawing of a test: the run folder's data linked into a scratch
// folder, the GL context, the renderer and the game's pictures.
class MatchData {
 public:
  MatchData() : mGL(480, 320) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(BRAK_RUN_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name == "profile" || name == "custom_playground" || name == "gamesave.dat") continue;
      fs::create_symlink(entry.path(), fs::path(mScratch.path()) / name);
    }
    fs::create_directories(fs::path(mScratch.path()) / "profile");
    fs::create_directories(fs::path(mScratch.path()) / "custom_playground");
    if (!mGL.ok()) return;
    JRenderer::GetInstance();
    SetViewServices(&mServices);
    LoadMatchPictures();
  }
  ~MatchData() {
    SetViewServices(nullptr);
    FreeMatchPictures();
    JParticleSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    JRenderer::Destroy();
  }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;

  bool ok() const { return mGL.ok(); }
  const testsupport::ScratchDir& Scratch() const { return mScratch; }

 private:
  testsupport::ScratchDir mScratch;
  testsupport::GLContext mGL;
  RendererViewServices mServices;
};

// The menu state as the match sees it: dialogs pile up on a stack, the top one freezes the
// match; the playground to play and the level index are set by the test.
class MatchMenu : public StubMenu {
 public:
  void ShowDialog(const char* text, DialogType type, ResultDialogImageType image) override {
    // A dialog on top is replaced, as the menu state does.
    if (!mDialogs.empty()) mDialogs.pop_back();
    mDialogs.push_back({text ? text : "", type, image});
    mShown.push_back(text ? text : "");
  }
  void DismissDialog() override {
    if (!mDialogs.empty()) mDialogs.pop_back();
  }
  bool DialogDisplayed() override { return !mDialogs.empty(); }
  void PopView(int count) override {
    for (int i = 0; i < count && !mDialogs.empty(); ++i) mDialogs.pop_back();
  }
  void GetChosenPlaygroundFileName(std::string& name) override { name = mPlayground; }
  GameType GetGameType() override { return mGameType; }
  int GetChooseIndex() override { return mChooseIndex; }
  bool IsRightHand() override { return mRightHand; }
  void SetCharacterCount(int count) override { mCharacterCount = count; }
  bool IsRetryPlay() override { return mRetryPlay; }
  void GetPlayerName(std::string& name) override { name = mPlayerName; }
  void TraingResult(bool won, int fireCount) override { mTrainingResults.push_back({won, fireCount}); }
  void RefreshPlaygroundList() override { ++mListRefreshes; }
  void SetActiveCharacterCount(int count) override { mActiveCharacterCount = count; }
  void SetReplayGame() override { ++mReplays; }
  void SetNextGame() override { ++mNextGames; }

  struct Dialog {
    std::string text;
    DialogType type;
    ResultDialogImageType image = kResultImageNone;
  };
  struct TrainingResult {
    bool won;
    int fireCount;
  };
  std::vector<Dialog> mDialogs;
  std::vector<std::string> mShown;  // every dialog text in order
  std::string mPlayground;
  GameType mGameType = kGame1PVs2P;
  int mChooseIndex = 5;
  bool mRightHand = false;
  int mCharacterCount = -1;
  bool mRetryPlay = false;  // a retried training skips the loading wait
  std::string mPlayerName = "Player";
  std::vector<TrainingResult> mTrainingResults;
  int mListRefreshes = 0;
  int mActiveCharacterCount = -1;
  int mReplays = 0, mNextGames = 0;
};

// The match with its heads-up texts recorded instead of drawn, the effects it plays, and a look
// at it just before and after it takes a saved match's state back.
class RecordingMatch : public GameStatePrototype {
 public:
  using GameStatePrototype::GameStatePrototype;
  struct Effect {
    EffectAnimType type;
    float x, y;  // pixels
  };
  std::vector<HudText> mTexts;
  std::vector<Effect> mEffects;
  std::function<void()> mBeforeRestore, mAfterRestore;

  void FinalizeRestoreGame() override {
    if (mBeforeRestore) mBeforeRestore();
    GameStatePrototype::FinalizeRestoreGame();
    if (mAfterRestore) mAfterRestore();
  }

  void PlayEffectAnim(EffectAnimType type, float x, float y) override {
    mEffects.push_back({type, x, y});
    GameStatePrototype::PlayEffectAnim(type, x, y);
  }

  // The texts drawn with the font, in order.
  std::vector<HudText> TextsIn(HudFont font) const {
    std::vector<HudText> found;
    for (const HudText& text : mTexts)
      if (text.font == font) found.push_back(text);
    return found;
  }

 protected:
  void DrawHudText(const HudText& text) override { mTexts.push_back(text); }
};

// A match of the game type on the named playground, started as the menu state starts it (a
// retried training without the loading wait), on a fake clock of 60 frames a second; a network
// match gets its link from the factory given, else the game's own. The menu and the match may
// be the test's own kinds.
template <class MenuType, class MatchType>
class BasicMatchRun {
 public:
  BasicMatchRun(GameType gameType, const std::string& playground, int chooseIndex = 5, bool retry = false,
                PeerLinkFactory links = nullptr) {
    mMenu.mGameType = gameType;
    mMenu.mPlayground = playground;
    mMenu.mChooseIndex = chooseIndex;
    mMenu.mRetryPlay = retry;
    mMatch = std::make_unique<MatchType>(&mMenu, gameType);
    if (links) mMatch->SetPeerLinkFactory(std::move(links));
    mMatch->SetTickSource([this] { return mNowMs; });
    // The menu state covers a new match with an empty dialog until its loading dialog comes.
    mMenu.ShowDialog("", kDialogMessage, kResultImageNone);
    mMatch->Create();
  }
  ~BasicMatchRun() { DropMatch(); }

  MatchType& Match() { return *mMatch; }
  bool HasMatch() const { return mMatch != nullptr; }
  // The match is removed from the stack: destroyed and deleted at once.
  void DropMatch() {
    if (!mMatch) return;
    mMatch->Destroy();
    mMatch.reset();
  }
  MenuType& Menu() { return mMenu; }
  SetupState State() const { return mMatch->GetGameManager()->GetSetupState(); }

  // One frame of dt seconds: the clock moves on, the match updates and draws.
  void Frame(float dt = kFrame, bool draw = false) {
    mNowMs += static_cast<uint32_t>(dt * 1000.0f + 0.5f);
    mMatch->Update(dt);
    if (draw) mMatch->Render();
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Frames until the set-up state is reached (or the limit); true when it was.
  bool RunUntil(SetupState state, int limit = 60 * 120) {
    for (int i = 0; i < limit && State() != state; ++i) Frame();
    return State() == state;
  }
  bool Start() { return RunUntil(kSetupPlaying); }
  // Frames until the side plays (or the limit); the number of frames it took, -1 when it did not.
  int FramesUntilSide(int side, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (mMatch->GetCurrentPlayerIndex() == side) return i;
      Frame();
    }
    return mMatch->GetCurrentPlayerIndex() == side ? limit : -1;
  }

  uint32_t mNowMs = 1000000;

 private:
  MenuType mMenu;
  std::unique_ptr<MatchType> mMatch;
};

using MatchRun = BasicMatchRun<MatchMenu, RecordingMatch>;

}  // namespace matchtest
