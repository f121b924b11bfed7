/*
 * Runs the menus as a stack of views: the top one gets touches and updates, and drawing starts at
 * the highest view that is not an overlay. A button command is offered to the views from the top
 * down and ends in the state's own handler, which mostly pushes or pops views. Game type,
 * playground name and list index are shared state that must be set before a chooser or a match is
 * opened, because AddView and PlayChosenPlayground read them. Progress, names and addresses live
 * in the profile. Popped views are deleted only after the outermost entry point has returned, so a
 * view may pop itself from its own handler.
 */
#include "menus/GameStateMenuMain.h"

#include <cstdio>

#include "app/FileManager.h"
#include "app/Profile.h"
#include "editor/EditorView.h"
#include "engine/JTypes.h"
#include "engine/PictureChanges.h"
#include "match/MatchView.h"
#include "menus/MenuBattleServer.h"
#include "menus/MenuChoosePlayground.h"
#include "menus/MenuChoosePlaygroundByThumbnail.h"
#include "menus/MenuNameScreens.h"
#include "menus/MenuOption.h"
#include "menus/MenuPages.h"
#include "menus/PlaygroundLists.h"
#include "menus/SavedMatchStore.h"
#include "menus/SkillLevels.h"
#include "net/NetworkManager.h"
#include "ui/DialogBase.h"
#include "ui/MenuLoading.h"
#include "ui/MenuScrollView.h"
#include "ui/Strings.h"
#include "ui/ViewBase.h"
#include "ui/ViewServices.h"

namespace {

// The two default ports serve while no port has been handed over, which the port members mark with
// -1.
constexpr int kDefaultPeerPort = 1234;
constexpr int kDefaultClientPort = 1235;
constexpr int kMaxPlaygroundFileNameLength = 20;
constexpr int kMaxRoomNameLength = 30;
constexpr int kRoomPasswordLength = 3;
// Index into gStrings of the question that OfferNewGame puts before a saved match is given up.
constexpr int kOverrideSaveMessage = 44;

Profile* Settings() { return Profile::Instance(); }

// The value starts as the default, so a lookup that leaves it untouched still returns the default.
int ProfileInt(const char* key, int defaultValue) {
  int value = defaultValue;
  Settings()->GetProperty(key, value, defaultValue);
  return value;
}

std::string ProfileText(const char* key, const char* defaultValue) {
  std::string value;
  Settings()->GetProperty(key, value, defaultValue);
  return value;
}

const char* const kServerIPKeys[4] = {"ServerIP1", "ServerIP2", "ServerIP3", "ServerIP4"};

}  // namespace

// Counts the nesting of the menu state's entry points; the views popped meanwhile are deleted
// when the outermost one returns.
class GameStateMenuMain::DispatchScope {
 public:
  explicit DispatchScope(GameStateMenuMain* menu) : mMenu(menu) { ++mMenu->mDispatchDepth; }
  ~DispatchScope() {
    // ButtonClickedEvent, HandleButtonClick and PopView nest to a depth of 3. Deleting in PopView
    // would free a view whose own handler is still running further up the call stack.
    if (--mMenu->mDispatchDepth == 0) mMenu->ReleasePoppedViews();
  }

 private:
  GameStateMenuMain* mMenu;
};

GameStateMenuMain::GameStateMenuMain() {
  DialogBase::SetSkillLevelSource(GetArcadeSkillLevel);
  // An octet that was never saved comes from the built-in default address.
  for (int i = 0; i < 4; ++i) mServerIP[i] = ProfileInt(kServerIPKeys[i], kDefaultServerIP[i]);
}

GameStateMenuMain::~GameStateMenuMain() {
  // The scope ends with the destructor's body, before the members go, so the popped views are
  // deleted while mPopped and the rest of the state still exist.
  DispatchScope scope(this);
  while (!mViews.empty()) PopView(static_cast<int>(mViews.size()));
}

// The list is swapped out first because a view's destructor may pop further views. The depth is 0
// by then, so that nested pop releases its own views from the emptied list and leaves this loop's
// vector alone.
void GameStateMenuMain::ReleasePoppedViews() {
  std::vector<ViewBase*> popped;
  popped.swap(mPopped);
  for (ViewBase* view : popped) delete view;
}

// ---- State operations ----

bool GameStateMenuMain::Create() {
  mCreated = true;
  AddView(kViewMainMenu);
  return true;
}

void GameStateMenuMain::Destroy() {
  mCreated = false;
  DispatchScope scope(this);
  for (int i = 0; i < 4; ++i) Settings()->SetProperty(kServerIPKeys[i], mServerIP[i]);
  Settings()->SaveProfile();
  // PopView calls Destroy on each view at once, but the views are deleted when the scope ends at
  // the earliest, which is after the game resources are released. A view must let go of such
  // resources in Destroy, not in its destructor.
  PopView(static_cast<int>(mViews.size()));
  GetViewServices()->ReleaseGameResources();
}

