/*
 * Shows the playgrounds of one game type as pictures and keeps track of the page, the selection
 * and the locked levels. Create reads the list, restores the saved page and selects a level on it;
 * the page buttons and Reset move the page and then run AutoSelect, so the controller's choice
 * follows what is on screen. Training and battle pictures come from a cache that other code can
 * empty, so Update compares its generation with the remembered one and loads again after a change,
 * while Render draws a waiting screen.
 */
#include "menus/MenuChoosePlaygroundByThumbnail.h"

#include <cstdio>

#include "app/FileManager.h"
#include "app/PlaygroundNameConverter.h"
#include "app/Profile.h"
#include "engine/JRenderer.h"
#include "menus/PlaygroundLists.h"
#include "menus/SkillLevels.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"

namespace {

constexpr int kLastTitleItem = 14;
constexpr int kOuterLeft = 15, kOuterRight = 16, kInnerLeft = 17, kInnerRight = 18;
// The touch areas lie around these centres, 104 wide: slot 0 spans x from 62 to 166, slot 1 from
// 190 to 294 and slot 2 from 317 to 421, so no touch falls in two slots.
constexpr float kSlotCentreX[3] = {114, 242, 369};
constexpr float kSlotCentreY = 160.5f;
constexpr float kOneSlotCentreX = 242;
constexpr float kLabelBelowSmall = 54, kLabelBelowLarge = 71;
// Distances from the slot's centre to the medal's drawing position: in slot 0 that is 114 - 54 =
// 60 and 160.5 - 49.5 = 111, just outside the touch area's corner at 62, 114.
constexpr float kMedalLeft = 54, kMedalUp = 49.5f;
constexpr float kTitleY = 76, kTitleIconY = 67, kTitleGap = 8;
// The small font's glyphs already overlap their outlines; any tighter and letters merge (the I
// of PRICKLY vanished at -2).
constexpr float kTitleTracking = 0;
// Update counts this down: the first call reaches 1, the second reaches 0 and loads. That leaves
// room for a frame with the waiting screen before the loading holds things up.
constexpr int kPreloadFrames = 2;
constexpr float kLockVeil[4] = {0.05f, 0.08f, 0.15f, 0.55f};  // the colour of the lock mask
constexpr int kThumbnailCacheRoom = 64;

struct TrainingLook {
  const char* title;
  const char* icon;
};
// Indexed by the distance from kGameTrainingGrenade, so the rows must keep the enum's order.
// kTrainings in ThumbnailFile depends on the same order.
const TrainingLook kTrainingLooks[5] = {
    {"GRENADE", "brakmolen_playscreen_bullet_weaponboxgrenade.png"},
    {"EGG LAUNCHER", "brakmolen_playscreen_bullet_weaponboxcannon.png"},
    {"HANDGUN", "brakmolen_playscreen_bullet_weaponboxgun.png"},
    {"PRICKLY BALL", "brakmolen_playscreen_bullet_weaponboxpricklyball.png"},
    {"BANANERANG", "brakmolen_playscreen_bullet_weaponboxbanana.png"},
};
// RenderSlot takes the skill level as the index of a medal, so this order must match the skill
// values.
const char* const kMedalNames[3] = {"lv_master_01.png", "lv_amateur_01.png", "lv_novice_01.png"};

std::string PageKey(GameType gameType) { return "CurrentPageOfGameType_" + std::to_string(gameType); }

}  // namespace

MenuChoosePlaygroundByThumbnail::MenuChoosePlaygroundByThumbnail(ViewType viewType, IViewController* controller)
    : ViewBase(viewType, controller) {}

