#pragma once
// The two name screens with an on-screen keyboard: the player's name (kept in the profile when
// done) and the name a playground is saved under in the editor.
#include <string>

#include "ui/ViewBase.h"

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