void GameStateMenuMain::Update(float dt) {
  DispatchScope scope(this);
  if (ViewBase* top = GetTopView()) {
    top->Update(dt);
    // The update may have pushed or popped views, so the top is fetched again before its type is
    // tested.
    top = GetTopView();
    if (top && top->GetViewType() == kViewDialog) {
      // A loading screen freezes everything else for the first frame after it appears.
      int frame = top->GetFrameCounter();
      // The return also skips the restart and next-level requests below; their flags stay set and
      // are served in a later frame.
      if (frame == 0 || frame == 1) return;
      if (ViewBase* below = ViewRunningUnderDialog()) below->Update(dt);
    } else if (ViewBase* match = MatchUnderHostChooser()) {
      match->Update(dt);
    }
  }
  // The flag is cleared only after the start, because PlayChosenPlayground copies it into
  // mIsRetryPlay; clearing it first would make a retry look like a fresh match.
  if (mReplayGame) {
    PlayChosenPlayground();
    mReplayGame = false;
  }
  if (mNextGame) {
    int next = mChooseIndex + 1;
    // With mScrollMax at 5, finishing level 4 starts level 5, and finishing level 5 shows the win
    // screen. The limit dates from the last UpdateAllPlaygroundList, so a level unlocked since
    // then counts only after a refresh.
    if (mChooseIndex < mScrollMax && next >= 0 && next < static_cast<int>(mPlaygroundList.size())) {
      mChooseIndex = next;
      mChosenPlaygroundName = mPlaygroundList[next];
      PlayChosenPlayground();
    } else {
      AddView(kViewWin);
    }
    mNextGame = false;
  }
}

// The match and the lobby's room client keep running under their dialogs.
ViewBase* GameStateMenuMain::ViewRunningUnderDialog() const {
  if (mViews.size() < 2 || mViews.back()->GetViewType() != kViewDialog) return nullptr;
  ViewBase* below = mViews[mViews.size() - 2];
  const ViewType type = below->GetViewType();
  return type == kViewGamePlay || type == kViewBattleServer ? below : nullptr;
}

// While the host of a network match picks its playground, the match keeps running under the
// chooser, so that its link answers the joiner, which waits on the other machine.
ViewBase* GameStateMenuMain::MatchUnderHostChooser() const {
  ViewBase* top = GetTopView();
  if (!top || top->GetViewType() != kViewChoosePlaygroundForServer) return nullptr;
  return GetGamePlayView();
}

// Index of the lowest view that has to be drawn. In a stack of menu, match and one overlay it is
// 1: the overlay needs the match behind it, and the match hides the menu. If all views are
// overlays only the top one is drawn. An empty stack gives -1, so callers test for that first.
int GameStateMenuMain::FirstDrawnView() const {
  int first = static_cast<int>(mViews.size()) - 1;
  for (int i = first; i >= 0; --i) {
    if (!mViews[i]->IsOverlay()) return i;
  }
  return first;
}

void GameStateMenuMain::Render() {
  DispatchScope scope(this);
  if (mViews.empty()) return;
  // Draws from a copy, since a view that changes the stack while rendering would invalidate
  // iterators into mViews; the scope keeps views popped meanwhile alive.
  std::vector<ViewBase*> drawn(mViews.begin() + FirstDrawnView(), mViews.end());
  for (ViewBase* view : drawn) view->Render();
}

bool GameStateMenuMain::IsAnimating() const {
  // A pending request is acted on only in Update, so it counts as animation to keep frames coming.
  if (mReplayGame || mNextGame) return true;
  if (mViews.empty()) return false;
  for (size_t i = static_cast<size_t>(FirstDrawnView()); i < mViews.size(); ++i) {
    if (mViews[i]->IsAnimating()) return true;
  }
  // A view that keeps running below the top counts even when it is hidden and the loop above has
  // not reached it.
  ViewBase* below = ViewRunningUnderDialog();
  if (!below) below = MatchUnderHostChooser();
  return below && below->IsAnimating();
}

// Touches reach the top view only, which keeps the touch for its buttons and scroll bars.
void GameStateMenuMain::RouteTouch(JTouch* touch, void (ViewBase::*operation)(float, float)) {
  DispatchScope scope(this);
  ViewBase* top = GetTopView();
  if (!top || !touch) return;
  top->SetCurrentTouch(touch);
  (top->*operation)(touch->x, touch->y);
}

void GameStateMenuMain::MouseDown(JTouch* touch) { RouteTouch(touch, &ViewBase::MouseDown); }

void GameStateMenuMain::MouseUp(JTouch* touch) { RouteTouch(touch, &ViewBase::MouseUp); }

void GameStateMenuMain::MouseMove(JTouch* touch) { RouteTouch(touch, &ViewBase::MouseMove); }

void GameStateMenuMain::AccelerationUpdate(float x, float y, float z) {
  DispatchScope scope(this);
  if (ViewBase* top = GetTopView()) top->AccelerationUpdate(x, y, z);
}

// A program paused during a match finds it behind its pause menu on return.
void GameStateMenuMain::Pause() {
  DispatchScope scope(this);
  ViewBase* top = GetTopView();
  // Acts only when the match itself is on top; under a dialog or another screen it is left as it
  // is.
  if (top && top->GetViewType() == kViewGamePlay) PauseMatchView(top);
}

void GameStateMenuMain::Resume() { GetViewServices()->ResumeMusic(); }

void GameStateMenuMain::EditChosenPlayground() { AddView(kViewEditor); }

void GameStateMenuMain::ListPlaygrounds(int mask, std::vector<std::string>& names) {
  FileManager::GetPlaygroundList(names, mask);
}