bool MenuChoosePlaygroundByThumbnail::Create() {
  ViewBase::Create();
  mGameType = mController ? mController->GetGameType() : kGameCpuVsCpu;
  mThreePerPage = mGameType <= kGameTrainingBanana || mGameType == kGameNetworkClient || mGameType == kGameWifiClient;
  // ShowTitle picks the page buttons by mThreePerPage, so the game type and the layout have to be
  // settled before it runs.
  ShowTitle();
  ViewServices* services = GetViewServices();
  mLockMask = services->GetQuad("lock_mask.png");
  mLockIcon = services->GetQuad("icon_lock.png");
  mPlaceholder = services->GetQuad(mThreePerPage ? "no_thumbnail.png" : "no_thumbnail_large.png");
  mFocus = services->GetQuad("thumbnail_in_focus.png");
  for (int i = 0; i < 3; ++i) mMedals[i] = services->GetQuad(kMedalNames[i]);
  mWaitingIcon = services->GetQuad("brakmolen_playscreen_time_icon.png");

  int mask = ThumbnailChooserMask(mGameType);
  if (mask) FileManager::GetPlaygroundList(mPlaygrounds, mask);
  mCount = static_cast<int>(mPlaygrounds.size());
  mPerPage = mThreePerPage ? 3 : 1;
  mSelected = -1;
  UpdateUnlocked();
  int page = 0;
  Profile::Instance()->GetProperty(PageKey(mGameType), page, 0);
  // A saved page may lie beyond a list that has since become shorter, and then the first page is
  // shown. GetPageCount needs mCount and mPerPage, which is why both are set above.
  mPage = page >= 0 && page < GetPageCount() ? page : 0;
  AutoSelect();
  ShowPageButtons();
  StartPreload();
  return true;
}

void MenuChoosePlaygroundByThumbnail::ShowTitle() {
  for (int i = 0; i <= kLastTitleItem; ++i) EnableMenuItem(i, false);
  EnableMenuItem(0, true);
  EnableMenuItem(1, true);
  mTitle.clear();
  mWeaponIcon = nullptr;
  if (IsTrainingGame(mGameType)) {
    EnableMenuItem(2, true);
    const TrainingLook& look = kTrainingLooks[mGameType - kGameTrainingGrenade];
    mTitle = look.title;
    mWeaponIcon = GetViewServices()->GetQuad(look.icon);
  }
  switch (mGameType) {
    case kGameArcade:
      EnableMenuItem(4, true);
      EnableMenuItem(14, true);
      break;
    case kGame1PVsCpu: EnableMenuItem(5, true); break;
    case kGame1PVs2P: EnableMenuItem(6, true); break;
    default: break;
  }
  if (mGameType >= kGameCpuVsCpu && mGameType != kGameNetworkClient && mGameType != kGameWifiClient) {
    EnableMenuItem(8, true);
  }
  // Only one pair of page buttons serves a layout. The other pair is switched off below, since
  // ShowPageButtons touches only the pair in use.
  mLeftButton = mThreePerPage ? kOuterLeft : kInnerLeft;
  mRightButton = mThreePerPage ? kOuterRight : kInnerRight;
  EnableMenuItem(mThreePerPage ? kInnerLeft : kOuterLeft, false);
  EnableMenuItem(mThreePerPage ? kInnerRight : kOuterRight, false);
}

void MenuChoosePlaygroundByThumbnail::ShowPageButtons() {
  EnableMenuItem(mLeftButton, mPage > 0);
  EnableMenuItem(mRightButton, (mPage + 1) * mPerPage < mCount);
}

// Rounds up: 7 levels at three a page give (7 + 2) / 3 = 3 pages. An empty list gives 0 pages,
// while mPage still stays at 0.
int MenuChoosePlaygroundByThumbnail::GetPageCount() const { return (mCount + mPerPage - 1) / mPerPage; }

void MenuChoosePlaygroundByThumbnail::ChooseNone() {
  mSelected = -1;
  if (mController) mController->PlaygroundFileChosen(-1, std::string());
}

void MenuChoosePlaygroundByThumbnail::UpdateUnlocked() {
  // The highest open index is one past the controller's figure: 4 opens indices 0 to 5, and -1
  // opens just the first level, as does having no controller.
  mUnlockedIndex = mController ? mController->GetUnlockedIndex(mGameType) + 1 : 0;
  if (mSelected > mUnlockedIndex) ChooseNone();
}

