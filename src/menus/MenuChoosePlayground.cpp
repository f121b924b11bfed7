/*
 * Draws one page of playground names beside a scroll bar and passes row taps, scrolling and
 * deletion on to the controller. The view itself keeps only the bar and a drag flag: page,
 * highlight, scroll index and chosen name are asked of the controller whenever they are needed.
 * Create builds the bar and Destroy drops it, so the methods that run between them test it for
 * null. Deletion takes two commands, one that asks and one that deletes.
 */
#include "menus/MenuChoosePlayground.h"

#include <string>
#include <vector>

#include "app/FileManager.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"
#include "ui/Widgets.h"

namespace {

constexpr float kScrollBarX = 378, kScrollBarY = 138;
// A name stands this far in from its row's left edge, centred in the row's height.
constexpr float kNameIndent = 8;
// ShowTitle switches off items 0 to this one before it picks a title, so a new title item has to
// lie within that span or be switched off separately, as kEditorTitleItem is.
constexpr int kLastTitleItem = 14;
// The editor list's own title, after the items the list choosers share.
constexpr int kEditorTitleItem = 22;

enum : int {
  kMsgCannotDeleteBuiltIn = 7,
  kMsgDeleteQuestion = 8,
  kMsgDeleted = 9,
  kMsgDeleteFailed = 10,
};

// The layout items that title the list for a game type (background and top bar aside).
std::vector<int> TitleItems(GameType gameType) {
  // Training titles follow the enum's order from item 9: the type two places after
  // kGameTrainingGrenade gives {2, 11}. Reordering the training types would show the wrong title.
  if (IsTrainingGame(gameType)) return {2, 9 + (gameType - kGameTrainingGrenade)};
  switch (gameType) {
    case kGameEditor: return {kEditorTitleItem};
    case kGameArcade: return {4, 14};
    case kGame1PVsCpu: return {5};
    case kGame1PVs2P: return {6};
    case kGameNetworkServer:
    case kGameWifiServer: return {8};
    default: return {};
  }
}

}  // namespace

MenuChoosePlayground::MenuChoosePlayground(ViewType viewType, IViewController* controller)
    : ViewBase(viewType, controller) {}

// The header only declares ScrollBar, and unique_ptr needs the whole type to delete it, so the
// destructor has to stay in a source file that sees the definition.
MenuChoosePlayground::~MenuChoosePlayground() {}

bool MenuChoosePlayground::Create() {
  ViewBase::Create();
  ShowTitle();
  ViewServices* services = GetViewServices();
  mScrollBar.reset(new ScrollBar(this, kScrollbarPlaygroundList));
  mScrollBar->SetQuad(services->GetQuad("brakmolen_menu_scroll_backgrnd.png"), kScrollBarX, kScrollBarY);
  mScrollBar->SetThumbQuad(services->GetQuad("brakmolen_menu_scroll_slide_btn.png"));
  int minimum = 0, maximum = 0;
  if (mController) mController->GetScrollScope(minimum, maximum);
  mScrollBar->SetScope(kScrollBarVertical, 0.0f, static_cast<float>(maximum), 1.0f);
  mScrollBar->SetValue(0.0f);
  mDragging = false;
  return true;
}

void MenuChoosePlayground::ShowTitle() {
  // Only the choosers with the shared title items (not the local-network server list).
  if (mItemCount <= kLastTitleItem) return;
  // All titles go off first, so TitleItems has to name only what stays on and nothing is left over
  // from another game type.
  for (int i = 0; i <= kLastTitleItem; ++i) EnableMenuItem(i, false);
  EnableMenuItem(kEditorTitleItem, false);
  EnableMenuItem(0, true);
  EnableMenuItem(1, true);
  GameType gameType = mController ? mController->GetGameType() : kGameEditor;
  for (int item : TitleItems(gameType)) EnableMenuItem(item, true);
}

void MenuChoosePlayground::Destroy() {
  ViewBase::Destroy();
  mScrollBar.reset();
  mDragging = false;
}

void MenuChoosePlayground::Update(float dt) {
  if (mScrollBar && mController) {
    int minimum = 0, maximum = 0;
    // The scope is read anew each frame because the list can change length while the view is up,
    // as after a deletion.
    mController->GetScrollScope(minimum, maximum);
    mScrollBar->SetScope(kScrollBarVertical, static_cast<float>(minimum), static_cast<float>(maximum), 1.0f);
    mScrollBar->SetValue(static_cast<float>(mController->GetScrollIndex()));
  }
  ViewBase::Update(dt);
}