// Rebuilds the list for the current game type and derives how far it may be scrolled and played.
// The limit by progress applies only with thumbnails on and for a game type that has a progress
// prefix.
void GameStateMenuMain::UpdateAllPlaygroundList() {
  bool thumbnails = ProfileInt("UseThumbnails", 1) != 0;
  mPlaygroundList.clear();
  int mask = MenuListMask(mGameType, thumbnails);
  if (mask) ListPlaygrounds(mask, mPlaygroundList);
  mScrollMax = static_cast<int>(mPlaygroundList.size()) - 1;
  const char* prefix = ProgressPrefix(mGameType);
  if (thumbnails && prefix[0]) {
    // Every level up to the one after the last accomplished is open. With 12 levels and index 3
    // accomplished mScrollMax is 4; with nothing accomplished it is 0; with index 11 accomplished
    // it stays 11.
    int accomplished = ProfileInt((std::string(prefix) + "AccomplishedIndex").c_str(), -1);
    if (accomplished < 0) {
      mScrollMax = 0;
    } else if (accomplished + 1 < mScrollMax) {
      mScrollMax = accomplished + 1;
    }
  }
  // Never beyond the list, also when it is empty.
  if (mScrollMax > static_cast<int>(mPlaygroundList.size()) - 1) mScrollMax = static_cast<int>(mPlaygroundList.size()) - 1;
  // Setting the index to itself pulls it back into range when the new list is shorter.
  SetScrollIndex(mScrollIndex);
}

// ---- The view stack ----

ViewBase* GameStateMenuMain::GetTopView() const { return mViews.empty() ? nullptr : mViews.back(); }

// Searches the whole stack from the bottom, so a match is found under dialogs and choosers too;
// null when none is running.
ViewBase* GameStateMenuMain::GetGamePlayView() const {
  for (ViewBase* view : mViews)
    if (view->GetViewType() == kViewGamePlay) return view;
  return nullptr;
}

void GameStateMenuMain::Push(ViewBase* view) {
  mViews.push_back(view);
  MarkPictureChanged();
}

void GameStateMenuMain::AddView(ViewType viewType) {
  // Dialogs are refused because they need a message and a dialog type; ShowDialog makes them.
  if (viewType < 0 || viewType >= kViewTypeCount || viewType == kViewDialog) return;
  DispatchScope scope(this);
  if (viewType == kViewMainMenu) GetViewServices()->PlayMusic(kMusicMenu, true);
  // Both choosers become the thumbnail chooser unless the editor is active or thumbnails are
  // turned off. The switch below sees the replaced type, so the plain list is built only for the
  // text choosers.
  if ((viewType == kViewChoosePlayground || viewType == kViewServer) && mGameType != kGameEditor &&
      ProfileInt("UseThumbnails", 1) != 0) {
    viewType = kViewChoosePlaygroundByThumbnail;
  }
  ViewBase* view = nullptr;
  switch (viewType) {
    case kViewEditor:
      view = CreateEditorView(this);
      break;
    case kViewChoosePlayground:
    case kViewServer:
    case kViewEditorFileList:
      // The list must be current before the chooser is made, as mGameType or the saved progress
      // may have changed since the last time.
      UpdateAllPlaygroundList();
      view = new MenuChoosePlayground(viewType, this);
      break;
    case kViewGamePlay:
      view = CreateMatchView(this, mGameType);
      break;
    case kViewChoosePlaygroundForServer:
    case kViewChoosePlaygroundByThumbnail:
    case kViewChoosePlaygroundWifi: view = new MenuChoosePlaygroundByThumbnail(viewType, this); break;
    case kViewEditorFileName: view = new MenuFileName(this); break;
    case kViewPlayerName: view = new MenuPlayerName(this); break;
    case kViewBattleServer: view = new MenuBattleServer(this); break;
    case kViewBattleServerRoomName: view = new MenuBattleServerRoomName(this); break;
    case kViewBattleServerRoomPassword: view = new MenuBattleServerRoomPassword(this); break;
    case kViewHelp: view = new MenuHelpView(this); break;
    case kViewCredit: view = new MenuCreditView(this); break;
    case kViewOption: view = new MenuOption(this); break;
    case kViewWin: view = new MenuWinView(this); break;
    case kViewMoreGames: view = new MenuMoreGames(this); break;
    default:
      // The plain screens: main menu, VS mode, training, options and the local-network ones.
      view = new ViewBase(viewType, this);
      break;
  }
  // The view is on the stack before Create runs, so anything Create pushes lands above it.
  // ShowDialog works in the opposite order.
  Push(view);
  view->Create();
  // The pointer is still valid even if Create popped the view, because the scope of this call
  // delays the deletion.
  if (viewType == kViewMainMenu) ShowContinueLayout(view);
}

