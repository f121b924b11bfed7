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
const OtherGame kOtherGames[2] = {
    {7, "moregames_gumtw_01.png", kStoreFullGumbletwirl, kStoreLiteGumbletwirl},
    {8, "moregames_pellamor_01.png", kStoreFullPellamor, kStoreLitePellamor},
};

// A whole picture drawn pixel for pixel.
void DrawPicture(JQuad* picture, float x, float y) {
  if (!picture) return;
  ViewServices* services = GetViewServices();
  services->SetFilterLinear(false);
  services->DrawQuad(picture, x, y);
  services->SetFilterLinear(true);
}

// The cached picture again when the cache was emptied since it was fetched.
void RefetchIfCleared(JQuad*& picture, unsigned& generation, const char* file) {
  ViewServices* services = GetViewServices();
  if (generation == services->TempQuadGeneration()) return;
  picture = services->CreateTempQuad(file, nullptr);
  generation = services->TempQuadGeneration();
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

void MenuHelpView::LoadPage() {
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kPictureCacheRoom);
  mPageImage = services->CreateTempQuad(kHelpPages[mPage].image, nullptr);
  mPageGeneration = services->TempQuadGeneration();
  EnableMenuItem(kItemPageLeft, mPage > 0);
  EnableMenuItem(kItemPageRight, mPage < kHelpPageCount - 1);
}

void MenuHelpView::Update(float dt) {
  ViewBase::Update(dt);
  RefetchIfCleared(mPageImage, mPageGeneration, kHelpPages[mPage].image);
}

void MenuHelpView::Render() {
  ViewServices* services = GetViewServices();
  services->Enable2D();
  services->DrawQuad(mBackground, 0, 0);
  DrawPicture(mPageImage, kHelpPages[mPage].x, kHelpPages[mPage].y);
  ViewBase::Render();
}

void MenuHelpView::MouseMove(float, float) {}

ViewItem* MenuHelpView::GetClickingButton(float x, float y) {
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
  ViewServices* services = GetViewServices();
  mPicture = services->CreateTempQuad(kWinPicture, nullptr);
  mPictureGeneration = services->TempQuadGeneration();
  services->PlayMusic(kMusicMenu, true);
  return true;
}

void MenuWinView::Update(float dt) {
  ViewBase::Update(dt);
  RefetchIfCleared(mPicture, mPictureGeneration, kWinPicture);
}

void MenuWinView::Render() {
  ViewBase::Render();
  if (mPicture) GetViewServices()->DrawQuad(mPicture, 0, 0);
}

void MenuWinView::MouseMove(float, float) {}

// ---- More games ----

MenuMoreGames::MenuMoreGames(IViewController* controller) : ViewBase(kViewMoreGames, controller) {}

bool MenuMoreGames::Create() {
  ViewBase::Create();
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kPictureCacheRoom);
  mPicture = nullptr;
  mWaitingIcon = services->GetQuad("brakmolen_playscreen_time_icon.png");
  Show(kPellamor);
  return true;
}

void MenuMoreGames::Destroy() {
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kViewCacheRoom);
  mPicture = nullptr;
  ViewBase::Destroy();
  services->PlayMusic(kMusicMenu, true);
}

void MenuMoreGames::Show(int game) {
  mGame = game;
  mCountdown = kWaitFrames;
}

void MenuMoreGames::LoadPicture() {
  ViewServices* services = GetViewServices();
  mPicture = services->CreateTempQuad(kOtherGames[mGame].picture, nullptr);
  mPictureGeneration = services->TempQuadGeneration();
}

void MenuMoreGames::Update(float dt) {
  ViewBase::Update(dt);
  if (mCountdown > 0) {
    if (--mCountdown == 0) {
      GetViewServices()->PlayMusic(kOtherGames[mGame].tune, true);
      LoadPicture();
    }
  } else {
    RefetchIfCleared(mPicture, mPictureGeneration, kOtherGames[mGame].picture);
  }
}

void MenuMoreGames::Render() {
  ViewServices* services = GetViewServices();
  services->Enable2D();
  DrawPicture(mPicture, 0, 0);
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
