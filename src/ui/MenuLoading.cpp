/*
 * Prepares and draws the loading screen from data gathered once. Create fetches the shared
 * pictures, the game type and the names, the first Update picks the tip page, and Render stacks
 * background or dimming, names, tip, bar and walker in that order. Update and Render both swap
 * this screen's playback state into the shared walker sprite and put the earlier state back, so
 * other users of the sprite see no change.
 */
#include "ui/MenuLoading.h"

#include "engine/JRandom.h"
#include "engine/JRenderer.h"
#include "ui/HelpPages.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"

bool MenuLoading::mIsRety = false;

namespace {

constexpr float kWalkerX = 400, kWalkerY = 297, kWalkerScale = 0.5f;
constexpr float kLoadingBarX = 265, kLoadingBarY = 283;
constexpr float kVsPictureX[2] = {133, 286}, kVsPictureY[2] = {105, 101};
constexpr float kNameX[2] = {149.5f, 330.5f}, kNamesY = 188;

bool HasBackground(GameType type) { return type >= kGameTrainingGrenade && type <= kGameArcade; }

// The tip of a training: the page of its weapon.
int TrainingTipPage(GameType type) {
  // Indexed by the distance from kGameTrainingGrenade, so a type three above it gives page 10.
  // There is no range check: the caller must have tested for a training first.
  static const int kPages[5] = {6, 5, 8, 10, 14};  // grenade, cannon, gun, prickly ball, banana
  return kPages[type - kGameTrainingGrenade];
}

// The tip of an arcade level; some levels have two, picked at random.
int ArcadeTipPage(int levelIndex) {
  struct Tips {
    int first, second;
  };
  // A pair of equal pages means a single tip and draws no random number. Level 4 holds 9 and 10: a
  // remainder of 51 to 99 gives page 9, one of 0 to 50 gives page 10.
  static const Tips kTips[9] = {{4, 4}, {3, 3}, {7, 7}, {8, 8}, {9, 10}, {14, 11}, {15, 15}, {12, 16}, {17, 13}};
  if (levelIndex < 0 || levelIndex >= 9) return MenuLoading::kDefaultTipPage;
  const Tips& tips = kTips[levelIndex];
  if (tips.first == tips.second) return tips.first;
  return JRand() % 100 > 50 ? tips.first : tips.second;
}

}  // namespace

MenuLoading::MenuLoading(IViewController* controller, const char*) : ViewBase(kViewDialog, controller) {}

bool MenuLoading::Create() {
  ViewBase::Create();
  mFrameCounter = 0;
  ViewServices* services = GetViewServices();
  mWalker = services->GetSprite("P1_WALK");
  // A fresh state makes the walk start over each time the screen is created.
  mWalk = JSprite::PlaybackState();
  mWalk.active = mWalk.animating = true;
  mLoadingBar = services->GetQuad("loading_01.png");
  mVsPicture[0] = services->GetQuad("vs_p1_01.png");
  mVsPicture[1] = services->GetQuad("vs_p2_01.png");
  std::string codes[2];
  if (mController) {
    mGameType = mController->GetGameType();
    mController->GetPlayersNameAndCountryCode(mNames[0], codes[0], mNames[1], codes[1]);
  }
  for (std::string& name : mNames) name = UpperCase(name);
  mBackground = HasBackground(mGameType) ? services->GetQuad("loading_bg_01.png") : nullptr;
  return true;
}

void MenuLoading::Destroy() {
  // Cleared here and not earlier because ShowsTip reads the flag on every Render; clearing it
  // sooner would let the tip appear during a retry.
  mIsRety = false;
  GetViewServices()->ClearTempQuads(32);
  mTip.Load(nullptr);
  ViewBase::Destroy();
}

void MenuLoading::ChooseTipPage() {
  mTipPage = kDefaultTipPage;
  if (IsTrainingGame(mGameType)) {
    mTipPage = TrainingTipPage(mGameType);
  } else if (mGameType == kGameArcade) {
    // Without a controller the index is -1, which ArcadeTipPage answers with the default page.
    mTipPage = ArcadeTipPage(mController ? mController->GetChooseIndex() : -1);
  }
  if (HasBackground(mGameType)) mTip.Load(kHelpPages[mTipPage].image);
}

void MenuLoading::Update(float dt) {
  ViewBase::Update(dt);
  ++mFrameCounter;
  if (mWalker) {
    // The sprite is shared with the match's characters: it plays with this screen's own state.
    JSprite::PlaybackState shared = mWalker->GetPlaybackState();
    mWalker->SetPlaybackState(mWalk);
    mWalker->Update(dt);
    // Restarting a walk that has ended keeps the character moving however long the loading takes.
    if (mWalker->GetAnimationType() == kAnimFrozen || !mWalker->IsAnimating()) mWalker->StartAnimation();
    mWalk = mWalker->GetPlaybackState();
    mWalker->SetPlaybackState(shared);
  }
  // Create sets the counter to 0, so this holds for one update per showing and a random tip does
  // not change between frames.
  if (mFrameCounter == 1) ChooseTipPage();
}

bool MenuLoading::ShowsTip() const { return mGameType <= kGameArcade && !mIsRety; }

void MenuLoading::Render() {
  ViewServices* services = GetViewServices();
  services->Enable2D();
  if (mBackground) {
    services->DrawQuad(mBackground, 0, 0);
  } else {
    DimScreen();
  }
  if (mGameType >= kGameCpuVsCpu) {
    for (int side = 0; side < 2; ++side) {
      services->DrawQuad(mVsPicture[side], kVsPictureX[side], kVsPictureY[side]);
      services->DrawText(mSmallFont, kNameX[side], kNamesY, kFontAlignCenter, mNames[side].c_str());
    }
    services->DrawText(mSmallFont, 240, kNamesY, kFontAlignCenter, "VS");
  }
  JQuad* tip = ShowsTip() ? mTip.Get() : nullptr;
  if (tip) services->DrawQuad(tip, kHelpPages[mTipPage].x, kHelpPages[mTipPage].y);
  services->DrawQuad(mLoadingBar, kLoadingBarX, kLoadingBarY);
  if (mWalker) {
    // Drawn mirrored, without changing the frame for its other users.
    JSprite::PlaybackState shared = mWalker->GetPlaybackState();
    // Unlike Update, drawing does not copy the state back into mWalk, so the walk's pace does not
    // depend on how often it is drawn.
    mWalker->SetPlaybackState(mWalk);
    if (JQuad* frame = mWalker->GetCurrentFrame()) {
      bool flipped = frame->mHFlipped;
      frame->mHFlipped = true;
      services->DrawSprite(mWalker, kWalkerX, kWalkerY, kWalkerScale);
      frame->mHFlipped = flipped;
    }
    mWalker->SetPlaybackState(shared);
  }
}