void GameStateMenuMain::ShowContinueLayout(ViewBase* mainMenu) {
  bool saved = GetSavedMatchStore()->IsRestoringGame();
  mainMenu->EnableMenuItem(1, saved);
  mainMenu->EnableMenuItem(2, saved);
  // Items 3 to 10: four buttons, each followed by its label. With Continue shown they move down
  // to make room for it; without, they stand where the layout puts them, on the first showing
  // and on every return alike.
  constexpr int kFirstMoved = 3, kMovedCount = 8;
  constexpr int kSavedButtonY = 80, kSavedStep = 43, kSavedLabelBelow = 12;
  for (int i = 0; i < kMovedCount; ++i) {
    int item = kFirstMoved + i;
    int k = i / 2;
    bool label = i % 2 == 1;
    // With a saved match, item 5 (i = 2, k = 1) is a button at 80 + 43 = 123 and item 6 its label
    // at 123 + 12 = 135. The last label, item 10, comes to 80 + 129 + 12 = 221.
    int y = saved ? kSavedButtonY + kSavedStep * k + (label ? kSavedLabelBelow : 0) : BuiltItemY(kViewMainMenu, item);
    mainMenu->SetMenuItemPositionY(item, static_cast<float>(y));
  }
}

void GameStateMenuMain::PopView(int count) {
  DispatchScope scope(this);
  // A count larger than the stack empties it, and on an empty stack nothing is popped.
  if (count > static_cast<int>(mViews.size())) count = static_cast<int>(mViews.size());
  for (int i = 0; i < count; ++i) {
    ViewBase* view = mViews.back();
    mViews.pop_back();
    // The view has already left the stack when its Destroy runs, so a look at the top from there
    // finds the view below it. The memory is kept in mPopped until the outermost scope ends.
    view->Destroy();
    mPopped.push_back(view);
    MarkPictureChanged();
  }
  ViewBase* top = GetTopView();
  if (!top) return;
  // Only the view that ends up on top reacts. PopView(3) passes over the two in between, while
  // three calls of PopView(1) wake each uncovered view in turn.
  switch (top->GetViewType()) {
    case kViewChoosePlaygroundByThumbnail:
      static_cast<MenuChoosePlaygroundByThumbnail*>(top)->Reset(true);
      break;
    case kViewMainMenu:
      GetViewServices()->PlayMusic(kMusicMenu, true);
      ShowContinueLayout(top);
      break;
    case kViewWifiClient:
      // This screen is skipped on the way back: once uncovered it is popped as well, and the inner
      // call handles whatever lies below it.
      PopView(1);
      break;
    case kViewGamePlay:
      // The settings may have changed in a screen opened above the match.
      top->Revealed();
      break;
    default:
      break;
  }
}

void GameStateMenuMain::ShowDialog(const char* promptMessage, DialogType dialogType,
                                   ResultDialogImageType resultDialogImageType) {
  DispatchScope scope(this);
  // A new dialog replaces the one on top instead of piling up, so a single dismissal leads back to
  // the screen below. That screen gets its usual reaction to being uncovered in between.
  if (DialogDisplayed()) PopView(1);
  ViewBase* dialog = dialogType == kDialogLoading
                         ? static_cast<ViewBase*>(new MenuLoading(this, promptMessage))
                         : new DialogBase(kViewDialog, this, promptMessage, dialogType, resultDialogImageType);
  dialog->Create();
  Push(dialog);
}

// Removes the dialogs from the top down to the first other view. Without a dialog on top it does
// nothing, and a dialog lying under another view stays.
void GameStateMenuMain::DismissDialog() {
  DispatchScope scope(this);
  while (DialogDisplayed()) PopView(1);
}

bool GameStateMenuMain::DialogDisplayed() {
  ViewBase* top = GetTopView();
  return top && top->GetViewType() == kViewDialog;
}

// ---- Commands ----

void GameStateMenuMain::ButtonClickedEvent(ButtonCommand command) {
  DispatchScope scope(this);
  // Offered from the top view down; a view that pops views reports the command handled, and the
  // popped ones stay alive until the walk is over.
  for (int i = static_cast<int>(mViews.size()) - 1; i >= 0; --i) {
    // A view may pop others and still report the command as not handled. If the top of four views
    // does so and two remain, index 2 no longer exists and the walk goes on at index 1.
    if (i >= static_cast<int>(mViews.size())) continue;
    if (mViews[i]->HandleButtonClick(command) != kHandleNotHandled) return;
  }
  HandleButtonClick(command);
}

// The game type is set before the question is asked, because kBtnOverrideSaveYes carries no type
// and opens the chooser with whatever mGameType holds. The saved match survives even a yes; it is
// dropped only when kBtnPlay starts another.
void GameStateMenuMain::OfferNewGame(GameType gameType) {
  mGameType = gameType;
  if (GetSavedMatchStore()->IsRestoringGame()) {
    ShowDialog(gStrings[kOverrideSaveMessage].text, kDialogOverrideSave, kResultImageNone);
  } else {
    AddView(kViewChoosePlayground);
  }
}