void MenuChoosePlayground::Render() {
  ViewBase::Render();
  if (!mController) return;
  ViewServices* services = GetViewServices();
  std::vector<std::string> page;
  int highlight = -1;
  mController->GetPlaygroundList(page, highlight);
  for (int i = 0; i < static_cast<int>(page.size()); ++i) {
    float y = kRowsTop + kRowHeight * i;
    if (i == highlight) {
      // Flushed on both sides so that the translucent bar keeps its place in the drawing order:
      // over what is already queued, under the name drawn next.
      services->Flush();
      services->FillRect(static_cast<int>(kRowsLeft), static_cast<int>(y), static_cast<int>(kRowsRight - kRowsLeft),
                         static_cast<int>(kRowHeight), 0.0f, 1.0f, 0.0f, 0.3f);
      services->Flush();
    }
    services->DrawText(mFont, kRowsLeft + kNameIndent, y + (kRowHeight - services->GetFontHeight(mFont)) / 2.0f,
                       kFontAlignLeft, page[i].c_str());
  }
  if (mScrollBar) {
    mScrollBar->SetValue(static_cast<float>(mController->GetScrollIndex()));
    mScrollBar->Render(nullptr);
  }
}

void MenuChoosePlayground::MouseDown(float x, float y) {
  // The bar gets the touch first. Once it takes it, mDragging sends the moves and the release to
  // the bar alone, so the base view sees nothing of a gesture begun there.
  if (mScrollBar && mScrollBar->MouseDown(mCurrentTouch) == kHandleHandled) {
    mDragging = true;
    return;
  }
  ViewBase::MouseDown(x, y);
  if (kRowsLeft < x && x < kRowsRight && kRowsTop < y && y < kRowsBottom) {
    GetViewServices()->PlayGameSound(kSoundButtonClick);
    // The row counts within the visible page: y = 175 gives (175 - 111) / 30 = 2.13, cut to 2. The
    // scroll index is not added here.
    if (mController) mController->PlaygroundFileChosen(static_cast<int>((y - kRowsTop) / kRowHeight));
  }
}

void MenuChoosePlayground::MouseMove(float x, float y) {
  if (mDragging && mScrollBar) {
    mScrollBar->MouseMove(mCurrentTouch);
    return;
  }
  ViewBase::MouseMove(x, y);
}

void MenuChoosePlayground::MouseUp(float x, float y) {
  if (mDragging) {
    mDragging = false;
    if (mScrollBar) mScrollBar->MouseUp(mCurrentTouch);
    return;
  }
  ViewBase::MouseUp(x, y);
}

HandleResultType MenuChoosePlayground::HandleScrollBarChanged(ButtonCommand command, float value) {
  if (command != kScrollbarPlaygroundList) return kHandleNotHandled;
  // The bar's value is cut to a whole index, 2.9 to 2, and the next Update sets the bar to the
  // index the controller reports.
  if (mController) mController->SetScrollIndex(static_cast<int>(value));
  return kHandleHandled;
}

HandleResultType MenuChoosePlayground::HandleButtonClick(ButtonCommand command) {
  switch (command) {
    case kBtnEditorDelete: return OfferDeletion();
    case kBtnDialogDelete: return DeleteChosenPlayground();
    default: return kHandleNotHandled;
  }
}

namespace {

// The chosen playground's name and kind, when a playground of that name exists.
bool ChosenPlayground(IViewController* controller, std::string& name, int& kind) {
  // A null controller leaves the name empty, which DeleteChosenPlayground uses to tell nothing
  // chosen from a playground that has vanished.
  if (!controller) return false;
  controller->GetChosenPlaygroundFileName(name);
  kind = 0;
  return !name.empty() && FileManager::PlaygroundExist(name, kind);
}

}  // namespace

HandleResultType MenuChoosePlayground::OfferDeletion() {
  std::string name;
  int kind = 0;
  if (!ChosenPlayground(mController, name, kind)) return kHandleNotHandled;
  if (kind != kPlaygroundFileCustom) {
    mController->ShowDialog(gStrings[kMsgCannotDeleteBuiltIn].text, kDialogOk, kResultImageNone);
  } else {
    mController->ShowDialog(gStrings[kMsgDeleteQuestion].text, kDialogDelete, kResultImageNone);
  }
  return kHandleHandled;
}

HandleResultType MenuChoosePlayground::DeleteChosenPlayground() {
  std::string name;
  int kind = 0;
  bool exists = ChosenPlayground(mController, name, kind);
  // The name is also empty when there is no controller, so this return guards each use of
  // mController below.
  if (name.empty()) return kHandleNotHandled;
  if (!exists) {
    // Gone since the question was asked: the deletion did not happen here.
    mController->ShowDialog(gStrings[kMsgDeleteFailed].text, kDialogOk, kResultImageNone);
    return kHandleHandled;
  }
  // The kind is looked up again, not carried over from the question, so a built-in playground is
  // refused here too.
  if (kind != kPlaygroundFileCustom) {
    mController->ShowDialog(gStrings[kMsgCannotDeleteBuiltIn].text, kDialogOk, kResultImageNone);
    return kHandleHandled;
  }
  if (!FileManager::DeletePlayground(name)) {
    mController->ShowDialog(gStrings[kMsgDeleteFailed].text, kDialogOk, kResultImageNone);
    return kHandleHandled;
  }
  mController->ShowDialog(gStrings[kMsgDeleted].text, kDialogOk, kResultImageNone);
  // The deleted playground can no longer be edited or played.
  mController->PlaygroundFileChosen(-1, std::string());
  // Only a successful deletion gets this far: after a failure the choice and the list are left as
  // they were.
  mController->RefreshPlaygroundList();
  return kHandleHandled;
}
