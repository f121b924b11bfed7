/*
 * Runs the screens that edit a text with on-screen keys. Commands go through HandleKeyboardKey,
 * which takes the character keys and the backspace and leaves the others to the screen. The
 * player's name is edited in a copy held by its screen and saved only by the done key; the
 * playground name, room name and room password are edited straight in the controller, and Render
 * reads them back for each frame. Those three screens report an accepted done key as not handled,
 * leaving the next step to other code.
 */
#include "menus/MenuNameScreens.h"

#include "app/FileManager.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"

namespace {

// Each keyboard's text stands in the middle of the field above the keys.
constexpr float kFieldTextX = 239, kFieldTextY = 53;
constexpr float kQuestionX = 240, kQuestionY = 132;
// The number of entries also limits how many masks Render draws: a password of two digits uses 187
// and 239.
constexpr float kPasswordDigitX[] = {187, 239, 293};
constexpr float kPasswordDigitY = 88;
constexpr const char* kPasswordQuestion = "NEED A PASSWORD?";

enum : int {
  kMsgNameEmpty = 3,
  kMsgNameNotAllowed = 45,
};

// Blank means empty or made of spaces alone: " a" is not blank, and a tab would not count as a
// space.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

HandleResultType HandleKeyboardKey(ButtonCommand command, const std::function<void(const char*)>& type,
                                   const std::function<void()>& erase) {
  if (IsKeyboardKey(command)) {
    // This string lives only for the length of the call, so type must copy whatever it wants to
    // keep.
    const char typed[2] = {KeyboardKeyCharacter(command), '\0'};
    type(typed);
    return kHandleHandled;
  }
  if (command != kBtnKeyBackspace) return kHandleNotHandled;
  erase();
  return kHandleHandled;
}

HandleResultType HandleKeyboardKey(ButtonCommand command, IViewController* controller,
                                   void (IViewController::*append)(const char*),
                                   void (IViewController::*erase)()) {
  // The controller is used without a test, so callers must rule out null first, as the three
  // screens that call this do.
  return HandleKeyboardKey(
      command, [controller, append](const char* character) { (controller->*append)(character); },
      [controller, erase] { (controller->*erase)(); });
}

MenuPlayerName::MenuPlayerName(IViewController* controller) : ViewBase(kViewPlayerName, controller) {}

bool MenuPlayerName::Create() {
  ViewBase::Create();
  // Opened from the settings: its title names the screen rather than the VS mode.
  EnableMenuItem(kItemVsModeTitle, false);
  EnableMenuItem(kItemNameTitle, true);
  // The screen works on its own copy, so leaving it by any way other than the done key drops the
  // edits.
  mName.clear();
  if (mController) mController->GetPlayerName(mName);
  return true;
}

void MenuPlayerName::Render() {
  ViewBase::Render();
  GetViewServices()->DrawText(mLargeFont, kFieldTextX, kFieldTextY, kFontAlignCenter, mName.c_str());
}

HandleResultType MenuPlayerName::HandleButtonClick(ButtonCommand command) {
  HandleResultType typed = HandleKeyboardKey(
      command,
      [this](const char* character) {
        // Once the name has 10 characters further keys add nothing, though they still count as
        // handled. A longer stored name is not cut, it can only be shortened with the backspace.
        if (mName.size() < kMaxNameLength) mName += character;
      },
      [this] {
        // Calling pop_back on an empty string is undefined, so a backspace with nothing left to
        // erase does nothing.
        if (!mName.empty()) mName.pop_back();
      });
  // Past this line only the done key remains: typed keys have returned as handled and other
  // commands as not handled.
  if (typed != kHandleNotHandled || command != kBtnKeyDone) return typed;
  // With an empty name nothing is saved and the screen stays open, but the key still counts as
  // handled.
  if (!mName.empty() && mController) {
    mController->SavePlayerName(mName);
    mController->PopView(1);
  }
  return kHandleHandled;
}

MenuFileName::MenuFileName(IViewController* controller) : ViewBase(kViewEditorFileName, controller) {}

void MenuFileName::Render() {
  ViewBase::Render();
  std::string name;
  if (mController) mController->GetChosenPlaygroundFileName(name);
  GetViewServices()->DrawText(mLargeFont, kFieldTextX, kFieldTextY, kFontAlignCenter, name.c_str());
}

HandleResultType MenuFileName::HandleButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  HandleResultType typed = HandleKeyboardKey(command, mController, &IViewController::AppendPlaygroundFileName,
                                             &IViewController::DeleteLastCharOfPlaygroundFileName);
  if (typed != kHandleNotHandled || command != kBtnKeyDone) return typed;
  std::string name;
  mController->GetChosenPlaygroundFileName(name);
  // Blank is tested first so that an empty name gets its own message and not the one for names
  // that are not allowed.
  if (IsBlank(name)) {
    mController->ShowDialog(gStrings[kMsgNameEmpty].text, kDialogOk, kResultImageNone);
    return kHandleHandled;
  }
  if (!IsSafePlaygroundName(name)) {
    mController->ShowDialog(gStrings[kMsgNameNotAllowed].text, kDialogOk, kResultImageNone);
    return kHandleHandled;
  }
  return kHandleNotHandled;  // the editor saves under the name
}

