#pragma once
// The screens with an on-screen keyboard: the player's name (kept in the profile when done), the
// name a playground is saved under in the editor, and the internet lobby's room name and room
// password. One keyboard serves them all: its character keys type, its backspace erases.
#include <functional>
#include <string>

#include "ui/IViewController.h"
#include "ui/ViewBase.h"

// The keyboard's part of a screen's commands: a character key hands its character to type, the
// backspace key calls erase. Handled for those two, not handled for every other command.
HandleResultType HandleKeyboardKey(ButtonCommand command, const std::function<void(const char*)>& type,
                                   const std::function<void()>& erase);
// The same for a text the controller keeps, through its append and erase operations.
HandleResultType HandleKeyboardKey(ButtonCommand command, IViewController* controller,
                                   void (IViewController::*append)(const char*),
                                   void (IViewController::*erase)());

class MenuPlayerName : public ViewBase {
 public:
  explicit MenuPlayerName(IViewController* controller);

  bool Create() override;
  void Render() override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  const std::string& GetName() const { return mName; }

  static constexpr size_t kMaxNameLength = 10;
  enum { kItemVsModeTitle = 2, kItemNameTitle = 47 };

 private:
  std::string mName;
};

class MenuFileName : public ViewBase {
 public:
  explicit MenuFileName(IViewController* controller);

  void Render() override;
  // The keys edit the chosen playground name; done (151) goes on to the editor only with a
  // name a playground file may carry, else the screen says what is wrong and stays.
  HandleResultType HandleButtonClick(ButtonCommand command) override;
};

// The room name of the lobby's create and join requests, kept by the menu state. The screen
// shows the create or the join variant of its layout; its done button reaches the lobby.
class MenuBattleServerRoomName : public ViewBase {
 public:
  explicit MenuBattleServerRoomName(IViewController* controller);

  bool Create() override;
  void Render() override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  // The layout's items of each variant: the sign-key picture, the label, the title, the four
  // sign keys and the done button.
  static constexpr int kCreateItems[] = {5, 6, 7, 11, 12, 13, 14, 56};
  static constexpr int kJoinItems[] = {8, 9, 10, 15, 16, 17, 18, 57};
};

// The room password: empty or three digits, kept by the menu state and shown masked. A room
// being created first asks whether it needs one; while the question is up, the keypad around
// it types nothing.
class MenuBattleServerRoomPassword : public ViewBase {
 public:
  explicit MenuBattleServerRoomPassword(IViewController* controller);

  bool Create() override;
  void Render() override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  bool IsAskingForPassword() const { return mAskingForPassword; }

  // The question panel: backdrop, stone, and the NO and YES buttons with their hit areas.
  static constexpr int kFirstQuestionItem = 21, kLastQuestionItem = 26;
  enum { kItemDoneCreate = 7, kItemDoneJoin = 8, kItemNoPassword = 9 };
  // The mask drawn for each typed digit.
  static constexpr const char* kMaskCharacter = "*";

 private:
  void ShowQuestion(bool show);

  bool mAskingForPassword = false;
};
