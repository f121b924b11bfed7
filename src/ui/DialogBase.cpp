/*
 * Builds a dialog by switching items of one shared layout on and off. The constructor cuts the
 * message into lines, Create picks the items from the dialog type, the picture type and the game
 * type, and Render adds the text and the skill badge. The winner and the skill rating come through
 * two replaceable functions shared by all dialogs, which fall back to defaults and so are never
 * null.
 */
#include "ui/DialogBase.h"

#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/ViewServices.h"

namespace {

int NoSkillLevel(GameType, int, int) { return -1; }
int FirstSideWon() { return 0; }

DialogBase::ArcadeSkillLevelFunction gSkillLevel = NoSkillLevel;
DialogBase::LastWinnerSideFunction gLastWinner = FirstSideWon;

// Indexed by the skill rating, 0 to 2; Render checks the range first.
const char* const kSkillBadges[3] = {"lv_master_01.png", "lv_amateur_01.png", "lv_novice_01.png"};

}  // namespace

void DialogBase::SetResultSources(ArcadeSkillLevelFunction skillLevel, LastWinnerSideFunction lastWinner) {
  SetSkillLevelSource(skillLevel);
  SetLastWinnerSource(lastWinner);
}

void DialogBase::SetSkillLevelSource(ArcadeSkillLevelFunction skillLevel) {
  gSkillLevel = skillLevel ? skillLevel : NoSkillLevel;
}

void DialogBase::SetLastWinnerSource(LastWinnerSideFunction lastWinner) {
  gLastWinner = lastWinner ? lastWinner : FirstSideWon;
}

DialogBase::DialogBase(ViewType viewType, IViewController* controller, const char* message, DialogType dialogType,
                       ResultDialogImageType imageType)
    : ViewBase(viewType, controller), mDialogType(dialogType), mImageType(imageType) {
  std::string text = UpperCase(message ? message : "");
  size_t start = 0;
  // Blank lines are dropped: "A\n\nB" gives the two lines A and B. An empty message runs the loop
  // once and adds nothing.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) mLines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

DialogBase::~DialogBase() { GetViewServices()->ClearTempQuads(32); }

void DialogBase::ShowItems(int first, int last) {
  for (int i = first; i <= last; ++i) EnableMenuItem(i, true);
}

bool DialogBase::Create() {
  ViewBase::Create();
  // Everything is hidden first, so that only the items chosen below show.
  for (int i = 0; i < mItemCount; ++i) EnableMenuItem(i, false);
  GameType gameType = mController ? mController->GetGameType() : kGameCpuVsCpu;
  bool arcade = gameType == kGameArcade;
  bool training = IsTrainingGame(gameType);

  // A won arcade level gets the full picture in place of the backdrop.
  EnableMenuItem(arcade && mImageType == kResultImageFirstWon ? kItemLoadingBackground : kItemBackdrop, true);
  if (mDialogType != kDialogMessage && !arcade) {
    EnableMenuItem(mImageType != kResultImageNone ? kItemResultUnderline : kItemUnderline, true);
  }

  switch (mImageType) {
    case kResultImageFirstWon:
      if (training) {
        // The training pictures follow the order of the game types: cannon is type 2, so 56 + (2 -
        // 1) = item 57.
        EnableMenuItem(56 + (gameType - kGameTrainingGrenade), true);
      } else if (arcade) {
        mChosenLevelIndex = mController ? mController->GetChooseIndex() : -1;
        // Level indexes 0 to 8 map to items 66 to 74; others show no picture.
        if (mChosenLevelIndex >= 0 && mChosenLevelIndex <= 8) EnableMenuItem(66 + mChosenLevelIndex, true);
      } else {
        EnableMenuItem(37, true);
      }
      break;
    case kResultImageFirstLost:
      // Lost training pictures start at 61, so gun, type 3, shows item 63.
      EnableMenuItem(training ? 61 + (gameType - kGameTrainingGrenade) : arcade ? 75 : 38, true);
      break;
    case kResultImageSecondWon:
      EnableMenuItem(39, true);
      break;
    case kResultImageSecondLost:
      EnableMenuItem(40, true);
      break;
    case kResultImageBothLost:
      EnableMenuItem(training ? 61 + (gameType - kGameTrainingGrenade) : 41, true);
      break;
    default:
      break;
  }

  switch (mDialogType) {
    case kDialogExitGame: ShowItems(34, 35); break;
    case kDialogExitGameLower: ShowItems(54, 55); break;
    case kDialogPause:
      ShowItems(3, 11);
      // Items 3 to 11 include the pause menu's own underline, so the general one enabled above
      // goes off again.
      EnableMenuItem(kItemUnderline, false);
      break;
    case kDialogExitYesNo: ShowItems(12, 15); break;
    case kDialogLose: ShowItems(48, 51); break;
    case kDialogWin:
      // After the last level, index 8, a single OK button replaces exit and next.
      if (arcade && mImageType == kResultImageFirstWon && mChosenLevelIndex == 8) {
        ShowItems(76, 77);
      } else {
        ShowItems(48, 49);
        ShowItems(52, 53);
      }
      break;
    case kDialogResult: ShowItems(42, 47); break;
    case kDialogOk: ShowItems(32, 33); break;
    case kDialogYesNo: ShowItems(16, 19); break;
    case kDialogDelete:
      ShowItems(16, 17);
      ShowItems(20, 21);
      break;
    case kDialogSave:
      ShowItems(16, 17);
      ShowItems(22, 23);
      break;
    case kDialogStopWaiting: ShowItems(28, 29); break;
    case kDialogStop: ShowItems(30, 31); break;
    case kDialogOverrideSave: ShowItems(78, 81); break;
    default: break;  // 0 and 1: a message without buttons
  }
  return true;
}

void DialogBase::Render() {
  ViewBase::Render();
  ViewServices* services = GetViewServices();
  GameType gameType = mController ? mController->GetGameType() : kGameCpuVsCpu;
  // Network results name the winner in place of the message.
  if (mImageType != kResultImageNone && IsNetworkGame(gameType) && mController) {
    std::string names[2], codes[2];
    mController->GetPlayersNameAndCountryCode(names[0], codes[0], names[1], codes[1]);
    // A match that nobody won (both sides gone at once) names no winner.
    const int winnerSide = gLastWinner();
    const std::string headline = winnerSide < 0 ? "Nobody wins" : (winnerSide == 0 ? names[0] : names[1]) + " WINS";
    services->DrawText(mLargeFont, 240, 44, kFontAlignCenter, UpperCase(headline).c_str());
  } else {
    // Text starts higher when a pause menu or picture needs the room below. Three lines of a plain
    // message land at 119, 149 and 179.
    float y = (mDialogType == kDialogPause || mImageType != kResultImageNone) ? 44.0f : 119.0f;
    for (const std::string& line : mLines) {
      services->DrawText(mLargeFont, 240, y, kFontAlignCenter, line.c_str());
      y += 30.0f;
    }
  }
  if (mImageType == kResultImageFirstWon && mController) {
    int skill = gSkillLevel(gameType, mController->GetChooseIndex(), mController->GetCurrentFireCount());
    // A rating outside 0 to 2, such as the default -1, draws no badge.
    if (skill >= 0 && skill <= 2) {
      JQuad* badge = services->GetQuad(kSkillBadges[skill]);
      if (badge) services->DrawQuadCentred(badge, 240, 100);
    }
  }
}

void DialogBase::ButtonClicked(ButtonCommand command) { ViewBase::ButtonClicked(command); }
