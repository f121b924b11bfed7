#pragma once
// A screen on the menu state's view stack, built from one layout of the layout table: it draws
// the layout's items, finds the button under a touch, highlights it while pressed and, on
// release, plays the click and hands the button's command to the menu controller.
#include <initializer_list>

#include "ui/IEventHandler.h"
#include "ui/ViewItem.h"

class IViewController;
class hgeFont;
struct JTouch;

class ViewBase : public IEventHandler {
 public:
  ViewBase(ViewType viewType, IViewController* controller);
  ~ViewBase() override;

  HandleResultType HandleButtonClick(ButtonCommand command) override;

  // Fetches temporary pictures again when the cache was emptied.
  virtual void Update(float dt);
  virtual void Render();
  virtual bool Create();
  virtual void Destroy();
  virtual void MouseDown(float x, float y);
  virtual void MouseUp(float x, float y);
  virtual void MouseMove(float x, float y);
  virtual void AccelerationUpdate(float x, float y, float z);
  // Plays the button click and hands the command to the controller.
  virtual void ButtonClicked(ButtonCommand command);
  // The visible button under (x, y) (strict bounds; later items win), or null.
  virtual ViewItem* GetClickingButton(float x, float y);

  // True while the view changes by itself as time passes, without a touch: a text that
  // scrolls, a menu that slides, an item that blinks or pulses, a countdown, a running match,
  // and a view that must be updated in every frame (one that polls the network or counts its
  // frames). While it is true the host updates and draws the game in every frame; while no
  // view on show says so, the host draws only after a touch or a counted picture change
  // (engine/PictureChanges.h) and otherwise sleeps. A plain screen of pictures and buttons is
  // still, so the base answers false; a view whose Update or Render changes what it shows
  // without a touch must answer true for as long as it does.
  virtual bool IsAnimating() const { return false; }
  // The views above this one were removed and it is on top again; a view that follows the
  // settings (which a screen above it may have changed) takes them up again.
  virtual void Revealed() {}

  // Shows or hides item `index` of this view's layout (the table itself changes).
  void EnableMenuItem(int index, bool enable);
  // Stores y, truncated, as the y of item `index` in the table.
  void SetMenuItemPositionY(int index, float y);
  // The first item whose command is non-zero and equal to `command`, or null.
  ViewItem* GetViewItemByCommand(ButtonCommand command);

  ViewType GetViewType() const { return mViewType; }
  bool IsOverlay() const { return mOverlay != 0; }
  ViewItem* GetItems() const { return mItems; }
  int GetItemCount() const { return mItemCount; }
  IViewController* GetController() const { return mController; }
  ViewItem* GetPressedItem() const { return mPressedItem; }

  // Stored by the menu state before each touch call; valid only during that call.
  void SetCurrentTouch(JTouch* touch) { mCurrentTouch = touch; }
  JTouch* GetCurrentTouch() const { return mCurrentTouch; }
  int GetFrameCounter() const { return mFrameCounter; }

  // The menu fonts in folder "fonts": mFont, mSmallFont and mLargeFont.
  static const char* const kFontFiles[3];
  static hgeFont* mFont;       // "font1.fnt"
  static hgeFont* mSmallFont;  // "small_font.fnt"
  static hgeFont* mLargeFont;  // "large_font.fnt"
  static int mInstanceCount;   // views created and not yet destroyed

 protected:
  // Draws an item's picture at its place, lit up while it is the pressed button.
  void DrawItemPicture(const ViewItem& item);
  // Fetches the quad of every temporary picture of the layout anew; returns how many it got.
  int FetchTempQuads();
  // Fetches them again when the cache was emptied since they were fetched.
  void RefreshTempQuadsIfCleared();
  // The first of the given items that is a visible page button with (x, y) inside its enlarged
  // square: 80 x 80, reaching 20 pixels above and left of the button (open bounds); or null.
  ViewItem* HitEnlargedPageButton(std::initializer_list<int> itemIndexes, float x, float y);

  // The whole screen dimmed in the backdrop colour, and the waiting icon in its middle, shown
  // while a screen loads its pictures.
  static void DimScreen();
  static void DrawWaitingIcon(JQuad* icon);

  ViewType mViewType;
  ViewItem* mItems;
  int mItemCount;
  uint8_t mOverlay;
  IViewController* mController;
  ViewItem* mPressedItem = nullptr;
  JTouch* mCurrentTouch = nullptr;
  int mFrameCounter = -1;
  int mTempImageCount = 0;
  unsigned mTempGeneration = 0;
};
