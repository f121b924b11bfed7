#include "menus/MenuNameScreens.h"

#include "app/FileManager.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"

namespace {

constexpr float kPlayerNameX = 239, kPlayerNameY = 53;
constexpr float kFileNameX = 10, kFileNameY = 51;

enum : int {
  kMsgNameEmpty = 3,
  kMsgNameNotAllowed = 45,
};

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

MenuPlayerName::MenuPlayerName(IViewController* controller) : ViewBase(kViewPlayerName, controller) {}

bool MenuPlayerName::Create() {
  ViewBase::Create();
  // Opened from the settings: its title names the screen rather than the VS mode.
  EnableMenuItem(kItemVsModeTitle, false);
  EnableMenuItem(kItemNameTitle, true);
  mName.clear();
  if (mController) mController->GetPlayerName(mName);
  return true;
}

void MenuPlayerName::Render() {
  ViewBase::Render();
  GetViewServices()->DrawText(mLargeFont, kPlayerNameX, kPlayerNameY, kFontAlignCenter, mName.c_str());
}

HandleResultType MenuPlayerName::HandleButtonClick(ButtonCommand command) {
  if (IsKeyboardKey(command)) {
    if (mName.size() < kMaxNameLength) mName += KeyboardKeyCharacter(command);
    return kHandleHandled;
  }
  switch (command) {
    case kBtnKeyBackspace:
      if (!mName.empty()) mName.pop_back();
      return kHandleHandled;
    case kBtnKeyDone:
      if (!mName.empty() && mController) {
        mController->SavePlayerName(mName);
        mController->PopView(1);
      }
      return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

MenuFileName::MenuFileName(IViewController* controller) : ViewBase(kViewEditorFileName, controller) {}

void MenuFileName::Render() {
  ViewBase::Render();
  std::string name;
  if (mController) mController->GetChosenPlaygroundFileName(name);
  GetViewServices()->DrawText(mFont, kFileNameX, kFileNameY, kFontAlignLeft, name.c_str());
}

HandleResultType MenuFileName::HandleButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  if (IsKeyboardKey(command)) {
    mController->AppendPlaygroundFileName(std::string(1, KeyboardKeyCharacter(command)).c_str());
    return kHandleHandled;
  }
  if (command == kBtnKeyBackspace) {
    mController->DeleteLastCharOfPlaygroundFileName();
    return kHandleHandled;
  }
  if (command != kBtnKeyDone) return kHandleNotHandled;
  std::string name;
  mController->GetChosenPlaygroundFileName(name);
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
