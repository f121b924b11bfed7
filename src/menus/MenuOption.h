#pragma once
// The settings screen: the player's name, the sound volume bar (every sound the game makes),
// and the switches of the sound effects, of holding fire to set a shot's power, and of the
// music. Everything is kept in the profile, which is saved when the screen goes away.
#include <memory>

#include "ui/ViewBase.h"

class ScrollBar;

class MenuOption : public ViewBase {
 public:
  explicit MenuOption(IViewController* controller);
  ~MenuOption() override;

  bool Create() override;
  void Destroy() override;
  void Render() override;
  void MouseDown(float x, float y) override;
  void MouseUp(float x, float y) override;
  void MouseMove(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;
  HandleResultType HandleScrollBarChanged(ButtonCommand command, float value) override;

  ScrollBar* GetVolumeBar() const { return mVolumeBar.get(); }
  bool IsDragging() const { return mDragged != nullptr; }

  // The layout items of the settings the switches show: the one whose state is on carries
  // the command that turns it off, and the other way round; only the one of the present state
  // is visible.
  enum {
    kItemPowerOn = 4,
    kItemPowerOff = 5,
    kItemName = 8,
    kItemSoundOff = 9,
    kItemSoundOn = 10,
    kItemMusicOff = 11,
    kItemMusicOn = 12,
  };

 private:
  void ShowSwitches();

  std::unique_ptr<ScrollBar> mVolumeBar;
  ScrollBar* mDragged = nullptr;
  JQuad* mFill = nullptr;
  JQuad* mFrame = nullptr;
};
