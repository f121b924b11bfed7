/*
 * Runs one menu screen from its layout in the global table. The constructor points mItems into
 * that table, Create fills in the quads, Render draws the items in table order, and MouseDown
 * remembers a button whose command MouseUp passes on through ButtonClicked. The three fonts are
 * shared by all views and counted, so each Create needs exactly one Destroy. Destroy also empties
 * the temporary-picture cache for everyone; views still alive notice the changed generation number
 * in Update or Render and fetch their pictures again.
 */
#include "ui/ViewBase.h"

#include <string>

#include "engine/JRenderer.h"
#include "engine/PictureChanges.h"
#include "ui/IViewController.h"
#include "ui/ViewServices.h"

const char* const ViewBase::kFontFiles[3] = {"font1.fnt", "small_font.fnt", "large_font.fnt"};
hgeFont* ViewBase::mFont = nullptr;
hgeFont* ViewBase::mSmallFont = nullptr;
hgeFont* ViewBase::mLargeFont = nullptr;
int ViewBase::mInstanceCount = 0;

// mItems is borrowed from the table, not copied, so the destructor has nothing to free. A type
// outside the table, or one with a null list, leaves a count of 0: the loops do nothing and index
// checks reject every index.
ViewBase::ViewBase(ViewType viewType, IViewController* controller)
    : mViewType(viewType), mItems(nullptr), mItemCount(0), mOverlay(0), mController(controller) {
  if (viewType >= 0 && viewType < kViewTypeCount) {
    mItems = gMenus[viewType].items;
    mOverlay = gMenus[viewType].overlay;
    mItemCount = ViewItemCount(mItems);
  }
}

ViewBase::~ViewBase() {}

// A widget whose handler is this view reports its clicks here; a view that owns such widgets must
// override this to act on them.
HandleResultType ViewBase::HandleButtonClick(ButtonCommand) { return kHandleNotHandled; }

int ViewBase::FetchTempQuads() {
  ViewServices* services = GetViewServices();
  // Read before the fetches: if the cache were emptied while they run, the stored number would
  // already be old and the next check would fetch again.
  mTempGeneration = services->TempQuadGeneration();
  int fetched = 0;
  for (int i = 0; i < mItemCount; ++i) {
    ViewItem& item = mItems[i];
    if (item.kind != kViewItemTempImage) continue;
    // A null result is stored as well, so that a deleted quad's pointer does not stay in the
    // table; DrawItemPicture skips null quads.
    item.quad = services->CreateTempQuad(item.imageName, nullptr);
    if (item.quad) ++fetched;
  }
  return fetched;
}

void ViewBase::RefreshTempQuadsIfCleared() {
  // The cached quads this view holds were deleted when the cache was emptied; fetch them anew
  // before anything draws them.
  if (mTempImageCount > 0 && GetViewServices()->TempQuadGeneration() != mTempGeneration) {
    FetchTempQuads();
  }
}

bool ViewBase::Create() {
  ViewServices* services = GetViewServices();
  // Starts from zero so that a second Create on the same view does not count its pictures twice.
  mTempImageCount = 0;
  mTempGeneration = services->TempQuadGeneration();
  for (int i = 0; i < mItemCount; ++i) {
    ViewItem& item = mItems[i];
    switch (item.kind) {
      case kViewItemTempImage:
        // Counted even when the cache had no room: the layout's items are shared with other
        // views of this type, which may fill them with pictures the next emptying frees.
        item.quad = services->CreateTempQuad(item.imageName, nullptr);
        ++mTempImageCount;
        break;
      case kViewItemImage:
      case kViewItemButton:
        item.quad = services->GetQuad(item.imageName);
        break;
      default:
        break;
    }
  }
  // Only the first live view loads the fonts, so this test must come before the count is raised.
  if (mInstanceCount == 0) {
    mFont = services->CreateFont(kFontFiles[0], "fonts");
    mSmallFont = services->CreateFont(kFontFiles[1], "fonts");
    mLargeFont = services->CreateFont(kFontFiles[2], "fonts");
  }
  mFrameCounter = -1;
  ++mInstanceCount;
  return true;
}

void ViewBase::Destroy() {
  ViewServices* services = GetViewServices();
  // With three views alive, two Destroy calls bring the count to 1 and keep the fonts; the third
  // brings it to 0 and deletes them. Creating the next screen before destroying the old one
  // therefore saves reloading them.
  if (mInstanceCount > 0) {
    --mInstanceCount;
    if (mInstanceCount == 0) {
      services->DeleteFont(mFont);
      services->DeleteFont(mSmallFont);
      services->DeleteFont(mLargeFont);
      // mFont, mSmallFont and mLargeFont are public, so they must not keep pointing at deleted
      // fonts until the next Create.
      mFont = mSmallFont = mLargeFont = nullptr;
    }
  }
  mPressedItem = nullptr;
  services->ClearTempQuads(32);
}

void ViewBase::Update(float) { RefreshTempQuadsIfCleared(); }

