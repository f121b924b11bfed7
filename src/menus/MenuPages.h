#pragma once
// Screens of pictures: the help pages that turn, the win view after the last level of a
// training course or the arcade, and the pages of the maker's two other games.
#include "ui/ViewBase.h"

class MenuHelpView : public ViewBase {
 public:
  explicit MenuHelpView(IViewController* controller);

  bool Create() override;
  void Update(float dt) override;
  void Render() override;
  void MouseMove(float x, float y) override;
  ViewItem* GetClickingButton(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  int GetPage() const { return mPage; }

  enum { kItemPageLeft = 2, kItemPageRight = 3 };

 private:
  void LoadPage();

  int mPage = 0;
  JQuad* mPageImage = nullptr;
  unsigned mPageGeneration = 0;
  JQuad* mBackground = nullptr;
};

class MenuWinView : public ViewBase {
 public:
  explicit MenuWinView(IViewController* controller);

  bool Create() override;
  void Update(float dt) override;
  void Render() override;
  void MouseMove(float x, float y) override;

 private:
  JQuad* mPicture = nullptr;
  unsigned mPictureGeneration = 0;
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

  enum Game { kGumbletwirl = 0, kPellamor = 1 };
  int GetGameShown() const { return mGame; }
  bool IsWaiting() const { return mCountdown > 0; }

 private:
  void Show(int game);
  void LoadPicture();

  int mGame = kPellamor;
  int mCountdown = 0;
  JQuad* mPicture = nullptr;
  unsigned mPictureGeneration = 0;
  JQuad* mWaitingIcon = nullptr;
};
