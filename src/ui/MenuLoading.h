#pragma once
// The loading screen the match manager shows while a playground loads: a tip page for the
// trainings and the arcade, the two sides' names for the battles, the loading bar and a small
// walking character. It counts its frames from 0, which the menu state reads to hold everything
// else still for the first frame after it appears.
#include <string>

#include "engine/JSprite.h"
#include "ui/GameType.h"
#include "ui/ViewBase.h"
#include "ui/ViewServices.h"

class MenuLoading : public ViewBase {
 public:
  MenuLoading(IViewController* controller, const char* message);

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  // Its character walks, and the menu state counts its frames.
  bool IsAnimating() const override { return true; }
  // It has no buttons, whatever the dialog layout it shares was last left showing.
  ViewItem* GetClickingButton(float, float) override { return nullptr; }

  // The help page shown as the tip (chosen in the first update).
  int GetTipPage() const { return mTipPage; }
  const std::string& GetSideName(int side) const { return mNames[side == 0 ? 0 : 1]; }

  // Set by the match when the player retries a level: the next loading screen shows no tip.
  // Cleared whenever a loading screen goes away.
  static bool mIsRety;

  static constexpr int kDefaultTipPage = 4;

 private:
  void ChooseTipPage();
  bool ShowsTip() const;

  GameType mGameType = kGameCpuVsCpu;
  JSprite* mWalker = nullptr;
  JSprite::PlaybackState mWalk;  // its own playback of the shared sprite
  JQuad* mLoadingBar = nullptr;
  JQuad* mVsPicture[2] = {nullptr, nullptr};
  JQuad* mBackground = nullptr;
  TempPicture mTip;
  std::string mNames[2];
  int mTipPage = kDefaultTipPage;
};