void ViewBase::Render() {
  ViewServices* services = GetViewServices();
  // Repeated here because another view's Destroy may have emptied the cache since this view's last
  // Update.
  RefreshTempQuadsIfCleared();
  services->Enable2D();
  for (int i = 0; i < mItemCount; ++i) {
    ViewItem& item = mItems[i];
    if (!item.visible) continue;
    if (item.kind == kViewItemBackdrop) {
      DimScreen();
    } else if (item.kind == kViewItemPanel) {
      services->FillRect(item.x, item.y, 390, 220, 0.0f, 0.0f, 0.0f, 0.6f);
    } else {
      DrawItemPicture(item);
    }
  }
  // The player-name item only switches the text on: the name goes to a fixed place, whatever the
  // item's x and y, and is drawn last so that it lies over the pictures.
  ViewItem* nameItem = GetViewItemByCommand(kBtnPlayerName);
  if (nameItem && nameItem->visible && mController) {
    std::string name;
    mController->GetPlayerName(name);
    services->DrawText(mLargeFont, 239, 64, kFontAlignCenter, name.c_str());
  }
}

void ViewBase::DimScreen() {
  // The float divisors matter, as integer division would turn each share into 0. The alpha, 190 /
  // 255, is about 0.75.
  GetViewServices()->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight, 7 / 255.0f, 22 / 255.0f,
                              37 / 255.0f, 190 / 255.0f);
}

void ViewBase::DrawWaitingIcon(JQuad* icon) {
  // The offsets are constants, not taken from the icon's size: on a 480 x 320 screen the icon is
  // drawn at (227, 142).
  GetViewServices()->DrawQuad(icon, JRenderer::mScreenWidth / 2 - 13, JRenderer::mScreenHeight / 2 - 18);
}

// A button at (100, 50) is hit for x between 80 and 160 and y between 30 and 110. Where enlarged
// squares overlap, the order of itemIndexes decides, not the table order, and a button without a
// quad can still be hit.
ViewItem* ViewBase::HitEnlargedPageButton(std::initializer_list<int> itemIndexes, float x, float y) {
  constexpr float kSize = 80, kReach = 20;
  for (int index : itemIndexes) {
    if (index < 0 || index >= mItemCount) continue;
    ViewItem& item = mItems[index];
    if (!item.visible || item.kind != kViewItemButton) continue;
    float left = item.x - kReach, top = item.y - kReach;
    if (left < x && x < left + kSize && top < y && y < top + kSize) return &item;
  }
  return nullptr;
}

void ViewBase::DrawItemPicture(const ViewItem& item) {
  if (!item.quad) return;
  ViewServices* services = GetViewServices();
  services->DrawQuad(item.quad, static_cast<float>(item.x), static_cast<float>(item.y));
  // Compares addresses, so callers must pass the table's own item; a copy would never light up.
  if (&item == mPressedItem) {
    // The pressed button lights up: drawn a second time, added onto itself.
    services->SetAdditiveBlend(true);
    services->DrawQuad(item.quad, static_cast<float>(item.x), static_cast<float>(item.y));
    // Without this the items drawn next would be added onto the picture too.
    services->SetAdditiveBlend(false);
  }
}

ViewItem* ViewBase::GetClickingButton(float x, float y) {
  // Searches backwards because Render draws forwards: of two overlapping buttons the one on top
  // gets the touch.
  for (int i = mItemCount - 1; i >= 0; --i) {
    ViewItem& item = mItems[i];
    // Without a quad there is no size to test against. With one, a button at x 100 that is 50 wide
    // is hit between 100 and 150, both edges excluded.
    if (!item.visible || item.kind != kViewItemButton || !item.quad) continue;
    int width = static_cast<int>(item.quad->mWidth);
    int height = static_cast<int>(item.quad->mHeight);
    if (item.x < x && x < item.x + width && item.y < y && y < item.y + height) return &item;
  }
  return nullptr;
}

// A press that misses every button stores null, which also drops an earlier press.
void ViewBase::MouseDown(float x, float y) { mPressedItem = GetClickingButton(x, y); }

void ViewBase::MouseUp(float, float) {
  // The release position is not tested again: a press that slides off its button still clicks.
  ViewItem* pressed = mPressedItem;
  // Cleared before the click goes out, since the controller may change or remove views in
  // response; nothing here touches the view after that call.
  mPressedItem = nullptr;
  if (pressed && pressed->command != kBtnNone) ButtonClicked(pressed->command);
}

void ViewBase::MouseMove(float, float) {}

void ViewBase::AccelerationUpdate(float, float, float) {}

void ViewBase::ButtonClicked(ButtonCommand command) {
  GetViewServices()->PlayGameSound(kSoundButtonClick);
  if (mController) mController->ButtonClickedEvent(command);
}

void ViewBase::EnableMenuItem(int index, bool enable) {
  if (index < 0 || index >= mItemCount) return;
  const uint8_t visible = enable ? 1 : 0;
  // Only a change changes the picture: views set their items again in every frame.
  if (mItems[index].visible == visible) return;
  mItems[index].visible = visible;
  MarkPictureChanged();
}

void ViewBase::SetMenuItemPositionY(int index, float y) {
  if (index < 0 || index >= mItemCount) return;
  // Truncated before the comparison, so moving from 120.2 to 120.9 counts as no change and causes
  // no redraw.
  const int32_t newY = static_cast<int32_t>(y);
  if (mItems[index].y == newY) return;
  mItems[index].y = newY;
  MarkPictureChanged();
}

ViewItem* ViewBase::GetViewItemByCommand(ButtonCommand command) {
  for (int i = 0; i < mItemCount; ++i) {
    // Items without a command are passed over, so asking for kBtnNone gives null and not the first
    // plain picture.
    if (mItems[i].command != kBtnNone && mItems[i].command == command) return &mItems[i];
  }
  return nullptr;
}