HandleResultType GameStateMenuMain::HandleButtonClick(ButtonCommand command) {
  DispatchScope scope(this);
  switch (command) {
    case kBtnTraining: AddView(kViewTrainingWeapon); break;
    case kBtnArcade: OfferNewGame(kGameArcade); break;
    case kBtnVsMode: AddView(kViewVsMode); break;
    case kBtnOptions: AddView(kViewOptions); break;
    case kBtnMoreGames: AddView(kViewMoreGames); break;
    case kBtnContinue:
      if (GetSavedMatchStore()->IsRestoringGame()) ContinueSavedMatch();
      break;
    case kBtnEditor:
      mGameType = kGameEditor;
      AddView(kViewEditorFileList);
      break;
    case kBtnPlayerName: AddView(kViewPlayerName); break;
    case kBtn1PVsCpu: OfferNewGame(kGame1PVsCpu); break;
    case kBtn1PVs2P: OfferNewGame(kGame1PVs2P); break;
    case kBtnInternet: AddView(kViewBattleServer); break;
    case kBtnBack: PopView(1); break;
    case kBtnWinBack:
      while (GetTopView() && GetTopView()->GetViewType() != kViewMainMenu) PopView(1);
      AddView(kViewCredit);
      break;
    case kBtnTrainingGrenade:
    case kBtnTrainingCannon:
    case kBtnTrainingGun:
    case kBtnTrainingPricklyBall:
    case kBtnTrainingBanana:
      // The training commands and the training game types must be numbered consecutively and in
      // the same order: a command 2 after kBtnTrainingGrenade selects the type 2 after
      // kGameTrainingGrenade.
      mGameType = kGameTrainingGrenade + (command - kBtnTrainingGrenade);
      AddView(kViewChoosePlayground);
      break;
    case kBtnScrollUp: SetScrollIndex(mScrollIndex - 1); break;
    case kBtnScrollDown: SetScrollIndex(mScrollIndex + 1); break;
    case kBtnPlay:
      // The saved match gives way only to a match that starts.
      if (mChosenPlaygroundName.empty() && !IsNetworkGame(mGameType)) break;
      // The store is cleared before the start, since PlayChosenPlayground writes the new match's
      // type, name and index into it; the other way round would wipe them.
      GetSavedMatchStore()->ResetAll();
      GetSavedMatchStore()->Save();
      PlayChosenPlayground();
      break;
    case kBtnDialogNo:
    case kBtnDialogYes: DismissDialog(); break;
    case kBtnExitGame: DismissDialog(); break;
    case kBtnEditorNew:
      // Clears the earlier choice so that it does not reach the editor; kBtnEditorEdit in contrast
      // needs a chosen name.
      mChosenPlaygroundName.clear();
      EditChosenPlayground();
      break;
    case kBtnEditorEdit:
      if (!mChosenPlaygroundName.empty()) EditChosenPlayground();
      break;
    case kBtnSettings: AddView(kViewOption); break;
    case kBtnHelp: AddView(kViewHelp); break;
    case kBtnCredits: AddView(kViewCredit); break;
    case kBtnOverrideSaveYes:
      PopView(1);
      AddView(kViewChoosePlayground);
      break;
    // The local-network screens, which no screen opens.
    case kBtnWifi: AddView(kViewWifiClient); break;
    case kBtnWifiPlay:
      // The dialog has to go first, as the loop pops only while a match is on top. The new match
      // then does not pile up on the old one.
      DismissDialog();
      while (GetTopView() && GetTopView()->GetViewType() == kViewGamePlay) PopView(1);
      mGameType = kGameWifiServer;
      PlayChosenPlayground();
      break;
    case kBtnRunAsServer:
    case kBtnRunServer:
      mGameType = kGameNetworkServer;
      PlayChosenPlayground();
      break;
    case kBtnRunAsClient: AddView(kViewClient); break;
    case kBtnIp1Up:
    case kBtnIp2Up:
    case kBtnIp3Up:
    case kBtnIp4Up: {
      // The four commands must be numbered consecutively, since the distance from the first is the
      // octet's index. An octet stops at 0 and 255 and does not wrap round.
      int& octet = mServerIP[command - kBtnIp1Up];
      if (octet < 255) ++octet;
      break;
    }
    case kBtnIp1Down:
    case kBtnIp2Down:
    case kBtnIp3Down:
    case kBtnIp4Down: {
      int& octet = mServerIP[command - kBtnIp1Down];
      if (octet > 0) --octet;
      break;
    }
    case kBtnConnect:
      // The address is stored before connecting, so it is kept even if Destroy never runs.
      for (int i = 0; i < 4; ++i) Settings()->SetProperty(kServerIPKeys[i], mServerIP[i]);
      Settings()->SaveProfile();
      mGameType = kGameNetworkClient;
      PlayChosenPlayground();
      break;
    default:
      break;  // handled, no effect
  }
  return kHandleHandled;
}

// ---- Starting matches ----

void GameStateMenuMain::PlayChosenPlayground() {
  DispatchScope scope(this);
  // Must be read before Update clears mReplayGame; it is true only for a start that came from
  // SetReplayGame.
  mIsRetryPlay = mReplayGame;
  // The hand-over mark is good for one start. StartGameServer and ConnectGameServer set it just
  // before calling, and it is used up here, so the next start cannot take an old socket for a new
  // one.
  if (mSocketHandedOver) {
    mSocketHandedOver = false;
    mHasRemoteUserInfo = true;
  } else {
    // Any other start forgets the lobby's socket and the address the lobby punched to.
    mHasRemoteUserInfo = false;
    mSocket = -1;
    gPeerAddress.port = 0;
  }
  // Remembers the record as it stood before this match. TraingResult may overwrite the one in the
  // profile, and the result can still be compared with the old one. The test for a negative index
  // matters because GetLeaseFireCount(-1) returns this very member.
  if (IsTrainingGame(mGameType)) mLeastFireCount = mChooseIndex >= 0 ? GetLeaseFireCount(mChooseIndex) : -1;
  // Without a playground name only a network match can start.
  if (mChosenPlaygroundName.empty() && !IsNetworkGame(mGameType)) return;
  GetSavedMatchStore()->SetGameInfo(mGameType, mChosenPlaygroundName, mChooseIndex);
  AddView(kViewGamePlay);
  // The dialog goes on after the match so that it lies above it; ViewRunningUnderDialog then keeps
  // the match updating beneath.
  ShowDialog("", kDialogMessage, kResultImageNone);
}