// Keeps a selection that is already on the page and otherwise takes the page's first level: at
// three a page, page 2 covers 6 to 8, so 7 stays and 3 becomes 6. If that level is locked or past
// the end of the list, nothing is selected. The controller is told in either case.
void MenuChoosePlaygroundByThumbnail::AutoSelect() {
  int first = mPage * mPerPage;
  if (mSelected < first || mSelected >= first + mPerPage) mSelected = first;
  if (mSelected <= mUnlockedIndex && mSelected < mCount) {
    if (mController) mController->PlaygroundFileChosen(mSelected, mPlaygrounds[mSelected]);
  } else {
    ChooseNone();
  }
}

void MenuChoosePlaygroundByThumbnail::SavePage() {
  Profile* profile = Profile::Instance();
  profile->SetProperty(PageKey(mGameType), mPage);
  profile->SaveProfile();
}

void MenuChoosePlaygroundByThumbnail::StartPreload() {
  ViewServices* services = GetViewServices();
  services->ClearTempQuads(kThumbnailCacheRoom);
  // Read after the clearing, so that a generation change made by the clearing itself is not taken
  // for a loss at the next Update, which would restart the preload again and again.
  mThumbnailGeneration = services->TempQuadGeneration();
  mThumbnails.assign(mCount, nullptr);
  mPreloadCountdown = kPreloadFrames;
}

void MenuChoosePlaygroundByThumbnail::ThumbnailFile(GameType gameType, int index, const std::string& playground,
                                                    std::string& file, std::string& folder) {
  struct Pattern {
    const char* file;
    const char* folder;
  };
  static const Pattern kTrainings[5] = {
      {"training_grenade_%03d.png", "thumbnail_grenade"},
      {"training_cannon_%03d.png", "thumbnail_cannon"},
      {"training_gun_%03d.png", "thumbnail_gun"},
      {"training_ball_%03d.png", "thumbnail_training_ball"},
      {"training_banana_%03d.png", "thumbnail_training_banana"},
  };
  Pattern pattern = {nullptr, nullptr};
  if (IsTrainingGame(gameType)) {
    pattern = kTrainings[gameType - kGameTrainingGrenade];
  } else if (gameType == kGameArcade) {
    pattern = {"arcade_level%02d.png", "thumbnail_arcade"};
  } else if (gameType == kGame1PVsCpu) {
    pattern = {"1PvsCPU_map%03d.png", "thumbnail_1player"};
  } else if (gameType == kGame1PVs2P) {
    pattern = {"map%03d.png", "thumbnail_2player"};
  } else if (IsNetworkGame(gameType)) {
    pattern = {"map%03d.png", "thumbnail_internet"};
  }
  if (!pattern.file) {
    file = playground + ".png";
    folder.clear();
    return;
  }
  char name[64];
  // File names count levels from 1: arcade index 0 gives arcade_level01.png and index 9 gives
  // arcade_level10.png.
  std::snprintf(name, sizeof(name), pattern.file, index + 1);
  file = name;
  folder = pattern.folder;
}

void MenuChoosePlaygroundByThumbnail::LoadThumbnails() {
  ViewServices* services = GetViewServices();
  mThumbnails.assign(mCount, nullptr);
  for (int i = 0; i < mCount; ++i) {
    std::string file, folder;
    ThumbnailFile(mGameType, i, mPlaygrounds[i], file, folder);
    mThumbnails[i] = folder.empty() ? services->GetQuad(file.c_str())
                                    : services->CreateTempQuad(file.c_str(), folder.c_str());
  }
}