MenuBattleServerRoomName::MenuBattleServerRoomName(IViewController* controller)
    : ViewBase(kViewBattleServerRoomName, controller) {}

bool MenuBattleServerRoomName::Create() {
  ViewBase::Create();
  // Without a controller the join variant is shown.
  bool creating = mController && mController->IsCreatingRoom();
  for (int item : kCreateItems) EnableMenuItem(item, creating);
  for (int item : kJoinItems) EnableMenuItem(item, !creating);
  return true;
}

void MenuBattleServerRoomName::Render() {
  ViewBase::Render();
  std::string name;
  if (mController) mController->GetRoomName(name);
  GetViewServices()->DrawText(mLargeFont, kFieldTextX, kFieldTextY, kFontAlignCenter, name.c_str());
}

HandleResultType MenuBattleServerRoomName::HandleButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  return HandleKeyboardKey(command, mController, &IViewController::AppendRoomName,
                           &IViewController::DeleteLastCharOfRoomName);
}

MenuBattleServerRoomPassword::MenuBattleServerRoomPassword(IViewController* controller)
    : ViewBase(kViewBattleServerRoomPassword, controller) {
  // The question is raised here and not in Create, so running Create again on the same screen does
  // not set the flag anew after it has been answered.
  ShowQuestion(controller && controller->IsCreatingRoom());
}

void MenuBattleServerRoomPassword::ShowQuestion(bool show) {
  for (int item = kFirstQuestionItem; item <= kLastQuestionItem; ++item) EnableMenuItem(item, show);
  // Flag and panel change together. Render and HandleButtonClick go by the flag alone, so a panel
  // switched on by other means would leave the keypad typing around it.
  mAskingForPassword = show;
}

bool MenuBattleServerRoomPassword::Create() {
  ViewBase::Create();
  bool creating = mController && mController->IsCreatingRoom();
  EnableMenuItem(kItemDoneCreate, creating);
  EnableMenuItem(kItemDoneJoin, !creating);
  EnableMenuItem(kItemNoPassword, !creating);
  return true;
}

void MenuBattleServerRoomPassword::Render() {
  ViewBase::Render();
  ViewServices* services = GetViewServices();
  if (mAskingForPassword) {
    services->DrawText(mSmallFont, kQuestionX, kQuestionY, kFontAlignCenter, kPasswordQuestion);
    return;
  }
  std::string password;
  if (mController) mController->GetRoomPassword(password);
  // Someone may be looking over the player's shoulder: each digit shows as a mask.
  for (size_t i = 0; i < password.size() && i < sizeof kPasswordDigitX / sizeof kPasswordDigitX[0]; ++i) {
    services->DrawText(mLargeFont, kPasswordDigitX[i], kPasswordDigitY, kFontAlignCenter, kMaskCharacter);
  }
}

HandleResultType MenuBattleServerRoomPassword::HandleButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  if (mAskingForPassword) {
    if (command == kBtnNeedPasswordYes) {
      // YES only takes the panel down; from then on the keypad edits the password and Render shows
      // its masks.
      ShowQuestion(false);
      return kHandleHandled;
    }
    // The keypad lies around the question: its keys edit nothing, here or on a screen below.
    if (IsKeyboardKey(command) || command == kBtnKeyBackspace) return kHandleHandled;
    return kHandleNotHandled;  // NO (an empty password) reaches the lobby, cancel the menu state
  }
  return HandleKeyboardKey(command, mController, &IViewController::AppendRoomPassword,
                           &IViewController::DeleteLastCharOfRoomPassword);
}