void GameStateMenuMain::ContinueSavedMatch() {
  // A retry still pending would mark the continued match as one. Unlike kBtnPlay, this path leaves
  // the store as it is, since the match is resumed from it.
  mReplayGame = false;
  GetSavedMatchStore()->GetGameInfo(mGameType, mChosenPlaygroundName, mChooseIndex);
  PlayChosenPlayground();
}

// Only leaves a request for the end of an Update, so the match that asks is not replaced in the
// middle of its own frame. SetNextGame works the same way.
void GameStateMenuMain::SetReplayGame() { mReplayGame = true; }

void GameStateMenuMain::SetNextGame() { mNextGame = true; }

bool GameStateMenuMain::IsRetryPlay() { return mIsRetryPlay; }

// ---- Playground list and progress ----

void GameStateMenuMain::RefreshPlaygroundList() { UpdateAllPlaygroundList(); }

// Returns the rows in view, four at the most, and the chosen one's position among them, not in the
// whole list; -1 if it is not in view. With mScrollIndex 5 and mScrollMax 6, end is cut from 9 to
// 7 and rows 5 and 6 are returned.
void GameStateMenuMain::GetPlaygroundList(std::vector<std::string>& playgroundList, int& highlightItemIndex) {
  playgroundList.clear();
  highlightItemIndex = -1;
  int end = mScrollIndex + 4;
  if (end > mScrollMax + 1) end = mScrollMax + 1;
  for (int i = mScrollIndex; i < end; ++i) {
    if (i < 0 || i >= static_cast<int>(mPlaygroundList.size())) break;
    if (mPlaygroundList[i] == mChosenPlaygroundName && highlightItemIndex < 0) {
      highlightItemIndex = static_cast<int>(playgroundList.size());
    }
    playgroundList.push_back(mPlaygroundList[i]);
  }
}

// Takes index and name as given, without a check against the list, so the caller must pass a
// matching pair.
void GameStateMenuMain::PlaygroundFileChosen(int index, const std::string& playgroundName) {
  mChooseIndex = index;
  mChosenPlaygroundName = playgroundName;
}

// Takes a row of the visible window, not a list index: row 1 with mScrollIndex 5 means entry 6.
// Rows above 3 count as 3, and an entry beyond mScrollMax is not accepted.
void GameStateMenuMain::PlaygroundFileChosen(int index) {
  if (index > 3) index = 3;
  int chosen = mScrollIndex + index;
  if (chosen >= 0 && chosen <= mScrollMax && chosen < static_cast<int>(mPlaygroundList.size())) {
    mChooseIndex = chosen;
    mChosenPlaygroundName = mPlaygroundList[chosen];
  } else {
    mChooseIndex = -1;
  }
}

void GameStateMenuMain::GetChosenPlaygroundFileName(std::string& playgroundFileName) {
  playgroundFileName = mChosenPlaygroundName;
}

void GameStateMenuMain::AppendPlaygroundFileName(const char* str) {
  if (str && mChosenPlaygroundName.size() < kMaxPlaygroundFileNameLength) mChosenPlaygroundName += str;
}

void GameStateMenuMain::DeleteLastCharOfPlaygroundFileName() {
  if (!mChosenPlaygroundName.empty()) mChosenPlaygroundName.pop_back();
}

int GameStateMenuMain::GetPlaygroundCount() { return static_cast<int>(mPlaygroundList.size()); }

// For an empty list the maximum is -1, below the minimum.
void GameStateMenuMain::GetScrollScope(int& minVal, int& maxVal) {
  minVal = 0;
  maxVal = mScrollMax;
}

int GameStateMenuMain::GetScrollIndex() { return mScrollIndex; }

void GameStateMenuMain::SetScrollIndex(int index) {
  // The upper limit comes first, so that an empty list, whose limit is -1, still ends at index 0.
  if (index > mScrollMax) index = mScrollMax;
  if (index < 0) index = 0;
  mScrollIndex = index;
}

void GameStateMenuMain::TraingResult(bool bSuccess, int fireCount) {
  if (!bSuccess) return;
  mCurrentFireCount = fireCount;
  std::string prefix = ProgressPrefix(mGameType);
  if (prefix.empty()) return;
  std::string accomplishedKey = prefix + "AccomplishedIndex";
  int accomplished = ProfileInt(accomplishedKey.c_str(), -1);
  // Progress only rises: winning level 2 again after level 5 leaves the stored index at 5.
  if (mChooseIndex > accomplished) Settings()->SetProperty(accomplishedKey, mChooseIndex);
  if (IsTrainingGame(mGameType)) {
    std::string leastKey = prefix + "LeastFireCountOf" + std::to_string(mChooseIndex);
    int least = ProfileInt(leastKey.c_str(), -1);
    // A stored -1 means no record yet. With a record of 9, a win with 6 shots replaces it and one
    // with 9 or more does not.
    if (least == -1 || fireCount < least) Settings()->SetProperty(leastKey, fireCount);
  }
  Settings()->SaveProfile();
}

