#pragma once
// The one modal overlay of the game: messages, questions, the pause menu and the results of a
// match. The dialog type chooses which buttons of the dialog layout show, the result picture
// type the picture; the message is drawn centred in the large font, one line per text line.
#include <string>
#include <vector>

#include "ui/GameType.h"
#include "ui/ViewBase.h"

class DialogBase : public ViewBase {
 public:
  DialogBase(ViewType viewType, IViewController* controller, const char* message, DialogType dialogType,
             ResultDialogImageType imageType);
  ~DialogBase() override;

  bool Create() override;
  void Render() override;
  void ButtonClicked(ButtonCommand command) override;

  const std::vector<std::string>& GetLines() const { return mLines; }
  DialogType GetDialogType() const { return mDialogType; }
  ResultDialogImageType GetImageType() const { return mImageType; }
  int GetChosenLevelIndex() const { return mChosenLevelIndex; }

  // Where the result dialog learns the skill rating of a won level (0 master, 1 amateur,
  // 2 novice, -1 none) and which side won the last match; the menus and the match install them.
  typedef int (*ArcadeSkillLevelFunction)(GameType gameType, int levelIndex, int fireCount);
  typedef int (*LastWinnerSideFunction)();
  static void SetResultSources(ArcadeSkillLevelFunction skillLevel, LastWinnerSideFunction lastWinner);
  // Each source on its own (the menus know the skill tables, the match the winner); null puts
  // the default back.
  static void SetSkillLevelSource(ArcadeSkillLevelFunction skillLevel);
  static void SetLastWinnerSource(LastWinnerSideFunction lastWinner);

  // The item of the dialog layout that each part of a dialog uses.
  enum {
    kItemBackdrop = 0,
    kItemLoadingBackground = 1,
    kItemUnderline = 2,
    kItemResultUnderline = 36,
    kItemCount = 82,
  };

 private:
  void ShowItems(int first, int last);

  std::vector<std::string> mLines;
  DialogType mDialogType;
  ResultDialogImageType mImageType;
  int mChosenLevelIndex = -1;
};
