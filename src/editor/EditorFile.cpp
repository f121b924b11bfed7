// The editor page's playground file: loading the chosen playground and saving it under the name
// typed on the file-name screen, asking before a playground of that name is overwritten.
#include <string>

#include "app/FileManager.h"
#include "editor/Editor.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "world/PlaygroundManager.h"

namespace {

// Messages of the message table.
enum : int {
  kMsgVersionMismatch = 0,
  kMsgNoBricks = 1,
  kMsgNotTwoPlayers = 2,
  kMsgNameEmpty = 3,
  kMsgOverwrite = 5,
  kMsgSaved = 6,
};

// Shown when the playground could not be written (a full disk, a folder the game may not write
// into, or a name no file may carry); the file-name screen stays for another try.
const char* const kSaveFailedMessage = "Save playground failed!";

// The message a damaged file opens with, or -1 for none: an empty or unreadable text is a new
// playground, silently.
int ParseMessage(ParsePlaygroundResult result) {
  switch (result) {
    case kParseVersionMismatch: return kMsgVersionMismatch;
    case kParseNoBricks: return kMsgNoBricks;
    case kParseNotTwoPlayers: return kMsgNotTwoPlayers;
    default: return -1;
  }
}

bool IsBlank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool Editor::LoadPlayground() {
  mPlaygroundName.clear();
  mFileText.clear();
  if (mController) mController->GetChosenPlaygroundFileName(mPlaygroundName);
  std::string fileName, folder;
  if (!FileManager::PlaygroundNameToFileName(mPlaygroundName, fileName, folder)) return false;
  return PlaygroundManager::Instance()->LoadPlaygroundFile(mFileText, fileName.c_str(), folder.c_str());
}

bool Editor::ParsePlayground(const std::string& playgroundFileContent) {
  ParsePlaygroundResult result = kParseCorrupted;
  mCurrentPlayground = PlaygroundManager::Instance()->GetPlayground(playgroundFileContent, result, true);
  int message = ParseMessage(result);
  if (message >= 0) ShowMessage(gStrings[message].text);
  MakeSureEnoughPlayer();
  mCamera.SetWorldBorder(kEditorPanLeft, kEditorPanRight, kEditorPanTop, kEditorPanBottom);
  mCamera.MakeSurePanValid();
  return result == kParseOk;
}

bool Editor::SavePlayground() {
  std::string text;
  if (!mCurrentPlayground || !PlaygroundManager::Instance()->PlaygroundToString(mCurrentPlayground.Get(), text))
    return false;
  std::string name;
  if (mController) mController->GetChosenPlaygroundFileName(name);
  std::string fileName, folder;
  if (!FileManager::PlaygroundNameToFileName(name, fileName, folder)) return false;
  return PlaygroundManager::Instance()->SavePlaygroundFile(text, fileName.c_str(), folder.c_str());
}

void Editor::SaveAs() {
  if (!mController) return;
  std::string name;
  mController->GetChosenPlaygroundFileName(name);
  if (IsBlank(name)) {
    ShowMessage(gStrings[kMsgNameEmpty].text);
    return;
  }
  int kind = 0;
  if (FileManager::PlaygroundExist(name, kind)) {
    mController->ShowDialog(gStrings[kMsgOverwrite].text, kDialogSave, kResultImageNone);
    return;
  }
  ReportSave(SavePlayground(), 1);
}

void Editor::Overwrite() {
  if (mController) ReportSave(SavePlayground(), 2);
}

void Editor::ReportSave(bool saved, int screensAbove) {
  if (!saved) {
    // In place of the overwrite question, when it is shown, over the file-name screen.
    ShowMessage(kSaveFailedMessage);
    return;
  }
  mController->PopView(screensAbove);
  ShowMessage(gStrings[kMsgSaved].text);
}

void Editor::ShowMessage(const char* message) {
  if (mController) mController->ShowDialog(message, kDialogOk, kResultImageNone);
}