// An index of -1 asks for the record from before the current match; other indexes read the
// profile, which may already hold the new one. The result is -1 when there is no record.
int GameStateMenuMain::GetLeaseFireCount(int levelIndex) {
  if (levelIndex == -1) return mLeastFireCount;
  std::string prefix = ProgressPrefix(mGameType);
  if (prefix.empty() || levelIndex < 0) return -1;
  return ProfileInt((prefix + "LeastFireCountOf" + std::to_string(levelIndex)).c_str(), -1);
}

int GameStateMenuMain::GetCurrentFireCount() { return mCurrentFireCount; }

int GameStateMenuMain::GetChooseIndex() { return mChooseIndex; }

// The same limit that Update tests before it starts the next level.
bool GameStateMenuMain::HasNextLevel() { return mChooseIndex < mScrollMax; }

GameType GameStateMenuMain::GetGameType() { return mGameType; }

void GameStateMenuMain::SetGameType(GameType gameType) { mGameType = gameType; }

int GameStateMenuMain::GetUnlockedIndex(GameType gameType) {
  // Outside training and arcade no progress limits the choice, so the answer is larger than any
  // list index.
  if (!IsTrainingGame(mGameType) && mGameType != kGameArcade) return 1000000000;
  std::string prefix = ProgressPrefix(gameType);
  if (prefix.empty()) return -1;
  // The last accomplished level, -1 for none; the level after it is open too.
  return ProfileInt((prefix + "AccomplishedIndex").c_str(), -1);
}

// ---- Network hand-over and addresses ----

void GameStateMenuMain::GetIPString(std::string& ipStr) {
  // An address handed over by ConnectGameServer takes precedence over the four octets.
  if (!mGameServerIP.empty()) {
    ipStr = mGameServerIP;
    return;
  }
  // Four octets of at most 255 need 16 characters with the terminator, and snprintf cuts off
  // anything beyond the buffer.
  char text[32];
  std::snprintf(text, sizeof(text), "%d.%d.%d.%d", mServerIP[0], mServerIP[1], mServerIP[2], mServerIP[3]);
  ipStr = text;
}

int GameStateMenuMain::GetRemoteServerPort() { return mRemoteServerPort == -1 ? kDefaultPeerPort : mRemoteServerPort; }

int GameStateMenuMain::GetLocalPort(bool bForClient) {
  // A port handed over with the socket applies to both roles; the defaults differ, 1235 for a
  // joiner and 1234 for a host.
  if (mLocalPort != -1) return mLocalPort;
  return bForClient ? kDefaultClientPort : kDefaultPeerPort;
}

void GameStateMenuMain::StartGameServer(int socket, int gameServerPort) {
  mSocket = socket;
  mLocalPort = gameServerPort;
  // Has to be set before the start, or PlayChosenPlayground would reset the socket to -1. The same
  // holds in ConnectGameServer.
  mSocketHandedOver = true;
  mGameType = kGameNetworkServer;
  PlayChosenPlayground();
}

void GameStateMenuMain::ConnectGameServer(int socket, int localPort, const char* gameServerIP, int gameServerPort) {
  mSocket = socket;
  mLocalPort = localPort;
  // A null pointer becomes an empty string, as a std::string must not be built from null.
  mGameServerIP = gameServerIP ? gameServerIP : "";
  mRemoteServerPort = gameServerPort;
  mSocketHandedOver = true;
  mGameType = kGameNetworkClient;
  PlayChosenPlayground();
}

int GameStateMenuMain::GetSocket() { return mSocket; }

bool GameStateMenuMain::HasRemoteUserInfo() { return mHasRemoteUserInfo; }

void GameStateMenuMain::SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) {
  mRemoteUserName = remoteUserName ? remoteUserName : "";
  mRemoteCountryCode = remoteCountryCode ? remoteCountryCode : "";
}

void GameStateMenuMain::GetRemoteUserNameCountryCode(std::string& remoteUserName, std::string& countryCode) {
  remoteUserName = mRemoteUserName;
  countryCode = mRemoteCountryCode;
}

void GameStateMenuMain::GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode,
                                                     std::string& p2Name, std::string& p2CountryCode) {
  std::string own;
  GetPlayerName(own);
  const std::string local = "--";
  // The host is the first player on both machines, so the host puts its own name first and the
  // joiner puts its own second. The default covers the games against the computer.
  switch (mGameType) {
    case kGameCpuVsCpu:
      p1Name = "CPU", p1CountryCode = local, p2Name = "CPU", p2CountryCode = local;
      break;
    case kGame1PVs2P:
      p1Name = "PLAYER1", p1CountryCode = local, p2Name = "PLAYER2", p2CountryCode = local;
      break;
    case kGameNetworkServer:
    case kGameWifiServer:
      p1Name = own, p1CountryCode = local, p2Name = mRemoteUserName, p2CountryCode = mRemoteCountryCode;
      break;
    case kGameNetworkClient:
    case kGameWifiClient:
      p1Name = mRemoteUserName, p1CountryCode = mRemoteCountryCode, p2Name = own, p2CountryCode = local;
      break;
    default:
      p1Name = own, p1CountryCode = local, p2Name = "CPU", p2CountryCode = local;
      break;
  }
}