void MenuChoosePlaygroundByThumbnail::Update(float dt) {
  ViewServices* services = GetViewServices();
  // Whatever emptied the picture cache meanwhile (a match, a dialog) took the thumbnails along,
  // or left too little room for them.
  if (services->TempQuadGeneration() != mThumbnailGeneration) StartPreload();
  // The countdown is lowered before mCount is looked at, so an empty list leaves the waiting
  // screen too and only the loading is skipped.
  if (mPreloadCountdown > 0 && --mPreloadCountdown == 0 && mCount > 0) LoadThumbnails();
  ShowPageButtons();
  ViewBase::Update(dt);
  if ((mGameType == kGameWifiServer || mGameType == kGameWifiClient) && mController) mController->PopView(1);
}

void MenuChoosePlaygroundByThumbnail::SlotCentre(int slot, float& x, float& y) const {
  x = mThreePerPage ? kSlotCentreX[slot] : kOneSlotCentreX;
  y = kSlotCentreY;
}

void MenuChoosePlaygroundByThumbnail::RenderSlot(int slot, int index) {
  ViewServices* services = GetViewServices();
  float cx, cy;
  SlotCentre(slot, cx, cy);
  if (mThreePerPage && index == mSelected) services->DrawQuadCentred(mFocus, cx, cy);
  JQuad* thumbnail = index < static_cast<int>(mThumbnails.size()) ? mThumbnails[index] : nullptr;
  if (!thumbnail) thumbnail = mPlaceholder;
  services->DrawQuadCentred(thumbnail, cx, cy);
  bool training = IsTrainingGame(mGameType);
  if (training && mController) {
    int least = mController->GetLeaseFireCount(index);
    int skill = least > 0 ? GetArcadeSkillLevel(mGameType, index, least) : kSkillNone;
    if (skill != kSkillNone) services->DrawQuad(mMedals[skill], cx - kMedalLeft, cy - kMedalUp);
  }
  if (IsLocked(index)) {
    if (mThreePerPage || !thumbnail) {
      services->DrawQuadCentred(mLockMask, cx, cy);
    } else {
      // The mask is cut for the small slots: a large picture is veiled whole in its colour.
      int w = static_cast<int>(thumbnail->mWidth), h = static_cast<int>(thumbnail->mHeight);
      // Worked in whole pixels: a picture of 200 by 150 centred on 242, 160.5 is veiled from 142,
      // 85, because 160.5 is cut to 160.
      services->FillRect(static_cast<int>(cx) - w / 2, static_cast<int>(cy) - h / 2, w, h, kLockVeil[0], kLockVeil[1],
                         kLockVeil[2], kLockVeil[3]);
    }
    services->DrawQuadCentred(mLockIcon, cx, cy);
  }
  std::string label;
  if (training) {
    label = "LV." + std::to_string(index + 1);
  } else {
    PlaygroundNameConverter::Instance()->GetPlaygroundName(mPlaygrounds[index], label);
    label = UpperCase(label);
  }
  float below = mThreePerPage ? kLabelBelowSmall : kLabelBelowLarge;
  services->DrawText(mSmallFont, cx, cy + below, kFontAlignCenter, label.c_str());
}

void MenuChoosePlaygroundByThumbnail::RenderTitle() {
  if (mTitle.empty()) return;
  ViewServices* services = GetViewServices();
  services->SetFontTracking(mSmallFont, kTitleTracking);
  float titleWidth = services->GetTextWidth(mSmallFont, mTitle.c_str());
  float iconWidth = mWeaponIcon ? mWeaponIcon->mWidth : 0.0f;
  // Text and icon are centred as one block: on a screen 480 wide, a text of 100 and an icon of 32
  // start at (480 - 140) / 2 = 170, with the icon at 170 + 100 + 8 = 278.
  float x = (JRenderer::mScreenWidth - (titleWidth + iconWidth + kTitleGap)) / 2;
  services->DrawText(mSmallFont, x, kTitleY, kFontAlignLeft, mTitle.c_str());
  services->SetFontTracking(mSmallFont, 0);
  if (mWeaponIcon) {
    // Placed by its corner, whatever hot spot the match gives the shared picture.
    services->DrawQuadCentred(mWeaponIcon, x + titleWidth + kTitleGap + mWeaponIcon->mWidth / 2,
                              kTitleIconY + mWeaponIcon->mHeight / 2);
  }
}

