/*
 * Runs the settings screen: a draggable volume bar and three pairs of on/off menu items. Create
 * builds the bar and looks up its pictures, and Render and the touch methods pass the bar over
 * while it does not exist. A touch goes to the bar first, which then stays in mDragged until
 * release; other presses and releases fall through to ViewBase. A button command writes one
 * setting, then ShowSwitches reads all three back, so the visible items follow the stored state.
 * Bar changes reach the controller through HandleScrollBarChanged.
 */
#include "menus/MenuOption.h"

#include "app/Profile.h"
#include "engine/JRenderer.h"
#include "ui/IViewController.h"
#include "ui/ViewServices.h"
#include "ui/Widgets.h"

namespace {

constexpr float kBarX = 127, kBarY = 115;
constexpr float kFillX = 127, kFillY = 113;
constexpr float kFrameX = 124, kFrameY = 110;
constexpr float kVolumeMax = 100;
constexpr const char* kButtonPowerKey = "UseButtonPower";

// Starts from 1, so a lookup that leaves the value alone reads as on; a stored number other than 1
// reads as off.
bool ButtonPowerIsOn() {
  int value = 1;
  Profile::Instance()->GetProperty(kButtonPowerKey, value, 1);
  return value == 1;
}

}  // namespace

MenuOption::MenuOption(IViewController* controller) : ViewBase(kViewOption, controller) {}

MenuOption::~MenuOption() {}

bool MenuOption::Create() {
  ViewBase::Create();
  ViewServices* services = GetViewServices();
  mVolumeBar.reset(new ScrollBar(this, kScrollbarSoundVolume));
  mVolumeBar->SetQuad(services->GetQuad("volume_scrollbar.png"), kBarX, kBarY);
  mVolumeBar->SetScope(kScrollBarHorizontal, 0, kVolumeMax, 1);
  mVolumeBar->SetValue(mController ? mController->GetSoundVolumn() : 0);
  mFill = services->GetQuad("volume_colour.png");
  mFrame = services->GetQuad("volume_bar.png");
  mDragged = nullptr;
  ShowSwitches();
  return true;
}

// The bar was built with a pointer to this view, so it goes before the base is torn down. mDragged
// points at the same bar and is cleared with it, or a later move would reach freed memory.
void MenuOption::Destroy() {
  Profile::Instance()->SaveProfile();
  mVolumeBar.reset();
  mDragged = nullptr;
  ViewBase::Destroy();
}

void MenuOption::ShowSwitches() {
  ViewServices* services = GetViewServices();
  struct Switch {
    int onItem, offItem;
    bool on;
  } switches[] = {
      {kItemPowerOn, kItemPowerOff, ButtonPowerIsOn()},
      {kItemSoundOn, kItemSoundOff, services->IsSoundOn()},
      {kItemMusicOn, kItemMusicOff, services->IsMusicOn()},
  };
  // Both items are set from one flag, so a pair never shows both or neither: with sound off, item
  // 9 is enabled and item 10 is not.
  for (const Switch& s : switches) {
    EnableMenuItem(s.onItem, s.on);
    EnableMenuItem(s.offItem, !s.on);
  }
}

void MenuOption::Render() {
  ViewBase::Render();
  if (!mVolumeBar) return;
  ViewServices* services = GetViewServices();
  mVolumeBar->Render(nullptr);
  if (mFill) {
    // The fill shows as much of its picture as the volume is of its most.
    float x = mFill->mX, y = mFill->mY, width = mFill->mWidth, height = mFill->mHeight;
    // At volume 25 a picture 200 wide is cut to 200 * 25 / 100 = 50. The full rectangle is put
    // back after the draw, otherwise the next frame would cut the 50 again.
    mFill->SetTextureRect(x, y, width * mVolumeBar->GetValue() / kVolumeMax, height);
    services->DrawQuad(mFill, kFillX, kFillY);
    services->Flush();
    mFill->SetTextureRect(x, y, width, height);
  }
  services->DrawQuad(mFrame, kFrameX, kFrameY);
}

void MenuOption::MouseDown(float x, float y) {
  if (mVolumeBar && mVolumeBar->MouseDown(mCurrentTouch) == kHandleHandled) {
    mDragged = mVolumeBar.get();
    return;
  }
  ViewBase::MouseDown(x, y);
}

void MenuOption::MouseMove(float x, float y) {
  // A finger that went down elsewhere and slides onto the bar picks it up too. From then on the
  // bar gets the moves even outside its bounds.
  if (!mDragged && mVolumeBar && mVolumeBar->Contains(x, y)) mDragged = mVolumeBar.get();
  if (mDragged) mDragged->MouseMove(mCurrentTouch);
}

void MenuOption::MouseUp(float x, float y) {
  if (mDragged) {
    mDragged->MouseUp(mCurrentTouch);
    mDragged = nullptr;
    // The base does not see this release, so an item pressed before the finger slid onto the bar
    // is forgotten here.
    mPressedItem = nullptr;
    return;
  }
  ViewBase::MouseUp(x, y);
}

HandleResultType MenuOption::HandleScrollBarChanged(ButtonCommand command, float value) {
  if (!mController) return kHandleNotHandled;
  switch (command) {
    case kScrollbarMusicVolume: mController->SetMusicVolumn(value); return kHandleHandled;
    case kScrollbarSoundVolume: mController->SetSoundVolumn(value); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

HandleResultType MenuOption::HandleButtonClick(ButtonCommand command) {
  ViewServices* services = GetViewServices();
  switch (command) {
    case kBtnPowerButtonOn:
    case kBtnPowerButtonOff:
      Profile::Instance()->SetProperty(kButtonPowerKey, command == kBtnPowerButtonOn ? 1 : 0);
      break;
    case kBtnSoundOn:
    case kBtnSoundOff: services->SetSoundOn(command == kBtnSoundOn); break;
    case kBtnMusicOn:
    case kBtnMusicOff: services->SetMusicOn(command == kBtnMusicOn); break;
    default: return kHandleNotHandled;
  }
  ShowSwitches();
  return kHandleHandled;
}
