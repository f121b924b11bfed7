#pragma once
// Screens of pictures: the help pages that turn, the win view after the last level of a
// training course or the arcade, and the pages of the maker's two other games.
#include "ui/ViewBase.h"
#include "ui/ViewServices.h"

class MenuHelpView : public ViewBase {
 public:
  explicit MenuHelpView(IViewController* controller);

  bool Create() override;
  void Render() override;
  void MouseMove(float x, float y) override;
  ViewItem* GetClickingButton(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  int GetPage() const { return mPage; }

  enum { kItemPageLeft = 2, kItemPageRight = 3 };

 private:
  void LoadPage();

  int mPage = 0;
  TempPicture mPageImage;
  JQuad* mBackground = nullptr;
};

class MenuWinView : public ViewBase {
 public:
  explicit MenuWinView(IViewController* controller);

  bool Create() override;
  void Render() override;
  void MouseMove(float x, float y) override;

 private:
  TempPicture mPicture;
};

class MenuMoreGames : public ViewBase {
 public:
  explicit MenuMoreGames(IViewController* controller);

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void MouseMove(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;
  // While it waits to show the game it turned to.
  bool IsAnimating() const override { return mCountdown > 0; }

  enum Game { kGumbletwirl = 0, kPellamor = 1 };
  int GetGameShown() const { return mGame; }
  bool IsWaiting() const { return mCountdown > 0; }

 private:
  void Show(int game);

  int mGame = kPellamor;
  int mCountdown = 0;
  TempPicture mPicture;
  JQuad* mWaitingIcon = nullptr;
};