void MenuChoosePlaygroundByThumbnail::Render() {
  ViewBase::Render();
  ViewServices* services = GetViewServices();
  // The generation is tested here as well, because the cache may have been emptied since the last
  // Update, and mThumbnails would then point to pictures that are gone.
  bool waiting = mPreloadCountdown > 0 || services->TempQuadGeneration() != mThumbnailGeneration;
  if (waiting) {
    DimScreen();
    DrawWaitingIcon(mWaitingIcon);
    return;
  }
  services->SetFilterLinear(false);
  for (int slot = 0; slot < mPerPage; ++slot) {
    int index = mPage * mPerPage + slot;
    if (index < mCount) RenderSlot(slot, index);
  }
  RenderTitle();
  services->SetFilterLinear(true);
}

void MenuChoosePlaygroundByThumbnail::MouseDown(float x, float y) {
  ViewBase::MouseDown(x, y);
  // A press that the base view gave to a menu item goes no further. With one large picture a page
  // there is nothing to pick, since AutoSelect has already chosen it.
  if (mPressedItem || !mThreePerPage) return;
  for (int slot = 0; slot < 3; ++slot) {
    float cx, cy;
    SlotCentre(slot, cx, cy);
    bool inside = cx - kSmallWidth / 2 < x && x < cx + kSmallWidth / 2 && cy - kSmallHeight / 2 < y &&
                  y < cy + kSmallHeight / 2;
    if (!inside) continue;
    int index = mPage * 3 + slot;
    // A locked level is refused: nothing changes.
    if (index >= mCount || IsLocked(index)) return;
    mSelected = index;
    if (mController) mController->PlaygroundFileChosen(index, mPlaygrounds[index]);
    GetViewServices()->PlayGameSound(kSoundButtonClick);
    return;
  }
}

void MenuChoosePlaygroundByThumbnail::MouseUp(float x, float y) { ViewBase::MouseUp(x, y); }

void MenuChoosePlaygroundByThumbnail::MouseMove(float, float) {}

ViewItem* MenuChoosePlaygroundByThumbnail::GetClickingButton(float x, float y) {
  // The page buttons are tried first, with their enlarged areas, so they win over any item they
  // overlap.
  ViewItem* page = HitEnlargedPageButton({mLeftButton, mRightButton}, x, y);
  return page ? page : ViewBase::GetClickingButton(x, y);
}

HandleResultType MenuChoosePlaygroundByThumbnail::HandleButtonClick(ButtonCommand command) {
  switch (command) {
    case kBtnPageLeft:
      if (mPage > 0) {
        --mPage;
        SavePage();
      }
      AutoSelect();
      return kHandleHandled;
    case kBtnPageRight:
      if ((mPage + 1) * mPerPage < mCount) {
        ++mPage;
        SavePage();
      }
      AutoSelect();
      return kHandleHandled;
    // Without a selection the play command is swallowed here. Otherwise it is reported as not
    // handled, which leaves the start of the game to other code.
    case kBtnPlay: return mSelected == -1 ? kHandleHandled : kHandleNotHandled;
    default: return kHandleNotHandled;
  }
}

void MenuChoosePlaygroundByThumbnail::Reset(bool) {
  UpdateUnlocked();
  mSelected = mController ? mController->GetChooseIndex() : -1;
  // Level 7 at three a page lands on page 2. A level past the end of the list falls back to page
  // 0, where AutoSelect replaces the selection.
  mPage = mSelected >= 0 ? mSelected / mPerPage : 0;
  if (mPage >= GetPageCount()) mPage = 0;
  SavePage();
  AutoSelect();
  StartPreload();
}
