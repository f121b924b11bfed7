/*
 * Shows three kinds of picture screen and answers their buttons. The help view keeps a page index
 * and reloads the picture and arrows at each turn, while the win view loads one picture and starts
 * the menu music. The other-games view puts its loading off: Show sets a countdown, Update runs it
 * down and then starts the tune and loads the picture, and Render dims the screen until that is
 * done. All three views leave MouseMove empty, which keeps the base's move handling out.
 */
#include "menus/MenuPages.h"

#include "ui/HelpPages.h"
#include "ui/IViewController.h"
#include "ui/ViewServices.h"

namespace {

constexpr int kPictureCacheRoom = 5;
constexpr int kViewCacheRoom = 32;
constexpr int kWaitFrames = 2;

struct OtherGame {
  int tune;
  const char* picture;
  StoreLink full, lite;
};
// Indexed by MenuMoreGames::Game, so the order must match: entry 0 is kGumbletwirl, entry 1 is
// kPellamor.
const OtherGame kOtherGames[2] = {
    {7, "moregames_gumtw_01.png", kStoreFullGumbletwirl, kStoreLiteGumbletwirl},
    {8, "moregames_pellamor_01.png", kStoreFullPellamor, kStoreLitePellamor},
};

// A whole picture drawn pixel for pixel.
void DrawPicture(JQuad* picture, float x, float y) {
  if (!picture) return;
  ViewServices* services = GetViewServices();
  // The filter setting outlives this draw, so linear filtering is turned back on for whatever is
  // drawn next.
  services->SetFilterLinear(false);
  services->DrawQuad(picture, x, y);
  services->SetFilterLinear(true);
}

}  // namespace

// ---- Help ----

MenuHelpView::MenuHelpView(IViewController* controller) : ViewBase(kViewHelp, controller) {}

bool MenuHelpView::Create() {
  ViewBase::Create();
  mPage = 0;
  LoadPage();
  mBackground = GetViewServices()->GetQuad("BG_helpCreditScore.png");
  return true;
}

// mPage indexes kHelpPages unchecked, so callers must keep it from 0 to kHelpPageCount - 1. Page 0
// disables the left arrow and the last page the right one.
void MenuHelpView::LoadPage() {
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kPictureCacheRoom);
  mPageImage.Load(kHelpPages[mPage].image);
  EnableMenuItem(kItemPageLeft, mPage > 0);
  EnableMenuItem(kItemPageRight, mPage < kHelpPageCount - 1);
}

void MenuHelpView::Render() {
  ViewServices* services = GetViewServices();
  services->Enable2D();
  services->DrawQuad(mBackground, 0, 0);
  DrawPicture(mPageImage.Get(), kHelpPages[mPage].x, kHelpPages[mPage].y);
  ViewBase::Render();
}

void MenuHelpView::MouseMove(float, float) {}

ViewItem* MenuHelpView::GetClickingButton(float x, float y) {
  // The page arrows are tried first, so they win where their enlarged areas overlap another item.
  ViewItem* page = HitEnlargedPageButton({kItemPageLeft, kItemPageRight}, x, y);
  return page ? page : ViewBase::GetClickingButton(x, y);
}

HandleResultType MenuHelpView::HandleButtonClick(ButtonCommand command) {
  switch (command) {
    case kBtnPageLeft:
      if (mPage > 0) {
        --mPage;
        LoadPage();
      }
      // At the first page the command still counts as handled, but nothing is reloaded.
      return kHandleHandled;
    case kBtnPageRight:
      if (mPage < kHelpPageCount - 1) {
        ++mPage;
        LoadPage();
      }
      return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

// ---- Win ----

namespace {
constexpr const char* kWinPicture = "end_game.png";
}  // namespace

MenuWinView::MenuWinView(IViewController* controller) : ViewBase(kViewWin, controller) {}

bool MenuWinView::Create() {
  ViewBase::Create();
  mPicture.Load(kWinPicture);
  GetViewServices()->PlayMusic(kMusicMenu, true);
  return true;
}

void MenuWinView::Render() {
  ViewBase::Render();
  if (JQuad* picture = mPicture.Get()) GetViewServices()->DrawQuad(picture, 0, 0);
}

void MenuWinView::MouseMove(float, float) {}

// ---- More games ----

MenuMoreGames::MenuMoreGames(IViewController* controller) : ViewBase(kViewMoreGames, controller) {}

bool MenuMoreGames::Create() {
  ViewBase::Create();
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kPictureCacheRoom);
  mPicture.Load(nullptr);
  mWaitingIcon = services->GetQuad("brakmolen_playscreen_time_icon.png");
  Show(kPellamor);
  return true;
}

void MenuMoreGames::Destroy() {
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kViewCacheRoom);
  mPicture.Load(nullptr);
  ViewBase::Destroy();
  // The game pages start tunes of their own, so the menu music is started again on leaving.
  services->PlayMusic(kMusicMenu, true);
}

// Only notes the choice; Update does the loading. A call during a wait starts the count again, and
// the earlier choice is never loaded.
void MenuMoreGames::Show(int game) {
  mGame = game;
  mCountdown = kWaitFrames;
}

void MenuMoreGames::Update(float dt) {
  ViewBase::Update(dt);
  // From 2, the first update leaves 1 and the second reaches 0 and loads once. At 0 the first test
  // fails, so later updates load nothing. The wait gives Render a chance to draw the icon before
  // the load.
  if (mCountdown > 0 && --mCountdown == 0) {
    GetViewServices()->PlayMusic(kOtherGames[mGame].tune, true);
    mPicture.Load(kOtherGames[mGame].picture);
  }
}

void MenuMoreGames::Render() {
  ViewServices* services = GetViewServices();
  services->Enable2D();
  DrawPicture(mPicture.Get(), 0, 0);
  // The previous picture stays beneath the dimming, and the base's items are not drawn until the
  // wait ends.
  if (mCountdown > 0) {
    DimScreen();
    DrawWaitingIcon(mWaitingIcon);
    return;
  }
  ViewBase::Render();
}

void MenuMoreGames::MouseMove(float, float) {}

HandleResultType MenuMoreGames::HandleButtonClick(ButtonCommand command) {
  switch (command) {
    case kBtnMoregamesGame0: Show(kGumbletwirl); return kHandleHandled;
    case kBtnMoregamesGame1: Show(kPellamor); return kHandleHandled;
    case kBtnMoregamesFull: OpenStoreLink(kOtherGames[mGame].full); return kHandleHandled;
    case kBtnMoregamesLite: OpenStoreLink(kOtherGames[mGame].lite); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}
