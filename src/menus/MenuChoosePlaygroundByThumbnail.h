#pragma once
// The thumbnail chooser: the playgrounds of a game type as pictures, three small ones a page
// (trainings) or one large one (arcade and battles), with page buttons. Training and arcade
// levels open one by one: a locked level shows a lock and cannot be chosen; a won training
// level shows the medal of its fewest shots. The page shown is kept per game type.
#include <string>
#include <vector>

#include "ui/GameType.h"
#include "ui/ViewBase.h"

class MenuChoosePlaygroundByThumbnail : public ViewBase {
 public:
  MenuChoosePlaygroundByThumbnail(ViewType viewType, IViewController* controller);

  bool Create() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(float x, float y) override;
  void MouseUp(float x, float y) override;
  void MouseMove(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;
  ViewItem* GetClickingButton(float x, float y) override;
  // While it waits to load its thumbnails.
  bool IsAnimating() const override { return mPreloadCountdown > 0; }

  // After a match: the unlocked levels again, and the page of the level played (or the next
  // one it went on to), selected when it is open.
  void Reset(bool afterMatch);

  bool IsThreePerPage() const { return mThreePerPage; }
  int GetPage() const { return mPage; }
  int GetPageCount() const;
  int GetSelected() const { return mSelected; }
  int GetUnlockedIndex() const { return mUnlockedIndex; }
  const std::vector<std::string>& GetPlaygrounds() const { return mPlaygrounds; }
  bool IsPreloading() const { return mPreloadCountdown > 0; }

  // The thumbnail picture of level `index` of a game type: file and folder under "res"; the
  // folder is empty for the game types that use an atlas picture named after the playground.
  static void ThumbnailFile(GameType gameType, int index, const std::string& playground, std::string& file,
                            std::string& folder);
  // The centre of slot `slot` of the page.
  void SlotCentre(int slot, float& x, float& y) const;

  static constexpr float kSmallWidth = 104, kSmallHeight = 93;

 private:
  void ShowTitle();
  void UpdateUnlocked();
  void AutoSelect();
  // Each page button shows only where there is a page to turn to.
  void ShowPageButtons();
  void SavePage();
  void ChooseNone();
  void StartPreload();
  void LoadThumbnails();
  bool IsLocked(int index) const { return index > mUnlockedIndex; }
  void RenderSlot(int slot, int index);
  void RenderTitle();

  GameType mGameType = kGameCpuVsCpu;
  bool mThreePerPage = true;
  std::vector<std::string> mPlaygrounds;
  int mCount = 0;
  int mUnlockedIndex = 0;
  int mPerPage = 3;
  int mPage = 0;
  int mSelected = -1;
  int mPreloadCountdown = 0;
  int mLeftButton = 15, mRightButton = 16;  // the page-button items in use
  std::string mTitle;

  std::vector<JQuad*> mThumbnails;  // one per playground, null when the picture is missing
  unsigned mThumbnailGeneration = 0;
  JQuad* mLockMask = nullptr;
  JQuad* mLockIcon = nullptr;
  JQuad* mPlaceholder = nullptr;
  JQuad* mFocus = nullptr;
  JQuad* mMedals[3] = {nullptr, nullptr, nullptr};
  JQuad* mWeaponIcon = nullptr;
  JQuad* mWaitingIcon = nullptr;
};