void GameStateMenuMain::GetPlayerName(std::string& userName) {
  // The two network types use fixed names by role; every other type, the Wifi ones included, uses
  // the name saved in the profile.
  if (mGameType == kGameNetworkServer) {
    userName = "PLAYER1";
  } else if (mGameType == kGameNetworkClient) {
    userName = "PLAYER2";
  } else {
    userName = ProfileText("PlayerName", "PLAYER1");
  }
}

void GameStateMenuMain::SavePlayerName(const std::string& userName) {
  Settings()->SetProperty("PlayerName", userName);
  Settings()->SaveProfile();
}

// ---- Room name and password ----

void GameStateMenuMain::EditRoomNameForCreate() {
  // The names last created and last joined are kept under separate keys, and each screen starts
  // from its own. The flag tells the shared name screen which of the two it is editing.
  mRoomName = ProfileText("LastCreatedRoomName", "");
  mIsCreatingRoom = true;
  AddView(kViewBattleServerRoomName);
}

void GameStateMenuMain::EditRoomNameForJoin() {
  mRoomName = ProfileText("LastJoinedRoomName", "");
  mIsCreatingRoom = false;
  AddView(kViewBattleServerRoomName);
}

bool GameStateMenuMain::IsCreatingRoom() { return mIsCreatingRoom; }

void GameStateMenuMain::GetRoomName(std::string& roomName) { roomName = mRoomName; }

void GameStateMenuMain::AppendRoomName(const char* str) {
  // The length is tested before the text is added, so the limit stops further input but does not
  // shorten a text of several characters.
  if (str && mRoomName.size() < kMaxRoomNameLength) mRoomName += str;
}

void GameStateMenuMain::DeleteLastCharOfRoomName() {
  if (!mRoomName.empty()) mRoomName.pop_back();
}

void GameStateMenuMain::SaveCreatingRoomName() {
  Settings()->SetProperty("LastCreatedRoomName", mRoomName);
  Settings()->SaveProfile();
}

void GameStateMenuMain::SaveJoiningRoomName() {
  Settings()->SetProperty("LastJoinedRoomName", mRoomName);
  Settings()->SaveProfile();
}

// Tests the finished length as well: 29 characters plus a text of 2 make 31, which is refused
// here.
bool GameStateMenuMain::RoomNameIsValid() { return !mRoomName.empty() && mRoomName.size() <= kMaxRoomNameLength; }

void GameStateMenuMain::EditRoomPassword() {
  // Each edit starts empty; unlike the room name, the password is not read from the profile.
  mRoomPassword.clear();
  AddView(kViewBattleServerRoomPassword);
}

void GameStateMenuMain::GetRoomPassword(std::string& roomPassword) { roomPassword = mRoomPassword; }

void GameStateMenuMain::AppendRoomPassword(const char* str) {
  if (str && mRoomPassword.size() < kRoomPasswordLength) mRoomPassword += str;
}

void GameStateMenuMain::DeleteLastCharOfRoomPassword() {
  if (!mRoomPassword.empty()) mRoomPassword.pop_back();
}

bool GameStateMenuMain::RoomPasswordIsValid() {
  // Empty means no password. Otherwise exactly three characters are needed, so a half-typed one of
  // two is refused.
  return mRoomPassword.empty() || mRoomPassword.size() == kRoomPasswordLength;
}

// ---- Settings ----

float GameStateMenuMain::GetMusicVolumn() { return GetViewServices()->GetMusicVolumn(); }

// The volumes are held by the view services, not here, so every screen reads and sets the same
// value.
void GameStateMenuMain::SetMusicVolumn(float volumn) { GetViewServices()->SetMusicVolumn(volumn); }

float GameStateMenuMain::GetSoundVolumn() { return GetViewServices()->GetSoundVolumn(); }

void GameStateMenuMain::SetSoundVolumn(float volumn) { GetViewServices()->SetSoundVolumn(volumn); }

// Read from the profile on each call, with no copy kept in the menu; the right hand is off until
// it is set.
bool GameStateMenuMain::IsRightHand() { return ProfileInt("RightHand", 0) != 0; }

void GameStateMenuMain::SetRightHand(bool bRightHand) { OrientationManager::SetRightHand(bRightHand); }

// The left orientation applies until another is saved.
bool GameStateMenuMain::IsOrientationLeft() { return ProfileInt("OrientationLeft", 1) != 0; }

void GameStateMenuMain::SetOrientationLeft(bool bLeftOrientation) {
  OrientationManager::SetOrientationLeft(bLeftOrientation);
}

// Stored as given, without a range check.
void GameStateMenuMain::SetCharacterCount(int count) { mCharacterCount = count; }

int GameStateMenuMain::GetCharacterCount() { return mCharacterCount; }

void GameStateMenuMain::SetActiveCharacterCount(int count) { mActiveCharacterCount = count; }

int GameStateMenuMain::GetActiveCharacterCount() { return mActiveCharacterCount; }
